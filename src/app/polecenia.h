#pragma once
// The command line: the organizer's data for scripts, status bars and quick
// use, on the same core as the window and without any window or display.
//
//   organizer [--config FILE] [--profile NAME] COMMAND [options]
//
// Commands: agenda, next, add, holidays, namedays, profiles, export-ics,
// import-ics, export-vcf, import-vcf, sync (see Uzycie()).
// Exit codes: 0 success, 1 wrong usage, 2 a data file could not be read or
// written, 3 a change refused because the window program has the profile
// open, 4 the sync failed (the server unreachable, the password refused, …).

#include <QString>
#include <QStringList>
#include <QTextStream>

class QIODevice;

namespace platform {
class IFolderyBazowe;
}

namespace polecenia {

enum TKodWyjscia : int {
  Sukces = 0,
  ZleUzycie = 1,
  BladDanych = 2,
  OknoDziala = 3,
  BladSynchronizacji = 4
};

// Where the program's own files are.
struct TSrodowisko {
  QString folderProgramu;                          // holds the default "OrganizerCfg.xml"
  QString folderDanych;                            // holds "Lng/" and "Icons/"
  const platform::IFolderyBazowe* bazy = nullptr;  // null: the XDG folders
  QIODevice* wejscie = nullptr;       // the password of `sync --setup`; null: standard input
  int limitSynchronizacjiMs = 30000;  // per request of a sync
};

// Whether the arguments (the program's name first) ask for a command rather
// than the window: a first argument that names a command or is one of the
// command line's own options. Any other argument starts the window.
bool ToPolecenie(const QStringList& argumenty);

// A message of the language file, with an English text when the language
// files are missing; "%s" is replaced by `wartosc`.
QString Tekst(const char* klucz, const char* zapas, const QString& wartosc = QString());

// Runs a command; its results go to `wyjscie`, messages to `bledy`.
int Wykonaj(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy,
            const TSrodowisko& srodowisko);

// The program's entry for commands: the real folders and the standard
// streams, without an application object.
int Uruchom(int argc, char** argv);

}  // namespace polecenia
