#include "app/sesja.h"

#include <QDir>
#include <QFileInfo>

#include "model/przypomnienia.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"

TTabelaPrzypomnien& Przypomnienia() {
  static TTabelaPrzypomnien tabela;
  return tabela;
}

QString TSesja::Profil() const { return Lokalizacje().Profil(); }

bool TSesja::Otwarta() const { return Lokalizacje().ProfilOtwarty(); }

void TSesja::UstawProfil(const QString& nazwa) {
  Lokalizacje().UstawProfil(nazwa.left(kNajdluzszaNazwa));
  KonfiguracjaGlowna().last_username = Lokalizacje().Profil().toStdString();
}

void TSesja::bezusera() { widok_.PokazBezProfilu(); }

void TSesja::userstart() {
  const QString nazwa = Profil();
  // A name that is not a plain folder name (from an edited settings file)
  // never reaches outside the users root.
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa) ||
      !QFileInfo(Lokalizacje().FolderUzytkownika()).isDir()) {
    UstawProfil(QString());
    bezusera();
    widok_.ZastosujKolorRamek();
    return;
  }

  WczytajUstawienia();
  widok_.ZastosujUstawieniaOkna();
  QDir().mkpath(Lokalizacje().FolderUzytkownika() + QStringLiteral("notes"));
  Przypomnienia().Wyczysc();
  widok_.PokazProfil(nazwa);
  widok_.ZastosujKolorRamek();
}

void TSesja::userkoniec() {
  if (Otwarta()) {
    widok_.ZapamietajOkno();
    ZapiszUstawienia();
  }
  // The profile stays named until the next one opens: closing does not
  // forget which profile was last.
  bezusera();
}

void TSesja::PrzelaczUzytkownika(const QString& nazwa) {
  if (Otwarta()) userkoniec();
  UstawProfil(nazwa);
  ZapiszKonfiguracje();
  userstart();
  widok_.OdswiezListeUzytkownikow();
}

QStringList ListaProfili(const QString& folderUzytkownikow) {
  QStringList profile;
  const QDir korzen(folderUzytkownikow);
  const auto foldery = korzen.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& folder : foldery) {
    const QString znacznik = korzen.filePath(folder + QStringLiteral("/user.dat"));
    if (!QFileInfo(znacznik).isFile()) continue;
    std::string nazwa;
    if (blok::CzytajBlokZPliku(znacznik, nazwa) && QString::fromStdString(nazwa) == folder)
      profile.append(folder);
  }
  profile.sort(Qt::CaseInsensitive);
  return profile;
}
