#pragma once
// A window built the first time it is needed. The editors and the other
// dialogs that a session may never open are not built with the main window,
// which keeps the start short.

#include <QPointer>

#include <functional>
#include <utility>

template <class T>
class TNaZadanie {
 public:
  TNaZadanie() = default;
  explicit TNaZadanie(std::function<T*()> utworz) : utworz_(std::move(utworz)) {}
  void UstawTworzenie(std::function<T*()> utworz) { utworz_ = std::move(utworz); }

  T& operator*() const {
    if (!okno_) okno_ = utworz_();
    return *okno_;
  }
  T* operator->() const { return &**this; }
  T* get() const { return &**this; }
  // The window when it has been built, else nullptr.
  T* Utworzone() const { return okno_; }

 private:
  std::function<T*()> utworz_;
  mutable QPointer<T> okno_;  // owned by its Qt parent
};
