// The options window: every setting loaded and stored, the year-column rule,
// the row grid of both pages, the frame-colour swatch and the language
// button; and what the main window does after it: both files saved, the
// frame colour on the pages' tool bars, contacts renamed by a new template.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/formglowny.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/oknoglowne.h"
#include "support/tymczasowy.h"
#include "windows/formadresy.h"
#include "windows/formimieniny.h"
#include "windows/formjezyk.h"
#include "windows/formkosz.h"
#include "windows/formnotatnik.h"
#include "windows/frmopcje.h"

namespace {

// Polish texts, fresh settings; everything put back afterwards.
class FrmOpcje : public ::testing::Test {
 protected:
  // The initialisers copy the global settings and phrases before the body overwrites them, and the
  // destructor puts these copies back.
  FrmOpcje() : konfiguracja_(KonfiguracjaGlowna()), ustawienia_(Ustawienia()), frazy_(Frazy()) {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
    zegar_.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 8, 36));
    // Hands out the address of a member, so the destructor must withdraw it before the clock is
    // destroyed.
    UstawZegar(&zegar_);
  }
  ~FrmOpcje() override {
    UstawZegar(nullptr);
    // Tests install colour choosers that capture their own local variables. Clearing the static
    // hook here covers tests that end early too.
    TfrmOpcje::UstawWyborKoloru(nullptr);
    KonfiguracjaGlowna() = konfiguracja_;
    Ustawienia() = ustawienia_;
    Frazy() = frazy_;
  }

  static void Klawisz(QWidget* w, int klawisz) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // A press and a release in the middle of the widget. The release reports no button as still
  // held, as a real one does.
  static void Klik(QWidget* w, Qt::MouseButton guzik) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent wcisniety(QEvent::MouseButtonPress, p, w->mapToGlobal(p), guzik, guzik,
                          Qt::NoModifier);
    QMouseEvent puszczony(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), guzik, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniety);
    QApplication::sendEvent(w, &puszczony);
  }

  TPrezenterTestowy prezenter;

 private:
  // The state found at the start, kept by value so that changes to the globals cannot reach it.
  TKonfiguracjaGlowna konfiguracja_;
  TUstawieniaUzytkownika ustawienia_;
  TZegarUstawiany zegar_;
  TPhraseList frazy_;
};

