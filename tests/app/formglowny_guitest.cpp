/*
 * Drives the main window through starting, hiding, page switching, splitters, reminders, file
 * exchange and exit, and checks what it shows and what it saves. A fixture test prepares the
 * profile and the clock, builds the window, calls start() and then triggers actions or timers by
 * hand. Reminders, settings and phrases are reached through global functions that the window
 * shares, so a test that changes the reminders directly has to tell the window with
 * PrzypomnieniaZmienione. Questions are answered beforehand through the presenter, and the
 * messages are read back from it. The plain tests check the static layout functions without a
 * window.
 */
#include "app/formglowny.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/program.h"
#include "controls/guzikstrony.h"
#include "controls/transparentpanel.h"
#include "controls/velmargrid.h"
#include "controls/zegar.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/oknoglowne.h"
#include "support/tymczasowy.h"
#include "windows/formimieniny.h"
#include "windows/formjezyk.h"
#include "windows/formkosz.h"
#include "windows/formprzypomnienia.h"

namespace {

// Each test gets its own settings and data folders.
class FormGlownyTest : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  // Visibility is asked relative to the window, so the answer holds even while the window itself
  // has not been shown. Both halves matter: the curtain has to be up and the left panel away.
  bool ZaslonaWidoczna(const TFormGlowny& okno) const {
    return okno.Zaslona()->isVisibleTo(&okno) && !okno.PanelLewy()->isVisibleTo(&okno);
  }

  // `odpowiedz` is the answer the next question gets, and `pokazane` collects the messages, so no
  // dialog waits for a user.
  TPrezenterTestowy prezenter;
};

TEST_F(FormGlownyTest, FirstStartShowsTheCurtainAndPreparesTheFolders) {
  TFormGlowny okno(true);
  okno.start();
  EXPECT_TRUE(okno.Uruchomiony());
  EXPECT_TRUE(ZaslonaWidoczna(okno));
  EXPECT_EQ(okno.windowTitle(),
            QStringLiteral("Velmar's Personal Organizer") + Fraza("_brak_uytkownika"));
  // An empty phrase would let the title check above pass without saying anything about the missing
  // profile.
  EXPECT_FALSE(Fraza("_brak_uytkownika").isEmpty());  // Polish loaded by default
  EXPECT_TRUE(QFileInfo(FolderUzytkownikow()).isDir());
  EXPECT_GT(QDir(FolderGlowny() + QStringLiteral("IconThumbs")).entryList(QDir::Files).size(), 10);
  // Starting with the system is on by default.
  EXPECT_TRUE(
      QFileInfo::exists(folder.Plik(QStringLiteral("config/autostart/velmars-organizer.desktop"))));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormGlownyTest, StartOpensTheLastProfile) {
  // The profile has to be in place before start(), which is what opens it.
  OstatniProfil(QStringLiteral("Ewa Nowak"));
  TFormGlowny okno(true);
  okno.start();
  EXPECT_FALSE(ZaslonaWidoczna(okno));
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Velmar's Personal Organizer [Ewa Nowak]"));
  ASSERT_EQ(okno.MenuUzytkownikow()->actions().size(), 1);
  EXPECT_EQ(okno.MenuUzytkownikow()->actions().at(0)->text(), QStringLiteral("Ewa Nowak"));
}

// Runs PokazPoStarcie over a table of command lines. The first argument after the program's name
// decides: `t` in either case hides the window, whatever follows it, while another argument or
// none shows it.
TEST_F(FormGlownyTest, HiddenStartShowsNoWindow) {
  struct {
    QStringList argumenty;
    bool zasobnik;
    bool widoczne;
    bool zminimalizowane;
  } przypadki[] = {
      {{QStringLiteral("organizer"), QStringLiteral("t")}, true, false, false},
      {{QStringLiteral("organizer"), QStringLiteral("T"), QStringLiteral("x")}, true, false, false},
      {{QStringLiteral("organizer"), QStringLiteral("x")}, true, true, false},
      {{QStringLiteral("organizer")}, true, true, false},
      // Without a notification area a hidden start is a minimised window.
      {{QStringLiteral("organizer"), QStringLiteral("t")}, false, true, true},
  };
  for (const auto& p : przypadki) {
    TFormGlowny okno(p.zasobnik);
    okno.start();
    PokazPoStarcie(okno, p.argumenty);
    // Qt counts a minimised window as visible, so the last row expects both flags to be true.
    EXPECT_EQ(okno.isVisible(), p.widoczne) << p.argumenty.join(' ').toStdString();
    EXPECT_EQ(okno.isMinimized(), p.zminimalizowane) << p.argumenty.join(' ').toStdString();
    okno.ZapiszWszystko();
  }
}

