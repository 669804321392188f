#include "reminders/formprzypomnienie.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/gospodarz.h"

namespace {

// Stands in for the main window. Each change notice adds its flag to zmiany, so an empty vector
// proves that nothing was reported, and ukrycia counts the requests to hide.
class TGospodarzTestowy : public IGospodarzOkien {
 public:
  // The same day as kTeraz, so the birthday and name day windows do not depend on the real
  // calendar.
  QDate WybranyDzien() const override { return QDate(2026, 12, 15); }
  void PrzypomnieniaZmienione(bool zapisz) override { zmiany.push_back(zapisz); }
  bool GlowneUkryte() const override { return ukryte; }
  void UkryjGlowne() override { ++ukrycia; }

  std::vector<bool> zmiany;
  bool ukryte = false;
  int ukrycia = 0;
};

// Keeps the paths it is asked to play, in order, and makes no sound.
class TDzwiekTestowy : public platform::IOdtwarzaczDzwieku {
 public:
  void Odtworz(const QString& plik) override { pliki << plik; }
  void Zatrzymaj() override {}
  QStringList pliki;
};

// An opaque window at a fixed place, for the placement arithmetic.
class TOknoNaMiejscu : public IOknoPrzypomnienia {
 public:
  explicit TOknoNaMiejscu(QRect r) : r_(r) {}
  QRect Prostokat() const override { return r_; }
  void NaWierzch() override {}

 private:
  QRect r_;
};

// Tuesday, 15 December 2026, 10:17:45.
const TDateTime kTeraz = dt::ZCzesci(2026, 12, 15, 10, 17, 45);

// Gives each test a fixed time, Polish phrases, empty tables and default settings. The windows
// work on the global tables, so entries left by one test would otherwise show up in the next one's
// counts and indexes.
class FormPrzypomnienieTest : public ::testing::Test {
 protected:
  FormPrzypomnienieTest()
      : profil(QStringLiteral("Anna"), kTeraz), otwieracz(lista, gospodarz, dzwiek) {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    Ustawienia() = TUstawieniaUzytkownika{};
  }
  ~FormPrzypomnienieTest() override {
    // The windows go first, while the list, the host and the player they were opened with still
    // exist: members are destroyed only after this body has ended.
    TFormPrzypomnienie::ZamknijWszystkie(lista);
    // No event loop runs here, so objects waiting for deleteLater have to be destroyed by
    // delivering their events explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
  }

  // An alarm with its own look: top left, no animation.
  static int Alarm(const char* nazwa, TDateTime od, int powtarzanie = PowtJednorazowo) {
    auto& t = Przypomnienia();
    const int i = t.NowyWpis();
    t[i].name = nazwa;
    t[i].type = 1;
    t[i].fromdate = od;
    t[i].repeating = powtarzanie;
    // Without this the entry's own position and animation set below would not be the ones that
    // count.
    t[i].defaultStyle = false;
    t[i].vertical_position = 0;
    t[i].horizontal_position = 0;
    t[i].animation_type = 0;
    return i;
  }

  // Opens with an empty alert. Tests that need a certain moment or an advance alert call Utworz
  // and Pokaz themselves.
  TFormPrzypomnienie* Otworz(uint8_t rodzaj, int indeks, bool testowy = false) {
    auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(rodzaj, indeks, TAlert{}, testowy));
    otwieracz.Pokaz(o);
    return o;
  }

  // Runs the timers' work until the animation stops; the number of ticks.
  static int Animuj(TFormPrzypomnienie* o) {
    int tykniecia = 0;
    // The limit turns an animation that does not end into a failed check instead of a hang. A
    // window already at rest gives 0 ticks.
    while (o->Animuje() && tykniecia < 1000) {
      o->TimerRozsunTimer();
      o->TimerOdswiezTimer();
      ++tykniecia;
    }
    return tykniecia;
  }

  // OK, then the closing animation to its end; true when the window has gone.
  bool Zamknij(TFormPrzypomnienie* o) {
    // QPointer turns null when the window is destroyed, so the result can be read after the raw
    // pointer has stopped being valid.
    QPointer<TFormPrzypomnienie> okno(o);
    // The opening must be over before OK, so that the steps below belong to the closing animation
    // alone.
    Animuj(o);
    o->okClick();
    for (int i = 0; i < 1000 && lista.IndeksOkna(o) >= 0; ++i) {
      o->TimerRozsunTimer();
      // The first handler may have finished the closing and taken the window off the list, so the
      // list is asked again before the second one is called.
      if (lista.IndeksOkna(o) >= 0) o->TimerOdswiezTimer();
    }
    // Leaving the list is not yet destruction; the deferred delete has to be delivered before okno
    // can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return okno.isNull();
  }

  template <typename T>
  static T* Kontrolka(TFormPrzypomnienie* o, const char* nazwa) {
    T* k = o->findChild<T*>(QString::fromLatin1(nazwa));
    // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
    // reported by name with EXPECT_NE.
    EXPECT_NE(k, nullptr) << nazwa;
    return k;
  }

  // Returns the stored contact itself, so the fields that a test sets afterwards land in the
  // global table.
  static TAdresObj& Kontakt(const char* nazwa) {
    auto& k = Kontakty().Nowy();
    k.display_name = nazwa;
    return k;
  }

  TProfilTestowy profil;
  TListaPrzypomnien lista;
  TGospodarzTestowy gospodarz;
  TDzwiekTestowy dzwiek;
  // Declared last because it is built from the list, the host and the player above, which must
  // exist before it and outlive it.
  TOtwieraczOkienekQt otwieracz;
};

