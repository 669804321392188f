// The reminder editor: validation, what OK writes into the reminder table,
// the start given as an offset, the new and edit routines, the quick layout,
// the look section of a note and saving the default look; the section of
// alerts and repetition (rules round-tripped, made by the user, its
// messages, the excluded days and changed occurrences) and a plain
// reminder's editor as it always was; the alarm's style.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include "controls/dnitygodnia.h"
#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/formedycja.h"
#include "windows/formedycjaregula.h"
#include "windows/gospodarz.h"

namespace {

// Plays the window host for the form and works in both directions. A test sets dzien and godzina
// before filling the form, because the fill routines take the calendar's day and the list's slot
// hour from here. Afterwards it reads zmiany, zapisane and zapisyUstawien to learn what the form
// reported back.
class TGospodarzTestowy : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return dzien; }
  // zmiany counts the calls while zapisane keeps the argument of the last one, so a test that
  // relies on zapisane should check the count too.
  void PrzypomnieniaZmienione(bool zapisz) override {
    ++zmiany;
    zapisane = zapisz;
  }
  int GodzinaWybranegoWiersza() const override { return godzina; }
  void ZapiszUstawienia() override { ++zapisyUstawien; }

  QDate dzien{2026, 12, 20};
  // With -1 a new reminder starts at the current time, 10:08 under the fixture's clock. With 14 it
  // starts at 14:00.
  int godzina = -1;
  int zmiany = 0;
  bool zapisane = false;
  int zapisyUstawien = 0;
};

class FormEdycja : public ::testing::Test {
 protected:
  FormEdycja() : frazy_(Frazy()), ustawienia_(Ustawienia()) {
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 8, 36));
    UstawZegar(&zegar);
    Frazy().Wyczysc();
    Frazy().DodajFraze("Musisz_poda_nazw_przypomnienia", "Name missing");
    Frazy().DodajFraze("Czas_kocowy_nie_moe_by_pniejszy_ni", "End before start");
    Frazy().DodajFraze("Dodaj", "Add");
    Frazy().DodajFraze("Popraw", "Change");
    Frazy().DodajFraze("ikona_przypomnienia", "Default alarm icon");
    Frazy().DodajFraze("remd_err_weekdays_start", "Start not on a chosen day");
    Frazy().DodajFraze("remd_err_alert", "Alert too far");
    Frazy().DodajFraze("remd_err_alerts", "Too many alerts");
    Przypomnienia().Wyczysc();
    Ustawienia() = TUstawieniaUzytkownika{};
  }
  ~FormEdycja() override {
    Przypomnienia().Wyczysc();
    Frazy() = frazy_;
    Ustawienia() = ustawienia_;
    UstawZegar(nullptr);
  }

  // A reminder in the table, as a reader would leave it.
  int Dodaj(const TPrzypomnienie& p) {
    Przypomnienia().Dodaj(p);
    return Przypomnienia().LiczbaWpisow() - 1;
  }
  static void Polski() {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  }
  // The widgets Tab reaches in the shown window, in order.
  std::vector<QWidget*> KolejnoscTab() {
    std::vector<QWidget*> w;
    QWidget* start = okno.nazwa();
    for (QWidget* i = start->nextInFocusChain(); i != start; i = i->nextInFocusChain())
      if (i->isVisible() && i->isEnabled() && (i->focusPolicy() & Qt::TabFocus) &&
          i->window() == &okno)
        w.push_back(i);
    return w;
  }
  static bool W(const QWidget* rodzic, const QWidget* w) {
    for (; w; w = w->parentWidget())
      if (w == rodzic) return true;
    return false;
  }
  static TPrzypomnienie Wzor() {
    TPrzypomnienie p;
    p.Wyczysc();
    p.name = "Rata";
    p.type = 1;
    p.fromdate = dt::ZCzesci(2026, 12, 10, 9, 30);
    return p;
  }

  TZegarUstawiany zegar;
  TPrezenterTestowy prezenter;
  TGospodarzTestowy gospodarz;
  // Declared after gospodarz, so the host is constructed before the form receives it and is
  // destroyed after the form.
  TFormEdycja okno{gospodarz};

 private:
  TPhraseList frazy_;
  TUstawieniaUzytkownika ustawienia_;
};