// Whether there is a notification area is given to the constructor, so each half builds a window
// of its own. In both, close() must leave the window usable instead of ending the program.
TEST_F(FormGlownyTest, ClosingHidesToTheTrayOrMinimisesWithoutOne) {
  {
    TFormGlowny okno(true);
    okno.start();
    okno.ActionPokazExecute();
    okno.close();
    EXPECT_FALSE(okno.isVisible());
    okno.ActionPokazExecute();
    EXPECT_TRUE(okno.isVisible());
    okno.ZapiszWszystko();
  }
  {
    TFormGlowny okno(false);
    okno.start();
    okno.ActionPokazExecute();
    okno.close();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.isMinimized());
    okno.ZapiszWszystko();
  }
}

// The trash and name-day pages write no rows out of sight; they fill them
// as they are shown, while the counts follow at once.
TEST_F(FormGlownyTest, PagesOutOfSightFillWhenShown) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  okno.ActionPokazExecute();
  // Another page is brought to the front first, so that the trash is out of sight when its entry
  // arrives.
  okno.pokazramke(TFormGlowny::StronaPrzypomnien);

  TPrzypomnienie usuniete;
  usuniete.name = "Stare";
  usuniete.deleted = true;
  Przypomnienia().Dodaj(usuniete);
  okno.PrzypomnieniaZmienione(false);
  const TVelmarGrid* kosz = okno.FormKosz()->koszgrid();
  // The trash grid still has the single row of an empty one although the count already says (1);
  // showing the page brings the second row.
  EXPECT_EQ(kosz->RowCount(), 1);
  EXPECT_EQ(okno.LicznikStrony(TFormGlowny::StronaKosza)->text(), QStringLiteral("(1)"));
  okno.pokazramke(TFormGlowny::StronaKosza);
  EXPECT_EQ(kosz->RowCount(), 2);

  const TVelmarGrid* imiona = okno.FormImieniny()->imiegrid();  // built out of sight
  EXPECT_EQ(imiona->RowCount(), 1);
  okno.pokazramke(TFormGlowny::StronaImion);
  EXPECT_EQ(imiona->RowCount(), 1 + 366);
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, ExitAsksAndSavesOnlyOnYes) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();

  prezenter.odpowiedz = 7;  // No
  EXPECT_FALSE(okno.ActionWyjscieExecute());
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, Fraza("Czy_na_pewno_chcesz_wyj_z_programu_Tw"));
  // Start and a refused exit must leave no settings file behind, otherwise its presence after the
  // Yes below would prove nothing.
  EXPECT_FALSE(QFileInfo::exists(FolderUzytkownikow() + QStringLiteral("Ewa/userconfig.xml")));

  prezenter.odpowiedz = 6;  // Yes
  EXPECT_TRUE(okno.ActionWyjscieExecute());
  EXPECT_TRUE(QFileInfo::exists(FolderGlowny() + QStringLiteral("mainconfig.xml")));
  EXPECT_TRUE(QFileInfo::exists(FolderUzytkownikow() + QStringLiteral("Ewa/userconfig.xml")));
  TKonfiguracjaGlowna k;
  QString blad;
  // Read back with the program's own loader, so the check covers the file being readable as well
  // as the name in it.
  ASSERT_TRUE(konfiguracja::Wczytaj(FolderGlowny() + QStringLiteral("mainconfig.xml"), k, &blad));
  EXPECT_EQ(k.last_username, "Ewa");
}

}  // namespace

