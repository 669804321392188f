/*
 * Checks that settings survive a trip through their XML file, and that missing, odd or damaged
 * input ends in defined values. The fixture tests put text into config.xml in the fixture's own
 * folder, taken from Dokument or written by hand, and read it back with Wczytaj. One overload of
 * Wczytaj fills the main settings; the other fills the user settings and also takes the current
 * time. Some targets hold other values before the read, so that a field Wczytaj fails to set shows
 * up as a mismatch.
 */
#include "storage/konfiguracja.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "model/dataczas.h"
#include "model/przypomnienia.h"
#include "support/tymczasowy.h"

namespace {

using konfiguracja::Dokument;
using konfiguracja::PrzytnijUtf8;
using konfiguracja::Wczytaj;

// A fixed "now" handed to Wczytaj, so that the dates which fall back to the current time can be
// compared exactly.
const TDateTime kTeraz = dt::ZCzesci(2025, 6, 15, 12, 30, 45);

class Konfiguracja : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("config.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("config.xml"), QByteArray::fromStdString(tresc));
  }
  TFolderTestowy folder_;
  // Shared by all reads in one test, so a message from an earlier read stays here until it is
  // cleared or replaced.
  QString blad_;
};

TEST_F(Konfiguracja, MissingFilesGiveEveryDefault) {
  TKonfiguracjaGlowna k;
  // These three differ from the defaults expected below: a missing file must reset the fields, not
  // merely leave them as they were.
  k.show_language_selection = false;
  k.selected_language = "pl";
  k.week_begin = 3;
  ASSERT_TRUE(Wczytaj(Plik(), k, &blad_));
  EXPECT_TRUE(k.last_username.empty());
  EXPECT_TRUE(k.show_language_selection);
  EXPECT_TRUE(k.selected_language.empty());
  EXPECT_EQ(k.user_full_name, "[%4 ][%2, ][%1][ (%3)]");
  EXPECT_EQ(k.week_begin, 1);
  EXPECT_EQ(k.first_reminders_delay, 30);
  EXPECT_TRUE(k.start_with_windows);

  TUstawieniaUzytkownika u;
  u.bak_files_count = 5;
  u.frames = 1;
  ASSERT_TRUE(Wczytaj(Plik(), u, kTeraz, &blad_));
  EXPECT_EQ(u.bak_files_count, 30);
  EXPECT_EQ(u.selected_page, 1);
  EXPECT_EQ(u.frames, 13420484);
  EXPECT_EQ(u.background_color, 16777215);
  // Neither date has a fixed default: with no file both take the time passed in.
  EXPECT_EQ(u.closedTime, kTeraz);
  EXPECT_EQ(u.last_datetime, kTeraz);
}

TEST_F(Konfiguracja, MainSettingsRoundTrip) {
  TKonfiguracjaGlowna k;
  // The flags and numbers here differ from the defaults, so a field that was not written or not
  // read back would return as its default and fail below.
  k.last_username = "Zofia Żak";
  k.start_with_windows = false;
  k.first_reminders_delay = 120;
  k.selected_language = "Polski";
  k.show_language_selection = false;
  // Angle brackets, an ampersand and quotes have a meaning in XML, so this value comes back whole
  // only if the writer escapes them.
  k.user_full_name = "[%1] <%2> & \"%3\"";
  k.week_begin = 0;
  Zapisz(Dokument(k));

  TKonfiguracjaGlowna r;
  ASSERT_TRUE(Wczytaj(Plik(), r, &blad_)) << blad_.toStdString();
  EXPECT_EQ(r.last_username, k.last_username);
  EXPECT_EQ(r.start_with_windows, k.start_with_windows);
  EXPECT_EQ(r.first_reminders_delay, k.first_reminders_delay);
  EXPECT_EQ(r.selected_language, k.selected_language);
  EXPECT_EQ(r.show_language_selection, k.show_language_selection);
  EXPECT_EQ(r.user_full_name, k.user_full_name);
  EXPECT_EQ(r.week_begin, k.week_begin);
}