// The third case breaks both rules at once, an empty name and an end before the start, and still
// expects a single message, the one about the end. A null komunikat marks input that must be
// accepted.
TEST_F(FormEdycja, OkValidatesNameAndEndTheEndMessageWinning) {
  struct {
    const char* nazwa;
    bool koniec;
    // Counted from a start of 12:00, so -1 gives an end of 11:59, which is refused, and 0 gives
    // 12:00, which is still allowed. It has no effect on the outcome while koniec is false.
    int minutyKonca;  // the end relative to the start
    const char* komunikat;
  } przypadki[] = {
      {"", false, 0, "Name missing"},
      {"   ", false, 0, "Name missing"},  // stored trimmed, it would be empty
      {"", true, -1, "End before start"},
      {"Lekarz", true, -1, "End before start"},
      {"Lekarz", true, 0, nullptr},
      {"Lekarz", true, 1, nullptr},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.nazwa) + " " + std::to_string(c.minutyKonca));
    prezenter.pokazane.clear();
    // One form serves the whole table of cases, so an Accepted result left by an earlier case has
    // to be cleared, or a refusal could not be told from it.
    okno.setResult(0);
    // Accepted cases leave their reminder in the table, so the count is compared with the one
    // before the click and not with a fixed number.
    const int przed = Przypomnienia().LiczbaWpisow();
    ASSERT_TRUE(okno.WypelnijNowe(-1, false));
    okno.nazwa()->setText(QString::fromUtf8(c.nazwa));
    okno.czas()->setTime(QTime(12, 0));
    okno.czasdowl()->setChecked(c.koniec);
    // The end gets the same day as the start, which leaves the time of day alone to decide which
    // of them comes first.
    okno.datado()->setDate(okno.data()->date());
    okno.czasdo()->setTime(QTime(12, 0).addSecs(60 * c.minutyKonca));
    okno.ok()->click();
    if (c.komunikat) {
      // Stops the test when nothing was shown, since the next lines index the first message.
      ASSERT_EQ(prezenter.pokazane.size(), 1u);
      EXPECT_EQ(prezenter.pokazane[0].tresc, QString::fromUtf8(c.komunikat));
      EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
      EXPECT_EQ(Przypomnienia().LiczbaWpisow(), przed);
      EXPECT_EQ(okno.result(), 0);
    } else {
      EXPECT_TRUE(prezenter.pokazane.empty());
      EXPECT_EQ(Przypomnienia().LiczbaWpisow(), przed + 1);
      EXPECT_EQ(okno.result(), QDialog::Accepted);
    }
  }
}

TEST_F(FormEdycja, NewReminderStoresEveryField) {
  Ustawienia().vertical_position = 2;
  Ustawienia().animation_type = 4;
  Ustawienia().background_color = 0x00FF00;
  Ustawienia().auto_background_color = false;
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Add"));
  EXPECT_EQ(okno.data()->date(), QDate(2026, 12, 20));  // the calendar's day
  EXPECT_EQ(okno.czas()->time(), QTime(10, 8));         // now, in whole minutes
  EXPECT_FALSE(okno.datado()->isEnabled());
  // What the icon shows, not its internal name.
  EXPECT_EQ(okno.lbIkonaNazwa()->text(), QStringLiteral("Default alarm icon"));
  EXPECT_EQ(okno.ikonka()->accessibleName(), QStringLiteral("Default alarm icon"));

  okno.nazwa()->setText(QStringLiteral("  Dentysta  "));
  okno.tresc()->setPlainText(QStringLiteral("\n gabinet 12 \n"));
  okno.wazn()->setCurrentIndex(4);
  okno.powtarzanie()->setCurrentIndex(3);
  okno.ChRocznica()->setChecked(true);
  okno.chOkazjaSpecjalna()->setChecked(true);
  okno.ok()->click();

  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  const TPrzypomnienie& p = Przypomnienia()[0];
  EXPECT_EQ(p.name, "Dentysta");
  EXPECT_EQ(p.content, "gabinet 12");
  EXPECT_EQ(p.type, 1);
  EXPECT_EQ(p.icon, "*reminder*");
  EXPECT_EQ(p.priority, 4);
  EXPECT_EQ(p.repeating, PowtCoMiesiac);
  EXPECT_EQ(p.fromdate, dt::ZCzesci(2026, 12, 20, 10, 8));
  EXPECT_FALSE(p.todate_enabled);
  EXPECT_EQ(p.todate, dt::ZCzesci(2026, 12, 20, 10, 8));
  EXPECT_TRUE(p.anniversary_enabled);
  EXPECT_EQ(p.anniversary, 2026);
  EXPECT_TRUE(p.special_occasion);
  EXPECT_FALSE(p.holiday);
  EXPECT_FALSE(p.deleteaftershow);
  // The default look is stored with the reminder as well.
  EXPECT_TRUE(p.defaultStyle);
  EXPECT_EQ(p.vertical_position, 2);
  EXPECT_EQ(p.horizontal_position, 1);
  EXPECT_EQ(p.animation_type, 4);
  EXPECT_EQ(p.window_width, 1);
  EXPECT_FALSE(p.auto_background_color);
  EXPECT_EQ(p.background_color, 0x00FF00);
  EXPECT_EQ(p.soundfile, "");
  EXPECT_FALSE(p.deleted);
  EXPECT_EQ(gospodarz.zmiany, 1);
  EXPECT_TRUE(gospodarz.zapisane);
}

// A weekly reminder that ends at the moment it starts can occur just once. OK therefore stores it
// as a one-time reminder with the end switched off, and leaves the start as it was.
TEST_F(FormEdycja, EndEqualToStartLeavesOneOccurrence) {
  TPrzypomnienie w = Wzor();
  w.repeating = PowtCoTydzien;
  w.todate_enabled = true;
  w.todate = w.fromdate;
  const int i = Dodaj(w);
  ASSERT_TRUE(okno.WypelnijEdycje(i));
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Change"));
  EXPECT_TRUE(okno.datado()->isEnabled());
  okno.ok()->click();
  // Editing rewrites the entry at its index; the count shows that no second one was added.
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_FALSE(Przypomnienia()[i].todate_enabled);
  EXPECT_EQ(Przypomnienia()[i].repeating, PowtJednorazowo);
  EXPECT_EQ(Przypomnienia()[i].fromdate, w.fromdate);
}

