#pragma once
// Where the organizer's files live: the main data folder (installation-wide
// settings and icon thumbnails) and the users root (one folder per profile).
// Both can be moved by "OrganizerCfg.xml" beside the program.

#include <QString>

namespace platform {
class IFolderyBazowe;
}

class TLokalizacje {
 public:
  // Relative parts of the defaults, after the "$AllUsers" and "$User" bases.
  static constexpr const char* kWzglednyGlowny = "Kestrane/Velmars Personal Organizer";
  static constexpr const char* kWzglednyUzytkownikow = "Kestrane/Velmars Personal Organizer/Users/";

  // Resolves both folders: the defaults, then the `paths` of the location
  // file (folderProgramu + "OrganizerCfg.xml" unless another file is given).
  // A location file that cannot be read is reported and the defaults stay.
  void WczytajLokalizacje(const platform::IFolderyBazowe& bazy, const QString& folderProgramu,
                          const QString& plikLokalizacji = QString());

  // Folders end with "/".
  QString FolderGlowny() const { return glowny_; }
  QString FolderUzytkownikow() const { return uzytkownicy_; }
  // The open profile's folder; the users root when no profile is open.
  QString FolderUzytkownika() const;
  QString FolderProfilu(const QString& nazwa) const;

  const QString& Profil() const { return profil_; }
  void UstawProfil(const QString& nazwa) { profil_ = nazwa; }
  bool ProfilOtwarty() const { return !profil_.isEmpty(); }

  // Sets both folders directly (tests and the command line).
  void Ustaw(const QString& glowny, const QString& uzytkownicy);

 private:
  QString glowny_;
  QString uzytkownicy_;
  QString profil_;
};

// A profile name can only name a folder directly under the users root.
bool BezpiecznaNazwaProfilu(const QString& nazwa);

// The program-wide locations.
TLokalizacje& Lokalizacje();