namespace {

TEST(UkladGuzikow, ListAndTiles) {
  // List style: one column, the count label to the right of each button.
  const TUkladGuzikow lista = TFormGlowny::UkladGuzikow(200, 300, 0);
  EXPECT_FALSE(lista.kafelki);
  // Buttons 42 high with gaps of 4 step by 46, so the sixth starts at 14 + 5 * 46 = 244. The count
  // starts 5 pixels after the button's right edge (16 + 115 + 5 = 136) and ends at 184, which
  // leaves the same margin of 16 on the right of a 200 wide panel.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lista.guziki[std::size_t(i)], QRect(16, 14 + i * 46, 115, 42)) << i;
    EXPECT_EQ(lista.liczniki[std::size_t(i)], QRect(136, 14 + i * 46, 48, 42)) << i;
  }
  // Tiles: three columns in a wide panel, two in a tall one.
  struct {
    int w, h, kolumny;
  } przypadki[] = {{300, 200, 3}, {200, 300, 2}, {300, 300, 3}};
  for (const auto& p : przypadki) {
    const TUkladGuzikow u = TFormGlowny::UkladGuzikow(p.w, p.h, 1);
    EXPECT_TRUE(u.kafelki);
    // Tiles sharing the first one's top edge make up the top row, so their number is the number of
    // columns.
    int wGornymRzedzie = 0;
    for (const QRect& g : u.guziki) wGornymRzedzie += g.top() == u.guziki[0].top();
    EXPECT_EQ(wGornymRzedzie, p.kolumny) << p.w << "x" << p.h;
    // Each count sits just under its tile.
    EXPECT_EQ(u.liczniki[4].top(), u.guziki[4].bottom() + 1 + 2);
    // The count's place is checked through QRect::bottom(), which is the last row of pixels inside
    // the rectangle, hence the extra 1 before the gap of 2.
    EXPECT_EQ(u.liczniki[4].height(), 16);
  }
  const TUkladGuzikow u = TFormGlowny::UkladGuzikow(300, 200, 1);
  // Three tiles of 86, two gaps of 4 and two margins of 16 take 298 of the 300 pixels. Index 4 is
  // then the second tile of the second row: x is 16 + 86 + 4 = 106, and y is 16 + 64 + 2 + 16 + 4
  // = 102, as the first row's counts lie between the tiles.
  EXPECT_EQ(u.guziki[0], QRect(16, 16, 86, 64));
  EXPECT_EQ(u.guziki[4].topLeft(), QPoint(16 + 86 + 4, 16 + 64 + 4 + 16 + 2));
}

TEST(PodzialyOkna, WholeCalendarColumnsAndRows) {
  // A fitting width is kept as it is (247 stays 247), but a height is not: 220 gives 215, and 215
  // given again gives 209. WysokoscKalendarza must therefore not be fed its own result.
  EXPECT_EQ(TFormGlowny::SzerokoscLewegoPanelu(250), 247);
  EXPECT_EQ(TFormGlowny::SzerokoscLewegoPanelu(247), 247);
  EXPECT_EQ(TFormGlowny::WysokoscKalendarza(220), 215);
  EXPECT_EQ(TFormGlowny::WysokoscKalendarza(215), 209);
}

}  // namespace

TEST_F(FormGlownyTest, DraggingTheSplittersKeepsWholeCalendarCells) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  okno.ActionPokazExecute();
  okno.resize(1000, 700);
  // The new window size has to reach the child widgets before the splitters are moved within it.
  QApplication::processEvents();
  okno.SplitterSrodkowyPion()->PrzesunDo(250);
  EXPECT_EQ(okno.SplitterSrodkowyPion()->RozmiarPierwszego(), 247);
  okno.SplitterLewyPoz()->PrzesunDo(300);
  EXPECT_EQ(okno.SplitterLewyPoz()->RozmiarPierwszego(), 299);
  // The top panel stays between 50 and 150 pixels high.
  okno.Splitter1()->PrzesunDo(400);
  EXPECT_EQ(okno.Splitter1()->RozmiarPierwszego(), 150);
  okno.Splitter1()->PrzesunDo(10);
  EXPECT_EQ(okno.Splitter1()->RozmiarPierwszego(), 50);
  // The clock is a square of the top panel's height.
  QApplication::processEvents();
  EXPECT_EQ(okno.Ozegar()->width(), 50);
  EXPECT_EQ(okno.Ozegar()->height(), 50);
  okno.ZapiszWszystko();
  // The splitter sizes are compared with the settings after ZapiszWszystko, and they are the
  // snapped ones, 247 and 299, not the 250 and 300 asked for.
  EXPECT_EQ(Ustawienia().panelLeft_width, 247);
  EXPECT_EQ(Ustawienia().calendar_height, 299);
}

