#pragma once
// The user session: opening one profile, closing it, switching profiles and
// the state without a profile. The main window shows what the session does
// through IWidokSesji; the session itself reads and writes the files.

#include <QString>
#include <QStringList>

#include <memory>

#include "model/kolekcje.h"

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

class TSesja {
 public:
  static constexpr int kNajdluzszaNazwa = 200;

  explicit TSesja(IWidokSesji& widok);
  ~TSesja();

  // Opens the profile named by Profil(); without one, or when its folder is
  // missing, the name is cleared and the session shows no profile.
  void userstart();
  // Writes every file of the open profile, then shows no profile.
  void userkoniec();
  void bezusera();
  void PrzelaczUzytkownika(const QString& nazwa);

  // The profile named: the open one, or the one the next userstart opens.
  QString Profil() const;
  void UstawProfil(const QString& nazwa);
  // Whether a profile is open: from the end of a userstart that read its
  // files until userkoniec or bezusera. Every command that needs a profile
  // asks this, never whether a name is set (a name stays set while the
  // window shows no profile, for instance during the sign-off).
  bool Otwarta() const { return otwarta_; }

 private:
  // Held while a profile is open, so that the command line does not change
  // files whose contents this session keeps in memory and would overwrite.
  void ZajmijProfil();

  IWidokSesji& widok_;
  bool otwarta_ = false;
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
