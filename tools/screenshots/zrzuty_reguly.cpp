// Pictures of the richer repetition, in Polish and in English: a day of the
// reminders page with its repetitions in words (intervals, weekday sets,
// the n-th weekday, a count, a moved occurrence, alerts), and the pop-ups
// of advance alerts with the option panel of a series.

#include <QCheckBox>
#include <QCoreApplication>

#include "app/formglowny.h"
#include "calendar/kalendarz.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "reminders/formprzypomnienie.h"
#include "storage/konfiguracja.h"
#include "windows/formprzypomnienia.h"
#include "zrzuty.h"

namespace {

using R = TRegulaPowtarzania;

// Adds a sample set of reminders to the shared table, then pictures the reminders window and two
// alert pop-ups in Polish and in English. Zrzuty drives it: Dzien fills the table once, and for
// each language Lista and Okienka build their windows over it. Both put back what they change for
// themselves, the column widths and two extra entries, so the second language starts from the same
// data as the first. The pop-ups get a sound player that does nothing.
class TCisza : public platform::IOdtwarzaczDzwieku {
 public:
  void Odtworz(const QString&) override {}
  void Zatrzymaj() override {}
};

// Returns a reference into the shared table. Every caller finishes with it before the next entry
// is added, so nothing here relies on entries staying in place while the table grows.
TPrzypomnienie& Dodaj(const char* nazwa, TDateTime od, int32_t powtarzanie, int typ = 1) {
  auto& t = Przypomnienia();
  TPrzypomnienie& p = t[t.NowyWpis()];
  p.name = nazwa;
  p.fromdate = od;
  p.repeating = powtarzanie;
  p.type = uint8_t(typ);
  p.priority = 2;
  p.icon = typ ? "*reminder*" : "*note*";
  return p;
}

// Wednesday, 16 December 2026: the third Wednesday of the month.
void Dzien() {
  using dt::ZCzesci;
  Dodaj("Standup", ZCzesci(2026, 12, 1, 9, 30), PowtCoTydzien).regula = [] {
    R r;
    r.weekdays = R::kDniRobocze;
    r.alerts = {5};
    return r;
  }();
  Dodaj("Basen", ZCzesci(2026, 12, 14, 18, 30), PowtCoTydzien).regula = [] {
    R r;
    // The start, Monday the 14th, and the pictured Wednesday the 16th lie in the same week, so a
    // two-week interval does not skip the day.
    r.repeat_interval = 2;
    r.weekdays = R::Bit(1) | R::Bit(3);
    r.alerts = {1440, 15};
    return r;
  }();
  Dodaj("Klub książki", ZCzesci(2026, 10, 21, 19, 0), PowtCoMiesiac).regula.weekday_ordinal = 3;
  // Every third day from the 1st: 4, 7, 10, 13 and then 16 December, the pictured day.
  Dodaj("Podlać kwiaty", ZCzesci(2026, 12, 1, 8, 0), PowtCodziennie, 0).regula.repeat_interval = 3;
  // Ten days from the 12th end on the 21st; the 16th is the fifth.
  Dodaj("Antybiotyk", ZCzesci(2026, 12, 12, 7, 0), PowtCodziennie).regula.repeat_count = 10;
  TPrzypomnienie& zespol = Dodaj("Spotkanie zespołu", ZCzesci(2026, 11, 30, 11, 0), PowtCoTydzien);
  TZmianaWystapienia z;
  // Names the day the series itself gives (30 November plus two weeks); the moment below moves
  // that one occurrence to the 16th.
  z.occurrence_date = NumerDniaMomentu(ZCzesci(2026, 12, 14));
  z.moment = ZCzesci(2026, 12, 16, 14, 0);
  z.override_name = "Spotkanie zespołu (przeniesione)";
  zespol.regula.overrides = {z};
}

void Lista(TFormGlowny& okno, const QString& jezyk) {
  TKalendarz kalendarz;
  kalendarz.UstawDate(2026, 12, 16);
  kalendarz.Przelicz();
  TFormPrzypomnienia lista(kalendarz);
  lista.UstawAkcje(okno.ActionPNowe(), okno.ActionPEdycja(), okno.ActionPUsun(),
                   okno.ActionPZduplikuj(), okno.ActionPWywolaj());
  lista.resize(900, 560);
  lista.move(160, 120);
  lista.show();
  lista.odswiez();
  Zapisz(lista, QStringLiteral("reminders-repeat-words-") + jezyk);
  // The repetition column widened by the user, as its words want (the
  // widths are the profile's settings).
  auto& szerokosci = Ustawienia().column_widths[std::size_t(SiatkaPrzypomnien)];
  // A copy, although szerokosci is a reference: the old widths must survive the change below.
  const auto poprzednie = szerokosci;
  if (szerokosci.size() > 6) szerokosci[6] = 300;
  lista.odswiez();
  // Qt ignores a resize to the present size, so one pixel more and back makes the window lay
  // itself out again.
  lista.resize(901, 560);
  lista.resize(900, 560);
  // The fortnightly swim selected.
  for (int r = 1; r < lista.przypgrid()->RowCount(); ++r)
    if (lista.przypgrid()->Cell(4, r) == QStringLiteral("Basen")) lista.przypgrid()->SetRow(r);
  Zapisz(lista, QStringLiteral("reminders-repeat-words-wide-") + jezyk);
  szerokosci = poprzednie;
}

void Okienka(TFormGlowny& glowne, const QString& jezyk) {
  TListaPrzypomnien lista;
  TCisza cisza;
  TOtwieraczOkienekQt otwieracz(lista, glowne, cisza);
  auto& t = Przypomnienia();
  // The clock stands at 10:08: a quarter of an hour before 10:24, and the
  // day before a 09:00 appointment.
  const int ksiegowa = t.NowyWpis();
  t[ksiegowa].name = "Spotkanie z księgową";
  t[ksiegowa].content = "Zabrać faktury za listopad.";
  t[ksiegowa].type = 1;
  t[ksiegowa].fromdate = dt::ZCzesci(2026, 12, 15, 10, 24);
  t[ksiegowa].regula.alerts = {15, 0};
  const int dentysta = t.NowyWpis();
  t[dentysta].name = "Dentysta";
  t[dentysta].type = 1;
  t[dentysta].repeating = PowtCoMiesiac;
  t[dentysta].fromdate = dt::ZCzesci(2026, 11, 16, 9, 0);
  t[dentysta].regula.alerts = {1440};

  const auto otworz = [&](int indeks, TDateTime wystapienie, int32_t minut) {
    TAlert a = AlertW(wystapienie);
    a.minut = minut;
    a.moment = dt::DodajMinuty(wystapienie, -minut);
    auto* o =
        static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(OkienkoPrzypomnienia, indeks, a, false));
    otwieracz.Pokaz(o);
    // The animation is stepped by hand, without waiting for real timers; the cap ends the loop
    // even if it never settles.
    for (int i = 0; i < 1000 && o->Animuje(); ++i) {
      o->TimerRozsunTimer();
      o->TimerOdswiezTimer();
    }
    return o;
  };
  Zapisz(*otworz(ksiegowa, dt::ZCzesci(2026, 12, 15, 10, 24), 15),
         QStringLiteral("popup-advance-alert-") + jezyk);
  TFormPrzypomnienie::ZamknijWszystkie(lista);
  auto* seria = otworz(dentysta, dt::ZCzesci(2026, 12, 16, 9, 0), 1440);
  seria->btnRozwinClick();
  seria->findChild<QCheckBox*>(QStringLiteral("chUsunTo"))->setChecked(true);
  Zapisz(*seria, QStringLiteral("popup-advance-alert-series-") + jezyk);
  TFormPrzypomnienie::ZamknijWszystkie(lista);
  // Runs pending deletions now, while lista, cisza and otwieracz still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The later entry goes first, so that its removal cannot shift the index still needed.
  t.UsunWpis(dentysta);
  t.UsunWpis(ksiegowa);
}

void Zrzuty(TFormGlowny& okno) {
  const int przed = Przypomnienia().LiczbaWpisow();
  Dzien();
  for (const char* jezyk : {"Polski", "English"}) {
    WczytajJezyk(QString::fromLatin1(jezyk));
    const QString nazwa = QString::fromLatin1(jezyk).toLower();
    Lista(okno, nazwa);
    Okienka(okno, nazwa);
  }
  WczytajJezyk(QStringLiteral("Polski"));
  while (Przypomnienia().LiczbaWpisow() > przed)
    Przypomnienia().UsunWpis(Przypomnienia().LiczbaWpisow() - 1);
}

// The constructor registers the set during static initialisation, so no other call to Zrzuty is
// needed here.
static TRejestrZrzutow r("reguly", &Zrzuty);

}  // namespace
