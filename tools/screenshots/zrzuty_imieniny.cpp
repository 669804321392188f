// Pictures of the name-day page (by date and by name) and of the name-day
// editor in its three modes, with the built-in database of the sample
// profile.

#include <QDate>
#include <QLineEdit>

#include "app/formglowny.h"
#include "controls/velmargrid.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "windows/formedimienin.h"
#include "windows/formimieniny.h"
#include "zrzuty.h"

namespace {

void Strona(TFormGlowny& okno) {
  TFormImieniny* strona = okno.FormImieniny();
  if (!strona) return;
  const uint8_t bylo = Ustawienia().namedays_sortby;
  okno.resize(900, 620);
  okno.show();
  okno.pokazramke(TFormGlowny::StronaImion);

  // By date, on the sample's today (15 December).
  strona->UstawSortowanie(0);
  strona->PokazWiersz(QDate(2004, 12, 15).dayOfYear());
  Zapisz(okno, QStringLiteral("namedays-by-date"));

  // By name, after a search for "anna".
  strona->UstawSortowanie(1);
  strona->szuk()->setText(QStringLiteral("anna"));
  strona->szukguzClick();
  Zapisz(okno, QStringLiteral("namedays-by-name"));
  strona->szuk()->clear();

  Ustawienia().namedays_sortby = bylo;
  strona->odswiezimieninygrid();
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);
}

void Edytor(TFormGlowny& okno) {
  TFormEdImienin edytor(&okno);

  edytor.PrzygotujImiona(QDate(2004, 12, 15));
  edytor.show();
  Zapisz(edytor, QStringLiteral("nameday-editor-day"));
  edytor.hide();

  const int anna = Imieniny().IndeksImienia("Anna");
  if (edytor.PrzygotujDaty(anna)) {
    edytor.show();
    Zapisz(edytor, QStringLiteral("nameday-editor-name"));
    edytor.hide();
  }

  const int jan = Imieniny().IndeksImienia("Jan");
  if (edytor.PrzygotujWybor(jan, QDate(1985, 6, 24))) {
    edytor.show();
    Zapisz(edytor, QStringLiteral("nameday-editor-pick"));
    edytor.hide();
  }
}

void Zrzuty(TFormGlowny& okno) {
  Strona(okno);
  Edytor(okno);
}

static TRejestrZrzutow r("imieniny", &Zrzuty);

}  // namespace