TEST_F(FormEdycja, OffsetStartCountsFromOkWithSecondsDropped) {
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 0, 12));
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  okno.nazwa()->setText(QStringLiteral("Herbata"));
  // Changing an offset spin box also selects the offset radio button, with no click on it. The
  // start shown follows: 9:00 plus 1 h 30 min is 10:30.
  okno.spZaGodzin()->setValue(1);
  okno.spZaMinut()->setValue(30);
  EXPECT_TRUE(okno.rbZaIleCzasu()->isChecked());
  EXPECT_EQ(okno.czas()->time(), QTime(10, 30));
  // Time passes while the form stays open. OK counts the offset again from the new time: 10:15:40
  // loses its seconds, and 10:15 plus 1 h 30 min gives 11:45, not the 10:30 shown before.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 15, 40));
  okno.ok()->click();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_EQ(Przypomnienia()[0].fromdate, dt::ZCzesci(2026, 12, 15, 11, 45));
}

TEST_F(FormEdycja, StartFieldColoursFollowTheChosenStart) {
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  // Grey text marks the way of giving the start that is not in use. Its fields can still be
  // edited, and editing them switches over to that way.
  const QColor szary(0x80, 0x80, 0x80);
  EXPECT_EQ(okno.spZaDni()->palette().color(QPalette::Text), szary);
  EXPECT_NE(okno.data()->palette().color(QPalette::Text), szary);
  okno.spZaDni()->setValue(2);
  EXPECT_EQ(okno.data()->palette().color(QPalette::Text), szary);
  EXPECT_NE(okno.spZaDni()->palette().color(QPalette::Text), szary);
  // The offset counts from the clock's day, the 15th, and not from the calendar's 20th: 15 + 2 =
  // 17.
  EXPECT_EQ(okno.data()->date(), QDate(2026, 12, 17));
  // Picking a date chooses the given start again.
  okno.data()->setDate(QDate(2027, 1, 5));
  EXPECT_TRUE(okno.rbOCzasie()->isChecked());
}

TEST_F(FormEdycja, AnniversaryOutsideTheSpinShowsTheCalendarsYear) {
  gospodarz.dzien = QDate(2031, 5, 6);
  // A spin box given a value beyond its range would stop at the nearest limit. The form must show
  // the year of the calendar's day instead, here 2031, which also differs from the clock's 2026.
  for (int rok : {12000, -10000}) {
    TPrzypomnienie w = Wzor();
    w.anniversary = rok;
    ASSERT_TRUE(okno.WypelnijEdycje(Dodaj(w)));
    EXPECT_EQ(okno.rocznica()->value(), 2031) << rok;
  }
  TPrzypomnienie w = Wzor();
  w.anniversary = 1985;
  ASSERT_TRUE(okno.WypelnijEdycje(Dodaj(w)));
  EXPECT_EQ(okno.rocznica()->value(), 1985);
}

TEST_F(FormEdycja, NewStartsAtTheListsSlotHourOnTheCalendarsDay) {
  // The slot gives a full hour, so the minutes are 0 and the clock's 10:08 plays no part.
  gospodarz.godzina = 14;
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  EXPECT_EQ(okno.data()->date(), QDate(2026, 12, 20));
  EXPECT_EQ(okno.czas()->time(), QTime(14, 0));
  EXPECT_TRUE(okno.rbOCzasie()->isChecked());
  okno.nazwa()->setText(QStringLiteral("Spotkanie"));
  okno.ok()->click();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_EQ(Przypomnienia()[0].fromdate, dt::ZCzesci(2026, 12, 20, 14, 0));
}

TEST_F(FormEdycja, QuickLayoutFoldsAllButBasicUntilTheNextNormalNew) {
  okno.UstawPoczatkowyUklad();
  // The click toggles the section, so the assertion below also confirms that the starting layout
  // had it folded.
  okno.rollbWyglad()->click();  // unrolled by the user
  ASSERT_FALSE(okno.rollbWyglad()->Rolled());

  // A first argument of 0 selects the offset start with nothing added, hence 10:08, the present
  // minute. With -1 the given start is selected, as in the normal call further down.
  ASSERT_TRUE(okno.WypelnijNowe(0, true));
  EXPECT_TRUE(okno.rbZaIleCzasu()->isChecked());
  EXPECT_TRUE(okno.UsunPoPokaz()->isChecked());
  EXPECT_EQ(okno.czas()->time(), QTime(10, 8));
  EXPECT_FALSE(okno.rollbPodstawowe()->Rolled());
  for (TRollButton* g : {okno.rollbRozszerzone(), okno.rollbDodatkoweOpcje(), okno.rollbWyglad()})
    EXPECT_TRUE(g->Rolled()) << g->objectName().toStdString();
  // Folding shrinks the panel itself to 19; the button's state alone would not prove that.
  EXPECT_EQ(okno.pnlWyglad()->height(), 19);
  // Basic never folds.
  okno.rollbPodstawowe()->click();
  EXPECT_FALSE(okno.rollbPodstawowe()->Rolled());

  // The normal layout returns as the user left it: the look section is open because of the click
  // at the beginning, while the additional options are folded again.
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  EXPECT_TRUE(okno.rbOCzasie()->isChecked());
  EXPECT_FALSE(okno.UsunPoPokaz()->isChecked());
  EXPECT_FALSE(okno.rollbRozszerzone()->Rolled());
  EXPECT_TRUE(okno.rollbDodatkoweOpcje()->Rolled());
  EXPECT_FALSE(okno.rollbWyglad()->Rolled());
}

