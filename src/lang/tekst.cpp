/*
 * Cuts trailing blanks from a text; one made of such blanks alone becomes empty.
 */
#include "lang/tekst.h"

QString BezSpacjiNaKoncu(QString tekst) {
  while (tekst.endsWith(QLatin1Char(' '))) tekst.chop(1);
  return tekst;
}

QString BezOdstepowNaKoncu(const QString& tekst) {
  qsizetype n = tekst.size();
  while (n > 0 && tekst.at(n - 1).isSpace()) --n;
  return tekst.left(n);
}
