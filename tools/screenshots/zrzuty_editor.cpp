// Pictures of the reminder editor: a new reminder, the quick layout, an
// edited reminder with every section unrolled, and a new reminder in English;
// the section of alerts and repetition folded and unfolded with a weekly
// and a monthly rule, and the look section with the alarm's style, in both
// languages.
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include "app/formglowny.h"
#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "windows/formedycja.h"
#include "windows/gospodarz.h"
#include "zrzuty.h"

namespace {

// The main window as the editor sees it: 15 December selected, the list's
// 14 o'clock row chosen.
class TGospodarzZrzutow : public IGospodarzOkien {
 public:
  explicit TGospodarzZrzutow(QWidget* glowne) : glowne_(glowne) {}
  QDate WybranyDzien() const override { return QDate(2026, 12, 15); }
  void PrzypomnieniaZmienione(bool) override {}
  int GodzinaWybranegoWiersza() const override { return 14; }
  QWidget* OknoGlowne() const override { return glowne_; }

 private:
  QWidget* glowne_;
};

// A reminder of the table with a rule: every two weeks on Monday and
// Wednesday from Monday 14 December, ten times, a quarter of an hour before
// and at the time, one day skipped and one occurrence moved; or on the
// last Friday of every second month (25 December), a day and an hour
// before.
int Seria(bool tygodniowa, bool polski) {
  TTabelaPrzypomnien& tabela = Przypomnienia();
  const int i = tabela.NowyWpis();
  TPrzypomnienie& p = tabela[i];
  p.type = 1;
  p.priority = 2;
  p.icon = "*reminder*";
  p.defaultStyle = true;
  TRegulaPowtarzania& r = p.regula;
  if (tygodniowa) {
    p.name = polski ? "Basen" : "Swimming";
    p.fromdate = dt::ZCzesci(2026, 12, 14, 18, 0);
    p.repeating = PowtCoTydzien;
    r.repeat_interval = 2;
    r.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3);
    r.repeat_count = 10;
    r.alerts = {15, 0};
    r.excluded_dates = {NumerDniaMomentu(dt::ZCzesci(2026, 12, 30))};
    TZmianaWystapienia z;
    z.occurrence_date = NumerDniaMomentu(dt::ZCzesci(2027, 1, 11));
    z.moment = dt::ZCzesci(2027, 1, 12, 19, 0);
    r.overrides = {z};
  } else {
    p.name = polski ? "Przegląd serwerów" : "Server review";
    p.fromdate = dt::ZCzesci(2026, 12, 25, 9, 0);
    p.repeating = PowtCoMiesiac;
    r.repeat_interval = 2;
    r.weekday_ordinal = TRegulaPowtarzania::kOstatni;
    r.alerts = {24 * 60, 60};
  }
  r.Uporzadkuj();
  p.todate = p.fromdate;
  p.anniversary = 2026;
  return i;
}

// The section of alerts and repetition of both rules, folded (its header
// says what is set) and unfolded (Extended folded to make room), and the
// whole stack.
void ZrzutyReguly(TFormEdycja& okno, const QString& przyrostek) {
  TTabelaPrzypomnien& tabela = Przypomnienia();
  for (bool tygodniowa : {true, false}) {
    const QString rodzaj = tygodniowa ? QStringLiteral("weekly") : QStringLiteral("monthly");
    const int i = Seria(tygodniowa, przyrostek.isEmpty());
    okno.UstawPoczatkowyUklad();
    okno.WypelnijEdycje(i);
    okno.show();
    if (tygodniowa) Zapisz(okno, QStringLiteral("editor-rule-folded") + przyrostek);
    okno.rollbRozszerzone()->SetRolled(true);
    okno.rollbRegula()->SetRolled(false);
    Zapisz(okno, QStringLiteral("editor-rule-") + rodzaj + przyrostek);
    Zapisz(*okno.pnlRegula(),
           QStringLiteral("editor-rule-") + rodzaj + QStringLiteral("-section") + przyrostek);
    okno.hide();
    tabela.UsunWpis(i);
  }
  // A new reminder after the button beside the repetition.
  okno.UstawPoczatkowyUklad();
  okno.WypelnijNowe(-1, false);
  okno.nazwa()->setText(przyrostek.isEmpty() ? QStringLiteral("Wizyta u dentysty")
                                             : QStringLiteral("Dentist"));
  okno.show();
  okno.btnRegulaClick();
  Zapisz(okno, QStringLiteral("editor-rule-new") + przyrostek);
  okno.hide();
}

