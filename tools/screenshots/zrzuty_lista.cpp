// Pictures of the reminders page (the sample day and a busy one) and of the
// clean-up dialog shown by the user and offered automatically.

#include <initializer_list>

#include "app/formglowny.h"
#include "calendar/kalendarz.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "windows/formprzoczysc.h"
#include "windows/formprzypomnienia.h"
#include "zrzuty.h"

namespace {

// Photographs the reminders page on an ordinary day and on a crowded one, then the clean-up dialog
// in its two forms. The page shows entries of the shared reminders table, so the crowd goes into
// that table, is pictured at three settings and is cut off the end again. After every change of
// date, table or setting the page must be refreshed before the next picture.
struct TDodatek {
  const char* nazwa;
  int godzina, minuta;
  int typ, priorytet, powtarzanie;
  const char* tresc;
  bool zKoncem;
};

// A Christmas Eve with something at many hours; the entries are taken out of
// the table again afterwards.
void Dodaj(std::initializer_list<TDodatek> dodatki) {
  auto& t = Przypomnienia();
  for (const TDodatek& d : dodatki) {
    const int i = t.NowyWpis();
    t[i].name = d.nazwa;
    // A repeating entry starts a week before the pictured day, so it reaches the 24th as a
    // repetition: "Podlać kwiaty" starts on 17 December at 18:00, the others on the 24th itself.
    t[i].fromdate = dt::ZCzesci(2026, 12, d.powtarzanie ? 17 : 24, d.godzina, d.minuta);
    t[i].type = uint8_t(d.typ);
    t[i].priority = uint8_t(d.priorytet);
    t[i].repeating = d.powtarzanie;
    t[i].content = d.tresc;
    t[i].icon = d.typ ? "*reminder*" : "*note*";
    if (d.zKoncem) {
      t[i].todate_enabled = true;
      // The end lies on the full hour two hours after the starting hour, so 11:00 gives 13:00.
      // Nothing carries over midnight: an entry with an end must start before 22:00.
      t[i].todate = dt::ZCzesci(2026, 12, 24, d.godzina + 2, 0);
    }
  }
}

void Lista(TFormGlowny& okno) {
  TKalendarz kalendarz;
  kalendarz.UstawDate(2026, 12, 15);
  TFormPrzypomnienia lista(kalendarz);
  lista.UstawAkcje(okno.ActionPNowe(), okno.ActionPEdycja(), okno.ActionPUsun(),
                   okno.ActionPZduplikuj(), okno.ActionPWywolaj());
  lista.resize(720, 520);
  lista.move(200, 150);
  lista.show();
  lista.odswiez();
  Zapisz(lista, QStringLiteral("reminders-2026-12-15"));

  const int przed = Przypomnienia().LiczbaWpisow();
  Dodaj({
      {"Bieganie w parku", 7, 0, 0, 1, 0, "", false},
      {"Fryzjer", 9, 30, 1, 3, 0, "ul. Długa 5", false},
      {"Odebrać karpia", 9, 10, 0, 2, 0, "", false},
      {"Pierniki z dziećmi", 11, 0, 0, 2, 0, "Przepis w zeszycie babci", true},
      {"Przyjazd rodziców", 14, 45, 1, 4, 0, "Pociąg z Krakowa, peron 3", false},
      {"Pasterka", 22, 30, 1, 2, 0, "", false},
      {"Podlać kwiaty", 18, 0, 0, 0, 2, "", false},
  });
  kalendarz.UstawDate(2026, 12, 24);
  kalendarz.Przelicz();
  lista.odswiez();
  lista.przypgrid()->SetRow(6);
  Zapisz(lista, QStringLiteral("reminders-busy-day"));

  Ustawienia().shrink_empty_rows = false;
  lista.odswiez();
  Zapisz(lista, QStringLiteral("reminders-busy-day-unshrunk"));
  Ustawienia().shrink_empty_rows = true;

  lista.resize(460, 400);
  lista.odswiez();
  Zapisz(lista, QStringLiteral("reminders-busy-day-narrow"));

  // Removes from the end, so the index passed is valid on each turn, until the seven added entries
  // are gone.
  while (Przypomnienia().LiczbaWpisow() > przed)
    Przypomnienia().UsunWpis(Przypomnienia().LiczbaWpisow() - 1);
}

void Czyszczenie(TFormGlowny& okno) {
  TFormPrzOczysc oczysc(okno, &okno);
  oczysc.PrzygotujNormalnie();
  oczysc.show();
  Zapisz(oczysc, QStringLiteral("cleanup"));
  oczysc.hide();
  oczysc.PrzygotujAutomatycznie(21);
  oczysc.show();
  Zapisz(oczysc, QStringLiteral("cleanup-automatic"));
  oczysc.hide();
}

void Zrzuty(TFormGlowny& okno) {
  Lista(okno);
  Czyszczenie(okno);
}

static TRejestrZrzutow r("lista", &Zrzuty);

}  // namespace