TEST_F(FormGlownyTest, PagePicturesFollowTheButtonHeight) {
  OstatniProfil(QStringLiteral("Ewa"));
  Ustawienia().main_buttons_type = 0;
  TFormGlowny okno(true);
  okno.start();
  // Set once more because start() opens the profile, which has settings of its own.
  Ustawienia().main_buttons_type = 0;
  auto* tlo = okno.findChild<TTransparentPanel*>(QStringLiteral("TloLewe"));
  ASSERT_NE(tlo, nullptr);
  // The list style spends 48 pixels of the height on margins and gaps (14 + 5 * 4 + 14) and shares
  // the rest among six buttons, so this height gives buttons of exactly 63. One pixel more for
  // each crosses the border at which the picture grows from 32 to 64.
  tlo->resize(250, 48 + 6 * 63);
  okno.UlozGuziki();
  ASSERT_EQ(okno.GuzikStrony(1)->height(), 63);
  EXPECT_EQ(okno.GuzikStrony(1)->RozmiarObrazu(), 32);
  tlo->resize(250, 48 + 6 * 64);
  okno.UlozGuziki();
  ASSERT_EQ(okno.GuzikStrony(1)->height(), 64);
  EXPECT_EQ(okno.GuzikStrony(1)->RozmiarObrazu(), 64);
  // The trash button shows the full bin while the trash holds anything.
  EXPECT_EQ(okno.GuzikStrony(6)->Obraz(), 5);
  // The full bin must come in the size the layout chose, not in a default one.
  okno.UstawStanKosza(1);
  EXPECT_EQ(okno.GuzikStrony(6)->Obraz(), 6);
  EXPECT_EQ(okno.GuzikStrony(6)->RozmiarObrazu(), 64);
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, PagesSwitchAndComeBackAfterHiding) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  // The pages exist as soon as the profile is open, before the window is shown, so they can be
  // held by reference through the hiding and showing below.
  QWidget& notatnik = *okno.OknoStrony(TFormGlowny::StronaNotatek);
  QWidget& kosz = *okno.OknoStrony(TFormGlowny::StronaKosza);
  EXPECT_TRUE(okno.GuzikStrony(3)->isEnabled());
  okno.ActionPokazExecute();

  okno.GuzikStrony(3)->click();
  EXPECT_EQ(okno.BiezacaStrona(), 3);
  EXPECT_TRUE(notatnik.isVisible());
  EXPECT_EQ(okno.GuzikStrony(3)->KolorTekstu(), QColor(0x00, 0x40, 0xF0));
  EXPECT_EQ(okno.GuzikStrony(6)->KolorTekstu(), QColor(Qt::black));

  okno.ActionSchowaj()->trigger();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_FALSE(notatnik.isVisible());
  // The current page is remembered apart from what is visible: nothing shows while the window is
  // hidden, yet page 3 is the one that must come back.
  EXPECT_EQ(okno.BiezacaStrona(), 3);
  okno.ActionPokazExecute();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(notatnik.isVisible());
  EXPECT_FALSE(kosz.isVisible());
  okno.ZapiszWszystko();
  EXPECT_EQ(Ustawienia().selected_page, 3);
}