TEST_F(FormEdycja, NoteKeepsItsLookFieldsAndDisablesTheLookSection) {
  TPrzypomnienie w = Wzor();
  w.type = 0;
  w.defaultStyle = false;
  w.vertical_position = 0;
  w.horizontal_position = 2;
  w.animation_type = 3;
  w.window_width = 2;
  w.soundfile = "/sounds/gong.wav";
  w.auto_background_color = false;
  w.background_color = 0x123456;
  const int i = Dodaj(w);
  ASSERT_TRUE(okno.WypelnijEdycje(i));
  EXPECT_TRUE(okno.rodzaj1()->isChecked());
  EXPECT_FALSE(okno.pnlWyglad()->isEnabled());
  // A note has no alarm, so no alerts either.
  EXPECT_FALSE(okno.regula()->alertDodaj()->isEnabled());
  EXPECT_TRUE(okno.dzwiekwl()->isChecked());
  okno.ok()->click();
  const TPrzypomnienie& p = Przypomnienia()[i];
  EXPECT_EQ(p.type, 0);
  EXPECT_FALSE(p.defaultStyle);
  EXPECT_EQ(p.vertical_position, 0);
  EXPECT_EQ(p.horizontal_position, 2);
  EXPECT_EQ(p.animation_type, 3);
  EXPECT_EQ(p.window_width, 2);
  EXPECT_EQ(p.soundfile, "/sounds/gong.wav");
  EXPECT_FALSE(p.auto_background_color);
  EXPECT_EQ(p.background_color, 0x123456);

  // An alarm opens the section again.
  okno.rodzaj2()->setChecked(true);
  EXPECT_TRUE(okno.pnlWyglad()->isEnabled());
  EXPECT_TRUE(okno.regula()->alertDodaj()->isEnabled());
}