TEST_F(Konfiguracja, UserSettingsRoundTrip) {
  TUstawieniaUzytkownika u;
  // A window edge can lie left of the screen's origin, so the sign has to survive.
  u.left = -20;
  u.right = 1700;
  u.top = 15;
  u.bottom = 990;
  u.maximized = true;
  u.panelLeft_width = 300;
  u.calendar_height = 250;
  u.paneltop_height = 70;
  u.selected_page = 4;
  u.main_buttons_type = 2;
  u.namedays_sortby = 1;
  // A leap day just before midnight; the date and the seconds both have to come through the text
  // form.
  u.closedTime = dt::ZCzesci(2024, 2, 29, 23, 59, 58);
  u.bak_files_count = 7;
  u.shrink_empty_rows = false;
  u.hide_daily_reminders = false;
  u.column_widths[SiatkaPrzypomnien] = {120, 80, 310};
  u.sound = "dzwonek.wav";
  u.vertical_position = 2;
  u.horizontal_position = 0;
  u.animation_type = 3;
  u.window_width = 400;
  u.auto_background_color = false;
  u.background_color = 255;
  u.alarm_style = AlarmPulpit;
  u.every_days = 60;
  u.last_datetime = dt::ZCzesci(1999, 12, 31, 0, 0, 1);
  u.column_count = 3;
  u.vertical = false;
  u.zoom = 150;
  u.frames = 0x00FF00;
  Zapisz(Dokument(u));

  TUstawieniaUzytkownika r;
  // Column widths are read only into columns the target already has, so it needs three entries
  // here; with an empty vector the three saved widths would have nowhere to go.
  r.column_widths[SiatkaPrzypomnien] = {1, 1, 1};  // the grid's design widths
  ASSERT_TRUE(Wczytaj(Plik(), r, kTeraz, &blad_)) << blad_.toStdString();
  EXPECT_EQ(r.left, u.left);
  EXPECT_EQ(r.right, u.right);
  EXPECT_EQ(r.top, u.top);
  EXPECT_EQ(r.bottom, u.bottom);
  EXPECT_EQ(r.maximized, u.maximized);
  EXPECT_EQ(r.panelLeft_width, u.panelLeft_width);
  EXPECT_EQ(r.calendar_height, u.calendar_height);
  EXPECT_EQ(r.paneltop_height, u.paneltop_height);
  EXPECT_EQ(r.selected_page, u.selected_page);
  EXPECT_EQ(r.main_buttons_type, u.main_buttons_type);
  EXPECT_EQ(r.namedays_sortby, u.namedays_sortby);
  // Dates are floating-point values rebuilt from text, so the last bits may differ; this
  // comparison allows 4 ULPs.
  EXPECT_DOUBLE_EQ(r.closedTime, u.closedTime);
  EXPECT_EQ(r.bak_files_count, u.bak_files_count);
  EXPECT_EQ(r.shrink_empty_rows, u.shrink_empty_rows);
  EXPECT_EQ(r.hide_daily_reminders, u.hide_daily_reminders);
  // Compared as a whole, so a width that landed under another grid would fail too.
  EXPECT_EQ(r.column_widths, u.column_widths);
  EXPECT_EQ(r.sound, u.sound);
  EXPECT_EQ(r.vertical_position, u.vertical_position);
  EXPECT_EQ(r.horizontal_position, u.horizontal_position);
  EXPECT_EQ(r.animation_type, u.animation_type);
  EXPECT_EQ(r.window_width, u.window_width);
  EXPECT_EQ(r.auto_background_color, u.auto_background_color);
  EXPECT_EQ(r.background_color, u.background_color);
  EXPECT_EQ(r.alarm_style, u.alarm_style);
  EXPECT_EQ(r.every_days, u.every_days);
  EXPECT_DOUBLE_EQ(r.last_datetime, u.last_datetime);
  EXPECT_EQ(r.column_count, u.column_count);
  EXPECT_EQ(r.vertical, u.vertical);
  EXPECT_EQ(r.zoom, u.zoom);
  EXPECT_EQ(r.frames, u.frames);
}