TEST_F(FormGlownyTest, MinimisingIsIgnored) {
  TFormGlowny okno(true);
  okno.start();
  okno.ActionPokazExecute();
  // Asks for the state directly, as a window manager would. With a notification area the window
  // takes the minimising back; the events have to run before the result can be seen.
  okno.setWindowState(okno.windowState() | Qt::WindowMinimized);
  QApplication::processEvents();
  EXPECT_FALSE(okno.isMinimized());
  EXPECT_TRUE(okno.isVisible());
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, TodaysNamesAndOccasionAreRecomputedAtNoon) {
  OstatniProfil(QStringLiteral("Ewa"));
  // One minute before noon, so that start() computes the names once and the later change can only
  // come from a tick of the clock.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 11, 59, 0));
  TFormGlowny okno(true);
  okno.start();
  QStringList oczekiwane;
  for (const std::string& n : Imieniny().ImionaDnia(15, 12))
    oczekiwane << QString::fromStdString(n);
  // Two empty lists would be equal as well, so the day has to have names for the next check to
  // mean anything.
  EXPECT_FALSE(oczekiwane.isEmpty());
  EXPECT_EQ(okno.DzisiejszeImiona(), oczekiwane);

  // The name and the occasion are added behind the window's back, with no notice of a change, so
  // only the noon recomputation can bring them in.
  Imieniny().Dodaj(TImie{"Zenobiusz", {{15, 12}}});
  auto& t = Przypomnienia();
  const int i = t.NowyWpis();
  t[i].name = "Rocznica";
  // Dated 2020 and repeated every year, the entry falls on the test's day in 2026.
  t[i].fromdate = dt::ZCzesci(2020, 12, 15);
  t[i].repeating = PowtCoRok;
  t[i].special_occasion = true;
  // A tick at 12:00:05 recomputes nothing while one at 12:00:01 does: the work hangs on a certain
  // second and not on the first tick after noon.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 12, 0, 5));
  okno.odswiezzegar();
  EXPECT_FALSE(okno.DzisiejszeImiona().contains(QStringLiteral("Zenobiusz")));
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 12, 0, 1));
  okno.odswiezzegar();
  EXPECT_TRUE(okno.DzisiejszeImiona().contains(QStringLiteral("Zenobiusz")));
  EXPECT_EQ(okno.TekstOkazji(), QStringLiteral("Rocznica"));
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, ActionsTakeTheirTextsAndMissingWindowsStayDisabled) {
  TFormGlowny okno(true);
  okno.start();
  EXPECT_EQ(okno.ActionPokDzis()->text(), Fraza("Poka_dzisiaj"));
  EXPECT_EQ(okno.ActionZmienJezyk()->text(), Fraza("Zmien_jezyk"));
  EXPECT_TRUE(okno.ActionUzPrzegladaj()->isEnabled());
  // No profile is open here, so the commands that need one are disabled. They are gathered in menu
  // order and compared exactly, which means that moving an entry or changing when it is enabled
  // shows up here.
  QStringList wylaczone;
  for (QAction* a : okno.MenuZasobnika()->actions())
    if (!a->isSeparator() && !a->isEnabled()) wylaczone << a->text();
  EXPECT_EQ(wylaczone, (QStringList{Fraza("Nowe_przypomnienie"), Fraza("remd_new_quick_reminder"),
                                    Fraza("Dodaj_notatk"), Fraza("Dodaj_haso"),
                                    Fraza("remd_show_last"), Fraza("Synchronizuj")}));
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, ShowTodayBringsTheCalendarBack) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  // The expected day is the test clock's, not the computer's, so the result does not depend on
  // when the test runs.
  EXPECT_EQ(QDate(okno.Kalendarz().Rok, okno.Kalendarz().Miesiac, okno.Kalendarz().Dzien),
            QDate(2026, 12, 15));
  okno.Kalendarz().UstawDate(2030, 5, 3);
  okno.ActionPokDzis()->trigger();
  EXPECT_EQ(QDate(okno.Kalendarz().Rok, okno.Kalendarz().Miesiac, okno.Kalendarz().Dzien),
            QDate(2026, 12, 15));
  okno.ZapiszWszystko();
}

// ---------------------------------------------------------------------------
// Reminders in the main window

namespace {

// Adds an alarm straight to the shared reminder list and returns its index. The window does not
// learn of it from here; the caller follows with PrzypomnieniaZmienione.
int DodajAlarm(const char* nazwa, TDateTime od) {
  auto& t = Przypomnienia();
  const int i = t.NowyWpis();
  t[i].name = nazwa;
  t[i].type = 1;
  t[i].fromdate = od;
  return i;
}

}  // namespace