TEST(FormPrzypomnienieKrok, MovesByTheFactorOrJumps) {
  // The step is the remaining distance divided by the factor plus one: 120 / 6 = 20 going up, and
  // 60 - 60 / 6 = 50 going down. With factor 0 the divisor is 1, so the target is reached in one
  // jump.
  EXPECT_DOUBLE_EQ(TFormPrzypomnienie::Krok(0, 120, 5), 20);
  EXPECT_DOUBLE_EQ(TFormPrzypomnienie::Krok(60, 0, 5), 50);
  EXPECT_DOUBLE_EQ(TFormPrzypomnienie::Krok(0, 120, 0), 120);
  EXPECT_EQ(TFormPrzypomnienie::WspolczynnikKroku(0), 0);
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(TFormPrzypomnienie::WspolczynnikKroku(a), 5);
  EXPECT_EQ(TFormPrzypomnienie::SzerokoscOkna(0), 367);
  EXPECT_EQ(TFormPrzypomnienie::SzerokoscOkna(1), 420);
  EXPECT_EQ(TFormPrzypomnienie::SzerokoscOkna(2), 540);
}

TEST(FormPrzypomnienieKotwica, CascadesInsideTheWorkAreaAndIsPushedBackIn) {
  const QRect obszar(100, 50, 400, 300);  // right edge 500, bottom edge 350
  TListaPrzypomnien lista;
  // The arguments after the area are width, height, vertical and horizontal position. Bottom right
  // gives x = 500 - 100 = 400 and y = 350 - 100 - 2 = 248, with two pixels kept free below. The
  // centre gives 100 + 200 - 50 = 250 and 50 + 150 - 50 = 150.
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 100, 2, 2, lista, nullptr), QPoint(400, 248));
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 100, 1, 1, lista, nullptr), QPoint(250, 150));

  // A window at every cascade step: the moving stops at the top edge.
  std::vector<std::unique_ptr<TOknoNaMiejscu>> okna;
  for (int k = 0; k < 30; ++k) {
    // Each window occupies exactly the place the cascade would try next, so the search is pushed
    // on until the area ends.
    okna.push_back(std::make_unique<TOknoNaMiejscu>(QRect(400 - 4 * k, 248 - 12 * k, 100, 100)));
    lista.Dodaj(okna.back().get(), 0, k);
  }
  // Step 16 is at y = 248 - 192 = 56. Step 17 would be at 44, above the top edge at 50, so the
  // moving stops at 16 although that place is taken.
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 100, 2, 2, lista, nullptr),
            QPoint(400 - 4 * 16, 248 - 12 * 16));
  // The window itself does not count.
  TListaPrzypomnien jedno;
  jedno.Dodaj(okna[0].get(), 0, 0);
  // The only window on the list stands at the anchor, but it is also the one being placed, so it
  // must not push itself away.
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 100, 2, 2, jedno, okna[0].get()),
            QPoint(400, 248));

  // Taller than the room under the bottom position, larger than the area.
  TListaPrzypomnien pusta;
  // At the bottom the top edge would be 350 - 299 - 2 = 49, one pixel above the area, so it
  // becomes 50.
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 299, 2, 0, pusta, nullptr), QPoint(100, 50));
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 100, 299, 2, 2, pusta, nullptr), QPoint(400, 50));
  // Right-aligned, a width of 600 gives x = 500 - 600 = -100, and centring a height of 400 gives y
  // = 0. Both are raised to the area's corner, so the overflow goes right and down.
  EXPECT_EQ(TFormPrzypomnienie::Kotwica(obszar, 600, 400, 1, 2, pusta, nullptr), QPoint(100, 50));
}

TEST_F(FormPrzypomnienieTest, ThreePopUpsWithTheSameLookCascade) {
  const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
  struct {
    // The cascade leads away from the edge the window is attached to: position 2 reverses the sign
    // on its axis, while 0 and 1 move right or down.
    int pion, poziom, dx, dy;
  } przypadki[] = {{0, 0, 4, 12}, {1, 1, 4, 12}, {2, 2, -4, -12}, {2, 0, 4, -12}, {0, 2, -4, 12}};
  for (const auto& p : przypadki) {
    Przypomnienia().Wyczysc();
    std::vector<TFormPrzypomnienie*> okna;
    for (int i = 0; i < 3; ++i) {
      const int n = Alarm("Spotkanie", dt::ZCzesci(2026, 12, 15, 10, 17));
      Przypomnienia()[n].vertical_position = uint8_t(p.pion);
      Przypomnienia()[n].horizontal_position = uint8_t(p.poziom);
      Przypomnienia()[n].window_width = 1;
      okna.push_back(Otworz(OkienkoPrzypomnienia, n));
    }
    const int w = okna[0]->width();
    // The height once opened; the window itself is still one pixel high at this point.
    const int h = okna[0]->WysokoscBazowa();
    ASSERT_EQ(w, 420);
    // Halving each size separately matters with integers: an area of 600 and a window of 301 give
    // 300 - 150 = 150, while (600 - 301) / 2 gives 149.
    int x = obszar.x() + (p.poziom == 1 ? obszar.width() / 2 - w / 2 : 0);
    if (p.poziom == 2) x = obszar.x() + obszar.width() - w;
    int y = obszar.y() + (p.pion == 1 ? obszar.height() / 2 - h / 2 : 0);
    if (p.pion == 2) y = obszar.y() + obszar.height() - h - 2;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(okna[std::size_t(i)]->pos(), QPoint(x + i * p.dx, y + i * p.dy))
          << "position " << p.pion << "/" << p.poziom << " pop-up " << i;
      // The geometry is still that of an unopened window, so the full-size rectangle is built from
      // the anchor to see that the opened pop-up will fit.
      EXPECT_TRUE(obszar.contains(QRect(okna[std::size_t(i)]->KotwicaOkna(), QSize(w, h))));
    }
    // Windows left open would count as taken places and shift the next position's cascade.
    TFormPrzypomnienie::ZamknijWszystkie(lista);
    EXPECT_EQ(lista.Ile(), 0);
  }
}