// Gives the settings values that differ from those stored later, checks what the window shows,
// changes the controls and closes. A control left unconnected, in either direction, would show up
// as an old value.
TEST_F(FrmOpcje, ShowsEverySettingAndStoresEveryChange) {
  // References to the globals and not copies: the checks at the end read through them what the
  // window stored.
  auto& k = KonfiguracjaGlowna();
  auto& u = Ustawienia();
  k.first_reminders_delay = 45;
  k.start_with_windows = false;
  k.user_full_name = "[%1 ][%2]";
  k.week_begin = 0;
  k.selected_language = "English";
  u.bak_files_count = 12;
  u.every_days = 30;
  u.main_buttons_type = 0;
  u.hide_daily_reminders = false;
  u.shrink_empty_rows = false;
  u.column_count = 3;
  u.vertical = false;
  // The colour is kept with blue in the high byte and red in the low one, so 0x802020 must be
  // shown as red 0x20, green 0x20, blue 0x80.
  u.frames = 0x802020;
  u.password_lock_minutes = 25;

  // The window takes its values when it is built, so the settings have to be in place before this
  // line.
  TfrmOpcje okno(nullptr);
  EXPECT_EQ(okno.windowTitle(), Fraza("Opcje"));
  EXPECT_EQ(okno.Strony()->currentWidget(), okno.tabGlowne());
  EXPECT_EQ(okno.btnJezyk()->text(), QStringLiteral("English"));
  EXPECT_EQ(okno.speCzasPierwszPrz()->value(), 45);
  EXPECT_FALSE(okno.chUruchZSyst()->isChecked());
  EXPECT_EQ(okno.edFormatImienia()->text(), QStringLiteral("[%1 ][%2]"));
  EXPECT_EQ(okno.cbPierwszyDzTyg()->currentText(), Fraza("dtyg_07"));
  EXPECT_EQ(okno.speIloscPlikowBak()->value(), 12);
  EXPECT_EQ(okno.speAutoCzyszczenieCoIleDni()->value(), 30);
  EXPECT_EQ(okno.speBlokadaHasel()->value(), 25);
  EXPECT_EQ(okno.cbWygladGuz()->currentText(), Fraza("Op_WygladGuz01"));
  EXPECT_FALSE(okno.chUkryjCodzienne()->isChecked());
  EXPECT_FALSE(okno.chZmniejszajPrzyp()->isChecked());
  EXPECT_EQ(okno.cmbRokIleKolumn()->currentText(), QStringLiteral("3"));
  EXPECT_FALSE(okno.chRokPionowo()->isChecked());
  EXPECT_EQ(okno.shKolorRamki()->Kolor(), QColor(0x20, 0x20, 0x80));
  EXPECT_EQ(okno.cbStylAlarmu()->currentText(), Fraza("Op_StylAlarmu01"));
  EXPECT_FALSE(okno.edFormatDaty()->isEnabled());
  EXPECT_FALSE(okno.edFormatGodziny()->isEnabled());
  // The formats shown as the present moment written in them, not as
  // patterns.
  const QLocale l = QLocale::system();
  EXPECT_EQ(okno.edFormatDaty()->text(),
            l.toString(QDate(2026, 12, 15), l.dateFormat(QLocale::ShortFormat)));
  EXPECT_EQ(okno.edFormatGodziny()->text(),
            l.toString(QTime(10, 8, 36), l.timeFormat(QLocale::ShortFormat)));
  EXPECT_TRUE(okno.edFormatDaty()->text().contains(QStringLiteral("15")));
  EXPECT_FALSE(okno.edFormatDaty()->text().contains(QStringLiteral("yy")));
  EXPECT_FALSE(okno.edFormatGodziny()->text().contains(QStringLiteral("mm")));

  // The ranges of the numbers.
  EXPECT_EQ(okno.speCzasPierwszPrz()->minimum(), 1);
  EXPECT_EQ(okno.speCzasPierwszPrz()->maximum(), 120);
  EXPECT_EQ(okno.speIloscPlikowBak()->maximum(), 200);
  EXPECT_EQ(okno.speAutoCzyszczenieCoIleDni()->maximum(), 365);
  EXPECT_EQ(okno.speBlokadaHasel()->maximum(), TUstawieniaUzytkownika::kNajdluzszaBlokada);
  // No master password: it can only be set.
  EXPECT_FALSE(okno.btnUstawHaslo()->isHidden());
  EXPECT_TRUE(okno.btnZmienHaslo()->isHidden());
  EXPECT_TRUE(okno.btnUsunHaslo()->isHidden());

  okno.speCzasPierwszPrz()->setValue(500);  // held at 120
  okno.chUruchZSyst()->setChecked(true);
  okno.edFormatImienia()->setText(QStringLiteral("[%2 ][%1]"));
  okno.cbPierwszyDzTyg()->setCurrentIndex(1);  // Monday
  okno.speIloscPlikowBak()->setValue(200);
  okno.speAutoCzyszczenieCoIleDni()->setValue(1);
  okno.speBlokadaHasel()->setValue(0);
  // Zero minutes means that the lock is off, and the box shows a word in place of the number.
  EXPECT_EQ(okno.speBlokadaHasel()->text(), QStringLiteral("nigdy"));
  okno.cbWygladGuz()->setCurrentIndex(1);
  okno.chUkryjCodzienne()->setChecked(true);
  okno.chZmniejszajPrzyp()->setChecked(true);
  // The choices are 1, 2, 3, 4 and 6, so index 4 stands for six columns, and 6 is what must be
  // stored.
  okno.cmbRokIleKolumn()->setCurrentIndex(4);
  okno.chRokPionowo()->setChecked(true);
  okno.shKolorRamki()->UstawKolor(QColor(0xC4, 0xC7, 0xCC));
  okno.cbStylAlarmu()->setCurrentIndex(1);
  // Closing is what stores the values; until then the settings keep their old ones.
  okno.btnZamknij()->click();

  EXPECT_EQ(okno.result(), QDialog::Accepted);
  EXPECT_EQ(k.first_reminders_delay, 120);
  EXPECT_TRUE(k.start_with_windows);
  EXPECT_EQ(k.user_full_name, "[%2 ][%1]");
  EXPECT_EQ(k.week_begin, 1);
  EXPECT_EQ(u.bak_files_count, 200);
  EXPECT_EQ(u.every_days, 1);
  EXPECT_EQ(u.password_lock_minutes, 0);
  EXPECT_EQ(u.main_buttons_type, 1);
  EXPECT_TRUE(u.hide_daily_reminders);
  EXPECT_TRUE(u.shrink_empty_rows);
  EXPECT_EQ(u.column_count, 6);
  EXPECT_TRUE(u.vertical);
  // 0xCCC7C4 written as a decimal number: blue 0xCC, green 0xC7, red 0xC4, the colour set above in
  // its stored byte order.
  EXPECT_EQ(u.frames, 13420484);
  EXPECT_EQ(u.alarm_style, AlarmPulpit);
  EXPECT_EQ(k.selected_language, "English");  // only the language command changes it
}

