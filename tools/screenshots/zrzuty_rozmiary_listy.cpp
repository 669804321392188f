// The main window at the sizes people use, in both languages: the default
// size of a first start (half of a 1280 × 800 screen), 800 × 600, a
// maximised 1280 × 800 window, each with the page buttons as tiles and as a
// list; the reminder list on a day with long titles, a birthday and a
// repetition; the list pages under a dark frame colour; the options and a
// birthday pop-up in English.

#include <QCoreApplication>
#include <QTabWidget>

#include "app/formglowny.h"
#include "calendar/kalendarz.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "reminders/formprzypomnienie.h"
#include "storage/konfiguracja.h"
#include "windows/frmopcje.h"
#include "zrzuty.h"

namespace {

class TCisza : public platform::IOdtwarzaczDzwieku {
 public:
  void Odtworz(const QString&) override {}
  void Zatrzymaj() override {}
};

struct TRozmiar {
  const char* nazwa;
  int szerokosc, wysokosc, lewy;
};
constexpr TRozmiar kRozmiary[] = {
    {"640x400", 640, 400, 247},
    {"800x600", 800, 600, 282},
    {"1280x800-maximised", 1280, 800, 380},
};

void Jezyk(TFormGlowny& okno, const char* jezyk) {
  WczytajJezyk(QString::fromLatin1(jezyk));
  okno.odswiezwszystkieteksty();
  okno.odswiezdzisdatalabel();
}

// The main window on the reminders page at every size, tiles and list.
void Rozmiary(TFormGlowny& okno, const QString& jezyk) {
  for (const TRozmiar& r : kRozmiary)
    for (int styl : {1, 0}) {
      Ustawienia().main_buttons_type = styl;
      UstawRozmiar(okno, r.szerokosc, r.wysokosc, r.lewy);
      okno.UlozGuziki();
      QCoreApplication::processEvents();
      Zapisz(okno, QStringLiteral("sizes-%1-%2-%3")
                       .arg(QLatin1String(r.nazwa),
                            styl ? QStringLiteral("tiles") : QStringLiteral("list"), jezyk));
    }
}

// The list pages under a dark frame.
void CiemnaRamka(TFormGlowny& okno, const QString& jezyk) {
  const int32_t ramka = Ustawienia().frames;
  Ustawienia().frames = 0x802020;
  okno.ZastosujKolorRamek();
  Ustawienia().main_buttons_type = 1;
  UstawRozmiar(okno, 800, 600, 282);
  okno.UlozGuziki();
  const std::pair<int, const char*> strony[] = {{TFormGlowny::StronaPrzypomnien, "reminders"},
                                                {TFormGlowny::StronaAdresow, "addressbook"},
                                                {TFormGlowny::StronaImion, "namedays"},
                                                {TFormGlowny::StronaKosza, "trash"}};
  for (const auto& [strona, nazwa] : strony) {
    okno.pokazramke(strona);
    Zapisz(okno, QStringLiteral("sizes-dark-frame-%1-%2").arg(QLatin1String(nazwa), jezyk));
  }
  Ustawienia().frames = ramka;
  okno.ZastosujKolorRamek();
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);
}

void Opcje(TFormGlowny& okno, const QString& jezyk) {
  TfrmOpcje opcje([] {}, true, &okno);
  opcje.show();
  Zapisz(opcje, QStringLiteral("sizes-options-%1").arg(jezyk));
}

// A birthday today and one coming, as the pop-up shows them.
void Urodziny(TFormGlowny& okno, const QString& jezyk) {
  TListaPrzypomnien lista;
  TCisza cisza;
  TOtwieraczOkienekQt otwieracz(lista, okno, cisza);
  auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(OkienkoUrodzin, -1, TAlert{}, false));
  otwieracz.Pokaz(o);
  for (int i = 0; i < 1000 && o->Animuje(); ++i) {
    o->TimerRozsunTimer();
    o->TimerOdswiezTimer();
  }
  Zapisz(*o, QStringLiteral("sizes-popup-birthdays-%1").arg(jezyk));
  TFormPrzypomnienie::ZamknijWszystkie(lista);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Zrzuty(TFormGlowny& okno) {
  // The sample day with long titles, a birthday and a repetition.
  const int przypomnien = Przypomnienia().LiczbaWpisow();
  const int kontaktow = Kontakty().Count();
  auto& t = Przypomnienia();
  const auto dodaj = [&t](const char* nazwa, TDateTime kiedy, int powtarzanie) {
    const int i = t.NowyWpis();
    t[i].name = nazwa;
    t[i].fromdate = kiedy;
    t[i].type = 1;
    t[i].repeating = powtarzanie;
    t[i].icon = "*reminder*";
    return i;
  };
  dodaj("Odebrać paczkę z paczkomatu przy ulicy Długiej przed zamknięciem",
        dt::ZCzesci(2026, 12, 15, 11, 15), 0);
  const int co =
      dodaj("Zebranie wspólnoty mieszkaniowej w sprawie dachu", dt::ZCzesci(2026, 12, 1, 18, 0), 0);
  t[co].content = "Sala na parterze";
  t[co].repeating = PowtCoTydzien;
  {
    auto& k = Kontakty().Nowy();
    k.display_name = "Katarzyna Lis";
    k.folder_id = Kontakty().folders.FolderNr(0)->id;
    k.birthday = dt::ZCzesci(1990, 12, 15);
    k.birthday_enabled = k.birthday_reminder = true;
  }
  {
    auto& k = Kontakty().Nowy();
    k.display_name = "Tomasz Lewandowski";
    k.folder_id = Kontakty().folders.FolderNr(0)->id;
    k.birthday = dt::ZCzesci(1983, 12, 16);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 1;
  }
  okno.Kalendarz().Przelicz();
  okno.PrzypomnieniaZmienione(false);
  okno.OdswiezStronyElementow();
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);

  for (const char* jezyk : {"Polski", "English"}) {
    const QString nazwa = QString::fromLatin1(jezyk[0] == 'P' ? "polish" : "english");
    Jezyk(okno, jezyk);
    okno.PrzypomnieniaZmienione(false);
    Rozmiary(okno, nazwa);
    CiemnaRamka(okno, nazwa);
    Opcje(okno, nazwa);
    Urodziny(okno, nazwa);
  }
  Jezyk(okno, "Polski");

  while (Kontakty().Count() > kontaktow) Kontakty().Usun(Kontakty().Count() - 1);
  while (Przypomnienia().LiczbaWpisow() > przypomnien)
    Przypomnienia().UsunWpis(Przypomnienia().LiczbaWpisow() - 1);
  okno.Kalendarz().Przelicz();
  okno.PrzypomnieniaZmienione(false);
  okno.OdswiezStronyElementow();
  Ustawienia().main_buttons_type = 1;
  UstawRozmiar(okno, 1024, 700, 331);
  okno.UlozGuziki();
}

static TRejestrZrzutow r("rozmiary-listy", &Zrzuty);

}  // namespace
