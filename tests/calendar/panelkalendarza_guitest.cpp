/*
 * Drives a calendar panel as a user would, by clicks, keys and typed text, and checks that the
 * date in its TKalendarz and the date its choosers show end up the same. A test usually puts a
 * start date in place with Ustaw, acts on one control, then compares Model and Wybory with a
 * year-month-day string. Two counters tell how often the panel signalled a clicked or a changed
 * day. The panel works on the fixture's own model, but the reminders, contacts, phrases, language
 * folder and main configuration are global, so what one test leaves there can reach the next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <tuple>

#include "calendar/kalendarz.h"
#include "calendar/panelkalendarza.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"

namespace {

using dt::ZCzesci;

// A calendar panel over its own model; today is 15 October 2024, the week
// begins on Monday and the grid is 300 × 250 pixels.
class PanelKalendarza : public ::testing::Test {
 protected:
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    // The configuration is global: the old first day of the week has to be read before the next
    // line overwrites it, or TearDown would have nothing to put back.
    tydzien_ = KonfiguracjaGlowna().week_begin;
    KonfiguracjaGlowna().week_begin = 1;
    QObject::connect(&panel_, &TPanelKalendarza::dzienKlikniety, [this] { ++klikniete_; });
    QObject::connect(&panel_, &TPanelKalendarza::dzienZmieniony, [this] { ++zmienione_; });
    panel_.pntKalendarzResize(QSize(300, 250));
  }
  void TearDown() override {
    KonfiguracjaGlowna().week_begin = tydzien_;
    Przypomnienia().Wyczysc();
  }

  // Writes the date straight into the model, which leaves the choosers behind until
  // odswiezkalendarz brings them into line.
  void Ustaw(int rok, int miesiac, int dzien) {
    k_.UstawDate(rok, miesiac, dzien);
    panel_.odswiezkalendarz();
    // Zeroed last, so that signals sent during the refresh don't count towards the test.
    klikniete_ = zmienione_ = 0;
  }

  // The date as the model holds it and as the choosers show it.
  QString Model() const {
    return QStringLiteral("%1-%2-%3").arg(k_.Rok).arg(k_.Miesiac).arg(k_.Dzien);
  }
  // The month list counts from 0, so index 1 gives "2" for February. Year and day are taken as the
  // text in the fields, which can differ from the model.
  QString Wybory() const {
    return QStringLiteral("%1-%2-%3")
        .arg(panel_.wybrok()->Tekst())
        .arg(panel_.wybmies()->currentIndex() + 1)
        .arg(panel_.wybdzien()->Tekst());
  }

  // sendEvent delivers the key before it returns and does not take ownership, so the event can
  // live on the stack and no event loop is needed.
  static void Klawisz(QWidget* w, int klawisz, const QString& tekst = {}) {
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &wcisniety);
  }
  // Replaces the field's text by typing and presses Enter.
  static void Wpisz(TPoleKroku* pole, const QString& tekst) {
    pole->selectAll();
    Klawisz(pole, Qt::Key_Delete);
    // Each character travels as the event's text with key code 0: "45" arrives as '4', then '5'.
    // An empty text leaves just Delete and Enter.
    for (const QChar z : tekst) Klawisz(pole, 0, QString(z));
    Klawisz(pole, Qt::Key_Return);
  }

  // Returns the entry inside the global table, so a caller's changes land there directly. The day
  // counts in k_ don't follow until the month is counted again, which is why tests add reminders
  // before Ustaw.
  static TPrzypomnienie& Dodaj(TDateTime od) {
    TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
    p.fromdate = od;
    p.type = 1;
    return p;
  }

  // Declared first, so the test profile and its clock exist before the model and the panel, and
  // outlive both.
  TProfilTestowy profil_{QStringLiteral("test"), ZCzesci(2024, 10, 15, 13, 0)};
  TKalendarz k_;
  TPanelKalendarza panel_{k_};
  int klikniete_ = 0, zmienione_ = 0;
  int tydzien_ = 1;
};

TEST_F(PanelKalendarza, MonthButtonsCutTheDayAndWrapTheYear) {
  const struct {
    int rok, miesiac, dzien;
    bool nastepny;
    const char* wynik;
  } przypadki[] = {
      {2024, 1, 31, true, "2024-2-29"},  {2023, 1, 31, true, "2023-2-28"},
      {2024, 12, 31, true, "2025-1-31"}, {2024, 1, 15, false, "2023-12-15"},
      {2024, 3, 31, false, "2024-2-29"}, {2024, 5, 31, true, "2024-6-30"},
  };
  for (const auto& p : przypadki) {
    Ustaw(p.rok, p.miesiac, p.dzien);
    (p.nastepny ? panel_.Button2() : panel_.Button1())->click();
    EXPECT_EQ(Model(), p.wynik);
    EXPECT_EQ(Wybory(), p.wynik);
    // One click gives one signal, even when month and day change together, as from 31 January to
    // 29 February.
    EXPECT_EQ(zmienione_, 1);
  }
}

TEST_F(PanelKalendarza, MonthChangeRecountsTheNewMonth) {
  Dodaj(ZCzesci(2024, 11, 5, 8, 0));
  Ustaw(2024, 10, 5);
  // Kratki counts from 0, so index 4 is the 5th. The reminder is in November and October must not
  // show it.
  EXPECT_EQ(k_.Kratki[4].Przypomnienia, 0);
  panel_.wybmies()->setCurrentIndex(10);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // test emits it itself.
  emit panel_.wybmies()->activated(10);
  EXPECT_EQ(Model(), "2024-11-5");
  EXPECT_EQ(k_.Kratki[4].Przypomnienia, 1);
}

TEST_F(PanelKalendarza, YearArrowsStayWithinOneTo9999) {
  const struct {
    int rok, dzien;
    int klawisz;
    const char* wynik;
  } przypadki[] = {
      {9999, 10, Qt::Key_Up, "9999-2-10"},
      {1, 10, Qt::Key_Down, "1-2-10"},
      {2024, 29, Qt::Key_Up, "2025-2-28"},
      {2024, 29, Qt::Key_Down, "2023-2-28"},
  };
  for (const auto& p : przypadki) {
    Ustaw(p.rok, 2, p.dzien);
    Klawisz(panel_.wybrok(), p.klawisz);
    EXPECT_EQ(Model(), p.wynik);
    EXPECT_EQ(Wybory(), p.wynik);
  }
}

TEST_F(PanelKalendarza, DayArrowsStepIntoNeighbouringMonths) {
  Dodaj(ZCzesci(2024, 2, 1, 8, 0));
  Ustaw(2024, 1, 31);
  panel_.wybdzien()->stepBy(1);
  EXPECT_EQ(Wybory(), "2024-2-1");
  EXPECT_EQ(k_.Kratki[0].Przypomnienia, 1);  // February was counted
  EXPECT_EQ(zmienione_, 1);
  Ustaw(2024, 3, 1);
  Klawisz(panel_.wybdzien(), Qt::Key_Down);
  EXPECT_EQ(Wybory(), "2024-2-29");
  // The earliest date the panel accepts: a step back must leave it alone rather than reach year 0.
  Ustaw(1, 1, 1);
  panel_.wybdzien()->stepBy(-1);
  EXPECT_EQ(Model(), "1-1-1");
}

// 31 passes as a day number and is then cut to April's 30, while 45, 0 and an empty field bring
// the old 10 back.
TEST_F(PanelKalendarza, TypedDayIsTakenOnlyWhenItIsADayOfAMonth) {
  const struct {
    const char* tekst;
    const char* wynik;
  } przypadki[] = {{"7", "2024-4-7"},
                   {"31", "2024-4-30"},
                   {"45", "2024-4-10"},
                   {"0", "2024-4-10"},
                   {"", "2024-4-10"}};
  for (const auto& p : przypadki) {
    Ustaw(2024, 4, 10);
    Wpisz(panel_.wybdzien(), QString::fromLatin1(p.tekst));
    EXPECT_EQ(Model(), p.wynik) << p.tekst;
    EXPECT_EQ(Wybory(), p.wynik) << p.tekst;  // written back
    // Refused entries must signal too; the exact number of signals is left open.
    EXPECT_GE(zmienione_, 1);
  }
  // Letters cannot be typed at all.
  QString tekst = QStringLiteral("1a");
  int pozycja = 2;
  EXPECT_EQ(panel_.wybdzien()->validate(tekst, pozycja), QValidator::Invalid);

  // Without a session the typed day waits.
  panel_.sesjaOtwarta = [] { return false; };
  Ustaw(2024, 4, 10);
  Wpisz(panel_.wybdzien(), QStringLiteral("3"));
  EXPECT_EQ(Model(), "2024-4-10");
  // Here field and model differ on purpose: the entry is neither taken nor overwritten.
  EXPECT_EQ(panel_.wybdzien()->Tekst(), "3");
}

TEST_F(PanelKalendarza, TypedYearCutsTheDayAndRecounts) {
  Dodaj(ZCzesci(2023, 2, 20, 8, 0));
  Ustaw(2024, 2, 29);
  Wpisz(panel_.wybrok(), QStringLiteral("2023"));
  EXPECT_EQ(Wybory(), "2023-2-28");
  // Index 19 is 20 February, counted for 2023 although the panel started in 2024.
  EXPECT_EQ(k_.Kratki[19].Przypomnienia, 1);
  Wpisz(panel_.wybrok(), QStringLiteral("0"));
  EXPECT_EQ(Wybory(), "2023-2-28");
}

TEST_F(PanelKalendarza, ClickOnAGreyDayOfTheNextMonthMovesTheCalendar) {
  Ustaw(2024, 1, 10);
  k_.PierwszyDzienTygodnia = 1;
  // Cell numbers and rectangles are read below, so the geometry must first be worked out for
  // January with Monday in front.
  k_.PoliczGeometrie();
  // 3 February in the last rows of January.
  QPoint punkt;
  for (int r = 0; r < k_.Wiersze; ++r)
    for (int c = 0; c < 7; ++c)
      if (k_.NumerDnia(r, c) == 31 + 3) punkt = k_.ProstokatKratki(r, c).center();
  // A default QPoint is null, so this stops the test if no cell carried the number 34, that is 31
  // + 3.
  ASSERT_FALSE(punkt.isNull());

  // Sends a release without a press, so the grid has to act on the release alone.
  const auto pusc = [&](Qt::MouseButton przycisk, QPoint gdzie) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(gdzie), QPointF(gdzie), przycisk,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel_.pntKalendarz(), &e);
  };
  pusc(Qt::LeftButton, punkt);
  EXPECT_EQ(Wybory(), "2024-2-3");
  EXPECT_EQ(klikniete_, 1);
  // The right button only shows the day; outside the grid nothing is chosen.
  pusc(Qt::RightButton, QPoint(k_.X(0) + 2, k_.Y(0) + 2));
  pusc(Qt::LeftButton, QPoint(2, 2));
  EXPECT_EQ(Model(), "2024-2-3");
  // All three releases count, including the right button and the miss, since nothing has reset the
  // counter in between.
  EXPECT_EQ(klikniete_, 3);
}

// From 31 January, Down and Up move by seven days, Page Down goes one month on and cuts to 29
// February, and Home jumps to the test clock's today.
TEST_F(PanelKalendarza, GridKeysMoveTheSelectedDay) {
  const struct {
    int klawisz;
    const char* wynik;
  } przypadki[] = {{Qt::Key_Right, "2024-2-1"},     {Qt::Key_Left, "2024-1-30"},
                   {Qt::Key_Down, "2024-2-7"},      {Qt::Key_Up, "2024-1-24"},
                   {Qt::Key_PageDown, "2024-2-29"}, {Qt::Key_Home, "2024-10-15"}};
  for (const auto& p : przypadki) {
    Ustaw(2024, 1, 31);
    Klawisz(panel_.pntKalendarz(), p.klawisz);
    EXPECT_EQ(Wybory(), p.wynik) << p.klawisz;
  }
}

TEST_F(PanelKalendarza, ShowTodayGoesToTheClocksDay) {
  QAction akcja(QStringLiteral("Today"));
  panel_.UstawAkcjePokazDzisiaj(&akcja);
  EXPECT_TRUE(panel_.PopupMenuKalend()->actions().contains(&akcja));
  EXPECT_EQ(panel_.btnPokazDzisiaj()->defaultAction(), &akcja);

  Ustaw(2020, 5, 5);
  panel_.PokazDzisiaj();
  EXPECT_EQ(Wybory(), "2024-10-15");
  EXPECT_EQ(klikniete_, 1);
}

TEST_F(PanelKalendarza, TextsComeFromThePhrases) {
  Frazy().DodajFraze("miesd_02", "lutego");
  Frazy().DodajFraze("Poprzedni_miesic", "Previous month");
  Frazy().DodajFraze("Caly_rok", "Whole year");
  bool rok = false;
  QObject::connect(&panel_, &TPanelKalendarza::calyRok, [&] { rok = true; });
  panel_.OdswiezTeksty();
  ASSERT_EQ(panel_.wybmies()->count(), 12);
  EXPECT_EQ(panel_.wybmies()->itemText(1), "lutego");
  EXPECT_EQ(panel_.Button1()->toolTip(), "Previous month");
  EXPECT_EQ(panel_.btnCalyRok()->text(), "Whole year");
  panel_.btnCalyRok()->click();
  EXPECT_TRUE(rok);
}

// The month list shows its longest month name whole, in either language:
// in the left panel's default width (233 pixels inside its frame) beside
// the arrows, and in less room without them.
TEST_F(PanelKalendarza, TheMonthListHoldsItsLongestNameWhole) {
  const QString folder = FolderJezykow();
  UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
  for (const auto& [jezyk, szerokosc, strzalki] :
       {std::tuple{"Polski", 233, true}, std::tuple{"English", 233, true},
        std::tuple{"Polski", 150, false}}) {
    ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(jezyk)));
    panel_.OdswiezTeksty();
    panel_.resize(szerokosc, 300);
    panel_.show();
    // Lets the pending show and layout events run; before that, visibility and geometry may still
    // be those of the previous width.
    QApplication::processEvents();
    EXPECT_EQ(panel_.Button1()->isVisible(), strzalki) << jezyk << " " << szerokosc;
    EXPECT_EQ(panel_.Button2()->isVisible(), strzalki) << jezyk << " " << szerokosc;
    if (strzalki) {
      // QRect's right() is the last column inside, so in a panel 233 wide it may be 232 at most.
      EXPECT_LE(panel_.Button2()->geometry().right(), panel_.width() - 1);
    }
    QComboBox& lista = *panel_.wybmies();
    QString najdluzsza;
    for (int m = 1; m <= 12; ++m) {
      const QString nazwa = FrazaNr("miesd_", m);
      // Compares widths in pixels, not letters, because the font decides which name is longest.
      if (lista.fontMetrics().horizontalAdvance(nazwa) >
          lista.fontMetrics().horizontalAdvance(najdluzsza))
        najdluzsza = nazwa;
    }
    QStyleOptionComboBox opcje;
    opcje.initFrom(&lista);
    opcje.rect = lista.rect();
    // Asks the style for the part of the box left for text, without frame and arrow; the widget's
    // full width would prove too little.
    const QRect pole = lista.style()->subControlRect(QStyle::CC_ComboBox, &opcje,
                                                     QStyle::SC_ComboBoxEditField, &lista);
    EXPECT_GE(pole.width(), lista.fontMetrics().horizontalAdvance(najdluzsza))
        << jezyk << " " << najdluzsza.toStdString();
    EXPECT_LE(panel_.wybrok()->geometry().right(), panel_.width() - 1) << jezyk;
    panel_.hide();
  }
  Frazy().Wyczysc();
  UstawFolderJezykow(folder);
}

}  // namespace