// There is no way to leave the window without storing: Escape, which usually cancels a dialog,
// keeps the change just as the close box does.
TEST_F(FrmOpcje, EscapeAndTheCloseBoxStoreToo) {
  for (const bool escape : {true, false}) {
    // Put back on each pass, or the second one would find the 6 stored by the first and prove
    // nothing.
    KonfiguracjaGlowna().week_begin = 1;
    TfrmOpcje okno(nullptr);
    okno.show();
    okno.cbPierwszyDzTyg()->setCurrentIndex(6);
    if (escape) Klawisz(&okno, Qt::Key_Escape);
    else okno.close();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(KonfiguracjaGlowna().week_begin, 6) << (escape ? "Escape" : "close box");
  }
}

// The position in the list is itself the stored week_begin: Sunday is 0 and Monday is 1. The
// phrases are numbered from Monday, so the seventh has to come first.
TEST_F(FrmOpcje, DaysRunFromSundayAndButtonLooksAreTheTwoPhrases) {
  TfrmOpcje okno(nullptr);
  QStringList dni, wyglad;
  for (int i = 0; i < okno.cbPierwszyDzTyg()->count(); ++i)
    dni << okno.cbPierwszyDzTyg()->itemText(i);
  for (int i = 0; i < okno.cbWygladGuz()->count(); ++i) wyglad << okno.cbWygladGuz()->itemText(i);
  EXPECT_EQ(dni,
            (QStringList{Fraza("dtyg_07"), Fraza("dtyg_01"), Fraza("dtyg_02"), Fraza("dtyg_03"),
                         Fraza("dtyg_04"), Fraza("dtyg_05"), Fraza("dtyg_06")}));
  EXPECT_EQ(wyglad, (QStringList{Fraza("Op_WygladGuz01"), Fraza("Op_WygladGuz02")}));
  // If the phrases were not loaded, both lists could hold the same empty texts and still compare
  // equal.
  EXPECT_FALSE(dni.first().isEmpty());
}