TEST_F(FormEdycja, DefaultLookLocksTheLookControls) {
  Ustawienia().sound = "/sounds/bell.wav";
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  EXPECT_TRUE(okno.chWygladDomyslny()->isChecked());
  EXPECT_EQ(okno.dzwiek()->text(), QStringLiteral("/sounds/bell.wav"));
  EXPECT_TRUE(okno.dzwiekwl()->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{okno.cmbPozycjaPion(), okno.shKolorOkna(),
                                                    okno.dzwiek(), okno.btnZapiszJakoDomyslne()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  okno.chWygladDomyslny()->setChecked(false);
  EXPECT_TRUE(okno.cmbPozycjaPion()->isEnabled());
  EXPECT_TRUE(okno.dzwiek()->isEnabled());
  EXPECT_FALSE(okno.shKolorOkna()->isEnabled());  // hatched: the colour is automatic
  okno.chAutoKolorTla()->setChecked(false);
  EXPECT_TRUE(okno.shKolorOkna()->isEnabled());
  okno.dzwiekwl()->setChecked(false);
  EXPECT_FALSE(okno.dzwiek()->isEnabled());
  EXPECT_FALSE(okno.odtworzdzw()->isEnabled());
}

// The test-sound button says why nothing plays, at each press; a file that
// is not there plays nothing and says nothing.
TEST_F(FormEdycja, TheSoundTrialSaysWhyNothingPlays) {
  struct TBezUrzadzenia : platform::IOdtwarzaczDzwieku {
    void Odtworz(const QString& plik) override {
      ++proby;
      Zglos(platform::TBladDzwieku::BrakUrzadzenia, plik);
    }
    void Zatrzymaj() override {}
    int proby = 0;
  } odtwarzacz;
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("dzwonek.wav"), "RIFF");
  Frazy().DodajFraze("dzwiek_brak_urzadzenia", "No audio device");
  TPrezenterTestowy prezenter;
  okno.UstawOdtwarzacz(&odtwarzacz);
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  okno.chWygladDomyslny()->setChecked(false);
  okno.dzwiekwl()->setChecked(true);
  for (const QString& plik :
       {folder.Plik(QStringLiteral("dzwonek.wav")), folder.Plik(QStringLiteral("dzwonek.wav")),
        folder.Plik(QStringLiteral("brak.wav"))}) {
    okno.dzwiek()->setText(plik);
    okno.dzwiekwlClick();  // as choosing the file does
    okno.odtworzdzw()->click();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(odtwarzacz.proby, 2);
  ASSERT_EQ(prezenter.pokazane.size(), 2u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Ostrzezenie);
  EXPECT_EQ(prezenter.pokazane[1].tresc, QStringLiteral("No audio device"));
  okno.UstawOdtwarzacz(nullptr);
}

TEST_F(FormEdycja, NewWhileOpenDoesNothing) {
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  // A visible form is what makes NowePrzypomnienie refuse. It returns false before filling
  // anything, so the name being typed is kept, whatever arguments it gets.
  okno.show();
  okno.nazwa()->setText(QStringLiteral("Pisane"));
  EXPECT_FALSE(okno.NowePrzypomnienie(-1, false));
  EXPECT_FALSE(okno.NowePrzypomnienie(30, true));
  EXPECT_EQ(okno.nazwa()->text(), QStringLiteral("Pisane"));
  // Cancel closes the form without touching the table or notifying the host.
  okno.anul()->click();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 0);
  EXPECT_EQ(gospodarz.zmiany, 0);
}

TEST_F(FormEdycja, SaveAsDefaultWritesTheSettings) {
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  okno.chWygladDomyslny()->setChecked(false);
  okno.cmbPozycjaPion()->setCurrentIndex(0);
  okno.cmbPozycjaPoz()->setCurrentIndex(2);
  okno.cmbRodzajAnimacji()->setCurrentIndex(4);
  okno.cmbRozmiarOkna()->setCurrentIndex(0);
  okno.chAutoKolorTla()->setChecked(false);
  okno.UstawKolorOkna(0x0000FF);
  okno.dzwiekwl()->setChecked(true);
  okno.dzwiek()->setText(QStringLiteral("/sounds/gong.wav  "));
  okno.cmbStylAlarmu()->setCurrentIndex(1);
  okno.btnZapiszJakoDomyslne()->click();

  const TUstawieniaUzytkownika& u = Ustawienia();
  EXPECT_EQ(u.vertical_position, 0);
  EXPECT_EQ(u.horizontal_position, 2);
  EXPECT_EQ(u.animation_type, 4);
  EXPECT_EQ(u.window_width, 0);
  EXPECT_FALSE(u.auto_background_color);
  EXPECT_EQ(u.background_color, 0x0000FF);
  EXPECT_EQ(u.sound, "/sounds/gong.wav");
  EXPECT_EQ(u.alarm_style, AlarmPulpit);
  EXPECT_EQ(gospodarz.zapisyUstawien, 1);
}

// A plain reminder's editor is the one it always was: the section of alerts
// and repetition is hidden (no room, no Tab stop), the button beside the
// repetition leaves its row as high as it was, the window is as high as
// the four sections and the foot, in the normal and the quick form; and
// OK writes no rule.
TEST_F(FormEdycja, APlainReminderLooksAndBehavesAsBefore) {
  okno.UstawPoczatkowyUklad();
  auto* dol = okno.findChild<QWidget*>(QStringLiteral("pnlDol"));
  ASSERT_NE(dol, nullptr);
  const auto wysokoscCzterech = [&] {
    int h = dol->sizeHint().height() - 1;
    for (TRollButton* g : {okno.rollbPodstawowe(), okno.rollbRozszerzone(),
                           okno.rollbDodatkoweOpcje(), okno.rollbWyglad()})
      h += 1 + (g->Rolled() ? g->RCRolledSize() : g->RCUnRolledSize());
    return h;
  };
  for (bool szybkie : {false, true}) {
    SCOPED_TRACE(szybkie);
    ASSERT_TRUE(okno.WypelnijNowe(szybkie ? 15 : -1, szybkie));
    okno.show();
    QApplication::processEvents();
    EXPECT_TRUE(okno.pnlRegula()->isHidden());
    EXPECT_EQ(okno.height(), wysokoscCzterech());
    for (QWidget* w : KolejnoscTab())
      EXPECT_FALSE(W(okno.pnlRegula(), w)) << w->objectName().toStdString();
    if (!szybkie) {
      // The button comes right after the repetition.
      const auto tab = KolejnoscTab();
      const auto p = std::find(tab.begin(), tab.end(), okno.powtarzanie());
      ASSERT_NE(p, tab.end());
      ASSERT_NE(p + 1, tab.end());
      EXPECT_EQ(*(p + 1), okno.btnRegula());
      // The row of the repetition is as high without the button.
      const int z = okno.rollbRozszerzone()->RCUnRolledSize();
      okno.btnRegula()->hide();
      okno.odswiezwszystkieteksty();
      EXPECT_EQ(okno.rollbRozszerzone()->RCUnRolledSize(), z);
      okno.btnRegula()->show();
    }
    okno.nazwa()->setText(QStringLiteral("Lekarz"));
    okno.ok()->click();
    ASSERT_FALSE(okno.isVisible());
    const TPrzypomnienie& p = Przypomnienia()[Przypomnienia().LiczbaWpisow() - 1];
    EXPECT_EQ(p.regula, TRegulaPowtarzania{});
    EXPECT_EQ(p.alarm_style, AlarmOkienko);
  }
}

// Every kind of rule comes into the section as it is, is said in words and
// goes back unchanged by OK: the section shows it, and the file would hold
// the same rule.
TEST_F(FormEdycja, RulesRoundTripThroughTheEditor) {
  Polski();
  using R = TRegulaPowtarzania;
  // Alerts, every N, weekdays, the n-th weekday, the count.
  const auto regula = [](std::vector<int32_t> alerty, int32_t co = 1, uint8_t dni = 0,
                         int8_t ktory = 0, int32_t razy = 0) {
    R r;
    r.alerts = std::move(alerty);
    r.repeat_interval = co;
    r.weekdays = dni;
    r.weekday_ordinal = ktory;
    r.repeat_count = razy;
    return r;
  };
  // Two excluded days and a changed occurrence, the end date on.
  R pominiete = regula({});
  pominiete.excluded_dates = {NumerDniaMomentu(dt::ZCzesci(2026, 12, 21)),
                              NumerDniaMomentu(dt::ZCzesci(2027, 1, 4))};
  TZmianaWystapienia z;
  z.occurrence_date = NumerDniaMomentu(dt::ZCzesci(2026, 12, 28));
  z.moment = dt::ZCzesci(2026, 12, 29, 19, 0);
  z.override_name = "Basen, inny dzień";
  pominiete.overrides = {z};
  // December 2026: the 14th a Monday, the 15th the third Tuesday, the 25th
  // the last Friday; 26 November the fourth Thursday.
  struct {
    int powtarzanie;
    TDateTime start;
    R regula;
    const char* opis;
    uint8_t typ = 1;
  } przypadki[] = {
      {PowtJednorazowo, dt::ZCzesci(2026, 12, 15, 9, 0), regula({15}), "nie powtarza się"},
      {PowtCodziennie, dt::ZCzesci(2026, 12, 15, 9, 0), regula({24 * 60, 0}, 3, 0, 0, 5),
       "co 3 dni, 5 razy"},
      {PowtCoTydzien, dt::ZCzesci(2026, 12, 14, 18, 0),
       regula({15}, 2, R::Bit(1) | R::Bit(3), 0, 10), "co 2 tygodnie w pon., śr., 10 razy"},
      {PowtCoTydzien, dt::ZCzesci(2026, 12, 14, 8, 0), regula({-30}, 1, R::kDniRobocze),
       "w dni robocze"},
      {PowtCoMiesiac, dt::ZCzesci(2026, 12, 15, 9, 0), regula({}, 1, 0, 3),
       "w trzeci wtorek każdego miesiąca"},
      {PowtCoMiesiac, dt::ZCzesci(2026, 12, 25, 9, 0), regula({60, 10}, 3, 0, R::kOstatni),
       "w ostatni piątek co 3 miesiące"},
      {PowtCoRok, dt::ZCzesci(2026, 11, 26, 12, 0), regula({}, 1, 0, 4),
       "w czwarty czwartek listopada każdego roku"},
      {PowtCoRok, dt::ZCzesci(2026, 11, 26, 12, 0), regula({}, 2), "co 2 lata"},
      {PowtCoTydzien, dt::ZCzesci(2026, 12, 14, 18, 0), pominiete, "co tydzień"},
      // A note keeps its alerts, though it shows them disabled.
      {PowtCodziennie, dt::ZCzesci(2026, 12, 15, 9, 0), regula({60}), "codziennie", 0},
  };
  for (auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    c.regula.Uporzadkuj();
    TPrzypomnienie w = Wzor();
    w.type = c.typ;
    w.repeating = c.powtarzanie;
    w.fromdate = c.start;
    w.todate = dt::ZCzesci(2027, 6, 30, 23, 0);
    w.todate_enabled = !c.regula.excluded_dates.empty();
    w.regula = c.regula;
    const int i = Dodaj(w);
    ASSERT_TRUE(okno.WypelnijEdycje(i));
    EXPECT_FALSE(okno.pnlRegula()->isHidden());
    EXPECT_EQ(okno.regula()->opis()->text().toStdString(), c.opis);
    EXPECT_EQ(okno.regula()->pominiete()->count(), int(c.regula.excluded_dates.size()));
    EXPECT_EQ(okno.regula()->zmienione()->isHidden(), c.regula.overrides.empty());
    okno.ok()->click();
    ASSERT_EQ(okno.result(), QDialog::Accepted);
    const TPrzypomnienie& p = Przypomnienia()[i];
    EXPECT_EQ(p.regula, c.regula);
    EXPECT_EQ(p.repeating, c.powtarzanie);
    EXPECT_EQ(p.fromdate, c.start);
    EXPECT_EQ(p.todate_enabled, w.todate_enabled);
  }
}

// The user makes "every 2 weeks on Monday and Wednesday, ten times, a
// quarter of an hour before" in the section the button opens; the copies of
// the kind and of the end there keep the Extended section's fields in step.
TEST_F(FormEdycja, TheUserMakesARuleInTheSection) {
  Polski();
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  okno.show();
  okno.nazwa()->setText(QStringLiteral("Basen"));
  okno.data()->setDate(QDate(2026, 12, 14));
  okno.czas()->setTime(QTime(18, 0));
  okno.btnRegula()->click();
  TPolaReguly& r = *okno.regula();
  EXPECT_FALSE(okno.pnlRegula()->isHidden());
  EXPECT_FALSE(okno.rollbRegula()->Rolled());
  EXPECT_EQ(okno.focusWidget(), r.alertIle());

  // 15 minutes before (the amount's own Enter adds it), and not at the time.
  r.alertIle()->setValue(15);
  QTest::keyClick(r.alertIle(), Qt::Key_Return);
  ASSERT_EQ(r.alerty()->count(), 2);
  EXPECT_EQ(r.alerty()->item(0)->text(), QStringLiteral("15 minut wcześniej"));
  EXPECT_TRUE(okno.isVisible());  // Enter there is not OK
  r.alerty()->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(r.alerty(), Qt::Key_Delete);
  ASSERT_EQ(r.alerty()->count(), 1);
  EXPECT_EQ(r.alerty()->item(0)->text(), QStringLiteral("15 minut wcześniej"));
  // The last one goes to leave the one at the time, which stays.
  r.alertUsun()->click();
  ASSERT_EQ(r.alerty()->count(), 1);
  EXPECT_EQ(r.alerty()->item(0)->text(), QStringLiteral("o czasie"));
  EXPECT_FALSE(r.alertUsun()->isEnabled());
  QTest::keyClick(r.alertIle(), Qt::Key_Enter);
  r.alerty()->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
  r.alertUsun()->click();
  ASSERT_EQ(r.alerty()->count(), 1);

  r.powtarzanie()->setCurrentIndex(PowtCoTydzien);
  EXPECT_EQ(okno.powtarzanie()->currentIndex(), PowtCoTydzien);
  EXPECT_TRUE(r.dni()->Guzik(1)->isChecked());  // the start's weekday
  r.interwal()->setValue(2);
  EXPECT_EQ(r.lbJednostka()->text(), QStringLiteral("tygodnie"));
  r.dni()->Guzik(3)->click();
  r.liczbaWl()->click();
  r.liczba()->setValue(10);
  EXPECT_EQ(r.opis()->text(), QStringLiteral("co 2 tygodnie w pon., śr., 10 razy"));
  // The end's copy and the Extended section's end are one field.
  r.koniecWl()->click();
  EXPECT_TRUE(okno.czasdowl()->isChecked());
  okno.datado()->setDate(QDate(2027, 3, 1));
  EXPECT_EQ(r.datado()->date(), QDate(2027, 3, 1));
  r.koniecWl()->click();
  EXPECT_FALSE(okno.czasdowl()->isChecked());
  // Folded, the header says what is set.
  okno.rollbRegula()->click();
  EXPECT_TRUE(okno.rollbRegula()->accessibleName().contains(
      QStringLiteral("co 2 tygodnie w pon., śr., 10 razy; 15 minut wcześniej")))
      << okno.rollbRegula()->accessibleName().toStdString();

  okno.ok()->click();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  const TPrzypomnienie& p = Przypomnienia()[0];
  EXPECT_EQ(p.repeating, PowtCoTydzien);
  EXPECT_EQ(p.fromdate, dt::ZCzesci(2026, 12, 14, 18, 0));
  EXPECT_FALSE(p.todate_enabled);
  TRegulaPowtarzania oczekiwana;
  oczekiwana.alerts = {15};
  oczekiwana.repeat_interval = 2;
  oczekiwana.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3);
  oczekiwana.repeat_count = 10;
  EXPECT_EQ(p.regula, oczekiwana);
}

