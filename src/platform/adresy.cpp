#include "platform/adresy.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>

namespace platform {

namespace {

bool WymagaHosta(const QString& schemat) {
  return schemat == u"http" || schemat == u"https" || schemat == u"ftp";
}

bool Dozwolony(const QString& schemat) {
  return WymagaHosta(schemat) || schemat == u"mailto" || schemat == u"file";
}

}  // namespace

QUrl AdresDoOtwarcia(const QString& tekst) {
  const QString adres = tekst.trimmed();
  if (adres.isEmpty()) return {};

  // This must come before the scheme test: on Windows "C:/x" would otherwise read as scheme "c"
  // and be refused.
  if (QDir::isAbsolutePath(adres)) return QUrl::fromLocalFile(adres);

  // "name:" at the start is a scheme, unless what follows the colon is a
  // port number ("example.pl:8080/x", "localhost:3000").
  static const QRegularExpression kSchemat(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
  static const QRegularExpression kPort(QStringLiteral("^[A-Za-z0-9.-]+:[0-9]+(?:[/?#]|$)"));
  const QRegularExpressionMatch schemat = kSchemat.match(adres);
  if (schemat.hasMatch() && !kPort.match(adres).hasMatch()) {
    const QString nazwa = schemat.captured(1).toLower();
    if (!Dozwolony(nazwa)) return {};
    QUrl url(adres, QUrl::TolerantMode);
    if (!url.isValid()) return {};
    // For mailto and file the path is required instead of a host, so a bare "mailto:" is refused.
    if (WymagaHosta(nazwa) ? url.host().isEmpty() : url.path().isEmpty()) return {};
    return url;
  }

  // No scheme: relative paths ("./x", "~/x", "../x") mean nothing here.
  if (adres.startsWith(u'.') || adres.startsWith(u'~') || adres.startsWith(u'\\')) return {};
  QUrl url(QStringLiteral("http://") + adres, QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  return url;
}

bool TOtwieraczSystemowy::Otworz(const QString& adres) {
  const QUrl url = AdresDoOtwarcia(adres);
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