// Just 1, 2, 3, 4 and 6 can be chosen. Any other stored number, such as 5, 0 or 7, is shown as 1.
TEST_F(FrmOpcje, YearColumnsKeepTheListedCountsAndFallBackToOne) {
  const struct {
    int zapisana;
    const char* pokazana;
    int po;
  } przypadki[] = {{1, "1", 1}, {2, "2", 2}, {3, "3", 3}, {4, "4", 4},
                   {6, "6", 6}, {5, "1", 1}, {0, "1", 1}, {7, "1", 1}};
  for (const auto& p : przypadki) {
    Ustawienia().column_count = p.zapisana;
    TfrmOpcje okno(nullptr);
    EXPECT_EQ(okno.cmbRokIleKolumn()->currentText(), QString::fromLatin1(p.pokazana)) << p.zapisana;
    // Closing stores what is shown even when nothing was touched, so a stored 5 is replaced by 1.
    okno.btnZamknijClick();
    EXPECT_EQ(Ustawienia().column_count, p.po) << p.zapisana;
  }
  EXPECT_EQ(TfrmOpcje::KolumnyZTekstu(QStringLiteral("x")), 1);
}

// Labels fill the left column and controls the right one, in equal widths that follow the page as
// the window is resized.
TEST_F(FrmOpcje, RowsFollowTheGridOnBothPagesAndOnResize) {
  TfrmOpcje okno(nullptr);
  okno.show();
  for (const int szerokosc : {700, 900}) {
    okno.resize(szerokosc, okno.height());
    for (QWidget* strona : {okno.tabGlowne(), okno.tabWyglad()}) {
      // The page is brought to the front and pending events are handled first, so that its layout
      // has been done before it is measured.
      okno.Strony()->setCurrentWidget(strona);
      QApplication::processEvents();
      // The 30 is a margin of 10 on each side and a gap of 10 between the columns. A page 690 wide
      // gives columns of 330: labels start at 10, controls at 350, and the right edge falls at
      // 680.
      const int w = (strona->width() - 30) / 2;
      const bool glowna = strona == okno.tabGlowne();
      // Listed in the order of the rows on the page, because the index alone decides the height
      // expected for each control.
      const std::vector<QWidget*> kontrolki =
          glowna ? std::vector<QWidget*>{okno.btnJezyk(),
                                         okno.speCzasPierwszPrz(),
                                         okno.chUruchZSyst(),
                                         okno.edFormatImienia(),
                                         okno.edFormatDaty(),
                                         okno.cbPierwszyDzTyg(),
                                         okno.edFormatGodziny(),
                                         okno.speIloscPlikowBak(),
                                         okno.speAutoCzyszczenieCoIleDni(),
                                         okno.pnlHasloGlowne(),
                                         okno.speBlokadaHasel()}
                 : std::vector<QWidget*>{okno.cbWygladGuz(),       okno.chUkryjCodzienne(),
                                         okno.chZmniejszajPrzyp(), okno.cmbRokIleKolumn(),
                                         okno.chRokPionowo(),      okno.shKolorRamki(),
                                         okno.cbStylAlarmu()};
      for (std::size_t j = 0; j < kontrolki.size(); ++j) {
        // Rows are 36 high with a gap of 6, so the fourth, j = 3, starts at 136. The eleven rows
        // of the first page end at 10 + 420 + 36 = 466, which the page must have room for.
        const int gora = 10 + 42 * int(j);
        const QLabel* l = okno.Etykieta(kontrolki[j]);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->geometry(), QRect(10, gora, w, 36)) << l->objectName().toStdString();
        EXPECT_TRUE(l->wordWrap());
        EXPECT_EQ(kontrolki[j]->pos(), QPoint(w + 20, gora));
        EXPECT_EQ(kontrolki[j]->width(), w);
      }
      // The last row fits on the page.
      EXPECT_LE(10 + 42 * int(kontrolki.size() - 1) + 36, strona->height());
    }
  }
}

