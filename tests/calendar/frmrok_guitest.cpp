// The year view: where the twelve months go, the scroll state at a zoom,
// which day each month shows selected, and clicks that reach the main
// calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "app/formglowny.h"
#include "calendar/frmrok.h"
#include "calendar/kalendarz.h"
#include "calendar/panelkalendarza.h"
#include "calendar/rysujkalendarz.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/oknoglowne.h"
#include "support/tymczasowy.h"
#include "windows/formjezyk.h"

namespace {

using dt::ZCzesci;

// ---------------------------------------------------------------------------
// Layout

struct TPrzypadekUkladu {
  // Also becomes the name of the test case, so it has to stay distinct within the table even after
  // its punctuation is replaced.
  const char* opis;
  int kolumny;
  bool pionowo;
  // Added to the top of each month: with -100 the May of the four-column layout moves from 203 to
  // 103.
  int przesuniecie;
  int miesiac;  // 1 … 12
  int lewo, gora, szerokosc, wysokosc;
  // In a column that runs downwards, the neighbour directly above or below makes the grey days on
  // that side unnecessary: April at the foot of column 0 shows only the next month's days, May at
  // the top of column 1 only the previous month's.
  bool poprzedni, nastepny, nazwyDni;
  int marginesGorny;
};

class UkladRoku : public ::testing::TestWithParam<TPrzypadekUkladu> {};

// A typeface whose letters are 0.6 and whose lines 1.2 of the pixel size
// (rounded up): the header's rule with numbers that can be worked out.
const TMiaraCzcionki& MiaraProsta() {
  static const TMiaraCzcionki miara{
      [](int rozmiar, const QString& tekst) { return (int(tekst.size()) * rozmiar * 6 + 9) / 10; },
      [](int rozmiar) { return (rozmiar * 12 + 9) / 10; }};
  return miara;
}

// The month names of a language as the phrases give them.
void NazwyMiesiecy(bool polskie) {
  const char* pl[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                      "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
  const char* en[] = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m)
    Frazy().DodajFraze(QStringLiteral("mies_%1").arg(m, 2, 10, QLatin1Char('0')).toStdString(),
                       (polskie ? pl : en)[m - 1]);
}

// A 615 × 603 area.
TEST_P(UkladRoku, PlacesTheMonth) {
  const TPrzypadekUkladu& p = GetParam();
  const char* skroty[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};
  for (int d = 1; d <= 7; ++d) Frazy().DodajFraze("dtygs_0" + std::to_string(d), skroty[d - 1]);
  NazwyMiesiecy(true);
  std::array<TKalendarz, 12> m{};
  UlozMiesiace(m, 615, 603, p.kolumny, p.pionowo, p.przesuniecie, MiaraProsta());
  const TKalendarz& k = m[std::size_t(p.miesiac - 1)];
  EXPECT_EQ(k.Lewo, p.lewo);
  EXPECT_EQ(k.Gora, p.gora);
  EXPECT_EQ(k.Szerokosc, p.szerokosc);
  EXPECT_EQ(k.Wysokosc, p.wysokosc);
  EXPECT_EQ(k.PoprzedniWidoczny, p.poprzedni);
  EXPECT_EQ(k.NastepnyWidoczny, p.nastepny);
  EXPECT_EQ(k.PokazNazwyDni, p.nazwyDni);
  EXPECT_EQ(k.MarginesGorny, p.marginesGorny);
  EXPECT_EQ(k.MarginesLewy, 22);
  EXPECT_EQ(k.MarginesPrawy, 1);
  EXPECT_EQ(k.MarginesDolny, 1);
  Frazy().Wyczysc();
}

// 4 columns: a = (615 − 15) / 4 = 150, b = (603 − 12) / 3 = 197;
// 3 columns: a = 201, b = (603 − 15) / 4 = 147; 1 column: a = 609,
// b = (603 − 39) / 12 = 47; 6 columns: a = 99, b = 297. The top margin is
// the title's line (size b / 12 + 1, at least 9, as far as "Październik"
// fits into a − 23: 11 instead of 25 in the 99 pixels of 6 columns) and a
// pixel, and in the first row the day names' line: "Pn" at 13 in the
// 18-pixel columns of 4, the letters at 11 in the 10-pixel columns of 6,
// the names at the cells' own 7 pixels in the 47-pixel months of one
// column.
INSTANTIATE_TEST_SUITE_P(
    Miesiace, UkladRoku,
    ::testing::Values(TPrzypadekUkladu{"4 along rows, Feb", 4, false, 0, 2, 156, 3, 150, 197, true,
                                       true, true, 21 + 1 + 16},
                      TPrzypadekUkladu{"4 along rows, May", 4, false, 0, 5, 3, 203, 150, 197, true,
                                       true, false, 21 + 1},
                      TPrzypadekUkladu{"4 along rows, scrolled", 4, false, -100, 5, 3, 103, 150,
                                       197, true, true, false, 21 + 1},
                      TPrzypadekUkladu{"3 along rows, Mar", 3, false, 0, 3, 411, 3, 201, 147, true,
                                       true, true, 16 + 1 + 16},
                      TPrzypadekUkladu{"3 down, Apr ends column 0", 3, true, 0, 4, 3, 453, 201, 147,
                                       false, true, false, 16 + 1},
                      TPrzypadekUkladu{"3 down, May tops column 1", 3, true, 0, 5, 207, 3, 201, 147,
                                       true, false, true, 16 + 1 + 16},
                      TPrzypadekUkladu{"1 column, Jan", 1, false, 0, 1, 3, 3, 609, 47, true, false,
                                       true, 11 + 1 + 9},
                      TPrzypadekUkladu{"1 column, Mar", 1, false, 0, 3, 3, 103, 609, 47, false,
                                       false, false, 11 + 1},
                      TPrzypadekUkladu{"1 column, Dec", 1, false, 0, 12, 3, 553, 609, 47, false,
                                       true, false, 11 + 1},
                      TPrzypadekUkladu{"6 along rows, Dec", 6, false, 0, 12, 513, 303, 99, 297,
                                       true, true, false, 14 + 1},
                      TPrzypadekUkladu{"6 down, Jul", 6, true, 0, 7, 309, 3, 99, 297, true, false,
                                       true, 14 + 1 + 14}),
    [](const auto& info) {
      std::string n = info.param.opis;
      for (char& z : n)
        if (!std::isalnum(static_cast<unsigned char>(z))) z = '_';
      return n;
    });

// The day names over columns of a width, at most at a size: the short
// names while they fit down to 9 pixels, then the letters, then none.
TEST(UkladRoku, DayNamesShortenWithTheColumns) {
  const char* skroty[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};
  for (int d = 1; d <= 7; ++d) Frazy().DodajFraze("dtygs_0" + std::to_string(d), skroty[d - 1]);
  const struct {
    int kolumna, najwiekszy;
    TFormaNazwDni forma;
    int rozmiar;
  } przypadki[] = {
      {40, 13, TFormaNazwDni::Skroty, 13}, {18, 13, TFormaNazwDni::Skroty, 13},
      {15, 13, TFormaNazwDni::Skroty, 10}, {12, 13, TFormaNazwDni::Litery, 13},
      {9, 9, TFormaNazwDni::Litery, 9},    {5, 9, TFormaNazwDni::Brak, 0},
      {20, 7, TFormaNazwDni::Skroty, 7},
  };
  for (const auto& p : przypadki) {
    const TNazwyDni n = NazwyDni(p.kolumna, p.najwiekszy, MiaraProsta());
    EXPECT_EQ(n.forma, p.forma) << p.kolumna << " " << p.najwiekszy;
    EXPECT_EQ(n.rozmiar, p.rozmiar) << p.kolumna << " " << p.najwiekszy;
  }
  // Where no name fits, the month's header is its title alone.
  const TNaglowekMiesiaca bez = NaglowekMiesiaca(50, 60, 23, true, MiaraProsta());
  EXPECT_FALSE(bez.zNazwami);
  EXPECT_EQ(bez.tytul, 9);
  EXPECT_EQ(bez.wysokosc, 11 + 1);
  EXPECT_EQ(NazwaDnia(3, TFormaNazwDni::Litery), QStringLiteral("Ś"));
  Frazy().Wyczysc();
}

// The title by the month's size: a twelfth of its height while the widest
// name of the language fits between the margins, else as large as it
// fits; below 9 pixels the first three letters, and none where not even
// those fit at 8.
TEST(UkladRoku, TheTitleFitsTheMonthsWidthAndHeight) {
  const struct {
    int szerokosc, wysokosc;
    bool polskie;
    TFormaTytulu forma;
    int tytul;
    const char* tekst;  // of October
  } przypadki[] = {
      // 4 columns at 100 %: the height decides (11 × 17 × 0.6 = 113 ≤ 127).
      {150, 197, true, TFormaTytulu::Pelny, 17, "Październik"},
      // At 400 %: 67 from the height, 19 fits "Październik" into 127
      // (126 pixels, 20 would take 132), 23 "September" (125; 24: 130).
      {150, 800, true, TFormaTytulu::Pelny, 19, "Październik"},
      {150, 800, false, TFormaTytulu::Pelny, 23, "October"},
      // Narrow months: "September" fits into 50 pixels at 9 (49), not
      // "Październik" into 35, whose first letters do at 19 (35).
      {73, 400, false, TFormaTytulu::Pelny, 9, "October"},
      {58, 400, true, TFormaTytulu::Skrot, 19, "Paź"},
      {58, 60, true, TFormaTytulu::Skrot, 9, "Paź"},
      // 7 pixels: not even "Paź" at 8 (15).
      {30, 400, true, TFormaTytulu::Brak, 0, ""},
  };
  for (const auto& p : przypadki) {
    NazwyMiesiecy(p.polskie);
    const TNaglowekMiesiaca n = NaglowekMiesiaca(p.szerokosc, p.wysokosc, 23, false, MiaraProsta());
    EXPECT_EQ(n.forma, p.forma) << p.szerokosc << "x" << p.wysokosc << " " << p.polskie;
    EXPECT_EQ(n.tytul, p.tytul) << p.szerokosc << "x" << p.wysokosc << " " << p.polskie;
    EXPECT_EQ(n.wysokosc, n.tytul ? MiaraProsta().wysokosc(n.tytul) + 1 : 0);
    EXPECT_EQ(TytulMiesiaca(10, n.forma), QString::fromUtf8(p.tekst));
  }
  Frazy().Wyczysc();
}

// In the desktop's typeface, every layout of the view at every zoom, in
// both languages, at the widths of a narrow and of a maximised window:
// each title stands within its month's width.
TEST(UkladRoku, EveryTitleFitsItsMonthInTheDesktopsTypeface) {
  for (const bool polskie : {true, false}) {
    NazwyMiesiecy(polskie);
    for (const int kolumny : {1, 2, 3, 4, 6})
      for (const bool pionowo : {false, true})
        for (const int szerokosc : {380, 980})
          for (int zoom = 100; zoom <= 800; zoom += 100) {
            std::array<TKalendarz, 12> m{};
            UlozMiesiace(m, szerokosc, 330 * zoom / 100, kolumny, pionowo, 0);
            for (int d = 0; d < 12; ++d) {
              const TKalendarz& k = m[std::size_t(d)];
              const TNaglowekMiesiaca n = NaglowekMiesiaca(
                  k.Szerokosc, k.Wysokosc, k.MarginesLewy + k.MarginesPrawy, k.PokazNazwyDni);
              EXPECT_LE(MiaraPulpitu().szerokosc(n.tytul, TytulMiesiaca(d + 1, n.forma)),
                        k.Szerokosc - k.MarginesLewy - k.MarginesPrawy)
                  << kolumny << " columns " << szerokosc << " wide at " << zoom << " %, month "
                  << d + 1 << (polskie ? " pl" : " en");
            }
          }
  }
  Frazy().Wyczysc();
}

TEST(UkladRoku, UnknownColumnCountsBecomeOne) {
  // The accepted counts divide twelve months into full rows. Twelve itself would do so too but is
  // refused, like 5 and 7.
  for (int c : {1, 2, 3, 4, 6}) EXPECT_EQ(PoprawnaLiczbaKolumn(c), c);
  for (int c : {-1, 0, 5, 7, 12}) EXPECT_EQ(PoprawnaLiczbaKolumn(c), 1) << c;
}

// ---------------------------------------------------------------------------
// The view

// The middle of a day's cell in a month of the view.
QPoint Punkt(const TfrmRok& widok, int miesiac, int dzien) {
  // Works on a copy, so setting the first day of the week and computing the geometry here leaves
  // the view's own month untouched.
  TKalendarz k = widok.Miesiac(miesiac);
  k.PierwszyDzienTygodnia = KonfiguracjaGlowna().week_begin;
  // Has to come before the next two lines, which use the offset and the cell size it computes.
  k.PoliczGeometrie();
  // Przesuniecie is the number of the day in the first cell, zero or negative when that cell
  // belongs to the previous month. For March 2026 with Monday first it is -5, so day 10 is cell
  // 15: row 2, column 1. Days before the first cell have no place here.
  const int i = dzien - k.Przesuniecie;
  return k.ProstokatKratki(i / 7, i % 7).center();
}

// Today is 10 March 2026, the week begins on Monday, the main calendar
// shows 10 March 2026 and the view is 600 × 333 (the months 300 high).
class WidokRoku : public ::testing::Test {
 protected:
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    // The settings and the first day of the week are global, so they are kept here and put back in
    // TearDown.
    ustawienia_ = Ustawienia();
    tydzien_ = KonfiguracjaGlowna().week_begin;
    KonfiguracjaGlowna().week_begin = 1;
    Ustawienia().column_count = 4;
    Ustawienia().vertical = false;
    Ustawienia().zoom = 100;
    // The view is built on this calendar and takes its selected day from it, so the date is set
    // first.
    glowny_.UstawDate(2026, 3, 10);
    widok_ = std::make_unique<TfrmRok>(glowny_);
    widok_->OnWybranoDzien = [this] { ++wybrane_; };
    widok_->OnPokazDzien = [this] { ++pokazane_; };
    widok_->resize(600, 333);
    widok_->show();
    // Lets the resize and the showing take effect, so that the months are laid out for the final
    // size before a test reads positions.
    QApplication::processEvents();
    widok_->PokazRok(2026);
    QApplication::processEvents();
  }
  void TearDown() override {
    // The view goes before the global settings change back, so it never sees them change under it.
    widok_.reset();
    Ustawienia() = ustawienia_;
    KonfiguracjaGlowna().week_begin = tydzien_;
  }