TEST_F(FormGlownyTest, ReminderCommandsAndTimersFollowTheProfile) {
  TFormGlowny okno(true);
  okno.start();
  EXPECT_FALSE(okno.ActionPNowe()->isEnabled());
  EXPECT_FALSE(okno.TmrPierwszeInformacje()->isActive());
  EXPECT_TRUE(okno.CoMinutePrzypomnienia()->isActive());  // for the whole run

  // Set before the profile opens, as that is when the timer is started: 7 seconds become the
  // interval of 7000 ms checked below.
  KonfiguracjaGlowna().first_reminders_delay = 7;
  QDir().mkpath(FolderUzytkownikow() + QStringLiteral("Ewa"));
  // The profile is made by hand instead of with OstatniProfil, so the window starts with none and
  // the test can watch the switch from closed to open.
  blok::ZapiszBlokDoPliku(FolderUzytkownikow() + QStringLiteral("Ewa/user.dat"), "Ewa");
  okno.Sesja().PrzelaczUzytkownika(QStringLiteral("Ewa"));
  for (QAction* a : {okno.ActionPNowe(), okno.ActionPNoweSzybkie(), okno.ActionPNoweTray(),
                     okno.ActionPOczysc(), okno.ActionDodajSwieta()})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  // An open profile is not enough for this command: it waits until some reminder has popped up.
  EXPECT_FALSE(okno.ActionPPokazOstatnie()->isEnabled());
  EXPECT_TRUE(okno.GuzikStrony(TFormGlowny::StronaPrzypomnien)->isEnabled());
  EXPECT_EQ(okno.OknoStrony(TFormGlowny::StronaPrzypomnien),
            static_cast<QWidget*>(okno.FormPrzypomnienia()));
  EXPECT_TRUE(okno.TmrPierwszeInformacje()->isActive());
  EXPECT_EQ(okno.TmrPierwszeInformacje()->interval(), 7000);

  okno.Sesja().userkoniec();
  EXPECT_FALSE(okno.ActionPNowe()->isEnabled());
  EXPECT_FALSE(okno.TmrPierwszeInformacje()->isActive());
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, ChangedRemindersAreSavedCountedAndQueued) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  const int alarm = DodajAlarm("Dentysta", dt::ZCzesci(2026, 12, 15, 16, 30));
  auto& t = Przypomnienia();
  const int okazja = t.NowyWpis();
  t[okazja].name = "Rocznica";
  t[okazja].fromdate = dt::ZCzesci(2020, 12, 15);
  t[okazja].repeating = PowtCoRok;
  t[okazja].special_occasion = true;
  okno.PrzypomnieniaZmienione(true);

  // The second number comes from the yearly occasion; with alarms alone the label reads like
  // (2/0).
  EXPECT_EQ(okno.LicznikStrony(1)->text(), QStringLiteral("(1/1)"));
  // Only the alarm is queued to pop up, and the occasion goes to the panel's text instead.
  EXPECT_EQ(okno.Harmonogram().NastepnyIndeks(), alarm);
  EXPECT_EQ(okno.TekstOkazji(), QStringLiteral("Rocznica"));
  EXPECT_TRUE(folder
                  .Czytaj(QStringLiteral(
                      "data/Kestrane/Velmars Personal Organizer/Users/Ewa/reminders.xml"))
                  .contains("Dentysta"));
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, AnAlarmPopsUpAtItsMinuteAndClosingTheProfileClosesIt) {
  OstatniProfil(QStringLiteral("Ewa"));
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 0, 40));
  TFormGlowny okno(true);
  okno.start();
  DodajAlarm("Dentysta", dt::ZCzesci(2026, 12, 15, 9, 2));
  okno.PrzypomnieniaZmienione(false);

  // Every second until a whole minute, then every minute.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 1, 0));
  // The timer's signal is fired by hand, so the test sets the time itself and waits for nothing.
  QMetaObject::invokeMethod(okno.CoMinutePrzypomnienia(), "timeout");
  EXPECT_EQ(okno.CoMinutePrzypomnienia()->interval(), 60000);
  // At 9:01 the alarm of 9:02 is not due yet, so the switch to whole minutes must not open
  // anything early.
  EXPECT_EQ(okno.ListaOkienek().Ile(), 0);
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 2, 0));
  QMetaObject::invokeMethod(okno.CoMinutePrzypomnienia(), "timeout");
  ASSERT_EQ(okno.ListaOkienek().Ile(), 1);
  EXPECT_EQ(okno.ListaOkienek()[0].indeks, 0);
  EXPECT_TRUE(okno.ActionPPokazOstatnie()->isEnabled());

  // Activation puts the timer back on seconds.
  okno.FormActivate();
  EXPECT_EQ(okno.CoMinutePrzypomnienia()->interval(), 1000);

  okno.Sesja().userkoniec();
  EXPECT_EQ(okno.ListaOkienek().Ile(), 0);
  // Closing the profile takes the pop-up away without treating the reminder as dealt with or
  // deleted.
  EXPECT_FALSE(Przypomnienia()[0].deleted);
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, DuplicateAndDeleteWorkOnTheSelectedRow) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  DodajAlarm("Dentysta", dt::ZCzesci(2026, 12, 15, 16, 30));
  okno.PrzypomnieniaZmienione(false);
  // The 16:30 row takes the 16 o'clock slot: row 17 of the grid.
  auto* lista = okno.FormPrzypomnienia();
  lista->przypgrid()->SetRow(17);
  ASSERT_NE(lista->WybranyWiersz(), nullptr);
  ASSERT_EQ(lista->WybranyWiersz()->rodzaj, WierszPrzypomnienia);
  EXPECT_TRUE(okno.ActionPUsun()->isEnabled());

  okno.ActionPZduplikuj()->trigger();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 2);
  // The copy is added at the end of the list, so index 0 stays the original, which the deletion
  // below checks.
  EXPECT_EQ(Przypomnienia()[1].name, "Dentysta");
  EXPECT_EQ(okno.LicznikStrony(1)->text(), QStringLiteral("(2/0)"));

  lista->przypgrid()->SetRow(17);
  // The same command is run with both answers: No leaves the entry alone, Yes only marks it as
  // deleted, and it moves from the page's count to the trash.
  prezenter.odpowiedz = komunikat::Nie;
  okno.ActionPUsun()->trigger();
  EXPECT_FALSE(Przypomnienia()[0].deleted);
  prezenter.odpowiedz = komunikat::Tak;
  okno.ActionPUsun()->trigger();
  EXPECT_TRUE(Przypomnienia()[0].deleted);
  EXPECT_EQ(okno.StanKosza(), 1);
  EXPECT_EQ(okno.LicznikStrony(1)->text(), QStringLiteral("(1/0)"));
  okno.ZapiszWszystko();
}