TEST_F(FrmOpcje, TheSwatchAsksForAColourByClickSpaceAndEnter) {
  QList<QColor> poczatkowe;
  QColor odpowiedz(0x20, 0x20, 0x80);
  // Stands in for the colour dialog. It notes the colour it was opened with and returns
  // `odpowiedz`, captured by reference, so assigning to that variable sets the next answer.
  TfrmOpcje::UstawWyborKoloru([&](QWidget*, const QColor& poczatkowy) {
    poczatkowe.append(poczatkowy);
    return odpowiedz;
  });
  TfrmOpcje okno(nullptr);
  TPoleKoloru* probka = okno.shKolorRamki();
  EXPECT_EQ(probka->focusPolicy(), Qt::StrongFocus);

  Klik(probka, Qt::RightButton);
  EXPECT_TRUE(poczatkowe.isEmpty());
  Klik(probka, Qt::LeftButton);
  ASSERT_EQ(poczatkowe.size(), 1);
  EXPECT_EQ(poczatkowe[0], QColor(0xC4, 0xC7, 0xCC));  // the default frame colour
  EXPECT_EQ(probka->Kolor(), odpowiedz);

  odpowiedz = QColor();  // cancelled: the colour stays
  Klawisz(probka, Qt::Key_Space);
  EXPECT_EQ(probka->Kolor(), QColor(0x20, 0x20, 0x80));
  odpowiedz = QColor(0x10, 0x80, 0x40);
  Klawisz(probka, Qt::Key_Return);
  // One call each for the left click, Space and Enter. The right click added none, and the
  // cancelled choice still counts as a call.
  EXPECT_EQ(poczatkowe.size(), 3);
  okno.btnZamknijClick();
  // Red 0x10, green 0x80 and blue 0x40 are stored in reverse order as 0x408010.
  EXPECT_EQ(Ustawienia().frames, 0x408010);
}

// The window does not choose a language itself. It runs the command it was given and then reads
// the setting again for the button's text.
TEST_F(FrmOpcje, TheLanguageButtonRunsTheCommandAndShowsTheChoice) {
  KonfiguracjaGlowna().selected_language = "Polski";
  int uruchomiono = 0;
  TfrmOpcje okno([&] {
    ++uruchomiono;
    KonfiguracjaGlowna().selected_language = "English";
  });
  EXPECT_EQ(okno.btnJezyk()->text(), QStringLiteral("Polski"));
  okno.btnJezyk()->click();
  EXPECT_EQ(uruchomiono, 1);
  EXPECT_EQ(okno.btnJezyk()->text(), QStringLiteral("English"));
  // The window must be usable again once the command has returned.
  EXPECT_TRUE(okno.isEnabled());
}

// A label passes a click on to its control, so a click on the text flips the check box. Comparing
// with the earlier state keeps the test free of the default value.
TEST_F(FrmOpcje, ClickingALabelWorksItsControl) {
  TfrmOpcje okno(nullptr);
  okno.show();
  const bool przed = okno.chUruchZSyst()->isChecked();
  Klik(okno.Etykieta(okno.chUruchZSyst()), Qt::LeftButton);
  EXPECT_NE(okno.chUruchZSyst()->isChecked(), przed);
}

// The second argument says that no profile is open. Controls for the installation's settings stay
// usable, while those kept in the user's settings are disabled because there is no profile to hold
// them.
TEST_F(FrmOpcje, WithoutAProfileOnlyTheInstallationsSettingsChange) {
  TfrmOpcje okno(nullptr, false);
  EXPECT_TRUE(okno.speCzasPierwszPrz()->isEnabled());
  EXPECT_TRUE(okno.cbPierwszyDzTyg()->isEnabled());
  EXPECT_FALSE(okno.speIloscPlikowBak()->isEnabled());
  EXPECT_FALSE(okno.speAutoCzyszczenieCoIleDni()->isEnabled());
  EXPECT_FALSE(okno.pnlHasloGlowne()->isEnabled());
  EXPECT_FALSE(okno.speBlokadaHasel()->isEnabled());
  EXPECT_FALSE(okno.cbWygladGuz()->isEnabled());
  EXPECT_FALSE(okno.shKolorRamki()->isEnabled());
}

// ---------------------------------------------------------------------------
// The main window after the options

