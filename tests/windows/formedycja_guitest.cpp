// The reminder editor: validation, what OK writes into the reminder table,
// the start given as an offset, the new and edit routines, the quick layout,
// the look section of a note and saving the default look.
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/formedycja.h"
#include "windows/gospodarz.h"

namespace {

class TGospodarzTestowy : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return dzien; }
  void PrzypomnieniaZmienione(bool zapisz) override {
    ++zmiany;
    zapisane = zapisz;
  }
  int GodzinaWybranegoWiersza() const override { return godzina; }
  void ZapiszUstawienia() override { ++zapisyUstawien; }

  QDate dzien{2026, 12, 20};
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
  TFormEdycja okno{gospodarz};

 private:
  TPhraseList frazy_;
  TUstawieniaUzytkownika ustawienia_;
};

TEST_F(FormEdycja, OkValidatesNameAndEndTheEndMessageWinning) {
  struct {
    const char* nazwa;
    bool koniec;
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
    okno.setResult(0);
    const int przed = Przypomnienia().LiczbaWpisow();
    ASSERT_TRUE(okno.WypelnijNowe(-1, false));
    okno.nazwa()->setText(QString::fromUtf8(c.nazwa));
    okno.czas()->setTime(QTime(12, 0));
    okno.czasdowl()->setChecked(c.koniec);
    okno.datado()->setDate(okno.data()->date());
    okno.czasdo()->setTime(QTime(12, 0).addSecs(60 * c.minutyKonca));
    okno.ok()->click();
    if (c.komunikat) {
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
  EXPECT_EQ(okno.czas()->time(), QTime(10, 8));          // now, in whole minutes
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
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_FALSE(Przypomnienia()[i].todate_enabled);
  EXPECT_EQ(Przypomnienia()[i].repeating, PowtJednorazowo);
  EXPECT_EQ(Przypomnienia()[i].fromdate, w.fromdate);
}

TEST_F(FormEdycja, OffsetStartCountsFromOkWithSecondsDropped) {
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 0, 12));
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  okno.nazwa()->setText(QStringLiteral("Herbata"));
  okno.spZaGodzin()->setValue(1);
  okno.spZaMinut()->setValue(30);
  EXPECT_TRUE(okno.rbZaIleCzasu()->isChecked());
  EXPECT_EQ(okno.czas()->time(), QTime(10, 30));
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 15, 40));
  okno.ok()->click();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_EQ(Przypomnienia()[0].fromdate, dt::ZCzesci(2026, 12, 15, 11, 45));
}

TEST_F(FormEdycja, StartFieldColoursFollowTheChosenStart) {
  ASSERT_TRUE(okno.WypelnijNowe(-1, false));
  const QColor szary(0x80, 0x80, 0x80);
  EXPECT_EQ(okno.spZaDni()->palette().color(QPalette::Text), szary);
  EXPECT_NE(okno.data()->palette().color(QPalette::Text), szary);
  okno.spZaDni()->setValue(2);
  EXPECT_EQ(okno.data()->palette().color(QPalette::Text), szary);
  EXPECT_NE(okno.spZaDni()->palette().color(QPalette::Text), szary);
  EXPECT_EQ(okno.data()->date(), QDate(2026, 12, 17));
  // Picking a date chooses the given start again.
  okno.data()->setDate(QDate(2027, 1, 5));
  EXPECT_TRUE(okno.rbOCzasie()->isChecked());
}

TEST_F(FormEdycja, AnniversaryOutsideTheSpinShowsTheCalendarsYear) {
  gospodarz.dzien = QDate(2031, 5, 6);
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
  okno.rollbWyglad()->click();  // unrolled by the user
  ASSERT_FALSE(okno.rollbWyglad()->Rolled());

  ASSERT_TRUE(okno.WypelnijNowe(0, true));
  EXPECT_TRUE(okno.rbZaIleCzasu()->isChecked());
  EXPECT_TRUE(okno.UsunPoPokaz()->isChecked());
  EXPECT_EQ(okno.czas()->time(), QTime(10, 8));
  EXPECT_FALSE(okno.rollbPodstawowe()->Rolled());
  for (TRollButton* g : {okno.rollbRozszerzone(), okno.rollbDodatkoweOpcje(), okno.rollbWyglad()})
    EXPECT_TRUE(g->Rolled()) << g->objectName().toStdString();
  EXPECT_EQ(okno.pnlWyglad()->height(), 19);
  // Basic never folds.
  okno.rollbPodstawowe()->click();
  EXPECT_FALSE(okno.rollbPodstawowe()->Rolled());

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
  for (const QString& plik : {folder.Plik(QStringLiteral("dzwonek.wav")),
                              folder.Plik(QStringLiteral("dzwonek.wav")),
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
  okno.show();
  okno.nazwa()->setText(QStringLiteral("Pisane"));
  EXPECT_FALSE(okno.NowePrzypomnienie(-1, false));
  EXPECT_FALSE(okno.NowePrzypomnienie(30, true));
  EXPECT_EQ(okno.nazwa()->text(), QStringLiteral("Pisane"));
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
  okno.btnZapiszJakoDomyslne()->click();

  const TUstawieniaUzytkownika& u = Ustawienia();
  EXPECT_EQ(u.vertical_position, 0);
  EXPECT_EQ(u.horizontal_position, 2);
  EXPECT_EQ(u.animation_type, 4);
  EXPECT_EQ(u.window_width, 0);
  EXPECT_FALSE(u.auto_background_color);
  EXPECT_EQ(u.background_color, 0x0000FF);
  EXPECT_EQ(u.sound, "/sounds/gong.wav");
  EXPECT_EQ(gospodarz.zapisyUstawien, 1);
}

}  // namespace