// A rule that does not fit its start gets one message and the editor stays
// open with all input, the section open at the fault; the name's message
// comes first. Alerts out of range or over the limit are refused as they
// are added.
TEST_F(FormEdycja, RuleMessagesKeepTheEditorOpen) {
  for (const char* nazwa : {"", "Basen"}) {
    SCOPED_TRACE(nazwa);
    prezenter.pokazane.clear();
    okno.setResult(0);
    ASSERT_TRUE(okno.WypelnijNowe(-1, false));
    okno.show();
    okno.nazwa()->setText(QString::fromUtf8(nazwa));
    okno.data()->setDate(QDate(2026, 12, 15));  // a Tuesday
    okno.powtarzanie()->setCurrentIndex(PowtCoTydzien);
    TPolaReguly& r = *okno.regula();
    r.dni()->Guzik(1)->click();
    r.dni()->Guzik(2)->click();  // Monday alone
    ASSERT_EQ(r.dni()->Dni(), TRegulaPowtarzania::Bit(1));
    okno.rollbRegula()->SetRolled(true);
    okno.ok()->click();
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    EXPECT_EQ(prezenter.pokazane[0].tresc, *nazwa ? QStringLiteral("Start not on a chosen day")
                                                  : QStringLiteral("Name missing"));
    EXPECT_EQ(okno.result(), 0);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 0);
    EXPECT_EQ(r.dni()->Dni(), TRegulaPowtarzania::Bit(1));
    if (*nazwa) {
      EXPECT_FALSE(okno.rollbRegula()->Rolled());
      EXPECT_EQ(okno.focusWidget(), r.dni()->Guzik(2));
    }
    okno.anul()->click();
  }

  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  TPolaReguly& r = *okno.regula();
  struct {
    int ile, jednostka, kierunek;
    const char* komunikat;
  } alerty[] = {
      {999, 3, 0, "Alert too far"},  // 999 weeks before
      {367, 2, 1, "Alert too far"},  // 367 days after
      {366, 2, 1, nullptr},
  };
  for (const auto& a : alerty) {
    prezenter.pokazane.clear();
    const int przed = r.alerty()->count();
    r.alertIle()->setValue(a.ile);
    r.alertJednostka()->setCurrentIndex(a.jednostka);
    r.alertKierunek()->setCurrentIndex(a.kierunek);
    r.alertDodaj()->click();
    if (a.komunikat) {
      ASSERT_EQ(prezenter.pokazane.size(), 1u);
      EXPECT_EQ(prezenter.pokazane[0].tresc, QString::fromUtf8(a.komunikat));
      EXPECT_EQ(r.alerty()->count(), przed);
    } else {
      EXPECT_TRUE(prezenter.pokazane.empty());
      EXPECT_EQ(r.alerty()->count(), przed + 1);
    }
  }
  // Up to the limit; one more is refused, one already there is no more.
  r.alertJednostka()->setCurrentIndex(0);
  r.alertKierunek()->setCurrentIndex(0);
  for (int m = 1; r.alerty()->count() < TRegulaPowtarzania::kNajwiecejAlertow; ++m) {
    r.alertIle()->setValue(m);
    r.alertDodaj()->click();
  }
  prezenter.pokazane.clear();
  r.alertIle()->setValue(1);
  r.alertDodaj()->click();
  EXPECT_TRUE(prezenter.pokazane.empty());
  r.alertIle()->setValue(500);
  r.alertDodaj()->click();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Too many alerts"));
  EXPECT_EQ(r.alerty()->count(), TRegulaPowtarzania::kNajwiecejAlertow);
}