TEST_F(FormGlownyTest, CalendarAndContactFilesGoOutAndComeBackWithoutDuplicates) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  DodajAlarm("Dentysta", dt::ZCzesci(2026, 12, 15, 16, 30));
  auto& k = Kontakty().Nowy();
  k.firstname = "Jan";
  k.lastname = "Kowalski";
  k.folder_id = Kontakty().folders.FolderNr(0)->id;
  okno.PrzypomnieniaZmienione(true);

  QString plik;
  // The chooser holds `plik` by reference, so each later assignment picks the file for the next
  // command. It is set for the whole class, not for this window, and has to be taken out again
  // before `plik` goes out of scope.
  TFormGlowny::UstawWyborPliku(
      [&plik](QWidget*, const QString&, const QString&, const QString&, bool) { return plik; });
  plik = folder.Plik(QStringLiteral("ewa.ics"));
  prezenter.odpowiedz = komunikat::Nie;  // without birthdays
  okno.ActionEksportIcs()->trigger();
  EXPECT_TRUE(folder.Czytaj(QStringLiteral("ewa.ics")).contains("SUMMARY:Dentysta"));
  prezenter.odpowiedz = 0;
  plik = folder.Plik(QStringLiteral("ewa.vcf"));
  okno.ActionEksportVcf()->trigger();
  EXPECT_TRUE(folder.Czytaj(QStringLiteral("ewa.vcf")).contains("Kowalski"));

  // Back into the same profile: the calendar's entries are known already.
  plik = folder.Plik(QStringLiteral("ewa.ics"));
  prezenter.pokazane.clear();
  okno.ActionImportIcs()->trigger();
  // Importing the exported calendar must recognise its own entry: still one reminder, and an
  // information message instead of a second copy.
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  ASSERT_FALSE(prezenter.pokazane.empty());
  EXPECT_EQ(prezenter.pokazane.back().rodzaj, komunikat::Informacja);

  // Twelve entries the program cannot keep: the message names the first
  // ten and counts the rest, as the command line does.
  QByteArray dzienniki("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
  for (int i = 0; i < 12; ++i) dzienniki += "BEGIN:VJOURNAL\r\nSUMMARY:Notatka\r\nEND:VJOURNAL\r\n";
  dzienniki += "END:VCALENDAR\r\n";
  plik = folder.Plik(QStringLiteral("dzienniki.ics"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dzienniki);
  // Closing writes out what is buffered, so the import reads the whole file.
  f.close();
  prezenter.pokazane.clear();
  okno.ActionImportIcs()->trigger();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  // Of the twelve journal entries ten are named on lines of their own and the last line counts 12
  // - 10 = 2 more, all in one message. None of them becomes a reminder.
  const QStringList wiersze = prezenter.pokazane[0].tresc.split(QLatin1Char('\n'));
  EXPECT_EQ(wiersze.back(), QStringLiteral("…i 2 więcej"))
      << prezenter.pokazane[0].tresc.toStdString();
  EXPECT_EQ(wiersze.filter(QStringLiteral("Notatka")).size(), 10);
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  TFormGlowny::UstawWyborPliku(nullptr);
  okno.ZapiszWszystko();
}

// The page buttons at the default size of a first start, both styles and
// both languages: one caption size for all (none where no caption fits),
// and no caption cut.
TEST_F(FormGlownyTest, PageButtonsShareOneCaptionSizeAndNoneIsCut) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();
  okno.ActionPokazExecute();
  for (const char* jezyk : {"Polski", "English"}) {
    WczytajJezyk(QString::fromLatin1(jezyk));
    // Loading a language only changes the phrase list; the buttons take their new captions here,
    // before they are measured.
    okno.odswiezwszystkieteksty();
    for (int styl : {0, 1}) {
      SCOPED_TRACE(std::string(jezyk) + (styl ? " tiles" : " list"));
      Ustawienia().main_buttons_type = styl;
      okno.resize(640, 400);
      QApplication::processEvents();
      okno.SplitterSrodkowyPion()->PrzesunDo(247);
      QApplication::processEvents();
      // Laid out last, once the window's size and the splitter's place have both reached the
      // panel.
      okno.UlozGuziki();
      const int rozmiar = okno.GuzikStrony(1)->RozmiarNapisu();
      for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(okno.GuzikStrony(i)->RozmiarNapisu(), rozmiar) << i;
        // An ellipsis (0x2026) in the drawn lines is the sign of a caption cut to fit.
        EXPECT_FALSE(okno.GuzikStrony(i)->LinieNapisu().join(QString()).contains(QChar(0x2026)))
            << okno.GuzikStrony(i)->text().toStdString();
      }
    }
  }
  // The phrase list outlives the window, so Polish is put back for whatever runs next.
  WczytajJezyk(QStringLiteral("Polski"));
  okno.ZapiszWszystko();
}

