#pragma once
// The base folders that stand for "$AllUsers" (settings shared by the
// installation) and "$User" (the user's own data).

#include <QString>

namespace platform {

class IFolderyBazowe {
 public:
  virtual ~IFolderyBazowe() = default;
  // Without a trailing separator; empty when the folder cannot be found.
  virtual QString FolderWspolny() const = 0;  // "$AllUsers": XDG config home
  virtual QString FolderKonta() const = 0;    // "$User": XDG data home
};

class TFolderyXdg : public IFolderyBazowe {
 public:
  QString FolderWspolny() const override;
  QString FolderKonta() const override;
};

// A folder only this user can write to, for the lock and the socket of the
// running copy: the runtime folder when there is one, else the user's cache
// folder (created when missing). Never a shared temporary folder, where
// another account could take the names first. Without a trailing separator.
QString FolderPrywatny();

}  // namespace platform
