#include "app/sesja.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <future>

#include "lang/frazy.h"
#include "model/kolekcje.h"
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

namespace {

// The profile's lock. The command line holds it only for the moment it
// writes a file: wait for it (briefly; the profile opens anyway after that).
// A folder where no lock file can be made (read-only media) is not waited
// for.
std::unique_ptr<platform::TBlokadaJednejKopii> ZajmijProfil() {
  auto blokada = std::make_unique<platform::TBlokadaJednejKopii>(
      PlikBlokadyProfilu(Lokalizacje().FolderUzytkownika()));
  for (int proba = 0;
       proba < 100 && !blokada->Zajmij() && QFileInfo(blokada->Sciezka()).isWritable(); ++proba)
    QThread::msleep(20);
  return blokada;
}

bool MoznaOtworzyc(const QString& nazwa) {
  // A name that is not a plain folder name (from an edited settings file)
  // never reaches outside the users root.
  return !nazwa.isEmpty() && BezpiecznaNazwaProfilu(nazwa) &&
         QFileInfo(Lokalizacje().FolderUzytkownika()).isDir();
}

}  // namespace

std::unique_ptr<TOdczytProfilu> TOdczytProfilu::Zacznij() {
  const QString nazwa = Lokalizacje().Profil();
  if (!MoznaOtworzyc(nazwa)) return nullptr;
  std::unique_ptr<TOdczytProfilu> odczyt(new TOdczytProfilu);
  odczyt->profil_ = nazwa;
  odczyt->blokada_ = ZajmijProfil();
  // A folder that lost its marker still opens as the last profile: the
  // marker is made again, or the open profile would be missing from every
  // list of profiles (the window's and the command line's).
  const QString znacznik = Lokalizacje().FolderUzytkownika() + QStringLiteral("user.dat");
  if (!QFileInfo::exists(znacznik)) blok::ZapiszBlokDoPliku(znacznik, nazwa.toStdString());
  // The settings first: whether the passwords are encrypted is one of them.
  WczytajUstawienia();
  QDir().mkpath(Lokalizacje().FolderUzytkownika() + QStringLiteral("notes"));
  PrzygotujKolekcje();
  // Each file on a core of its own (the book takes longest), the threads
  // started at once: on a busy machine a thread offered work may get no
  // core for a while.
  const TDateTime teraz = Zegar().Teraz();
  const auto watek = [](auto praca) { return std::async(std::launch::async, std::move(praca)); };
  odczyt->przypomnienia_ = watek([] { return CzytajPrzypomnienia(); });
  odczyt->ksiazka_ = watek([] { return CzytajKsiazke(); });
  odczyt->notatki_ = watek([teraz] { return CzytajNotatki(teraz); });
  odczyt->hasla_ = watek([teraz] { return CzytajHasla(teraz); });
  return odczyt;
}

TOdczytProfilu::~TOdczytProfilu() {
  // Readings under way use the collections: they end first.
  for (auto* f : {&przypomnienia_, &ksiazka_, &notatki_, &hasla_})
    if (f->valid()) f->wait();
}

std::unique_ptr<platform::TBlokadaJednejKopii> TOdczytProfilu::Zakoncz() {
  // A file that cannot be read is reported and the others are still read.
  ZglosOdczyt(przypomnienia_.get());
  WczytajImieniny();
  ZglosOdczyt(ksiazka_.get());
  ZglosOdczyt(notatki_.get());
  ZglosOdczyt(hasla_.get());
  return std::move(blokada_);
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

void TSesja::userstart(std::unique_ptr<TOdczytProfilu> odczyt) {
  const QString nazwa = Profil();
  if (!MoznaOtworzyc(nazwa)) {
    UstawProfil(QString());
    bezusera();
    widok_.ZastosujKolorRamek();
    return;
  }
  // A reading begun for another profile is dropped (its collections are
  // emptied again by this one's).
  if (odczyt && odczyt->Profil() != nazwa) odczyt.reset();
  if (!odczyt) odczyt = TOdczytProfilu::Zacznij();
  blokada_ = odczyt->Zakoncz();
  odczyt.reset();
  widok_.ZastosujUstawieniaOkna();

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
