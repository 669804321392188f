#include "platform/foldery.h"

#include <QStandardPaths>

namespace platform {

QString TFolderyXdg::FolderWspolny() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString TFolderyXdg::FolderKonta() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

}  // namespace platform
