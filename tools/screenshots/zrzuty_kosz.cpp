// Pictures of the trash page: the sample profile's deleted reminder,
// contact, note and password, one of them selected.

#include "app/formglowny.h"
#include "controls/velmargrid.h"
#include "windows/formkosz.h"
#include "zrzuty.h"

namespace {

void Zrzuty(TFormGlowny& okno) {
  TFormKosz kosz(okno);
  kosz.resize(700, 500);
  kosz.move(200, 150);
  kosz.show();
  kosz.odswiezkosz();
  kosz.koszgrid()->SetRow(2);
  kosz.koszgrid()->setFocus();
  Zapisz(kosz, QStringLiteral("trash"));

  kosz.resize(420, 300);
  Zapisz(kosz, QStringLiteral("trash-narrow"));

  // The page inside the main window.
  const int strona = okno.BiezacaStrona();
  okno.pokazramke(TFormGlowny::StronaKosza);
  okno.FormKosz()->koszgrid()->SetRow(3);
  Zapisz(okno, QStringLiteral("trash-in-main-window"));
  okno.pokazramke(strona);
}

static TRejestrZrzutow r("kosz", &Zrzuty);

}  // namespace