class OpcjeGlowne : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  ~OpcjeGlowne() override { PrzygotujSzablon(); }

  // A file that cannot be opened gives an empty array, so a later contains() simply fails its
  // check.
  static QByteArray Tresc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TPrezenterTestowy prezenter;
};

TEST_F(OpcjeGlowne, ToolBarTextsAreBlackOnALightFrameAndWhiteOnADarkOne) {
  TFormGlowny okno(true);
  // The text colour follows the brightness of the frame. The light 0xCCC7C4 takes black text; the
  // dark blue 0x802020 and plain black take white.
  const struct {
    int32_t ramka;
    QColor tekst;
  } przypadki[] = {{0xCCC7C4, Qt::black}, {0x802020, Qt::white}, {0x000000, Qt::white}};
  for (const auto& p : przypadki) {
    Ustawienia().frames = p.ramka;
    // Changing the setting alone repaints nothing; this call carries the colour to the tool bars
    // of the pages.
    okno.ZastosujKolorRamek();
    const QString opis = QString::number(p.ramka, 16);
    EXPECT_EQ(okno.FormAdresy()->lbSzukaj()->palette().color(QPalette::WindowText), p.tekst)
        << opis.toStdString();
    EXPECT_EQ(okno.FormNotatnik()->lbSzukaj()->palette().color(QPalette::WindowText), p.tekst);
    EXPECT_EQ(okno.FormImieniny()->lbSzukaj()->palette().color(QPalette::WindowText), p.tekst);
    // The empty-trash button is disabled here: its enabled look is the one.
    EXPECT_EQ(okno.FormKosz()->wyrzuc()->palette().color(QPalette::Active, QPalette::ButtonText),
              p.tekst);
  }
}

TEST_F(OpcjeGlowne, AfterTheOptionsBothFilesAreSavedAndContactsRenamed) {
  // Names the last user before the window exists, so that start() opens this profile by itself.
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  ASSERT_TRUE(okno.Sesja().Otwarta());
  EXPECT_TRUE(okno.ActionOpcje()->isEnabled());
  // Added after start(), because the collection belongs to the opened profile.
  TAdresObj& jan = Kontakty().Nowy();
  jan.folder_id = Kontakty().folders.FolderNr(0)->id;
  jan.firstname = "Jan";
  jan.lastname = "Kowalski";
  okno.FormAdresy()->odswiez(false);
  const TVelmarGrid* grid = okno.FormAdresy()->Grid();
  ASSERT_EQ(grid->RowCount(), 3);  // the header, the folder, Jan
  EXPECT_EQ(grid->Cell(0, 2), QStringLiteral("Kowalski, Jan"));

  // Sets the values directly, as the options window would leave them, so what follows tests only
  // the main window's part. With this template the first name and a space come before the surname:
  // "Jan Kowalski".
  KonfiguracjaGlowna().user_full_name = "[%1 ][%2]";
  KonfiguracjaGlowna().week_begin = 0;
  KonfiguracjaGlowna().start_with_windows = false;
  Ustawienia().column_count = 6;
  okno.PoZmianieOpcji();

  EXPECT_EQ(grid->Cell(0, 2), QStringLiteral("Jan Kowalski"));
  // Each setting is looked for in its own file: week_begin in the installation's and column_count
  // in the profile's.
  EXPECT_TRUE(Tresc(FolderGlowny() + QStringLiteral("mainconfig.xml"))
                  .contains("<week_begin>0</week_begin>"));
  EXPECT_TRUE(Tresc(FolderUzytkownikow() + QStringLiteral("Ewa/userconfig.xml"))
                  .contains("<column_count>6</column_count>"));
  // With starting at login turned off, no autostart entry may be left in the configuration folder.
  EXPECT_FALSE(
      QFileInfo::exists(folder.Plik(QStringLiteral("config/autostart/velmars-organizer.desktop"))));
  EXPECT_TRUE(prezenter.pokazane.empty());
  okno.ZapiszWszystko();
}

}  // namespace
