// The add-occasions dialog: the grid of the shown year, its check-box rules
// and colours, remembered choices, and the add action with its questions.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calendar/frmdodajokazje.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "support/tymczasowy.h"
#include "windows/gospodarz.h"

namespace {

using T = TfrmDodajOkazje;

// Stands in for the window that owns the dialog and keeps the flag of each PrzypomnieniaZmienione
// call in order, so a test can check how often the dialog reported a change as well as what it
// passed.
class TGospodarzTestowy : public IGospodarzOkien {
 public:
  // A null QDate: the host offers no selected day, so the 2026 that the tests expect in the year
  // boxes cannot come from here.
  QDate WybranyDzien() const override { return {}; }
  void PrzypomnieniaZmienione(bool zapisz) override { zmiany.push_back(zapisz); }
  std::vector<bool> zmiany;
};

class FrmDodajOkazje : public ::testing::Test {
 protected:
  // The profile brings the user name, the fixed clock and the phrases before the dialog is built.
  // The placeholders matter: %1 in the New Year phrase takes the shown year, and the two %s of the
  // duplicate question take the entry's name and its date.
  FrmDodajOkazje()
      : profil(QStringLiteral("Anna"), dt::ZCzesci(2026, 12, 15, 10, 8),
               {{"Swieta_Wielkanoc", "Easter Sunday"},
                {"Swieta_Boze Narodzenie1", "Christmas Day"},
                {"Swieta_Nowy Rok", "New Year %1"},
                {"Swieta_DodanoOkazje", "Added."},
                {"Swieta_TakieJuzIstnieje", "%s %s exists"}}) {
    Przypomnienia().Wyczysc();
    okno = std::make_unique<T>(gospodarz);
  }
  // The dialog goes first, while the host it was given still exists. The reminder table is shared
  // by the whole program, so it is emptied for the next test.
  ~FrmDodajOkazje() override {
    okno.reset();
    Przypomnienia().Wyczysc();
  }

  TVelmarGrid& Grid() { return *okno->grLista(); }
  // The data row of a table entry in the shown year.
  int Wiersz(int numer) {
    // Row 0 of the grid is the header, so list index i is shown in row i + 1. The result is -1
    // when the number is not in the list.
    for (int i = 0; i < okno->Lista().Ile(); ++i)
      if (okno->Lista()[i].Numer == numer) return i + 1;
    return -1;
  }
  bool Ma(int col, int row) { return Grid().GetCellChecked(col, row); }
  // A check box clicked by the user (Space on the current cell).
  void Kliknij(int col, int row) {
    // The widget's own rows leave out the header, hence row - 1. Space toggles the box, so a
    // second call on the same cell takes the tick back, and sendEvent returns only after the key
    // was handled, so the result can be read at once.
    Grid().setCurrentCell(row - 1, col);
    QKeyEvent spacja(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &spacja);
  }
  // Asks the colour handler directly, without painting. The font starts out black, so an entry
  // whose colour the handler leaves alone reads as black.
  QColor KolorTekstu(int row, TGridDrawState stan = 0) {
    QBrush pedzel;
    TGridFont f{Grid().font(), Qt::black};
    Grid().OnGetCellColor(row, T::kTekst, stan, pedzel, f);
    return f.color;
  }
  std::vector<QString> Komunikaty() const {
    std::vector<QString> k;
    for (const auto& o : prezenter.pokazane) k.push_back(o.tresc);
    return k;
  }

