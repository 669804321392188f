// Pictures of the reminder editor: a new reminder, the quick layout, an
// edited reminder with every section unrolled, and a new reminder in English.
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include "app/formglowny.h"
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

  WczytajJezyk(QStringLiteral("English"));
  okno.odswiezwszystkieteksty();
  okno.UstawPoczatkowyUklad();
  okno.WypelnijNowe(-1, false);
  okno.nazwa()->setText(QStringLiteral("Dentist"));
  okno.show();
  Zapisz(okno, QStringLiteral("editor-new-english"));
  okno.hide();
  WczytajJezyk(QStringLiteral("Polski"));
  okno.odswiezwszystkieteksty();
}

static TRejestrZrzutow r("editor", &ZrzutyEdytora);

}  // namespace
