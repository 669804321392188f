/*
 * Resolves the program's base folders through QStandardPaths and picks a per-user folder for the
 * lock and the socket, trying the runtime folder first.
 */
#include "platform/foldery.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString TFolderyXdg::FolderWspolny() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString TFolderyXdg::FolderKonta() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FolderPrywatny() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // A variable that names no existing folder counts as unset, and the cache folder is used.
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return QDir::cleanPath(runtime);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.cache");
  QDir().mkpath(folder);
  return QDir::cleanPath(folder);
}

}  // namespace platform
