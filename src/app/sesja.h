#pragma once
// The user session: opening one profile, closing it, switching profiles and
// the state without a profile. The main window shows what the session does
// through IWidokSesji; the session itself reads and writes the files.

#include <QString>
#include <QStringList>

#include <future>
#include <memory>

#include "model/kolekcje.h"
#include "storage/konfiguracja.h"

namespace platform {
class TBlokadaJednejKopii;
}

class IWidokSesji {
 public:
  virtual ~IWidokSesji() = default;
  // No profile: every page hidden, the curtain shown, the title and the tray
  // hint end with the no-profile phrase, profile-only actions disabled.
  virtual void PokazBezProfilu() = 0;
  // The user settings were read: apply the window bounds and panel sizes.
  virtual void ZastosujUstawieniaOkna() = 0;
  // The profile's data are loaded: title and hint with the profile name,
  // curtain hidden, the current page shown, counters and calendar updated,
  // the first-checks timer started.
  virtual void PokazProfil(const QString& nazwa) = 0;
  // The user's frame colour changed (or a session started).
  virtual void ZastosujKolorRamek() = 0;
  // Before the settings are saved: store the window bounds and panel sizes.
  virtual void ZapamietajOkno() = 0;
  // The list of profiles (menu) must be built again.
  virtual void OdswiezListeUzytkownikow() = 0;
  // The open profile is about to close, before any of its files is
  // written: work on its data that would come back later stops now.
  virtual void ZamykanieProfilu() {}
};

// The reading of a profile's files, the address book, the notes and the
// passwords each on another core. The session begins it as it opens a
// profile; the program's start begins it before it builds its window, so
// that the window is built while the files are read. From its beginning on
// it holds the profile's lock, has the profile's settings read and the
// collections emptied, and nothing but its reading touches the
// collections until the session takes it.
class TOdczytProfilu {
 public:
  // Begins reading the profile Lokalizacje() names; null when it is not
  // one that can be opened (no name, not a plain folder name, no folder).
  static std::unique_ptr<TOdczytProfilu> Zacznij();
  ~TOdczytProfilu();
  TOdczytProfilu(const TOdczytProfilu&) = delete;
  TOdczytProfilu& operator=(const TOdczytProfilu&) = delete;

  const QString& Profil() const { return profil_; }

 private:
  friend class TSesja;
  TOdczytProfilu() = default;
  // Waits for every file and reports the failures, in the order reminders,
  // name days, address book, notes, passwords; then hands the lock over.
  std::unique_ptr<platform::TBlokadaJednejKopii> Zakoncz();

  QString profil_;
  std::unique_ptr<platform::TBlokadaJednejKopii> blokada_;
  std::future<TOdczytPliku> przypomnienia_, ksiazka_, notatki_, hasla_;
};

class TSesja {
 public:
  static constexpr int kNajdluzszaNazwa = 200;

  explicit TSesja(IWidokSesji& widok);
  ~TSesja();

  // Opens the profile named by Profil(); without one, or when its folder is
  // missing, the name is cleared and the session shows no profile. A
  // reading begun for that profile (`odczyt`) is taken instead of reading
  // its files again.
  void userstart(std::unique_ptr<TOdczytProfilu> odczyt = nullptr);
  // Writes every file of the open profile, then shows no profile.
  void userkoniec();
  void bezusera();
  void PrzelaczUzytkownika(const QString& nazwa);

  // The profile named: the open one, or the one the next userstart opens.
  QString Profil() const;
  static void UstawProfil(const QString& nazwa);
  // Whether a profile is open: from the end of a userstart that read its
  // files until userkoniec or bezusera. Every command that needs a profile
  // asks this, never whether a name is set (a name stays set while the
  // window shows no profile, for instance during the sign-off).
  bool Otwarta() const { return otwarta_; }

 private:
  IWidokSesji& widok_;
  bool otwarta_ = false;
  // Held while a profile is open, so that the command line does not change
  // files whose contents this session keeps in memory and would overwrite.
  std::unique_ptr<platform::TBlokadaJednejKopii> blokada_;
};

// The lock file of a profile folder (with its trailing "/"): held by the
// window program while the profile is open.
QString PlikBlokadyProfilu(const QString& folderProfilu);

// Empties every collection of the profile: the reminder and name-day tables,
// the contacts' city and country suggestions, and the contacts, notes and
// passwords, each left with a single root folder named in the current
// language.
void PrzygotujKolekcje();

// Names of the profiles under the users root: folders whose "user.dat"
// holds exactly the folder's name. Sorted.
QStringList ListaProfili(const QString& folderUzytkownikow);