TEST_F(FormPrzypomnienieTest, ContentOfAReminder) {
  // The %1 is filled with the occurrence's year minus the anniversary year: 2026 - 2010 = 16. The
  // content goes through the same replacement.
  const int i = Alarm("Rocznica ślubu (%1.)", dt::ZCzesci(2010, 6, 20, 8, 5));
  auto& p = Przypomnienia()[i];
  p.anniversary_enabled = true;
  p.anniversary = 2010;
  p.content = "Kwiaty na %1. rocznicę";
  // A picture that cannot be found must not keep the window from opening with its texts.
  p.icon = "no-such-picture.png";
  // The player only records the path, so a language file serves as well as a sound.
  p.soundfile = (FolderZrodel() + QStringLiteral("/Lng/Polski.lng")).toStdString();
  // The date shown has to come from this alert and not from the start of the reminder, which lies
  // in June 2010.
  auto* o = static_cast<TFormPrzypomnienie*>(
      otwieracz.Utworz(OkienkoPrzypomnienia, i, AlertW(dt::ZCzesci(2026, 12, 15, 8, 5)), false));
  otwieracz.Pokaz(o);
  EXPECT_EQ(Kontrolka<QLabel>(o, "nazwa")->text(), QStringLiteral("Rocznica ślubu (16.)"));
  EXPECT_EQ(Kontrolka<QTextEdit>(o, "memTresc")->toPlainText(),
            QStringLiteral("Kwiaty na 16. rocznicę"));
  EXPECT_EQ(Kontrolka<QLabel>(o, "data")->text(), QStringLiteral("15. grudnia 2026 r."));
  EXPECT_EQ(Kontrolka<QLabel>(o, "godzina")->text(), QStringLiteral("8:05:00"));
  EXPECT_EQ(o->windowTitle(), QStringLiteral("Przypomnienie: Rocznica ślubu (16.)"));
  EXPECT_EQ(dzwiek.pliki, QStringList{QString::fromStdString(p.soundfile)});
  EXPECT_EQ(o->width(), 420);
}

TEST_F(FormPrzypomnienieTest, SnoozeOfAWeeklyReminderMakesAOneTimeCopy) {
  // A Tuesday six weeks before kTeraz, so the weekly series has an occurrence at 10:17 on the day
  // of the test.
  const TDateTime od = dt::ZCzesci(2026, 11, 3, 10, 17);
  const int i = Alarm("Basen", od, PowtCoTydzien);
  auto* o = Otworz(OkienkoPrzypomnienia, i);
  // Opening has to finish first, since the button for the option panel does nothing until then.
  Animuj(o);
  o->btnRozwinClick();
  EXPECT_TRUE(o->Rozwiniete());
  auto* spDni = Kontrolka<QSpinBox>(o, "spZaDni");
  EXPECT_FALSE(spDni->isEnabled());
  Kontrolka<QCheckBox>(o, "PrzypJeszczeRaz")->setChecked(true);
  EXPECT_TRUE(spDni->isEnabled());
  spDni->setValue(0);
  Kontrolka<QSpinBox>(o, "spZaGodzin")->setValue(1);
  Kontrolka<QSpinBox>(o, "spZaMinut")->setValue(30);
  ASSERT_TRUE(Zamknij(o));

  const auto& t = Przypomnienia();
  ASSERT_EQ(t.LiczbaWpisow(), 2);
  EXPECT_EQ(t[0].repeating, PowtCoTydzien);
  // The series itself must come through untouched; only the new entry carries the snooze.
  EXPECT_EQ(t[0].fromdate, od);
  EXPECT_FALSE(t[0].deleteaftershow);
  EXPECT_FALSE(t[0].deleted);
  EXPECT_EQ(t[1].name, "Basen");
  EXPECT_EQ(t[1].type, 1);
  EXPECT_EQ(t[1].repeating, PowtJednorazowo);
  EXPECT_TRUE(t[1].deleteaftershow);
  EXPECT_FALSE(t[1].deleted);
  EXPECT_FALSE(t[1].todate_enabled);
  // 10:17:45 plus 1 hour 30 minutes is 11:47:45, and the seconds are dropped.
  EXPECT_EQ(dt::DoQDateTime(t[1].fromdate), QDateTime(QDate(2026, 12, 15), QTime(11, 47, 0)));
  // Exactly one notice for the whole operation, with the flag set.
  EXPECT_EQ(gospodarz.zmiany, std::vector<bool>{true});
  EXPECT_EQ(lista.Ile(), 0);
}

