#include "storage/tekstobcy.h"

#include <QStringDecoder>

QString TekstObcy(QByteArrayView bajty, QStringView zestaw) {
  if (!zestaw.isEmpty() && zestaw.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0 &&
      zestaw.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0) {
    QStringDecoder dekoder(zestaw.toLatin1().constData());
    if (dekoder.isValid()) return dekoder.decode(bajty);
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString w = utf8.decode(bajty);
  if (!utf8.hasError()) return w;
  // The usual single-byte set of the programs that do not write UTF-8. Its
  // decoder is made once per thread: making one costs more than decoding.
  thread_local QStringDecoder windows("windows-1252");
  if (!windows.isValid()) return QString::fromLatin1(bajty);
  windows.resetState();
  return windows.decode(bajty);
}

std::string TekstObcyUtf8(std::string_view bajty, std::string_view zestaw) {
  bool ascii = zestaw.empty();
  for (std::size_t i = 0; ascii && i < bajty.size(); ++i)
    ascii = static_cast<unsigned char>(bajty[i]) < 0x80;
  if (ascii) return std::string(bajty);
  const QString z = QString::fromLatin1(zestaw.data(), qsizetype(zestaw.size()));
  return TekstObcy(QByteArrayView(bajty.data(), qsizetype(bajty.size())), z).toStdString();
}