// The look section of a reminder with its own look, shown as the desktop's
// notification.
void ZrzutWygladu(TFormEdycja& okno, const QString& przyrostek) {
  TTabelaPrzypomnien& tabela = Przypomnienia();
  const int i = Seria(false, przyrostek.isEmpty());
  TPrzypomnienie& p = tabela[i];
  p.defaultStyle = false;
  p.alarm_style = AlarmPulpit;
  p.animation_type = 4;
  p.window_width = 1;
  p.auto_background_color = true;
  okno.UstawPoczatkowyUklad();
  okno.WypelnijEdycje(i);
  okno.rollbRozszerzone()->SetRolled(true);
  okno.rollbWyglad()->SetRolled(false);
  okno.show();
  Zapisz(okno, QStringLiteral("editor-look-alarm-style") + przyrostek);
  okno.hide();
  tabela.UsunWpis(i);
}

void ZrzutyEdytora(TFormGlowny& glowne) {
  TGospodarzZrzutow gospodarz(&glowne);
  TFormEdycja okno(gospodarz, &glowne);
  okno.UstawPoczatkowyUklad();

  okno.WypelnijNowe(-1, false);
  okno.nazwa()->setText(QStringLiteral("Wizyta u dentysty"));
  okno.show();
  Zapisz(okno, QStringLiteral("editor-new"));
  okno.hide();

  okno.WypelnijNowe(30, true);
  okno.nazwa()->setText(QStringLiteral("Wyjąć pranie"));
  okno.show();
  Zapisz(okno, QStringLiteral("editor-quick"));
  okno.hide();

  // Every field in use, its own look instead of the default one.
  TTabelaPrzypomnien& tabela = Przypomnienia();
  const int i = tabela.NowyWpis();
  TPrzypomnienie& p = tabela[i];
  p.name = "%1. rocznica ślubu";
  p.content = "Kwiaty z kwiaciarni na rogu.\nStolik zarezerwowany na 19:00.";
  p.type = 1;
  p.priority = 3;
  p.icon = "*birthday*";
  p.repeating = PowtCoRok;
  p.fromdate = dt::ZCzesci(2026, 12, 15, 9, 0);
  p.todate_enabled = true;
  p.todate = dt::ZCzesci(2040, 12, 31, 23, 0);
  p.anniversary_enabled = true;
  p.anniversary = 2010;
  p.special_occasion = true;
  p.defaultStyle = false;
  p.vertical_position = 2;
  p.horizontal_position = 2;
  p.animation_type = 4;
  p.window_width = 2;
  p.soundfile = "/usr/share/sounds/organizer/dzwonek.wav";
  p.auto_background_color = false;
  p.background_color = 0x80E0FF;
  okno.WypelnijEdycje(i);
  for (TRollButton* g : {okno.rollbRozszerzone(), okno.rollbDodatkoweOpcje(), okno.rollbWyglad()})
    g->SetRolled(false);
  okno.show();
  Zapisz(okno, QStringLiteral("editor-edit-unrolled"));
  // The whole stack, also what the work area leaves to the scroll bar.
  Zapisz(*okno.skrol()->widget(), QStringLiteral("editor-edit-unrolled-sections"));
  okno.hide();
  tabela.UsunWpis(i);
  ZrzutyReguly(okno, QString());
  ZrzutWygladu(okno, QString());

  WczytajJezyk(QStringLiteral("English"));
  okno.odswiezwszystkieteksty();
  okno.UstawPoczatkowyUklad();
  okno.WypelnijNowe(-1, false);
  okno.nazwa()->setText(QStringLiteral("Dentist"));
  okno.show();
  Zapisz(okno, QStringLiteral("editor-new-english"));
  okno.hide();
  ZrzutyReguly(okno, QStringLiteral("-english"));
  ZrzutWygladu(okno, QStringLiteral("-english"));
  WczytajJezyk(QStringLiteral("Polski"));
  okno.odswiezwszystkieteksty();
}

static TRejestrZrzutow r("editor", &ZrzutyEdytora);

}  // namespace