// An advance alert says how long until its occurrence, which the date and
// time show; an override's own title is the occurrence's.
TEST_F(FormPrzypomnienieTest, AnAdvanceAlertSaysHowLongUntilTheMoment) {
  // A daily series at 10:33 whose occurrence on 16 December is moved to 9:00 and given its own
  // name.
  const int i = Alarm("Spotkanie", dt::ZCzesci(2026, 12, 1, 10, 33), PowtCodziennie);
  TZmianaWystapienia z;
  z.occurrence_date = NumerDniaMomentu(dt::ZCzesci(2026, 12, 16));
  z.moment = dt::ZCzesci(2026, 12, 16, 9, 0);
  z.override_name = "Spotkanie z zarządem";
  Przypomnienia()[i].regula.overrides = {z};
  // The countdown runs from the clock, not from the alert's setting: 10:17:45 to 10:33 leaves 15
  // full minutes. The next day is named with its hour instead. With minut at 0, or a moment
  // already past such as 10:00, the plain title is shown.
  const struct {
    TDateTime moment;
    int32_t minut;
    const char* tytul;
  } przypadki[] = {
      {dt::ZCzesci(2026, 12, 15, 10, 33), 15, "Za 15 minut: Spotkanie"},
      {dt::ZCzesci(2026, 12, 16, 9, 0), 1440, "Jutro o 09:00: Spotkanie z zarządem"},
      {dt::ZCzesci(2026, 12, 15, 10, 33), 0, "Spotkanie"},
      // Caught up after the moment: nothing to count down.
      {dt::ZCzesci(2026, 12, 15, 10, 0), 30, "Spotkanie"},
  };
  for (const auto& c : przypadki) {
    TAlert a = AlertW(c.moment);
    a.minut = c.minut;
    // Index of the change in regula.overrides: 0 is the only one there, -1 means an ordinary
    // occurrence.
    a.wystapienie.zmiana = c.minut == 1440 ? 0 : -1;
    a.wystapienie.dzien = NumerDniaMomentu(c.moment);
    auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(OkienkoPrzypomnienia, i, a, false));
    otwieracz.Pokaz(o);
    EXPECT_EQ(Kontrolka<QLabel>(o, "nazwa")->text().toStdString(), c.tytul);
    // The hour is built separately because it has no leading zero while the minutes keep two
    // digits, as in 9:00:00.
    EXPECT_EQ(Kontrolka<QLabel>(o, "godzina")->text(),
              QString::number(dt::Godzina(c.moment)) +
                  dt::Czas(c.moment).toString(QStringLiteral(":mm:00")));
    ASSERT_TRUE(Zamknij(o));
  }

  // Open when the alert at the moment comes: the same window says so.
  TAlert a = AlertW(dt::ZCzesci(2026, 12, 15, 10, 33));
  a.minut = 15;
  auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(OkienkoPrzypomnienia, i, a, false));
  otwieracz.Pokaz(o);
  Animuj(o);
  // The alert for the moment itself replaces the earlier one in the open window, so the "Za 15
  // minut" prefix has to disappear.
  o->NowyAlert(AlertW(dt::ZCzesci(2026, 12, 15, 10, 33)));
  EXPECT_EQ(Kontrolka<QLabel>(o, "nazwa")->text(), QStringLiteral("Spotkanie"));
}

// Of a series, the pop-up deletes its own occurrence alone (its day is
// excluded) or every one; a single reminder has no such choice.
TEST_F(FormPrzypomnienieTest, DeleteOnlyThisOccurrenceOrAll) {
  const int i = Alarm("Basen", dt::ZCzesci(2026, 12, 1, 18, 0), PowtCodziennie);
  const TDateTime wtorek = dt::ZCzesci(2026, 12, 15, 18, 0);
  for (bool tylkoTo : {true, false}) {
    // The previous round left an excluded day behind; both marks are reset so that each round
    // shows only its own effect.
    Przypomnienia()[i].deleted = false;
    Przypomnienia()[i].regula = {};
    auto* o = static_cast<TFormPrzypomnienie*>(
        otwieracz.Utworz(OkienkoPrzypomnienia, i, AlertW(wtorek), false));
    otwieracz.Pokaz(o);
    Animuj(o);
    o->btnRozwinClick();
    auto* to = Kontrolka<QCheckBox>(o, "chUsunTo");
    auto* wszystkie = Kontrolka<QCheckBox>(o, "chUsunTeraz");
    EXPECT_TRUE(to->isVisible());
    EXPECT_EQ(wszystkie->text(), QStringLiteral("Usuń wszystkie wystąpienia"));
    // In the first round the other box is ticked beforehand, so ticking this one must clear it.
    // The two exclude each other.
    wszystkie->setChecked(true);
    (tylkoTo ? to : wszystkie)->setChecked(true);
    EXPECT_NE(to->isChecked(), wszystkie->isChecked());
    ASSERT_TRUE(Zamknij(o));
    EXPECT_EQ(Przypomnienia()[i].deleted, !tylkoTo);
    // Deleting one occurrence records its day number and leaves the series alive; deleting
    // everything marks the entry and excludes no day.
    EXPECT_EQ(Przypomnienia()[i].regula.excluded_dates,
              tylkoTo ? std::vector<int32_t>{NumerDniaMomentu(wtorek)} : std::vector<int32_t>{});
  }
  // The same moment without repetition: the choice disappears and the remaining box speaks of this
  // reminder alone.
  const int raz = Alarm("Dentysta", wtorek);
  auto* o = static_cast<TFormPrzypomnienie*>(
      otwieracz.Utworz(OkienkoPrzypomnienia, raz, AlertW(wtorek), false));
  otwieracz.Pokaz(o);
  Animuj(o);
  o->btnRozwinClick();
  EXPECT_FALSE(Kontrolka<QCheckBox>(o, "chUsunTo")->isVisible());
  EXPECT_EQ(Kontrolka<QCheckBox>(o, "chUsunTeraz")->text(),
            QStringLiteral("Usuń to przypomnienie"));
}

