/*
 * Shows the options dialog and, in a separate call left to the caller, saves the settings, then
 * has the views redraw through IWidokOpcji.
 */
#include "app/poopcjach.h"

#include "controls/modalnie.h"
#include "lang/komunikat.h"
#include "model/rekordy.h"
#include "platform/autostart.h"
#include "platform/zasoby.h"
#include "storage/konfiguracja.h"
#include "windows/frmopcje.h"

namespace opcje {

void PokazOkno(QWidget* rodzic, bool profil, const std::function<void()>& zmienJezyk) {
  TfrmOpcje okno(zmienJezyk, profil, rodzic);
  PokazModalnie(okno);
}

void PoZmianie(bool profil, IWidokOpcji& widok) {
  ZapiszKonfiguracje();
  if (profil) {
    widok.ZapamietajOkno();
    ZapiszUstawienia();
  }
  // Contacts are named by the template (address book, reminder list, trash).
  PrzygotujSzablon();
  widok.ZastosujKolorRamek();
  widok.UlozGuziki();
  widok.PrzeliczKalendarz();
  ZastosujStartZSystemem();
  // Has to follow PrzygotujSzablon, or the lists would be rebuilt with names from the previous
  // template.
  widok.OdswiezNazwyKontaktow();
  widok.OdswiezRok();
}

void ZastosujStartZSystemem() {
  platform::TAutostart autostart;
  const QString blad =
      autostart.Zastosuj(KonfiguracjaGlowna().start_with_windows, platform::SciezkaProgramu());
  // Empty text means success; a failure is only shown, so PoZmianie still goes on to its last
  // refreshes.
  if (!blad.isEmpty()) Komunikat(komunikat::Blad, blad);
}

}  // namespace opcje
