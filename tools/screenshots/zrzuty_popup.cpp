// Pictures of the reminder pop-up: every kind, the option panel, test mode
// and the open state of each animation.

#include <QCheckBox>
#include <QCoreApplication>

#include <string>

#include "app/formglowny.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "reminders/formprzypomnienie.h"
#include "storage/konfiguracja.h"
#include "zrzuty.h"

namespace {

// Stands in for the real player so that the windows opened below make no sound while their
// pictures are taken.
class TCisza : public platform::IOdtwarzaczDzwieku {
 public:
  void Odtworz(const QString&) override {}
  void Zatrzymaj() override {}
};

// Steps both animation timers by hand, so the window reaches its open state without waiting for
// real time. The limit of 1000 rounds keeps an animation that never ends from hanging the tool.
void DoKonca(TFormPrzypomnienie& o) {
  for (int i = 0; i < 1000 && o.Animuje(); ++i) {
    o.TimerRozsunTimer();
    o.TimerOdswiezTimer();
  }
}

// Adds the reminder to the shared table, not to a copy, and returns its index; Zrzuty removes it
// at the end. The default style is off so that the entry carries the look given here.
int DodajAlarm(const char* nazwa, const char* tresc, int animacja, int rozmiar) {
  auto& t = Przypomnienia();
  const int i = t.NowyWpis();
  t[i].name = nazwa;
  t[i].content = tresc;
  t[i].type = 1;
  t[i].fromdate = dt::ZCzesci(2026, 12, 15, 10, 8);
  t[i].defaultStyle = false;
  t[i].animation_type = uint8_t(animacja);
  t[i].window_width = rozmiar;
  t[i].vertical_position = 1;
  t[i].horizontal_position = 1;
  t[i].auto_background_color = true;
  return i;
}

// Needs a first folder to exist. The contact goes into the shared collection and stays until
// Zrzuty trims it.
TAdresObj& DodajKontakt(const char* nazwa) {
  auto& k = Kontakty().Nowy();
  k.display_name = nazwa;
  k.folder_id = Kontakty().folders.FolderNr(0)->id;
  return k;
}

// Fills the shared tables, opens each window through otworz, then cuts the tables back to their
// old sizes, so that later sets find the sample profile's own entries.
void Zrzuty(TFormGlowny& glowne) {
  TListaPrzypomnien lista;
  TCisza cisza;
  TOtwieraczOkienekQt otwieracz(lista, glowne, cisza);
  // Returns the window with its animation already finished, so a picture can be taken at once.
  const auto otworz = [&](uint8_t rodzaj, int indeks, bool testowy) {
    auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(rodzaj, indeks, TAlert{}, testowy));
    otwieracz.Pokaz(o);
    DoKonca(*o);
    return o;
  };

  // Sizes before anything is added; the loops at the end remove whatever lies beyond them.
  const int przypomnien = Przypomnienia().LiczbaWpisow();
  const int kontaktow = Kontakty().Count();

  const int zTrescia =
      DodajAlarm("Spotkanie z księgową",
                 "Zabrać faktury za listopad i wyciągi z konta.\n"
                 "Zapytać o rozliczenie ulgi na dzieci oraz o termin złożenia deklaracji.",
                 1, 1);
  Przypomnienia()[zTrescia].deleteaftershow = true;
  const int bezTresci = DodajAlarm("Wyjść po dzieci do szkoły", "", 1, 0);
  auto* o = otworz(OkienkoPrzypomnienia, zTrescia, false);
  Zapisz(*o, QStringLiteral("popup-reminder"));
  // The check box is found by its object name, so renaming it would give null here.
  o->findChild<QCheckBox*>(QStringLiteral("PrzypJeszczeRaz"))->setChecked(true);
  o->btnRozwinClick();
  Zapisz(*o, QStringLiteral("popup-options"));
  Zapisz(*otworz(OkienkoPrzypomnienia, bezTresci, false), QStringLiteral("popup-no-content"));
  // The widest look: the snooze row fits beside its check box.
  const std::string tresc = Przypomnienia()[zTrescia].content;
  // The text is passed from a copy, so its pointer stays valid while the table it came from grows.
  const int szeroki = DodajAlarm("Spotkanie z księgową", tresc.c_str(), 1, 2);
  Przypomnienia()[szeroki].deleteaftershow = true;
  auto* test = otworz(OkienkoPrzypomnienia, szeroki, true);
  test->btnRozwinClick();
  Zapisz(*test, QStringLiteral("popup-test-mode"));
  TFormPrzypomnienie::ZamknijWszystkie(lista);