// Snoozing an advance alert reminds again before the same moment; the copy
// is a single alarm of that occurrence, without the series.
TEST_F(FormPrzypomnienieTest, ASnoozedAdvanceAlertComesAgainBeforeTheMoment) {
  const int i = Alarm("Pociąg", dt::ZCzesci(2026, 12, 1, 11, 0), PowtCodziennie);
  // The alert was due at 10:00, an hour before the train, and the clock already shows 10:17:45.
  Przypomnienia()[i].regula.alerts = {60};
  Przypomnienia()[i].regula.repeat_count = 30;
  TAlert a = AlertW(dt::ZCzesci(2026, 12, 15, 11, 0));
  a.minut = 60;
  auto* o = static_cast<TFormPrzypomnienie*>(otwieracz.Utworz(OkienkoPrzypomnienia, i, a, false));
  otwieracz.Pokaz(o);
  Animuj(o);
  o->btnRozwinClick();
  Kontrolka<QCheckBox>(o, "PrzypJeszczeRaz")->setChecked(true);
  Kontrolka<QSpinBox>(o, "spZaMinut")->setValue(30);  // 10:47
  ASSERT_TRUE(Zamknij(o));
  const auto& t = Przypomnienia();
  ASSERT_EQ(t.LiczbaWpisow(), 2);
  // The copy keeps the real moment, 11:00, and carries the snooze as an advance alert: 11:00 -
  // 10:47 = 13 minutes. Moving its start to 10:47 would make it show the wrong time.
  EXPECT_EQ(t[1].fromdate, dt::ZCzesci(2026, 12, 15, 11, 0));
  EXPECT_EQ(t[1].regula.alerts, std::vector<int32_t>{13});
  EXPECT_EQ(t[1].repeating, PowtJednorazowo);
  EXPECT_TRUE(t[1].regula.SamaSeria());
  EXPECT_TRUE(t[1].deleteaftershow);
  EXPECT_EQ(t[0].regula.repeat_count, 30);
}

TEST_F(FormPrzypomnienieTest, DeleteNowFollowsDeleteAfterShow) {
  for (bool poPokazaniu : {false, true}) {
    Przypomnienia().Wyczysc();
    gospodarz.zmiany.clear();
    const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
    Przypomnienia()[i].deleteaftershow = poPokazaniu;
    auto* o = Otworz(OkienkoPrzypomnienia, i);
    auto* usun = Kontrolka<QCheckBox>(o, "chUsunTeraz");
    // The box starts from the entry's own setting, so merely pressing OK carries out deletion
    // after showing.
    EXPECT_EQ(usun->isChecked(), poPokazaniu);
    EXPECT_TRUE(usun->isEnabled());
    ASSERT_TRUE(Zamknij(o));
    EXPECT_EQ(Przypomnienia()[i].deleted, poPokazaniu);
    // Deleting here only sets the mark: the entry stays in the table and the indexes hold.
    EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
    // Closing without any change must not report one to the main window.
    EXPECT_EQ(gospodarz.zmiany.size(), poPokazaniu ? 1u : 0u);
  }
}

TEST_F(FormPrzypomnienieTest, TestModeChangesNothingWhateverTheBoxes) {
  const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
  Przypomnienia()[i].deleteaftershow = true;
  auto* o = Otworz(OkienkoPrzypomnienia, i, true);
  auto* usun = Kontrolka<QCheckBox>(o, "chUsunTeraz");
  auto* znowu = Kontrolka<QCheckBox>(o, "PrzypJeszczeRaz");
  // Outside test mode this box would start ticked, because the entry is set to be deleted after it
  // is shown.
  EXPECT_FALSE(usun->isChecked());
  EXPECT_FALSE(usun->isEnabled());
  EXPECT_FALSE(znowu->isEnabled());
  // A disabled box can still be ticked from code, so this checks that OK itself respects test mode
  // and does not rely on the boxes being greyed out.
  usun->setChecked(true);
  znowu->setChecked(true);
  ASSERT_TRUE(Zamknij(o));
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_FALSE(Przypomnienia()[i].deleted);
  EXPECT_TRUE(gospodarz.zmiany.empty());
}

TEST_F(FormPrzypomnienieTest, AnimationsOpenAroundTheAnchorAndClose) {
  for (int animacja = 0; animacja <= 4; ++animacja) {
    Przypomnienia().Wyczysc();
    const int i = Alarm("Spotkanie", dt::ZCzesci(2026, 12, 15, 10, 17));
    Przypomnienia()[i].animation_type = uint8_t(animacja);
    Przypomnienia()[i].vertical_position = 1;
    auto* o = Otworz(OkienkoPrzypomnienia, i);
    const int h = o->WysokoscBazowa();
    const QPoint k = o->KotwicaOkna();
    // Each kind starts one pixel high at the anchor, the fading one included; that one differs
    // only in starting fully transparent.
    EXPECT_EQ(o->geometry(), QRect(k, QSize(o->width(), 1)));
    EXPECT_DOUBLE_EQ(o->windowOpacity(), animacja == 4 ? 0.0 : 1.0);

    o->TimerRozsunTimer();
    o->TimerOdswiezTimer();
    const QRect r = o->geometry();
    if (animacja == 0) {
      // No animation: full height at the first tick.
      EXPECT_EQ(r, QRect(k, QSize(o->width(), h)));
      EXPECT_FALSE(o->Animuje());
    } else if (animacja == 4) {
      EXPECT_EQ(r, QRect(k, QSize(o->width(), h)));
      // The first step covers a sixth of the way, as with factor 5 in Krok. The tolerance is there
      // because Qt stores the opacity in 255 steps.
      EXPECT_NEAR(o->windowOpacity(), 1.0 / 6, 0.005);
      EXPECT_TRUE(o->Animuje());
    } else {
      EXPECT_EQ(r.height(), std::lround(h / 6.0));
      // Indexed by the animation; the leading 0 fills the place of kind 0, handled above. Kind 1
      // grows from the middle, 2 down from the top, 3 up from the bottom. For h = 200 the first
      // height is 33 and the tops lie 84, 0 and 167 pixels below the anchor.
      const int gora[] = {0, k.y() + h / 2 - r.height() / 2, k.y(), k.y() + h - r.height()};
      EXPECT_EQ(r.top(), gora[animacja]) << animacja;
      EXPECT_TRUE(o->Animuje());
    }
    // Without animation the single tick above has already finished, so no more are counted; the
    // others still have some to go.
    EXPECT_EQ(Animuj(o) > 0, animacja > 0);
    EXPECT_EQ(o->geometry(), QRect(k, QSize(o->width(), h))) << animacja;
    EXPECT_DOUBLE_EQ(o->windowOpacity(), 1.0);
    EXPECT_TRUE(Zamknij(o)) << animacja;
  }
}

