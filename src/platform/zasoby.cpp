/*
 * Turns the executable's location, as Qt reports it, into folder paths that end in "/", so a file
 * name can be appended directly.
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

QString FolderProgramu() { return ZUkosnikiem(QCoreApplication::applicationDirPath()); }

QString SciezkaProgramu() { return QCoreApplication::applicationFilePath(); }

// With candidates "/a" and "/b/", where only "/b/Lng" exists, the result is "/b/"; when neither
// has it, "/a/". An empty list gives an empty string.
QString WybierzFolderDanych(const QStringList& kandydaci) {
  for (const QString& k : kandydaci)
    if (QFileInfo(ZUkosnikiem(k) + QStringLiteral("Lng")).isDir()) return ZUkosnikiem(k);
  return kandydaci.isEmpty() ? QString() : ZUkosnikiem(kandydaci.first());
}

QString FolderDanychProgramu() {
  return WybierzFolderDanych(
      {FolderProgramu(), QStringLiteral(ORGANIZER_INSTALLED_DATA_DIR),
       // A relocated installation: <prefix>/bin/organizer beside <prefix>/share.
       QDir::cleanPath(FolderProgramu() + QStringLiteral("../share/velmars-organizer"))});
}

}  // namespace platform