  // Where the compositor places windows (Wayland): full size at once, the
  // option panel opening above the buttons in room kept for it.
  TFormPrzypomnienie::UstawKompozytor(true);
  auto* wayland = otworz(OkienkoPrzypomnienia, zTrescia, false);
  Zapisz(*wayland, QStringLiteral("popup-wayland"));
  wayland->findChild<QCheckBox*>(QStringLiteral("PrzypJeszczeRaz"))->setChecked(true);
  wayland->btnRozwinClick();
  Zapisz(*wayland, QStringLiteral("popup-wayland-options"));
  TFormPrzypomnienie::ZamknijWszystkie(lista);
  // Drops the forced setting before the next windows open.
  TFormPrzypomnienie::UstawKompozytor(std::nullopt);

  for (int animacja = 0; animacja <= 4; ++animacja) {
    const int i = DodajAlarm("Leki", "Dwie tabletki po śniadaniu.", animacja, 2);
    Zapisz(*otworz(OkienkoPrzypomnienia, i, false),
           QStringLiteral("popup-animation-%1").arg(animacja));
    TFormPrzypomnienie::ZamknijWszystkie(lista);
  }

  // Birthdays today and coming, name days today and coming.
  {
    auto& k = DodajKontakt("Katarzyna Lis");
    k.birthday = dt::ZCzesci(1991, 12, 15);
    k.birthday_enabled = k.birthday_reminder = true;
    k.nameday = dt::ZCzesci(2000, 12, 15);
    k.nameday_enabled = k.nameday_reminder = true;
  }
  {
    // Both early reminders fall on the sample day: 16 December less 1 day and 22 December less 7
    // days are 15 December.
    auto& k = DodajKontakt("Tomasz Lewandowski");
    k.birthday = dt::ZCzesci(1958, 12, 16);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 1;
    k.nameday = dt::ZCzesci(2000, 12, 22);
    k.nameday_enabled = k.nameday_reminder = true;
    k.nameday_early_reminder = 7;
  }
  {
    auto& k = DodajKontakt("Zofia Wójcik");
    // Five days ahead: inside the 7-day lead but past its first day, 13 December, hence the daily
    // flag.
    k.birthday = dt::ZCzesci(2004, 12, 20);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 7;
    k.birthday_early_daily_reminder = true;
  }
  Zapisz(*otworz(OkienkoUrodzin, -1, false), QStringLiteral("popup-birthdays"));
  Zapisz(*otworz(OkienkoImienin, -1, false), QStringLiteral("popup-namedays"));
  // The birthday window was opened first after the list was closed, so it is looked for at index
  // 0.
  auto* urodziny = lista.Ile() > 0 ? dynamic_cast<TFormPrzypomnienie*>(lista[0].okno) : nullptr;
  if (urodziny) {
    urodziny->btnRozwinClick();
    Zapisz(*urodziny, QStringLiteral("popup-birthdays-options"));
  }
  TFormPrzypomnienie::ZamknijWszystkie(lista);
  // Destroys the windows waiting for deletion before the entries they showed are removed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  while (Kontakty().Count() > kontaktow) Kontakty().Usun(Kontakty().Count() - 1);
  // Removing from the end leaves the indices of the earlier entries unchanged.
  while (Przypomnienia().LiczbaWpisow() > przypomnien)
    Przypomnienia().UsunWpis(Przypomnienia().LiczbaWpisow() - 1);
}

static TRejestrZrzutow r("popup", &Zrzuty);

}  // namespace