  // The order of these members counts: the dialog is declared last, because it is built with the
  // host and must be gone before it.
  TProfilTestowy profil;
  TPrezenterTestowy prezenter;
  TGospodarzTestowy gospodarz;
  std::unique_ptr<T> okno;
};

// These are entry numbers in the table of occasions, not grid rows. The rows follow the dates of
// the shown year: entry 9, New Year, stands in row 1. Tests therefore go through Wiersz().
constexpr int kWielkanoc = 0;
constexpr int kBozeNarodzenie = 7;
constexpr int kNowyRok = 9;

TEST_F(FrmDodajOkazje, ShowsTheCurrentYearWithEveryEntryAsAnUncheckedReminder) {
  EXPECT_EQ(okno->edPokazRok()->value(), 2026);
  EXPECT_EQ(okno->edRokOd()->value(), 2026);
  EXPECT_EQ(okno->edRokDo()->value(), 2050);
  EXPECT_EQ(okno->edRokDo()->minimum(), 1900);
  EXPECT_EQ(okno->edRokDo()->maximum(), 2100);
  // The header and 39 entries.
  ASSERT_EQ(Grid().RowCount(), 40);
  EXPECT_EQ(Grid().Cell(T::kTekst, 1), "2026-01-01   New Year 2026");
  EXPECT_EQ(Grid().Cell(T::kTekst, Wiersz(kWielkanoc)), "2026-04-05   Easter Sunday");
  for (int row = 1; row < Grid().RowCount(); ++row) {
    EXPECT_FALSE(Ma(T::kDodaj, row));
    EXPECT_FALSE(Ma(T::kNotka, row));
    EXPECT_TRUE(Ma(T::kPrzypomnienie, row));
  }
  EXPECT_FALSE(okno->btnDodajTeraz()->isEnabled());
}

TEST_F(FrmDodajOkazje, NoteAndReminderExcludeEachOtherAndTickTheRow) {
  const int r = Wiersz(kBozeNarodzenie);
  Kliknij(T::kNotka, r);
  EXPECT_TRUE(Ma(T::kNotka, r));
  EXPECT_FALSE(Ma(T::kPrzypomnienie, r));
  EXPECT_TRUE(Ma(T::kDodaj, r));
  EXPECT_TRUE(okno->btnDodajTeraz()->isEnabled());

  // Unticking the only ticked row disables the button, and choosing the other kind afterwards
  // ticks the row again.
  Kliknij(T::kDodaj, r);
  EXPECT_FALSE(okno->btnDodajTeraz()->isEnabled());
  Kliknij(T::kPrzypomnienie, r);
  EXPECT_TRUE(Ma(T::kPrzypomnienie, r));
  EXPECT_FALSE(Ma(T::kNotka, r));
  EXPECT_TRUE(Ma(T::kDodaj, r));

  okno->btnWszystkieNotki()->click();
  okno->btnZaznaczWszystkie()->click();
  for (int row = 1; row < Grid().RowCount(); ++row) {
    EXPECT_TRUE(Ma(T::kDodaj, row));
    EXPECT_TRUE(Ma(T::kNotka, row));
    EXPECT_FALSE(Ma(T::kPrzypomnienie, row));
  }
  // Clearing the ticks leaves the chosen kind alone: after both clicks each row is still a
  // reminder, only no longer ticked.
  okno->btnWszystkiePrzypomnienia()->click();
  okno->btnOdznaczWszystkie()->click();
  for (int row = 1; row < Grid().RowCount(); ++row) {
    EXPECT_FALSE(Ma(T::kDodaj, row));
    EXPECT_FALSE(Ma(T::kNotka, row));
    EXPECT_TRUE(Ma(T::kPrzypomnienie, row));
  }
  EXPECT_FALSE(okno->btnDodajTeraz()->isEnabled());
}

TEST_F(FrmDodajOkazje, SwitchingTheYearKeepsTicksAndChoices) {
  // Choosing the note also ticks Easter, so two rows are ticked while only one of them is a note.
  Kliknij(T::kNotka, Wiersz(kWielkanoc));
  Kliknij(T::kDodaj, Wiersz(kNowyRok));
  for (int rok : {2027, 2026}) {
    okno->edPokazRok()->setValue(rok);
    SCOPED_TRACE(rok);
    EXPECT_EQ(Grid().Cell(T::kTekst, 1), QStringLiteral("%1-01-01   New Year %1").arg(rok));
    for (int row = 1; row < Grid().RowCount(); ++row) {
      // The entry is identified by its number, since a movable feast can change rows with the
      // year: Easter is on 5 April in 2026 but on 28 March in 2027.
      const int numer = okno->Lista()[row - 1].Numer;
      EXPECT_EQ(Ma(T::kDodaj, row), numer == kWielkanoc || numer == kNowyRok) << numer;
      EXPECT_EQ(Ma(T::kNotka, row), numer == kWielkanoc) << numer;
      EXPECT_EQ(Ma(T::kPrzypomnienie, row), numer != kWielkanoc) << numer;
    }
    EXPECT_TRUE(okno->btnDodajTeraz()->isEnabled());
  }
}

TEST_F(FrmDodajOkazje, HolidaysAreRedAndUncheckedRowsFaded) {
  const QColor czerwony(255, 0, 0);
  const QColor szary(0xD0, 0xD0, 0xD0);
  const int swieto = Wiersz(kBozeNarodzenie);
  const int zwykly = Wiersz(23);  // April Fools' Day
  EXPECT_EQ(KolorTekstu(swieto), MieszajKolory(czerwony, szary, 60));
  EXPECT_EQ(KolorTekstu(zwykly), MieszajKolory(Qt::black, szary, 60));
  // Not faded on the selection band, where it would be lost.
  EXPECT_EQ(KolorTekstu(swieto, gdSelected), czerwony);
  Kliknij(T::kDodaj, swieto);
  Kliknij(T::kDodaj, zwykly);
  EXPECT_EQ(KolorTekstu(swieto), czerwony);
  EXPECT_EQ(KolorTekstu(zwykly), QColor(Qt::black));
}

TEST_F(FrmDodajOkazje, AddsTheTickedEntriesSavesAndConfirms) {
  // The range to add is separate from the shown year, which stays 2026 here.
  okno->edRokOd()->setValue(2015);
  okno->edRokDo()->setValue(2017);
  Kliknij(T::kDodaj, Wiersz(kWielkanoc));
  Kliknij(T::kNotka, Wiersz(kBozeNarodzenie));
  okno->btnDodajTeraz()->click();

  const TTabelaPrzypomnien& t = Przypomnienia();
  // Easter has a different date each year and gets an entry for 2015, 2016 and 2017; Christmas
  // gets a single one, dated in the first year. That makes 3 + 1 = 4, with Christmas at index 3.
  ASSERT_EQ(t.LiczbaWpisow(), 4);
  EXPECT_EQ(t[0].fromdate, dt::ZCzesci(2015, 4, 5));
  EXPECT_EQ(t[0].type, 1);
  EXPECT_EQ(t[3].name, "Christmas Day");
  EXPECT_EQ(t[3].fromdate, dt::ZCzesci(2015, 12, 25));
  EXPECT_EQ(t[3].type, 0);
  // One report for the whole batch, not one for each entry.
  EXPECT_EQ(gospodarz.zmiany, std::vector<bool>{true});
  EXPECT_EQ(Komunikaty(), std::vector<QString>{"Added."});
  for (int row = 1; row < Grid().RowCount(); ++row) EXPECT_FALSE(Ma(T::kDodaj, row));
  EXPECT_FALSE(okno->btnDodajTeraz()->isEnabled());
}

TEST_F(FrmDodajOkazje, DuplicatesAskOnceWithYesToAllAndCancelStopsQuietly) {
  okno->edRokOd()->setValue(2015);
  okno->edRokDo()->setValue(2017);
  Kliknij(T::kDodaj, Wiersz(kWielkanoc));
  Kliknij(T::kDodaj, Wiersz(kBozeNarodzenie));
  okno->btnDodajTeraz()->click();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 4);

