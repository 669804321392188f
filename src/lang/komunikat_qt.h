#pragma once
// Message boxes shown as translated Qt message boxes.

#include "lang/komunikat.h"

class QWidget;

class TPrezenterQt : public komunikat::IPrezenter {
 public:
  explicit TPrezenterQt(QWidget* rodzic = nullptr) : rodzic_(rodzic) {}
  int Pokaz(const komunikat::TOpisOkna& okno) override;
  // The window a message belongs to when no other asked (the main window).
  void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }
  // The window that asked: the program's active window (the dialog being
  // answered, for a message must never open under the dialog that caused
  // it, or a pop-up), else the dialog open, else the main window. The
  // message is modal to that window only.
  QWidget* Rodzic() const;

 private:
  QWidget* rodzic_;
};