TEST_F(FormPrzypomnienieTest, AReminderWithoutContentHidesTheTextAndIsShorter) {
  const int z = Alarm("Z treścią", dt::ZCzesci(2026, 12, 15, 10, 17));
  Przypomnienia()[z].content = "Pierwsza linia\nDruga linia";
  const int bez = Alarm("Bez treści", dt::ZCzesci(2026, 12, 15, 10, 17));
  const int dluga = Alarm("Długa treść", dt::ZCzesci(2026, 12, 15, 10, 17));
  // Forty lines need more room than the text field may take, so its height must stop at the limit.
  for (int n = 0; n < 40; ++n) Przypomnienia()[dluga].content += "linia\n";

  auto* oZ = Otworz(OkienkoPrzypomnienia, z);
  auto* oBez = Otworz(OkienkoPrzypomnienia, bez);
  auto* oDluga = Otworz(OkienkoPrzypomnienia, dluga);
  EXPECT_FALSE(Kontrolka<QTextEdit>(oZ, "memTresc")->isHidden());
  EXPECT_TRUE(Kontrolka<QTextEdit>(oBez, "memTresc")->isHidden());
  EXPECT_LT(oBez->WysokoscBazowa(), oZ->WysokoscBazowa());
  EXPECT_EQ(Kontrolka<QTextEdit>(oDluga, "memTresc")->height(),
            TFormPrzypomnienie::kMaksWysokoscTresci);
  // The buttons sit 6 pixels under the text, or where it would begin.
  auto* memZ = Kontrolka<QTextEdit>(oZ, "memTresc");
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first row
  // below it before the gap of 6.
  EXPECT_EQ(oZ->findChild<QWidget*>(QStringLiteral("ok"))->y(), memZ->geometry().bottom() + 1 + 6);
  EXPECT_EQ(oBez->findChild<QWidget*>(QStringLiteral("ok"))->y(),
            Kontrolka<QTextEdit>(oBez, "memTresc")->y());
}

