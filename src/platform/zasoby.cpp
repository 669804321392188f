/*
 * Works out where the program, its data and its modules lie, from the executable's own location
 * and install paths fixed at build time. FolderProgramu is the base for both the data and the
 * module candidates.
 */
#include "platform/zasoby.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
QString ZUkosnikiem(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('/');
}

// The command line runs without an application object: the kernel names
// the program then, as it does for Qt.
QString SciezkaProgramu() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  // Resolves the kernel's link to the real executable, with symbolic links followed.
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString FolderProgramu() {
  if (QCoreApplication::instance()) return ZUkosnikiem(QCoreApplication::applicationDirPath());
  return ZUkosnikiem(QFileInfo(SciezkaProgramu()).absolutePath());
}

QString WybierzFolderDanych(const QStringList& kandydaci) {
  for (const QString& k : kandydaci)
    if (QFileInfo(ZUkosnikiem(k) + QStringLiteral("Lng")).isDir()) return ZUkosnikiem(k);
  // With no match the first candidate is still returned, so a non-empty result does not prove that
  // "Lng" exists.
  return kandydaci.isEmpty() ? QString() : ZUkosnikiem(kandydaci.first());
}

QString FolderDanychProgramu() {
  return WybierzFolderDanych(
      {FolderProgramu(), QStringLiteral(ORGANIZER_INSTALLED_DATA_DIR),
       // A relocated installation: <prefix>/bin/organizer beside <prefix>/share.
       QDir::cleanPath(FolderProgramu() + QStringLiteral("../share/velmars-organizer"))});
}

QStringList FolderyModulow() {
  QString program = FolderProgramu();
  // The relative part below brings its own slash: "/opt/x/bin/" becomes "/opt/x/bin" first.
  if (program.endsWith(QLatin1Char('/'))) program.chop(1);
  return {program, QStringLiteral(ORGANIZER_INSTALLED_LIB_DIR),
          program + QStringLiteral("/" ORGANIZER_LIB_FROM_BIN)};
}

}  // namespace platform