TEST(KonfiguracjaDokument, UserSectionsInOrderAndIndented) {
  const std::string tekst = Dokument(TUstawieniaUzytkownika{});
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  std::vector<std::string> sekcje;
  // The children come in document order, which makes the comparison below a check of the order and
  // not just of the names.
  for (pugi::xml_node s : dok.document_element().children()) sekcje.emplace_back(s.name());
  const std::vector<std::string> oczekiwane{
      "mainwindow",    "namedays",      "global",         "files",
      "reminders",     "column_widths", "default_values", "auto_clean_reminders",
      "year_calendar", "colors",        "password_store"};
  EXPECT_EQ(sekcje, oczekiwane);
  // Text without line breaks would parse just as well, so line breaks are counted. The bounds are
  // loose on purpose: they tell indented output from a single line and do not fix the layout.
  EXPECT_GT(std::count(tekst.begin(), tekst.end(), '\n'), 10);
  const std::string glowny = Dokument(TKonfiguracjaGlowna{});
  EXPECT_GT(std::count(glowny.begin(), glowny.end(), '\n'), 5);
}

TEST_F(Konfiguracja, OnlyExistingColumnsAreReadAndTheFirstOfAnIdCounts) {
  Zapisz(
      "<configuration><column_widths><notes>"
      "<column id=\"1\">111</column>"
      "<column id=\"7\">777</column>"
      "<column id=\"1\">999</column>"
      "<column id=\"4\">444</column>"
      "</notes></column_widths></configuration>");
  TUstawieniaUzytkownika u;
  // The id is a zero-based index into these five widths. Id 1 turns 20 into 111, its second entry
  // (999) is ignored, id 7 has no column and is dropped, and id 4 turns 50 into 444. Columns 0 and
  // 2 and 3 are not in the file and keep 10, 30 and 40.
  u.column_widths[SiatkaNotatek] = {10, 20, 30, 40, 50};
  ASSERT_TRUE(Wczytaj(Plik(), u, kTeraz, &blad_)) << blad_.toStdString();
  EXPECT_EQ(u.column_widths[SiatkaNotatek], (std::vector<int32_t>{10, 111, 30, 40, 444}));
}

// The default alarm style is written only when it is not the program's
// pop-up; a value the program does not know reads as the pop-up.
TEST_F(Konfiguracja, AlarmStyleIsOptionalAndRangeChecked) {
  EXPECT_EQ(Dokument(TUstawieniaUzytkownika{}).find("alarm_style"), std::string::npos);
  // Values on both sides of the known range are tried: 2 and 255 above it, -4 below. None of them
  // makes the read fail.
  for (const auto& [tekst, styl] :
       {std::pair{"1", AlarmPulpit}, std::pair{"0", AlarmOkienko}, std::pair{"2", AlarmOkienko},
        std::pair{"255", AlarmOkienko}, std::pair{"-4", AlarmOkienko}}) {
    Zapisz(std::string("<configuration><default_values><reminders><alarm_style>") + tekst +
           "</alarm_style></reminders></default_values></configuration>");
    TUstawieniaUzytkownika u;
    // A leftover value the read has to replace, even when the text in the file is not a known
    // style.
    u.alarm_style = 9;
    ASSERT_TRUE(Wczytaj(Plik(), u, kTeraz, &blad_)) << tekst << ": " << blad_.toStdString();
    EXPECT_EQ(u.alarm_style, styl) << tekst;
  }
}

TEST_F(Konfiguracja, ColoursThatCannotBeReadFallBack) {
  // The same text goes into both colour fields, because each has its own fallback. A name such as
  // clRed and a hexadecimal number after a dollar sign are understood; "abc" and the empty text
  // are not, and give 16777215 for the background but 13420484 for the frames.
  const struct {
    const char* tekst;
    int32_t tlo;    // background_color
    int32_t ramki;  // frames
  } przypadki[] = {
      {"clRed", 255, 255},
      {"abc", 16777215, 13420484},
      {"$00FF00", 0x00FF00, 0x00FF00},
      {"", 16777215, 13420484},
  };
  for (const auto& p : przypadki) {
    const std::string t = p.tekst;
    Zapisz("<configuration><default_values><reminders><background_color>" + t +
           "</background_color></reminders></default_values><colors><frames>" + t +
           "</frames></colors></configuration>");
    TUstawieniaUzytkownika u;
    // An unreadable colour is not damage: the read still succeeds, unlike with a yes/no value it
    // cannot understand.
    ASSERT_TRUE(Wczytaj(Plik(), u, kTeraz, &blad_)) << p.tekst << ": " << blad_.toStdString();
    EXPECT_EQ(u.background_color, p.tlo) << p.tekst;
    EXPECT_EQ(u.frames, p.ramki) << p.tekst;
  }
}

