#pragma once
// The options window and what follows it: both configuration files saved and
// every view brought up to date with the new settings; and the start with
// the system as the settings ask.

#include <functional>

class QWidget;

// The views that follow a change of the options.
class IWidokOpcji {
 public:
  virtual ~IWidokOpcji() = default;
  // Before the user settings are saved: the window's bounds and panel sizes.
  virtual void ZapamietajOkno() = 0;
  // The frame colour onto every panel and page.
  virtual void ZastosujKolorRamek() = 0;
  // The page buttons in the chosen style.
  virtual void UlozGuziki() = 0;
  // The first day of the week and the hidden daily reminders: the month
  // calendar and the reminder list again.
  virtual void PrzeliczKalendarz() = 0;
  // Contacts are named by the template: the address book and the trash again.
  virtual void OdswiezNazwyKontaktow() = 0;
  virtual void OdswiezRok() = 0;
};

namespace opcje {

// Shows the options window (`profil`: whether a profile is open, for the
// pages of the user's settings; `zmienJezyk`: its language button).
void PokazOkno(QWidget* rodzic, bool profil, const std::function<void()>& zmienJezyk);
// After the options window: saves both configuration files (the user's only
// with a profile open) and brings every view up to date.
void PoZmianie(bool profil, IWidokOpcji& widok);
// Starting with the system as the installation's settings say; a failure is
// reported.
void ZastosujStartZSystemem();

}  // namespace opcje
