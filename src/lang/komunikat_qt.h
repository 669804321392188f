#pragma once
// Message boxes shown as translated Qt message boxes.

#include "lang/komunikat.h"

class QWidget;

class TPrezenterQt : public komunikat::IPrezenter {
 public:
  explicit TPrezenterQt(QWidget* rodzic = nullptr) : rodzic_(rodzic) {}
  int Pokaz(const komunikat::TOpisOkna& okno) override;
  void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }

 private:
  QWidget* rodzic_;
};
