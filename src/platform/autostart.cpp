#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/oprogramie.h"

namespace platform {

namespace {

const QString kNazwaWpisu = QStringLiteral("velmars-organizer.desktop");

// The program path as one argument of an Exec line, as written to the file.
// Two layers, undone by the reader in the opposite order: the quoting rules
// of the Exec key (double quotes with ", `, $ and \ escaped, every % doubled),
// then the escapes of any string value (so one backslash in the path ends up
// as four in the file).
QString ArgumentExec(const QString& sciezka) {
  QString cytowany = QStringLiteral("\"");
  for (const QChar z : sciezka) {
    if (z == u'"' || z == u'`' || z == u'$' || z == u'\\') cytowany += u'\\';
    else if (z == u'%') cytowany += u'%';
    cytowany += z;
  }
  cytowany += u'"';

  QString wartosc;
  wartosc.reserve(cytowany.size() + 8);
  for (const QChar z : cytowany) {
    switch (z.unicode()) {
      case '\\': wartosc += QStringLiteral("\\\\"); break;
      case '\n': wartosc += QStringLiteral("\\n"); break;
      case '\t': wartosc += QStringLiteral("\\t"); break;
      case '\r': wartosc += QStringLiteral("\\r"); break;
      default: wartosc += z;
    }
  }
  return wartosc;
}

// Failure texts are never empty: an empty result means success.
QString Niepowodzenie(const QString& tekst) {
  return tekst.isEmpty() ? QStringLiteral("Unknown error") : tekst;
}

}  // namespace

TAutostart::TAutostart(QString folder) : folder_(std::move(folder)) {}

QString TAutostart::DomyslnyFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart");
}

QString TAutostart::SciezkaWpisu() const { return QDir(folder_).filePath(kNazwaWpisu); }

bool TAutostart::Wlaczony() const { return QFileInfo::exists(SciezkaWpisu()); }

QString TAutostart::Zastosuj(bool wlacz, const QString& sciezkaProgramu) {
  const QString wpis = SciezkaWpisu();

  if (!wlacz) {
    QFile plik(wpis);
    if (!plik.exists()) return {};
    return plik.remove() ? QString() : Niepowodzenie(plik.errorString());
  }

  std::error_code blad;
  std::filesystem::create_directories(
      std::filesystem::path(QFile::encodeName(folder_).toStdString()), blad);
  if (blad) return Niepowodzenie(QString::fromLocal8Bit(blad.message().c_str()));

  const QString tresc =
      QStringLiteral(
          "[Desktop Entry]\n"
          "Type=Application\n"
          "Name=%1\n"
          "Exec=%2 t\n"
          "Icon=velmars-organizer\n"
          "Terminal=false\n"
          "X-GNOME-Autostart-enabled=true\n")
          .arg(QString::fromLatin1(oprogramie::kTytulProgramu), ArgumentExec(sciezkaProgramu));

  QSaveFile plik(wpis);
  if (!plik.open(QIODevice::WriteOnly)) return Niepowodzenie(plik.errorString());
  const QByteArray bajty = tresc.toUtf8();
  if (plik.write(bajty) != bajty.size()) {
    const QString tekst = Niepowodzenie(plik.errorString());
    plik.cancelWriting();
    return tekst;
  }
  if (!plik.commit()) return Niepowodzenie(plik.errorString());
  return {};
}

}  // namespace platform