// Covers which contacts appear on a given day, the wording and the age, first through the static
// function and then in a window that is snoozed. The contacts are laid out around 15 December
// 2026, with a second look on the 29th.
TEST_F(FormPrzypomnienieTest, BirthdayAndNameDayTexts) {
  {
    auto& k = Kontakt("Anna Nowak");  // today
    // The age is the year of the coming birthday minus the year of birth: 2026 - 1990 = 36.
    k.birthday = dt::ZCzesci(1990, 12, 15);
    k.birthday_enabled = k.birthday_reminder = true;
    k.nameday = dt::ZCzesci(2000, 12, 15);
    k.nameday_enabled = k.nameday_reminder = true;
  }
  {
    auto& k = Kontakt("Jan Kowalski");  // tomorrow, and a name day in a week
    k.birthday = dt::ZCzesci(1985, 12, 16);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 1;
    k.nameday = dt::ZCzesci(2000, 12, 22);
    k.nameday_enabled = k.nameday_reminder = true;
    // 22 December is exactly seven days ahead, which is worded as a week rather than as a number
    // of days.
    k.nameday_early_reminder = 7;
  }
  {
    auto& k = Kontakt("Ewa Wiśniewska");  // every day of the last ten, across the new year
    k.birthday = dt::ZCzesci(1979, 12, 20);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 10;
    // The birthday is 5 days away and the reminder is set to 10, so it appears only thanks to this
    // daily flag.
    k.birthday_early_daily_reminder = true;
    k.nameday = dt::ZCzesci(2000, 12, 17);
    k.nameday_enabled = k.nameday_reminder = true;
    // Without a daily flag the day has to match exactly: 17 - 15 = 2.
    k.nameday_early_reminder = 2;
  }
  {
    auto& k = Kontakt("Piotr Zieliński");  // after new year's day, seen on 29 December
    // From 29 December, four days ahead is 2 January 2027, so the age is 2027 - 2000 = 27 and not
    // the 26 of the current year.
    k.birthday = dt::ZCzesci(2000, 1, 2);
    k.birthday_enabled = k.birthday_reminder = true;
    k.birthday_early_reminder = 4;
  }
  {
    auto& k = Kontakt("Ola");  // the year not known: no age
    k.birthday = dt::ZCzesci(2004, 12, 29);
    k.birthday_no_year = true;
    k.birthday_enabled = k.birthday_reminder = true;
  }
  {
    auto& k = Kontakt("W koszu");
    k.birthday = dt::ZCzesci(1990, 12, 15);
    k.birthday_enabled = k.birthday_reminder = true;
    // Born today like the first contact, but in the trash, so it must not appear in the texts.
    k.deleted = true;
  }
  {
    auto& k = Kontakt("Bez przypomnienia");
    k.birthday = dt::ZCzesci(1990, 12, 15);
    // Has a birthday today, but its reminder flag is not set, so it is left out as well.
    k.birthday_enabled = true;
  }
  // Today's lines go to nazwa, the coming ones to tresc. They follow the order of the contacts,
  // not the dates: a name day in a week stands before one in two days.
  struct {
    uint8_t rodzaj;
    QDate dzien;
    QString nazwa, tresc;
  } przypadki[] = {
      {OkienkoUrodzin, QDate(2026, 12, 15), QStringLiteral("Anna Nowak ma dziś 36. urodziny\r\n"),
       QStringLiteral("Jan Kowalski ma jutro 41. urodziny\r\n"
                      "Ewa Wiśniewska ma za 5 dni 47. urodziny\r\n")},
      {OkienkoImienin, QDate(2026, 12, 15), QStringLiteral("Anna Nowak ma dziś imieniny\r\n"),
       QStringLiteral("Jan Kowalski ma za tydzień imieniny\r\n"
                      "Ewa Wiśniewska ma pojutrze imieniny\r\n")},
      {OkienkoUrodzin, QDate(2026, 12, 29), QStringLiteral("Ola ma dziś urodziny\r\n"),
       QStringLiteral("Piotr Zieliński ma za 4 dni 27. urodziny\r\n")},
  };
  for (const auto& p : przypadki) {
    const TTrescKontaktow t = TFormPrzypomnienie::TrescKontaktow(p.rodzaj, p.dzien);
    EXPECT_EQ(t.nazwa, p.nazwa) << p.dzien.toString().toStdString();
    EXPECT_EQ(t.tresc, p.tresc) << p.dzien.toString().toStdString();
  }
  // In English the ages are English ordinals and the date has no dot.
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  const TTrescKontaktow angielska =
      TFormPrzypomnienie::TrescKontaktow(OkienkoUrodzin, QDate(2026, 12, 15));
  EXPECT_EQ(angielska.nazwa, QStringLiteral("Anna Nowak \u2013 today: 36th birthday\r\n"));
  EXPECT_EQ(angielska.tresc, QStringLiteral("Jan Kowalski \u2013 tomorrow 41st birthday\r\n"
                                            "Ewa Wiśniewska \u2013 in 5 days 47th birthday\r\n"));
  EXPECT_EQ(TFormPrzypomnienie::TekstDaty(dt::ZCzesci(2026, 12, 16)),
            QStringLiteral("16 December 2026"));
  // The phrases are global and the window below is expected in Polish, so the language is put
  // back.
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));

  // The window: today's lines in the title, the coming ones in the text.
  auto* o = Otworz(OkienkoUrodzin, -1);
  EXPECT_TRUE(o->MaUrodziny());
  EXPECT_EQ(Kontrolka<QLabel>(o, "nazwa")->text(),
            QStringLiteral("Anna Nowak ma dziś 36. urodziny"));
  EXPECT_EQ(Kontrolka<QTextEdit>(o, "memTresc")->toPlainText(),
            QStringLiteral("Jan Kowalski ma jutro 41. urodziny\nEwa Wiśniewska ma za 5 dni 47. "
                           "urodziny"));
  EXPECT_EQ(o->windowTitle(), QStringLiteral("Urodziny"));
  // The window has no entry behind it, so there is nothing to delete, but it can still be snoozed.
  EXPECT_TRUE(Kontrolka<QCheckBox>(o, "chUsunTeraz")->isHidden());
  EXPECT_TRUE(Kontrolka<QCheckBox>(o, "PrzypJeszczeRaz")->isEnabled());
  EXPECT_TRUE(Kontrolka<QLabel>(o, "godzina")->text().isEmpty());

  // Snoozed, the texts become a new one-time alarm.
  Kontrolka<QCheckBox>(o, "PrzypJeszczeRaz")->setChecked(true);
  Kontrolka<QSpinBox>(o, "spZaMinut")->setValue(15);
  ASSERT_TRUE(Zamknij(o));
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  const TPrzypomnienie& n = Przypomnienia()[0];
  // The texts are taken as the window shows them, without the line break at the end.
  EXPECT_EQ(n.name, "Anna Nowak ma dziś 36. urodziny");
  EXPECT_EQ(QString::fromStdString(n.content),
            QStringLiteral("Jan Kowalski ma jutro 41. urodziny\nEwa Wiśniewska ma za 5 dni 47. "
                           "urodziny"));
  EXPECT_EQ(n.icon, "*birthday*");
  EXPECT_EQ(n.priority, 4);
  EXPECT_EQ(n.anniversary, 1);
  EXPECT_EQ(n.type, 1);
  EXPECT_TRUE(n.deleteaftershow);
  // 10:17:45 plus 15 minutes, with the seconds dropped.
  EXPECT_EQ(dt::DoQDateTime(n.fromdate), QDateTime(QDate(2026, 12, 15), QTime(10, 32, 0)));
}

TEST_F(FormPrzypomnienieTest, NameDaysWithOnlyComingOnesFallBackToTheTitle) {
  auto& k = Kontakt("Jan Kowalski");
  // Tomorrow, announced one day ahead. Nobody has a name day today, so the heading would be empty
  // without the fallback.
  k.nameday = dt::ZCzesci(2000, 12, 16);
  k.nameday_enabled = k.nameday_reminder = true;
  k.nameday_early_reminder = 1;
  auto* o = Otworz(OkienkoImienin, -1);
  EXPECT_EQ(Kontrolka<QLabel>(o, "nazwa")->text(), QStringLiteral("Imieniny"));
  EXPECT_EQ(Kontrolka<QTextEdit>(o, "memTresc")->toPlainText(),
            QStringLiteral("Jan Kowalski ma jutro imieniny"));
  EXPECT_EQ(o->Indeks(), -1);
  // A window without an entry is found by its kind and the index -1; it is the first on the list.
  EXPECT_EQ(lista.Znajdz(OkienkoImienin, -1, false), 0);
}

