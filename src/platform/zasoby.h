#pragma once
// Where the program's own files are: the program folder (beside the
// executable) and the folder holding "Lng/" and "Icons/" — the program
// folder itself, or the installed data folder.

#include <QString>
#include <QStringList>

namespace platform {

// The folder path with a trailing "/" (an empty path stays empty).
QString ZUkosnikiem(const QString& folder);

// With a trailing "/". Both work with or without an application object.
QString FolderProgramu();
// The first candidate that holds "Lng/"; the first candidate when none does.
QString WybierzFolderDanych(const QStringList& kandydaci);
// The program folder, then the installed data folder.
QString FolderDanychProgramu();
// Full path of the running program.
QString SciezkaProgramu();
// The folders the program's own modules are looked for in, in this order:
// beside the program (the build tree), where they are installed, and where
// an installation moved as a whole keeps them relative to its bin/. No
// trailing "/".
QStringList FolderyModulow();

}  // namespace platform
