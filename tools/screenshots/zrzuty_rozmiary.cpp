// Pictures of the main window at the sizes people use, with the splitters
// where a new profile has them: half a 1280 × 800 screen (the first start),
// 800 × 600, and maximised on a 1280 × 800 screen (its whole area, as the
// offscreen screen has no panels); the reminders page and the year view, in
// both languages and, as every set, at 1× and 2×. Also the year view under
// a dark frame colour.

#include <QCoreApplication>

#include "app/formglowny.h"
#include "lang/frazy.h"
#include "storage/konfiguracja.h"
#include "zrzuty.h"

namespace {

void UstawRozmiar(TFormGlowny& okno, int szerokosc, int wysokosc) {
  const TUstawieniaUzytkownika nowe{};
  okno.resize(szerokosc, wysokosc);
  QCoreApplication::processEvents();
  okno.SplitterSrodkowyPion()->PrzesunDo(nowe.panelLeft_width);
  okno.SplitterLewyPoz()->PrzesunDo(nowe.calendar_height);
  okno.Splitter1()->PrzesunDo(nowe.paneltop_height);
  okno.UlozGuziki();
  QCoreApplication::processEvents();
}

void Jezyk(TFormGlowny& okno, const char* jezyk) {
  WczytajJezyk(QString::fromLatin1(jezyk));
  okno.odswiezwszystkieteksty();
  okno.odswiezdzisdatalabel();
}

void Rozmiary(TFormGlowny& okno) {
  const int strona = okno.BiezacaStrona();
  const int styl = Ustawienia().main_buttons_type;
  Ustawienia().main_buttons_type = TUstawieniaUzytkownika{}.main_buttons_type;
  const struct {
    const char* nazwa;
    int szerokosc, wysokosc;
  } rozmiary[] = {{"640x400", 640, 400}, {"800x600", 800, 600}, {"1280x800-maximised", 1280, 800}};
  const struct {
    const char* plik;
    const char* nazwa;
  } jezyki[] = {{"Polski", "pl"}, {"English", "en"}};
  for (const auto& j : jezyki) {
    Jezyk(okno, j.plik);
    for (const auto& r : rozmiary) {
      UstawRozmiar(okno, r.szerokosc, r.wysokosc);
      okno.pokazramke(TFormGlowny::StronaPrzypomnien);
      Zapisz(okno,
             QStringLiteral("size-main-%1-%2").arg(QLatin1String(r.nazwa), QLatin1String(j.nazwa)));
      okno.pokazramke(TFormGlowny::StronaRoku);
      Zapisz(okno,
             QStringLiteral("size-year-%1-%2").arg(QLatin1String(r.nazwa), QLatin1String(j.nazwa)));
    }
  }
  Jezyk(okno, "Polski");

  // A dark frame: the year view's top panel turns white on navy.
  const int32_t ramka = Ustawienia().frames;
  Ustawienia().frames = 0x802020;
  okno.ZastosujKolorRamek();
  UstawRozmiar(okno, 800, 600);
  okno.pokazramke(TFormGlowny::StronaRoku);
  Zapisz(okno, QStringLiteral("size-year-800x600-dark-frame"));
  Ustawienia().frames = ramka;
  okno.ZastosujKolorRamek();

  Ustawienia().main_buttons_type = styl;
  okno.resize(1024, 700);
  QCoreApplication::processEvents();
  okno.SplitterSrodkowyPion()->PrzesunDo(331);
  okno.SplitterLewyPoz()->PrzesunDo(336);
  okno.UlozGuziki();
  okno.pokazramke(strona);
  QCoreApplication::processEvents();
}

static TRejestrZrzutow r("rozmiary", &Rozmiary);

}  // namespace