  QPoint Punkt(int miesiac, int dzien) const { return ::Punkt(*widok_, miesiac, dzien); }
  void Pusc(QPoint p, QEvent::Type typ = QEvent::MouseButtonRelease) {
    QMouseEvent e(typ, p, widok_->pntRok()->mapToGlobal(p), Qt::LeftButton,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(widok_->pntRok(), &e);
  }
  void klawisz(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(widok_->pntRok(), &e);
  }
  QDate Wybrany() const { return QDate(glowny_.Rok, glowny_.Miesiac, glowny_.Dzien); }
  std::array<int, 12> WybraneDni() const {
    std::array<int, 12> d{};
    for (int m = 1; m <= 12; ++m) d[std::size_t(m - 1)] = widok_->Miesiac(m).Dzien;
    return d;
  }

  TProfilTestowy profil_{QStringLiteral("test"), ZCzesci(2026, 3, 10, 9, 0)};
  TUstawieniaUzytkownika ustawienia_;
  int tydzien_ = 1;
  TKalendarz glowny_;
  std::unique_ptr<TfrmRok> widok_;
  int wybrane_ = 0, pokazane_ = 0;
};

TEST_F(WidokRoku, ZoomTwoHundredScrollsSixHundredPixels) {
  ASSERT_EQ(widok_->pntRok()->height(), 300);
  EXPECT_EQ(widok_->WysokoscWirtualna(), 300);
  EXPECT_FALSE(widok_->scrollBarRok()->isVisible());

  widok_->trPowiekszenie()->setValue(200);
  QApplication::processEvents();
  EXPECT_EQ(Ustawienia().zoom, 200);
  // The virtual height is the view's height times the zoom: 300 * 200 / 100 = 600.
  EXPECT_EQ(widok_->WysokoscWirtualna(), 600);
  QScrollBar& pasek = *widok_->scrollBarRok();
  EXPECT_TRUE(pasek.isVisible());
  // The range covers H with the view's height as the page.
  EXPECT_EQ(pasek.maximum() + pasek.pageStep(), 600);
  EXPECT_EQ(pasek.pageStep(), 300);
  EXPECT_EQ(widok_->DuzyKrok(), 60);

  pasek.setValue(pasek.maximum());
  // The offset is the bar's value with the sign turned. The bar ends at 600 - 300 = 300, so
  // January's top goes from 3 to -297.
  EXPECT_EQ(widok_->Przesuniecie(), -300);
  EXPECT_EQ(widok_->Miesiac(1).Gora, -297);
  // Less zoom: the offset stays within the shorter picture.
  widok_->trPowiekszenie()->setValue(150);
  // At 150 the picture is 450 high and can move by no more than 450 - 300 = 150, so the old offset
  // of -300 is cut to -150.
  EXPECT_EQ(widok_->WysokoscWirtualna(), 450);
  EXPECT_EQ(widok_->Przesuniecie(), -150);

  widok_->trPowiekszenie()->setValue(100);
  QApplication::processEvents();
  EXPECT_FALSE(pasek.isVisible());
  EXPECT_EQ(widok_->Przesuniecie(), 0);
}

// With Ctrl, the keys that move the day scroll the view instead.
TEST_F(WidokRoku, CtrlKeysScrollAndZoomInSteps) {
  klawisz(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Ustawienia().zoom, 150);
  klawisz(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(widok_->scrollBarRok()->value(), widok_->DuzyKrok());
  EXPECT_EQ(widok_->Przesuniecie(), -widok_->DuzyKrok());
  klawisz(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(widok_->scrollBarRok()->value(), widok_->scrollBarRok()->maximum());
  klawisz(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(widok_->scrollBarRok()->value(),
            widok_->scrollBarRok()->maximum() - widok_->scrollBarRok()->singleStep());
  klawisz(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(widok_->scrollBarRok()->value(), 0);
  EXPECT_EQ(Wybrany(), QDate(2026, 3, 10));
  EXPECT_EQ(wybrane_, 0);
  widok_->trPowiekszenie()->setValue(720);
  klawisz(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Ustawienia().zoom, 750);
  klawisz(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Ustawienia().zoom, 800);
  klawisz(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Ustawienia().zoom, 750);
}

// The keys move the main calendar's day as in the month calendar, across
// months and years (the view then shows the new year).
TEST_F(WidokRoku, KeysMoveTheSelectedDay) {
  const struct {
    QDate od;
    int klawisz;
    QDate cel;
  } przypadki[] = {
      {QDate(2026, 3, 10), Qt::Key_Right, QDate(2026, 3, 11)},
      {QDate(2026, 3, 1), Qt::Key_Left, QDate(2026, 2, 28)},
      {QDate(2026, 3, 31), Qt::Key_Down, QDate(2026, 4, 7)},
      {QDate(2026, 1, 3), Qt::Key_Up, QDate(2025, 12, 27)},
      {QDate(2026, 12, 31), Qt::Key_Right, QDate(2027, 1, 1)},
      {QDate(2026, 1, 31), Qt::Key_PageDown, QDate(2026, 2, 28)},
      {QDate(2026, 3, 10), Qt::Key_PageUp, QDate(2026, 2, 10)},
      {QDate(2026, 8, 20), Qt::Key_Home, QDate(2026, 3, 10)},  // today
      {QDate(1900, 1, 1), Qt::Key_Left, QDate(1900, 1, 1)},
  };
  for (const auto& p : przypadki) {
    glowny_.UstawDate(p.od.year(), p.od.month(), p.od.day());
    widok_->PokazRok(p.od.year());
    const int przed = wybrane_;
    klawisz(p.klawisz);
    EXPECT_EQ(Wybrany(), p.cel) << p.od.toString(Qt::ISODate).toStdString() << " " << p.klawisz;
    EXPECT_EQ(widok_->Rok(), p.cel.year()) << p.od.toString(Qt::ISODate).toStdString();
    std::array<int, 12> dni{};
    dni[std::size_t(p.cel.month() - 1)] = p.cel.day();
    EXPECT_EQ(WybraneDni(), dni) << p.od.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(wybrane_, przed + (p.cel != p.od ? 1 : 0));
  }
  // Enter shows the day's reminders, as a double click does.
  klawisz(Qt::Key_Return);
  EXPECT_EQ(pokazane_, 1);
  EXPECT_EQ(Wybrany(), QDate(1900, 1, 1));

  // Another year shown: the first move selects the same day there.
  glowny_.UstawDate(2026, 3, 10);
  widok_->PokazRok(2024);
  klawisz(Qt::Key_Right);
  EXPECT_EQ(Wybrany(), QDate(2024, 3, 10));
  klawisz(Qt::Key_Right);
  EXPECT_EQ(Wybrany(), QDate(2024, 3, 11));
}

// Zoomed in, the view scrolls the day the keys move to into sight, with
// its month's title when it is in the first week.
TEST_F(WidokRoku, TheViewFollowsTheDayTheKeysMoveTo) {
  widok_->trPowiekszenie()->setValue(400);
  QApplication::processEvents();
  const QRect widoczne = widok_->pntRok()->rect();
  const auto naWidoku = [&] { return widoczne.contains(Punkt(glowny_.Miesiac, glowny_.Dzien)); };
  for (int i = 0; i < 9; ++i) {
    klawisz(Qt::Key_PageDown);
    EXPECT_TRUE(naWidoku()) << Wybrany().toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(Wybrany(), QDate(2026, 12, 10));
  EXPECT_GT(widok_->scrollBarRok()->value(), 0);
  for (int i = 0; i < 60; ++i) {
    klawisz(Qt::Key_Up);
    ASSERT_TRUE(naWidoku()) << Wybrany().toString(Qt::ISODate).toStdString();
  }
  klawisz(Qt::Key_Home);
  EXPECT_TRUE(naWidoku());
  // 1 March is in the first week of its month: the title comes with it.
  klawisz(Qt::Key_Home);
  for (int i = 0; i < 9; ++i) klawisz(Qt::Key_Left);
  EXPECT_EQ(Wybrany(), QDate(2026, 3, 1));
  EXPECT_GE(widok_->Miesiac(3).Gora, 0);
}

TEST_F(WidokRoku, OnlyTheMainCalendarsMonthShowsItsDay) {
  EXPECT_EQ(widok_->Rok(), 2026);
  EXPECT_EQ(WybraneDni(), (std::array<int, 12>{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  widok_->PokazRok(2025);
  // The main calendar still stands in 2026, so no month of 2025 shows a selection.
  EXPECT_EQ(WybraneDni(), (std::array<int, 12>{}));
  EXPECT_EQ(widok_->Miesiac(7).Rok, 2025);
  // Out-of-range years are brought into the view's range.
  widok_->PokazRok(1500);
  EXPECT_EQ(widok_->Rok(), 1900);
}

TEST_F(WidokRoku, ClickSelectsTheDayInTheMainCalendar) {
  // Showing another year leaves the main calendar alone; only the click below moves it from 10
  // March 2026 to 17 May 2027, and the selection in the view follows.
  widok_->PokazRok(2027);
  Pusc(Punkt(5, 17));
  EXPECT_EQ(QDate(glowny_.Rok, glowny_.Miesiac, glowny_.Dzien), QDate(2027, 5, 17));
  EXPECT_EQ(wybrane_, 1);
  EXPECT_EQ(pokazane_, 0);
  EXPECT_EQ(WybraneDni(), (std::array<int, 12>{0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0}));

  Pusc(Punkt(8, 3), QEvent::MouseButtonDblClick);
  EXPECT_EQ(QDate(glowny_.Rok, glowny_.Miesiac, glowny_.Dzien), QDate(2027, 8, 3));
  EXPECT_EQ(pokazane_, 1);
}

TEST_F(WidokRoku, ClickOnAGreyDayDoesNothing) {
  // March 2026 begins on a Sunday: its first row starts with 23 February.
  ASSERT_TRUE(widok_->Miesiac(3).PoprzedniWidoczny);
  // Day -5 is the first cell, 23 February. Neither the click nor the double click may move the
  // date or call a handler.
  Pusc(Punkt(3, -5));
  Pusc(Punkt(3, -5), QEvent::MouseButtonDblClick);
  EXPECT_EQ(QDate(glowny_.Rok, glowny_.Miesiac, glowny_.Dzien), QDate(2026, 3, 10));
  EXPECT_EQ(wybrane_, 0);
  EXPECT_EQ(pokazane_, 0);
}

TEST_F(WidokRoku, UnknownColumnCountIsStoredBackAsOne) {
  Ustawienia().column_count = 5;
  // Called directly, since writing to the settings does not by itself make the view lay out its
  // months again.
  widok_->spWybranyRokChange();
  EXPECT_EQ(Ustawienia().column_count, 1);
  // In one column even December starts at the left edge, and a month takes the whole width less 3
  // pixels on each side.
  EXPECT_EQ(widok_->Miesiac(12).Lewo, 3);
  EXPECT_EQ(widok_->Miesiac(1).Szerokosc, widok_->pntRok()->width() - 6);
}

TEST_F(WidokRoku, FrameColourBehindTheTopPanel) {
  widok_->UstawKolorRamki(QColor(0x20, 0x30, 0x60));
  const QImage panel = widok_->pnlGora()->grab().toImage();
  EXPECT_EQ(panel.pixelColor(panel.width() / 2, 1), QColor(0x20, 0x30, 0x60));
  EXPECT_EQ(widok_->lbPowiekszenie()->palette().color(QPalette::WindowText), QColor(Qt::white));
  // The controls on it keep the desktop's colours: the year field's arrows
  // and text do not turn white on its white face.
  const QPalette pulpit = QApplication::palette();
  for (QWidget* w : {static_cast<QWidget*>(widok_->spWybranyRok()),
                     static_cast<QWidget*>(widok_->trPowiekszenie())})
    for (const auto rola : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                            QPalette::Window, QPalette::Button, QPalette::Base})
      EXPECT_EQ(w->palette().color(rola), pulpit.color(rola)) << w->objectName().toStdString();
  widok_->UstawKolorRamki(QColor(0xC4, 0xC6, 0xCC));
  EXPECT_EQ(widok_->lbPowiekszenie()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// ---------------------------------------------------------------------------
// In the main window

// The main window on profile "Ewa", 1000 × 700.
class RokWOknieGlownym : public ::testing::Test {
 protected:
  void SetUp() override {
    srodowisko_.OstatniProfil(QStringLiteral("Ewa"));
    okno_ = std::make_unique<TFormGlowny>(true);
    okno_->start();
    okno_->resize(1000, 700);
    okno_->show();
  }
  void TearDown() override {
    okno_->ZapiszWszystko();
    okno_.reset();
    Frazy().Wyczysc();
  }

  TSrodowiskoOknaGlownego srodowisko_;
  TPrezenterTestowy prezenter_;
  std::unique_ptr<TFormGlowny> okno_;
};

// The calendar's button shows page 7 with the calendar's year; a double
// click on a day there shows that day's reminders.
TEST_F(RokWOknieGlownym, ShownWithTheCalendarsYearAndLeadsToTheDay) {
  TFormGlowny& okno = *okno_;
  okno.Kalendarz().UstawDate(2027, 5, 4);
  okno.PanelKalendarza()->btnCalyRok()->click();
  QApplication::processEvents();
  ASSERT_EQ(okno.BiezacaStrona(), TFormGlowny::StronaRoku);
  TfrmRok& rok = *okno.FrmRok();
  EXPECT_TRUE(rok.isVisible());
  EXPECT_EQ(rok.Rok(), 2027);
  EXPECT_EQ(rok.Miesiac(5).Dzien, 4);
  EXPECT_FALSE(rok.lbPowiekszenie()->text().isEmpty());

  rok.pntRokDblClick(Punkt(rok, 9, 20).x(), Punkt(rok, 9, 20).y());
  EXPECT_EQ(okno.BiezacaStrona(), TFormGlowny::StronaPrzypomnien);
  EXPECT_EQ(okno.WybranyDzien(), QDate(2027, 9, 20));
}

// The keys in the year view move the day of the main calendar and of the
// reminder list; Enter shows that day's reminders page.
TEST_F(RokWOknieGlownym, KeysMoveTheDayEverywhereAndEnterShowsItsReminders) {
  TFormGlowny& okno = *okno_;
  okno.Kalendarz().UstawDate(2027, 12, 30);
  okno.pokazramke(TFormGlowny::StronaRoku);
  QApplication::processEvents();
  TfrmRok& rok = *okno.FrmRok();
  const auto klawisz = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(rok.pntRok(), &e);
    QApplication::processEvents();
  };
  klawisz(Qt::Key_Down);
  EXPECT_EQ(okno.WybranyDzien(), QDate(2028, 1, 6));
  EXPECT_EQ(QDate(okno.Kalendarz().Rok, okno.Kalendarz().Miesiac, okno.Kalendarz().Dzien),
            QDate(2028, 1, 6));
  EXPECT_EQ(rok.Rok(), 2028);
  EXPECT_EQ(okno.BiezacaStrona(), TFormGlowny::StronaRoku);
  klawisz(Qt::Key_Enter);
  EXPECT_EQ(okno.BiezacaStrona(), TFormGlowny::StronaPrzypomnien);
  EXPECT_EQ(okno.WybranyDzien(), QDate(2028, 1, 6));
}

// A dark frame colour in the main window: the frame is painted around the
// calendar and behind the year view's top panel, and no control inside
// takes a colour from it.
TEST_F(RokWOknieGlownym, ADarkFrameColourReachesNoInnerControl) {
  TFormGlowny& okno = *okno_;
  Ustawienia().frames = 0x602020;
  okno.ZastosujKolorRamek();
  okno.pokazramke(TFormGlowny::StronaRoku);
  QApplication::processEvents();
  const QPalette pulpit = QApplication::palette();
  const TPanelKalendarza& kal = *okno.PanelKalendarza();
  const TfrmRok& rok = *okno.FrmRok();
  QWidget* const wewnatrz[] = {kal.Button1(),    kal.wybdzien(),     kal.wybmies(),
                               kal.wybrok(),     kal.Button2(),      kal.btnPokazDzisiaj(),
                               kal.btnCalyRok(), rok.spWybranyRok(), rok.trPowiekszenie()};
  for (QWidget* w : wewnatrz)
    for (const auto rola : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                            QPalette::Button, QPalette::Base})
      EXPECT_EQ(w->palette().color(rola), pulpit.color(rola)) << w->objectName().toStdString();
  EXPECT_EQ(rok.KolorRamki(), QColor(0x20, 0x20, 0x60));
}

}  // namespace
