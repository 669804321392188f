#pragma once
// The command line: the organizer's data for scripts, status bars and quick
// use, on the same core as the window and without any window or display.
//
//   organizer [--config FILE] [--profile NAME] COMMAND [options]
//
// Commands: agenda, next, add, holidays, namedays, profiles (see Uzycie()).
// Exit codes: 0 success, 1 wrong usage, 2 a data file could not be read or
// written, 3 `add` refused because the window program has the profile open.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace platform {
class IFolderyBazowe;
}

namespace polecenia {

enum TKodWyjscia : int { Sukces = 0, ZleUzycie = 1, BladDanych = 2, OknoDziala = 3 };

// Where the program's own files are.
struct TSrodowisko {
  QString folderProgramu;  // holds the default "OrganizerCfg.xml"
  QString folderDanych;    // holds "Lng/" and "Icons/"
  const platform::IFolderyBazowe* bazy = nullptr;  // null: the XDG folders
};

// Whether the arguments (the program's name first) ask for a command rather
// than the window: a first argument that names a command or is one of the
// command line's own options. Any other argument starts the window.
bool ToPolecenie(const QStringList& argumenty);

// Runs a command; its results go to `wyjscie`, messages to `bledy`.
int Wykonaj(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
            const TSrodowisko& srodowisko);

// The program's entry for commands: the real folders and the standard
// streams, without an application object.
int Uruchom(int argc, char** argv);

}  // namespace polecenia
