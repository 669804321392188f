/*
 * Gives tests temporary files, canned answers to messages and a profile of their own. The
 * presenter and profile helpers replace program-wide objects (the message presenter, the clock,
 * the locations and the phrases) while they live, so they must be destroyed in the reverse order
 * of their making. File errors throw when writing, while a failed read gives empty data.
 */
#include "support/tymczasowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <stdexcept>

#include "lang/frazy.h"
#include "storage/lokalizacje.h"

TFolderTestowy::TFolderTestowy() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

void TFolderTestowy::Zapisz(const QString& nazwa, const QByteArray& dane) const {
  // The name may hold subfolders, such as data/x/file.xml; they are made first, since QFile does
  // not create them.
  QDir().mkpath(QFileInfo(Plik(nazwa)).absolutePath());
  QFile f(Plik(nazwa));
  if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size())
    throw std::runtime_error("cannot write test file");
}

// A missing file and an empty one look the same to the caller.
QByteArray TFolderTestowy::Czytaj(const QString& nazwa) const {
  QFile f(Plik(nazwa));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

TPrezenterTestowy::TPrezenterTestowy() : poprzedni_(komunikat::Prezenter()) {
  komunikat::UstawPrezenter(this);
}

TPrezenterTestowy::~TPrezenterTestowy() { komunikat::UstawPrezenter(poprzedni_); }

// Records the message before choosing: a set odpowiedz wins, then the default button's id, and 0
// when there is no default.
int TPrezenterTestowy::Pokaz(const komunikat::TOpisOkna& okno) {
  pokazane.push_back(okno);
  if (odpowiedz != 0) return odpowiedz;
  for (const auto& b : okno.przyciski)
    if (b.domyslny) return b.id;
  return 0;
}

QString FolderZrodel() {
  const QByteArray z = qgetenv("ORGANIZER_SOURCE_DIR");
  return z.isEmpty() ? QStringLiteral(ORGANIZER_SOURCE_DIR) : QString::fromLocal8Bit(z);
}

TProfilTestowy::TProfilTestowy(const QString& nazwa, TDateTime teraz,
                               std::initializer_list<std::pair<const char*, const char*>> frazy) {
  Lokalizacje().Ustaw(folder.Plik(QStringLiteral("main")), folder.Plik(QStringLiteral("users")));
  Lokalizacje().UstawProfil(nazwa);
  // Asked for only after the root and the profile name are set, as the path depends on both.
  QDir().mkpath(Lokalizacje().FolderUzytkownika());
  zegar.Ustaw(teraz);
  UstawZegar(&zegar);
  Frazy().Wyczysc();
  Frazy().DodajFraze("Wystpi_bd_podczas_odczytu_pliku", "Read failed");
  Frazy().DodajFraze("Wystpi_bd_podczas_zapisu_pliku", "Write failed");
  for (const auto& [klucz, tekst] : frazy) Frazy().DodajFraze(klucz, tekst);
}

TProfilTestowy::~TProfilTestowy() {
  // The clock is a member and goes right after this body, so the program must let go of it here.
  UstawZegar(nullptr);
  Lokalizacje().UstawProfil(QString());
  Frazy().Wyczysc();
}

QString TProfilTestowy::Folder() const { return Lokalizacje().FolderUzytkownika(); }

QProcessEnvironment SrodowiskoProgramu(const TFolderTestowy& dom) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Overrides the inherited values, so a started program does not read or write the user's own
  // settings.
  for (const char* zmienna :
       {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "HOME"}) {
    const QString f = dom.Plik(QString::fromLatin1(zmienna));
    QDir().mkpath(f);
    env.insert(QString::fromLatin1(zmienna), f);
  }
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return env;
}
