// Pictures of the options window, both pages, and of the address book and
// trash pages under a dark frame colour (white tool bar texts).
#include <QTabWidget>

#include "app/formglowny.h"
#include "storage/konfiguracja.h"
#include "windows/frmopcje.h"
#include "zrzuty.h"

namespace {

void Opcje(TFormGlowny& glowne) {
  {
    TfrmOpcje okno([] {}, true, &glowne);
    okno.show();
    Zapisz(okno, QStringLiteral("options-general"));
    okno.Strony()->setCurrentWidget(okno.tabWyglad());
    Zapisz(okno, QStringLiteral("options-look"));
    // Narrow: the labels wrap onto their second line.
    okno.Strony()->setCurrentWidget(okno.tabGlowne());
    okno.resize(okno.minimumSizeHint().width(), okno.height());
    Zapisz(okno, QStringLiteral("options-narrow"));
    okno.hide();
  }

  // A dark frame: the tool bars' texts turn white.
  const int32_t ramka = Ustawienia().frames;
  const int strona = glowne.BiezacaStrona();
  Ustawienia().frames = 0x802020;
  glowne.ZastosujKolorRamek();
  glowne.pokazramke(TFormGlowny::StronaAdresow);
  Zapisz(glowne, QStringLiteral("options-dark-frame-addresses"));
  glowne.pokazramke(TFormGlowny::StronaKosza);
  Zapisz(glowne, QStringLiteral("options-dark-frame-trash"));
  Ustawienia().frames = ramka;
  glowne.ZastosujKolorRamek();
  glowne.pokazramke(strona);
}

static TRejestrZrzutow r("opcje", &Opcje);

}  // namespace