// Restoring excluded days takes them out of the rule; a day excluded by the
// reminder's pop-up while the editor was open stays excluded, and the
// changed occurrences stay as they were.
TEST_F(FormEdycja, RestoredDaysGoAndEverythingElseStays) {
  const auto dzien = [](int d) { return NumerDniaMomentu(dt::ZCzesci(2026, 12, d)); };
  TPrzypomnienie w = Wzor();
  w.repeating = PowtCodziennie;
  w.regula.excluded_dates = {dzien(12), dzien(13), dzien(14)};
  TZmianaWystapienia z;
  z.occurrence_date = dzien(20);
  z.moment = dt::ZCzesci(2026, 12, 20, 11, 0);
  z.override_content = "Później";
  w.regula.overrides = {z};
  const int i = Dodaj(w);
  ASSERT_TRUE(okno.WypelnijEdycje(i));
  TPolaReguly& r = *okno.regula();
  ASSERT_EQ(r.pominiete()->count(), 3);
  // Unfolded, the section has the room its parts shown for this rule need.
  okno.show();
  okno.rollbRegula()->SetRolled(false);
  QApplication::processEvents();
  EXPECT_LT(r.pominiete()->geometry().bottom(), r.zmienione()->geometry().top());
  EXPECT_LE(r.zmienione()->geometry().bottom(), r.height());
  EXPECT_FALSE(r.przywroc()->isEnabled());
  r.pominiete()->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  r.przywroc()->click();
  r.pominiete()->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(r.pominiete(), Qt::Key_Delete);
  ASSERT_EQ(r.pominiete()->count(), 1);
  Przypomnienia()[i].regula.Wyklucz(dzien(16));  // the pop-up's "only this one"
  okno.ok()->click();
  const TRegulaPowtarzania& p = Przypomnienia()[i].regula;
  EXPECT_EQ(p.excluded_dates, (std::vector<int32_t>{dzien(13), dzien(16)}));
  EXPECT_EQ(p.overrides, w.regula.overrides);

  // Restore all leaves none.
  ASSERT_TRUE(okno.WypelnijEdycje(i));
  r.przywrocWszystkie()->click();
  okno.ok()->click();
  EXPECT_TRUE(Przypomnienia()[i].regula.excluded_dates.empty());
  EXPECT_EQ(Przypomnienia()[i].regula.overrides, w.regula.overrides);
}

// The alarm's style is a look field: with the default look it is the
// user's (shown, locked), with the reminder's own look its own.
TEST_F(FormEdycja, TheAlarmStyleFollowsTheLook) {
  Ustawienia().alarm_style = AlarmPulpit;
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  EXPECT_EQ(okno.cmbStylAlarmu()->currentIndex(), 1);
  EXPECT_FALSE(okno.cmbStylAlarmu()->isEnabled());
  okno.nazwa()->setText(QStringLiteral("Lekarz"));
  okno.ok()->click();
  EXPECT_EQ(Przypomnienia()[0].alarm_style, AlarmPulpit);

  TPrzypomnienie w = Wzor();
  w.defaultStyle = false;
  w.alarm_style = AlarmOkienko;
  const int i = Dodaj(w);
  ASSERT_TRUE(okno.WypelnijEdycje(i));
  EXPECT_TRUE(okno.cmbStylAlarmu()->isEnabled());
  EXPECT_EQ(okno.cmbStylAlarmu()->currentIndex(), 0);
  okno.cmbStylAlarmu()->setCurrentIndex(1);
  okno.ok()->click();
  EXPECT_EQ(Przypomnienia()[i].alarm_style, AlarmPulpit);
}

}  // namespace
