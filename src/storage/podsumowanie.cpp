#include "storage/podsumowanie.h"

#include "lang/frazy.h"

QString PowodyPodsumowania(const QStringList& powody, const QString& nowaLinia) {
  QString w;
  const qsizetype ile = std::min<qsizetype>(kNajwiecejPowodow, powody.size());
  for (qsizetype i = 0; i < ile; ++i) w += nowaLinia + powody[i];
  if (powody.size() > ile)
    w += nowaLinia + Wstaw(Fraza("import_wiecej_powodow"), {QString::number(powody.size() - ile)});
  return w;
}

QString Wstaw(QString fraza, const QStringList& wartosci) {
  // From the highest number down, so that %1 does not eat the start of %10.
  for (qsizetype i = wartosci.size(); i >= 1; --i)
    fraza.replace(QLatin1Char('%') + QString::number(i), wartosci[i - 1]);
  return fraza;
}