  // Every entry exists now: yes to all adds them all after one question.
  prezenter.pokazane.clear();
  prezenter.odpowiedz = komunikat::TakNaWszystkie;
  // The ticks have to be set again, because a completed add clears them.
  Kliknij(T::kDodaj, Wiersz(kWielkanoc));
  Kliknij(T::kDodaj, Wiersz(kBozeNarodzenie));
  okno->btnDodajTeraz()->click();
  // All four existing entries are added a second time, 4 + 4 = 8, although only the first of them
  // led to a question.
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 8);
  EXPECT_EQ(Komunikaty(), (std::vector<QString>{"Easter Sunday 2015-04-05 exists", "Added."}));

  // Cancel at the first question: nothing more, no confirmation, the ticks stay.
  prezenter.pokazane.clear();
  prezenter.odpowiedz = komunikat::Anuluj;
  Kliknij(T::kDodaj, Wiersz(kBozeNarodzenie));
  okno->btnDodajTeraz()->click();
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 8);
  EXPECT_EQ(Komunikaty(), std::vector<QString>{"Christmas Day 2015-12-25 exists"});
  EXPECT_TRUE(Ma(T::kDodaj, Wiersz(kBozeNarodzenie)));
  // The list was not cleared between the three runs: the cancelled one reported a change as well,
  // though it added nothing.
  EXPECT_EQ(gospodarz.zmiany, (std::vector<bool>{true, true, true}));
}

}  // namespace