TEST(KonfiguracjaPrzytnij, CutsWithoutSplittingACharacter) {
  // With a limit of 200 bytes this leaves room for two more. A two-byte "ż" just fits; after
  // another "a" at byte 199, "ź" would need bytes 200 and 201, so it is dropped whole.
  const std::string a198(198, 'a');
  const struct {
    std::string tekst;
    std::string wynik;
  } przypadki[] = {
      {"krótki", "krótki"},
      {a198 + "żó", a198 + "ż"},                 // "ż" ends at byte 200
      {a198 + "aźć", a198 + "a"},                // "ź" would be split
      {a198 + "€", a198},                        // 3-byte character
      {a198 + "a\xF0\x9F\x98\x80", a198 + "a"},  // 4-byte character
  };
  // The limit counts bytes, not characters. Text already within it, such as "krótki", comes back
  // unchanged.
  for (const auto& p : przypadki) EXPECT_EQ(PrzytnijUtf8(p.tekst, 200), p.wynik) << p.tekst;
}

TEST_F(Konfiguracja, LongLastUsernameIsCutAtACharacterBoundary) {
  // The "ł" that follows would take bytes 200 and 201. The cut falls before it, and nothing after
  // it is kept either.
  const std::string a199(199, 'a');
  Zapisz("<main_configuration><users><last_username>" + a199 +
         "łódź</last_username></users></main_configuration>");
  TKonfiguracjaGlowna k;
  ASSERT_TRUE(Wczytaj(Plik(), k, &blad_)) << blad_.toStdString();
  EXPECT_EQ(k.last_username, a199);
}

TEST_F(Konfiguracja, DamagedFileKeepsWhatWasReadBeforeTheDamage) {
  // Reading stops at "maybe", which is no yes/no value. The sections before it have already been
  // stored in the struct, while the zoom of 150 after it is never reached and stays at 100.
  Zapisz(
      "<configuration>"
      "<mainwindow><left>5</left><selected_page>3</selected_page></mainwindow>"
      "<files><bak_files_count>7</bak_files_count></files>"
      "<reminders><shrink_empty_rows>maybe</shrink_empty_rows></reminders>"
      "<year_calendar><zoom>150</zoom></year_calendar>"
      "</configuration>");
  TUstawieniaUzytkownika u;
  EXPECT_FALSE(Wczytaj(Plik(), u, kTeraz, &blad_));
  EXPECT_FALSE(blad_.isEmpty());
  EXPECT_EQ(u.left, 5);
  EXPECT_EQ(u.selected_page, 3);
  EXPECT_EQ(u.bak_files_count, 7);
  EXPECT_EQ(u.zoom, 100);

  // The same for the main settings, with the damage inside a section: the delay of 5 directly
  // after the bad value is not taken, so the default of 30 remains.
  Zapisz(
      "<main_configuration><users><last_username>Ola</last_username></users>"
      "<system><start_with_windows>perhaps</start_with_windows>"
      "<first_reminders_delay>5</first_reminders_delay></system></main_configuration>");
  TKonfiguracjaGlowna k;
  // Still holds the message of the first read; without clearing it the check below would pass even
  // if this read reported nothing.
  blad_.clear();
  EXPECT_FALSE(Wczytaj(Plik(), k, &blad_));
  EXPECT_FALSE(blad_.isEmpty());
  EXPECT_EQ(k.last_username, "Ola");
  EXPECT_EQ(k.first_reminders_delay, 30);
}

}  // namespace