// The first start's chooser owns a dialog (which makes the window's native
// window early): the window is still placed as one not made yet, whose
// place then counts its frame, so that it does not move when the first
// profile opens and its place is applied again.
TEST_F(FormGlownyTest, AWindowNeverShownIsPlacedFrameIncludedOnce) {
  // Stands in for the language chooser and forces the native window with winId(), as a dialog
  // owned by the window would. It has to be installed before start(), which asks for the language.
  TFormGlowny::UstawWyborJezyka([](QWidget* rodzic) {
    if (rodzic) rodzic->winId();
    KonfiguracjaGlowna().selected_language = "Polski";
    KonfiguracjaGlowna().show_language_selection = false;
    return true;
  });
  TFormGlowny okno(true);
  okno.start();
  // The native window made by the chooser must be gone again by the end of start(), or the place
  // would be applied as to a window already made.
  EXPECT_FALSE(okno.testAttribute(Qt::WA_WState_Created));
  EXPECT_EQ(okno.pos(), QPoint(Ustawienia().left, Ustawienia().top));
  EXPECT_EQ(okno.size(),
            QSize(Ustawienia().right - Ustawienia().left, Ustawienia().bottom - Ustawienia().top));
  // Shown, it is placed again as it is: a window whose frame is known
  // keeps its native window.
  okno.ActionPokazExecute();
  okno.ZastosujUstawieniaOkna();
  EXPECT_TRUE(okno.testAttribute(Qt::WA_WState_Created));
  okno.ZapiszWszystko();
}