TEST_F(FormPrzypomnienieTest, ClosingWhileTheMainWindowIsHiddenHidesItAgain) {
  for (bool ukryte : {false, true}) {
    gospodarz.ukryte = ukryte;
    // The host lives through both rounds, so the count is reset before each.
    gospodarz.ukrycia = 0;
    const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
    ASSERT_TRUE(Zamknij(Otworz(OkienkoPrzypomnienia, i)));
    EXPECT_EQ(gospodarz.ukrycia, ukryte ? 1 : 0);
  }
}

TEST_F(FormPrzypomnienieTest, OptionPanelUnfoldsInsideTheWorkArea) {
  const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
  // At the bottom there is no room to unfold downwards, which forces the window to move up.
  Przypomnienia()[i].vertical_position = 2;
  auto* o = Otworz(OkienkoPrzypomnienia, i);
  o->btnRozwinClick();  // ignored while opening
  EXPECT_FALSE(o->Rozwiniete());
  Animuj(o);
  auto* dol = o->findChild<QWidget*>(QStringLiteral("pnlDol"));
  o->btnRozwinClick();
  EXPECT_TRUE(o->Rozwiniete());
  EXPECT_TRUE(dol->isVisible());
  EXPECT_EQ(o->height(), o->WysokoscBazowa() + dol->height());
  const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
  // The closed pop-up ends two pixels above this edge. Unfolded it would reach past it, so it is
  // pushed up until the two edges meet.
  EXPECT_EQ(o->geometry().bottom(), obszar.bottom());
  o->btnRozwinClick();
  EXPECT_FALSE(dol->isVisible());
  EXPECT_EQ(o->height(), o->WysokoscBazowa());
}

// Where the compositor places windows (Wayland) the pop-up is shown at its
// full size at once, whatever its animation: the option panel opens in
// room kept above the buttons, the size never changes, OK closes at once.
TEST_F(FormPrzypomnienieTest, PlacedByTheCompositorItNeverChangesSize) {
  // A static setting shared by every window, so it is withdrawn at the end of the test; otherwise
  // later tests would run with it.
  TFormPrzypomnienie::UstawKompozytor(true);
  // One kind that would start one pixel high and one that would start transparent. Both have to be
  // skipped.
  for (const int animacja : {3, 4}) {
    const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
    Przypomnienia()[i].animation_type = uint8_t(animacja);
    Przypomnienia()[i].content = "Gabinet 12";
    Przypomnienia()[i].deleteaftershow = true;
    auto* o = Otworz(OkienkoPrzypomnienia, i);
    EXPECT_TRUE(o->StalyRozmiar());
    EXPECT_FALSE(o->Animuje());
    EXPECT_DOUBLE_EQ(o->windowOpacity(), 1.0);
    auto* dol = Kontrolka<QWidget>(o, "pnlDol");
    auto* ok = Kontrolka<QWidget>(o, "ok");
    const QSize rozmiar = o->size();
    EXPECT_EQ(rozmiar.height(), o->WysokoscBazowa() + dol->height());
    // OK at the bottom, inside the window.
    EXPECT_LT(ok->geometry().bottom(), rozmiar.height());
    EXPECT_GE(ok->geometry().bottom(), rozmiar.height() - 10);
    o->btnRozwinClick();
    EXPECT_TRUE(dol->isVisible());
    EXPECT_EQ(o->size(), rozmiar);
    // The open panel takes up the reserved room between the text and the buttons and covers
    // neither.
    EXPECT_LT(dol->geometry().bottom(), ok->geometry().top());
    EXPECT_GT(dol->geometry().top(), Kontrolka<QWidget>(o, "memTresc")->geometry().bottom());
    QPointer<TFormPrzypomnienie> okno(o);
    o->okClick();
    // No timer handler is stepped after OK: only the deferred delete is delivered, which shows
    // that there is no closing animation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_TRUE(Przypomnienia()[i].deleted);
  }
  TFormPrzypomnienie::UstawKompozytor(std::nullopt);
}

}  // namespace

// A window stays open while entries are removed from the table, so an index remembered at opening
// may lead to a different reminder. OK must delete the reminder that was shown, or nothing.
TEST_F(FormPrzypomnienieTest, EntriesRemovedMeanwhileNeverMakeItDeleteAnother) {
  Alarm("Pierwszy", dt::ZCzesci(2026, 12, 15, 9, 0));
  const int i = Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 10, 17));
  Alarm("Ostatni", dt::ZCzesci(2026, 12, 15, 11, 0));
  auto* o = Otworz(OkienkoPrzypomnienia, i);
  Kontrolka<QCheckBox>(o, "chUsunTeraz")->setChecked(true);
  // A clean-up removes the first entry: the last one moves into its place.
  Przypomnienia().UsunWpis(0);
  // The order was Pierwszy, Dentysta, Ostatni. Filling the gap with the last entry gives Ostatni,
  // Dentysta.
  ASSERT_EQ(Przypomnienia()[0].name, "Ostatni");
  ASSERT_TRUE(Zamknij(o));
  EXPECT_FALSE(Przypomnienia()[0].deleted);
  EXPECT_EQ(Przypomnienia()[1].name, "Dentysta");
  EXPECT_TRUE(Przypomnienia()[1].deleted);

  // Gone altogether: nothing is deleted.
  auto* drugie = Otworz(OkienkoPrzypomnienia, 0);
  Kontrolka<QCheckBox>(drugie, "chUsunTeraz")->setChecked(true);
  Przypomnienia().UsunWpis(0);
  ASSERT_TRUE(Zamknij(drugie));
  EXPECT_TRUE(Przypomnienia()[0].deleted);  // still only the one deleted before
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
}
