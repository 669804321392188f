#include "app/sesja.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <future>

#include "model/kolekcje.h"
#include "lang/frazy.h"
#include "platform/jednakopia.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "storage/skarbiec.h"

TSesja::TSesja(IWidokSesji& widok) : widok_(widok) {}

TSesja::~TSesja() = default;

QString PlikBlokadyProfilu(const QString& folderProfilu) {
  return folderProfilu + QStringLiteral(".organizer.lock");
}

void TSesja::ZajmijProfil() {
  blokada_ = std::make_unique<platform::TBlokadaJednejKopii>(
      PlikBlokadyProfilu(Lokalizacje().FolderUzytkownika()));
  // The command line holds the lock only for the moment it writes a file:
  // wait for it (briefly; the profile opens anyway after that). A folder
  // where no lock file can be made (read-only media) is not waited for.
  for (int proba = 0; proba < 100 && !blokada_->Zajmij() &&
                      QFileInfo(blokada_->Sciezka()).isWritable();
       ++proba)
    QThread::msleep(20);
}

QString TSesja::Profil() const { return Lokalizacje().Profil(); }

void TSesja::UstawProfil(const QString& nazwa) {
  Lokalizacje().UstawProfil(nazwa.left(kNajdluzszaNazwa));
  KonfiguracjaGlowna().last_username = Lokalizacje().Profil().toStdString();
}

void TSesja::bezusera() {
  otwarta_ = false;
  widok_.PokazBezProfilu();
}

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

  ZajmijProfil();
  WczytajUstawienia();
  widok_.ZastosujUstawieniaOkna();
  QDir().mkpath(Lokalizacje().FolderUzytkownika() + QStringLiteral("notes"));
  PrzygotujKolekcje();

  // A file that cannot be read is reported and the others are still read.
  // The address book, the notes and the passwords are read on other cores
  // meanwhile, each on its own (the book takes longest; an unsafe profile
  // name is for WczytajHasla to report), and reported in this order.
  const bool hasla = BezpiecznaNazwaProfilu(Lokalizacje().Profil());
  const TDateTime teraz = Zegar().Teraz();
  auto ksiazka = std::async(std::launch::async, [] { return CzytajKsiazke(); });
  auto notatki = std::async(std::launch::async, [teraz] { return CzytajNotatki(teraz); });
  auto odczytHasel = std::async(std::launch::async, [hasla, teraz] {
    return hasla ? CzytajHasla(teraz) : TOdczytPliku{};
  });
  WczytajPrzypomnienia();
  WczytajImieniny();
  ZglosOdczyt(ksiazka.get());
  ZglosOdczyt(notatki.get());
  if (hasla)
    ZglosOdczyt(odczytHasel.get());
  else
    WczytajHasla();

  otwarta_ = true;
  widok_.PokazProfil(nazwa);
  widok_.ZastosujKolorRamek();
}

void TSesja::userkoniec() {
  if (Otwarta()) {
    widok_.ZamykanieProfilu();
    // A file that cannot be written is reported and the others are still
    // written.
    ZapiszPrzypomnienia();
    ZapiszKsiazke();
    ZapiszNotatki();
    ZapiszHasla();
    ZapiszImieniny();
    widok_.ZapamietajOkno();
    ZapiszUstawienia();
  }
  // Closed, the passwords are locked (and wiped from memory) whatever state
  // the session was in; an open profile's were just saved.
  Skarbiec().Zablokuj(false);
  otwarta_ = false;
  blokada_.reset();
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

void PrzygotujKolekcje() {
  // Whatever was unlocked belonged to the entries that go now.
  Skarbiec().Zablokuj(false);
  Przypomnienia().Wyczysc();
  Imieniny().Wyczysc();
  PodpowiedziAdresow().Wyczysc();  // one profile's cities are not offered in another
  const auto przygotuj = [](TElementObjLista& lista, const char* kluczKorzenia) {
    lista.UsunElementy();
    lista.folders.Wyczysc();
    lista.folders.DodajFolder(Fraza(kluczKorzenia).toStdString(), nullptr);
  };
  przygotuj(Kontakty(), "contact_root");
  przygotuj(Notatki(), "notes_root");
  przygotuj(Hasla(), "passwd_root");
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
