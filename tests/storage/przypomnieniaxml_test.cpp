/*
 * Checks the reminders file from both ends: the XML that Dokument produces from a table, and what
 * Wczytaj makes of files that are complete, sparse, odd or damaged. Most tests build a table,
 * write its text to reminders.xml in a temporary folder and read it into a second table for
 * comparison. Others feed hand-written records to the reader. Two kinds of failure are kept apart:
 * a bad value keeps the records before it, while a file that is not well-formed leaves the table
 * untouched. The last tests use the program-wide table and an open profile.
 */
#include "storage/przypomnieniaxml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

using przypomnieniaxml::Dokument;
using przypomnieniaxml::Wczytaj;

// A record with every field away from its default.
TPrzypomnienie Pelny(bool domyslnyWyglad) {
  TPrzypomnienie p;
  // Contains the characters that XML must escape, and %1, which Qt's arg() would replace if the
  // text ever passed through it as a pattern.
  p.name = "Urodziny <Zosi> & \"%1\"";
  // A CR LF, a tab and letters outside ASCII all have to come back unchanged.
  p.content = "linia 1\r\nlinia 2\tżółw";
  p.priority = 4;
  p.type = 1;
  // Must be an icon the list knows, since the reader replaces unknown names.
  p.icon = "*birthday*";
  p.repeating = PowtCoRok;
  p.todate_enabled = true;
  p.anniversary_enabled = true;
  // A leap day with odd seconds, so a slip in the date arithmetic or a loss of seconds would show.
  p.fromdate = dt::ZCzesci(2024, 2, 29, 7, 30, 15);
  p.todate = dt::ZCzesci(2030, 12, 31, 23, 59, 59);
  p.anniversary = -2000;
  p.special_occasion = true;
  p.holiday = true;
  p.defaultStyle = domyslnyWyglad;
  p.vertical_position = 2;
  p.horizontal_position = 0;
  p.animation_type = 4;
  p.window_width = 2;
  p.soundfile = "/home/ala/dzwonek.wav";
  // Does not fit a positive int32_t: it is stored as -2147483643, and that signed number is what
  // the file holds.
  p.background_color = int32_t(0x80000005);  // a system colour
  p.auto_background_color = true;
  p.deleteaftershow = true;
  p.deleted = true;
  return p;
}

// The look fields are left out because they come back only for a record with its own look. The
// uid, the alarm style and the rule are not compared here either, so tests that care about them
// must check them separately.
void PorownajBezWygladu(const TPrzypomnienie& a, const TPrzypomnienie& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.content, b.content);
  EXPECT_EQ(a.priority, b.priority);
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.icon, b.icon);
  EXPECT_EQ(a.repeating, b.repeating);
  EXPECT_EQ(a.todate_enabled, b.todate_enabled);
  EXPECT_EQ(a.anniversary_enabled, b.anniversary_enabled);
  EXPECT_DOUBLE_EQ(a.fromdate, b.fromdate);
  EXPECT_DOUBLE_EQ(a.todate, b.todate);
  EXPECT_EQ(a.anniversary, b.anniversary);
  EXPECT_EQ(a.special_occasion, b.special_occasion);
  EXPECT_EQ(a.holiday, b.holiday);
  EXPECT_EQ(a.defaultStyle, b.defaultStyle);
  EXPECT_EQ(a.deleteaftershow, b.deleteaftershow);
  EXPECT_EQ(a.deleted, b.deleted);
}

class PrzypomnieniaXml : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("reminders.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray::fromStdString(tresc));
  }
  // Does not clear blad_. A test that expects a message and reads more than once has to empty it
  // first.
  bool Czytaj(TTabelaPrzypomnien& t) { return Wczytaj(Plik(), t, ikony_, &blad_); }

  TFolderTestowy folder_;
  TListaIkon ikony_;  // the four built-in icons
  QString blad_;
};

TEST_F(PrzypomnieniaXml, EveryFieldRoundTrips) {
  TTabelaPrzypomnien t;
  // One record with its own look and one with the default look, since the two are written with
  // different sets of fields.
  t.Dodaj(Pelny(false));
  t.Dodaj(Pelny(true));
  Zapisz(Dokument(t));

  TTabelaPrzypomnien r;
  ASSERT_TRUE(Czytaj(r)) << blad_.toStdString();
  ASSERT_EQ(r.LiczbaWpisow(), 2);
  for (int i = 0; i < 2; ++i) PorownajBezWygladu(r[i], t[i]);
  // Own look: every look field comes back.
  EXPECT_EQ(r[0].soundfile, t[0].soundfile);
  EXPECT_EQ(r[0].vertical_position, 2);
  EXPECT_EQ(r[0].horizontal_position, 0);
  EXPECT_EQ(r[0].animation_type, 4);
  EXPECT_EQ(r[0].window_width, 2);
  EXPECT_EQ(r[0].background_color, t[0].background_color);
  EXPECT_TRUE(r[0].auto_background_color);
  // Default look: the look fields are not written and read back as a new
  // record has them.
  EXPECT_TRUE(r[1].soundfile.empty());
  EXPECT_EQ(r[1].vertical_position, 1);
  EXPECT_EQ(r[1].horizontal_position, 1);
  EXPECT_EQ(r[1].animation_type, 1);
  EXPECT_EQ(r[1].window_width, 1);
  EXPECT_EQ(r[1].background_color, 0);
  EXPECT_FALSE(r[1].auto_background_color);
}

TEST_F(PrzypomnieniaXml, LayoutAndWritingOrder) {
  TTabelaPrzypomnien t;
  t.Dodaj(Pelny(false));
  t.Dodaj(Pelny(true));
  pugi::xml_document dok;
  const std::string tekst = Dokument(t);
  // The text is parsed by pugixml directly, so a mistake shared by the program's writer and reader
  // cannot hide here.
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  const pugi::xml_node lista = dok.child("calendar").child("reminders");
  ASSERT_TRUE(lista);

  // The full order of elements for a record with its own look. Whole vectors are compared below,
  // so a missing, extra or moved field fails the test.
  const std::vector<std::string> wlasny = {"name",
                                           "type",
                                           "content",
                                           "repeating",
                                           "priority",
                                           "icon",
                                           "fromdate",
                                           "todate",
                                           "todate_enabled",
                                           "anniversary",
                                           "special_occasion",
                                           "holiday",
                                           "anniversary_enabled",
                                           "deleteaftershow",
                                           "defaultStyle",
                                           "soundfile",
                                           "vertical_position",
                                           "horizontal_position",
                                           "animation_type",
                                           "window_width",
                                           "auto_background_color",
                                           "background_color",
                                           "deleted"};
  std::vector<std::string> domyslny = wlasny;
  // Removes positions 15 to 21, the seven look fields from soundfile to background_color. The
  // range ends before 22, so "deleted" stays.
  domyslny.erase(domyslny.begin() + 15, domyslny.begin() + 22);

  int i = 0;
  for (pugi::xml_node r : lista.children()) {
    EXPECT_STREQ(r.name(), "reminder");
    // Ids are positions counted from 0. The fallback of -1 keeps a missing attribute from passing
    // as the id of the first record.
    EXPECT_EQ(r.attribute("id").as_int(-1), i);
    std::vector<std::string> nazwy;
    for (pugi::xml_node p : r.children()) nazwy.push_back(p.name());
    EXPECT_EQ(nazwy, i == 0 ? wlasny : domyslny);
    ++i;
  }
  // Without this an empty list would pass, because the loop would check nothing.
  EXPECT_EQ(i, 2);
  const pugi::xml_node r0 = lista.first_child();
  EXPECT_STREQ(r0.child_value("fromdate"), "2024-02-29T07:30:15Z");
  EXPECT_STREQ(r0.child_value("defaultStyle"), "false");
  EXPECT_STREQ(r0.child_value("background_color"), "-2147483643");
  EXPECT_STREQ(lista.last_child().child_value("defaultStyle"), "true");
}

TEST_F(PrzypomnieniaXml, EmptyTableAndMissingFile) {
  TTabelaPrzypomnien t;
  // One entry beforehand makes the two outcomes differ: a missing file leaves it, a file with an
  // empty list removes it.
  t.NowyWpis();
  ASSERT_TRUE(Czytaj(t));  // no file: the table stays as the caller left it
  EXPECT_EQ(t.LiczbaWpisow(), 1);

  const std::string tekst = Dokument(TTabelaPrzypomnien{});
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  // The reminders element is written even when there is nothing to put in it.
  EXPECT_TRUE(dok.child("calendar").child("reminders"));
  EXPECT_FALSE(dok.child("calendar").child("reminders").first_child());
  Zapisz(tekst);
  ASSERT_TRUE(Czytaj(t)) << blad_.toStdString();
  EXPECT_EQ(t.LiczbaWpisow(), 0);
}

TEST_F(PrzypomnieniaXml, UidIsWrittenOnlyWhenPresentAndReadBack) {
  TTabelaPrzypomnien t;
  t.Dodaj(Pelny(false));
  t.Dodaj(Pelny(true));
  // Set on the first record only, so one file shows both the written and the omitted case.
  t[0].uid = "abc-123@velmars-organizer";
  const std::string tekst = Dokument(t);
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  const pugi::xml_node lista = dok.child("calendar").child("reminders");
  // The uid comes after all other fields, behind "deleted".
  EXPECT_STREQ(lista.first_child().last_child().name(), "uid");
  EXPECT_FALSE(lista.last_child().child("uid"));

  Zapisz(tekst);
  TTabelaPrzypomnien r;
  ASSERT_TRUE(Czytaj(r)) << blad_.toStdString();
  ASSERT_EQ(r.LiczbaWpisow(), 2);
  EXPECT_EQ(r[0].uid, "abc-123@velmars-organizer");
  EXPECT_TRUE(r[1].uid.empty());
}

// The alarm style is optional: written only when it is the desktop's
// notification, and a value the program does not know reads as its pop-up.
TEST_F(PrzypomnieniaXml, AlarmStyleIsWrittenOnlySetAndReadRangeChecked) {
  TTabelaPrzypomnien t;
  t.Dodaj(Pelny(false));
  t.Dodaj(Pelny(false));
  t[0].alarm_style = AlarmPulpit;
  const std::string tekst = Dokument(t);
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  const pugi::xml_node lista = dok.child("calendar").child("reminders");
  // Its place is directly after the background colour, at the end of the look fields.
  EXPECT_STREQ(lista.first_child().child("background_color").next_sibling().name(), "alarm_style");
  EXPECT_STREQ(lista.first_child().child_value("alarm_style"), "1");
  EXPECT_FALSE(lista.last_child().child("alarm_style"));

  Zapisz(tekst);
  TTabelaPrzypomnien r;
  ASSERT_TRUE(Czytaj(r)) << blad_.toStdString();
  ASSERT_EQ(r.LiczbaWpisow(), 2);
  EXPECT_EQ(r[0].alarm_style, AlarmPulpit);
  EXPECT_EQ(r[1].alarm_style, AlarmOkienko);

  // The alarm style counts only for a record with its own look, so the records that test bad
  // numbers need this. Otherwise they would give the pop-up for the wrong reason.
  const std::string look = "<defaultStyle>false</defaultStyle>";
  Zapisz(
      "<calendar><reminders>"
      "<reminder><name>a</name>" +
      look +
      "<alarm_style>7</alarm_style></reminder>"
      "<reminder><name>b</name>" +
      look +
      "<alarm_style>-1</alarm_style></reminder>"
      "<reminder><name>c</name><defaultStyle>true</defaultStyle><alarm_style>1</alarm_style></"
      "reminder>"
      "<reminder><name>d</name>" +
      look +
      "<alarm_style>300</alarm_style></reminder>"
      "</reminders></calendar>");
  // The table still holds the two records of the previous load. A count of four, not six, shows
  // that loading replaces them.
  ASSERT_TRUE(Czytaj(r)) << blad_.toStdString();
  ASSERT_EQ(r.LiczbaWpisow(), 4);
  EXPECT_EQ(r[0].alarm_style, AlarmOkienko);
  EXPECT_EQ(r[1].alarm_style, AlarmOkienko);
  // The file says 1, a known value, but this record uses the default look and the field is passed
  // over.
  EXPECT_EQ(r[2].alarm_style, AlarmOkienko);  // the default look decides
  EXPECT_EQ(r[3].alarm_style, AlarmOkienko);
}

struct PrzypadekOdczytu {
  const char* opis;
  const char* rekordy;  // the inside of <reminders>
  // Gets the table after a successful load. An ASSERT inside leaves only this function, so the
  // remaining cases still run.
  std::function<void(const TTabelaPrzypomnien&)> sprawdz;
};

// Wraps records in the smallest complete document, so that a case needs to spell out only what it
// tests.
std::string WKalendarzu(const std::string& rekordy) {
  return "<?xml version=\"1.0\"?><calendar><reminders>" + rekordy + "</reminders></calendar>";
}

TEST_F(PrzypomnieniaXml, ReadingRules) {
  const std::vector<PrzypadekOdczytu> przypadki = {
      {"any child of reminders is a record, ids are not read",
       "<reminder id='5'><name>a</name></reminder><note><name>b</name></note>"
       "<!-- x --><reminder id='zzz'><name>c</name></reminder>",
       [](const TTabelaPrzypomnien& t) {
         // The note element counts as a record and the comment does not. The id "zzz" causes no
         // error, because ids are not looked at.
         ASSERT_EQ(t.LiczbaWpisow(), 3);
         EXPECT_EQ(t[0].name, "a");
         EXPECT_EQ(t[1].name, "b");
         EXPECT_EQ(t[2].name, "c");
       }},
      {"missing fields keep the defaults of a new record", "<reminder/>",
       [](const TTabelaPrzypomnien& t) {
         ASSERT_EQ(t.LiczbaWpisow(), 1);
         EXPECT_TRUE(t[0].defaultStyle);
         EXPECT_FALSE(t[0].deleted);
         EXPECT_EQ(t[0].window_width, 1);
         EXPECT_EQ(t[0].animation_type, 1);
         // The icon too has a default, so a record without the element does not end up with an
         // empty name.
         EXPECT_EQ(t[0].icon, "*reminder*");
       }},
      {"field names in any letter case, found at any depth",
       "<reminder><NAME>a</NAME><extra><Deleted>1</Deleted></extra><TYPE>1</TYPE></reminder>",
       [](const TTabelaPrzypomnien& t) {
         EXPECT_EQ(t[0].name, "a");
         // The field sits inside an unrelated element and is still found, so a nested element with
         // a known name would be taken for the record's own.
         EXPECT_TRUE(t[0].deleted);
         EXPECT_EQ(t[0].type, 1);
       }},
      {"bytes keep their low 8 bits",
       "<reminder><type>257</type><priority>-1</priority><defaultStyle>0</defaultStyle>"
       "<vertical_position>258</vertical_position><horizontal_position>512</horizontal_position>"
       "<animation_type>-252</animation_type></reminder>",
       [](const TTabelaPrzypomnien& t) {
         // 257 is 256 + 1, so 1 is left. In the same way 258 gives 2 and 512 gives 0, while -1
         // wraps to 255 and -252 to 256 - 252 = 4.
         EXPECT_EQ(t[0].type, 1);
         EXPECT_EQ(t[0].priority, 255);
         EXPECT_EQ(t[0].vertical_position, 2);
         EXPECT_EQ(t[0].horizontal_position, 0);
         EXPECT_EQ(t[0].animation_type, 4);
       }},
      {"look fields are ignored, even bad ones, with the default look",
       "<reminder><window_width>abc</window_width><soundfile>x.wav</soundfile></reminder>"
       "<reminder><defaultStyle>TRUE</defaultStyle><animation_type>x</animation_type></reminder>",
       [](const TTabelaPrzypomnien& t) {
         // The first record has no defaultStyle, which means the default look; the second spells
         // it in capitals. With an own look "abc" would be a bad number and end the load.
         ASSERT_EQ(t.LiczbaWpisow(), 2);
         EXPECT_EQ(t[0].window_width, 1);
         EXPECT_TRUE(t[0].soundfile.empty());
         EXPECT_EQ(t[1].animation_type, 1);
       }},
      {"background: colour names, numbers, and white for anything else",
       "<reminder><defaultStyle>false</defaultStyle><background_color>clWhite</background_color></"
       "reminder>"
       "<reminder><defaultStyle>false</defaultStyle><background_color>255</background_color></"
       "reminder>"
       "<reminder><defaultStyle>false</defaultStyle><background_color>$FF00</background_color></"
       "reminder>"
       "<reminder><defaultStyle>false</defaultStyle><background_color>reddish</background_color></"
       "reminder>"
       "<reminder><defaultStyle>false</defaultStyle></reminder>",
       [](const TTabelaPrzypomnien& t) {
         ASSERT_EQ(t.LiczbaWpisow(), 5);
         // A colour name, a decimal number and a hexadecimal one after "$" are understood.
         // "reddish" turns white instead of failing, while a record without the element keeps 0.
         EXPECT_EQ(t[0].background_color, 0xFFFFFF);
         EXPECT_EQ(t[1].background_color, 255);
         EXPECT_EQ(t[2].background_color, 0xFF00);
         EXPECT_EQ(t[3].background_color, 0xFFFFFF);
         EXPECT_EQ(t[4].background_color, 0);
       }},
      {"unknown or empty icons fall back by kind",
       "<reminder><type>1</type><icon>gone.png</icon></reminder>"
       "<reminder><type>0</type><icon>gone.png</icon></reminder>"
       "<reminder><type>1</type><icon></icon></reminder>"
       "<reminder><type>2</type><icon/></reminder>"
       "<reminder><type>0</type><icon>*nameday*</icon></reminder>",
       [](const TTabelaPrzypomnien& t) {
         // A reminder of type 1 falls back to *reminder*, types 0 and 2 to *note*. A known name is
         // kept even if it does not match the type.
         EXPECT_EQ(t[0].icon, "*reminder*");
         EXPECT_EQ(t[1].icon, "*note*");
         EXPECT_EQ(t[2].icon, "*reminder*");
         EXPECT_EQ(t[3].icon, "*note*");
         EXPECT_EQ(t[4].icon, "*nameday*");
       }},
      {"the rule's lists with spaces around their values",
       "<reminder><alerts> 15 , 1440 </alerts><weekdays>3, 1</weekdays>"
       "<excluded_dates> 2026-12-16 ,2026-12-02</excluded_dates></reminder>",
       [](const TTabelaPrzypomnien& t) {
         // Alerts end up from largest to smallest and excluded dates from earliest to latest,
         // whatever their order in the file. Weekdays become bits, so their order does not matter
         // at all.
         EXPECT_EQ(t[0].regula.alerts, (std::vector<int32_t>{1440, 15}));
         EXPECT_EQ(t[0].regula.weekdays, TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3));
         EXPECT_EQ(t[0].regula.excluded_dates,
                   (std::vector<int32_t>{NumerDniaMomentu(dt::ZCzesci(2026, 12, 2)),
                                         NumerDniaMomentu(dt::ZCzesci(2026, 12, 16))}));
       }},
      {"32-bit numbers at their limits, dates with and without time",
       "<reminder><repeating>-2147483648</repeating><anniversary>2147483647</anniversary>"
       "<fromdate>2026-03-14</fromdate><todate>2026-03-14T07:30:00+02:00</todate>"
       "<defaultStyle>false</defaultStyle><window_width>-7</window_width></reminder>",
       [](const TTabelaPrzypomnien& t) {
         EXPECT_EQ(t[0].repeating, INT32_MIN);
         EXPECT_EQ(t[0].anniversary, INT32_MAX);
         // A date without a time means midnight.
         EXPECT_DOUBLE_EQ(t[0].fromdate, dt::ZCzesci(2026, 3, 14));
         // The offset +02:00 is not applied: the clock time 07:30 is kept as written.
         EXPECT_DOUBLE_EQ(t[0].todate, dt::ZCzesci(2026, 3, 14, 7, 30));
         // Unlike the byte fields above, the width keeps its sign and full value; cut to 8 bits it
         // would be 249.
         EXPECT_EQ(t[0].window_width, -7);
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz(WKalendarzu(p.rekordy));
    // A fresh table for each case, so nothing read earlier can satisfy a check.
    TTabelaPrzypomnien t;
    ASSERT_TRUE(Czytaj(t)) << blad_.toStdString();
    p.sprawdz(t);
  }

  // No reminders element at all: an empty table.
  Zapisz("<calendar><other/></calendar>");
  TTabelaPrzypomnien t;
  t.NowyWpis();
  ASSERT_TRUE(Czytaj(t));
  // A readable file without the list empties the table, whereas a missing file leaves it alone.
  EXPECT_EQ(t.LiczbaWpisow(), 0);
}

TEST_F(PrzypomnieniaXml, DamageKeepsTheRecordsBeforeIt) {
  // Placed on both sides of the damaged record, to show which side survives.
  const std::string dobry = "<reminder><name>ok</name><type>1</type></reminder>";
  // The damaged record has fields read before the bad one: it is dropped whole.
  const char* const zle[] = {
      "<type>x</type>",
      "<todate_enabled>yes</todate_enabled>",
      "<fromdate>2026-02-30T10:00:00Z</fromdate>",
      "<todate>0000-01-01T00:00:00Z</todate>",
      "<repeating>2147483648</repeating>",
      "<anniversary>-2147483649</anniversary>",
      "<defaultStyle>false</defaultStyle><window_width>99999999999</window_width>",
      "<priority>99999999999999999999999</priority>",
      // The rule's values are range-checked like every field.
      "<alerts>15,x</alerts>",
      "<alerts>527041</alerts>",
      "<alerts>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17</alerts>",
      "<repeat_interval>0</repeat_interval>",
      "<repeat_interval>1000</repeat_interval>",
      "<weekdays>1,8</weekdays>",
      "<weekday_ordinal>5</weekday_ordinal>",
      "<weekday_ordinal>-2</weekday_ordinal>",
      "<repeat_count>-1</repeat_count>",
      "<excluded_dates>2026-12-16,2026-02-30</excluded_dates>",
      "<overrides><override><occurrence_date>2026-12-16</occurrence_date></override></overrides>",
      "<overrides><override><moment>yesterday</moment></override></overrides>",
  };
  for (const char* zly : zle) {
    SCOPED_TRACE(zly);
    Zapisz(WKalendarzu(dobry + "<reminder><name>half</name>" + zly + "</reminder>" + dobry));
    TTabelaPrzypomnien t;
    // Otherwise the message of the previous entry could pass for this one's.
    blad_.clear();
    EXPECT_FALSE(Czytaj(t));
    EXPECT_FALSE(blad_.isEmpty());
    // Only the first good record is left. The damaged one is dropped with its name already read,
    // and the good one after it is not reached.
    ASSERT_EQ(t.LiczbaWpisow(), 1);
    EXPECT_EQ(t[0].name, "ok");
  }

  // A document that is not well-formed: the table is left as it was.
  Zapisz(WKalendarzu(dobry + dobry).substr(0, 80));
  TTabelaPrzypomnien t;
  t.NowyWpis();
  t[0].name = "przed";
  blad_.clear();
  EXPECT_FALSE(Czytaj(t));
  EXPECT_FALSE(blad_.isEmpty());
  ASSERT_EQ(t.LiczbaWpisow(), 1);
  // Not even part of the first record got in, so the old entry is still there with its name.
  EXPECT_EQ(t[0].name, "przed");
}

// A weekly series with every field of the rule set.
TPrzypomnienie ZRegula() {
  TPrzypomnienie p = Pelny(true);
  p.special_occasion = p.holiday = false;
  p.repeating = PowtCoTydzien;
  p.fromdate = dt::ZCzesci(2026, 12, 14, 9, 0);  // a Monday
  TRegulaPowtarzania& r = p.regula;
  // Given out of order on purpose; the file must list them as 1440,15,0.
  r.alerts = {0, 1440, 15};
  r.repeat_interval = 2;
  r.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3);
  r.repeat_count = 10;
  r.excluded_dates = {NumerDniaMomentu(dt::ZCzesci(2026, 12, 16))};
  TZmianaWystapienia przeniesione;
  // This override replaces an existing occurrence, that of 28 December, and moves it to the
  // following day. It therefore has both a date and a moment.
  przeniesione.occurrence_date = NumerDniaMomentu(dt::ZCzesci(2026, 12, 28));
  przeniesione.moment = dt::ZCzesci(2026, 12, 29, 11, 30);
  przeniesione.override_name = "Spotkanie <przeniesione> & \"%1\"";
  // Set to an empty text, which is not the same as leaving it unset: the file must still contain
  // an override_content element.
  przeniesione.override_content = "";
  // An extra occurrence that replaces none, so it has a moment but no occurrence_date.
  TZmianaWystapienia dodane;
  dodane.moment = dt::ZCzesci(2027, 1, 2, 8, 0);
  r.overrides = {przeniesione, dodane};
  // Puts the lists into the order the reader also gives them, so the rule can be compared with the
  // one read back. The added override moves ahead of the moved one.
  r.Uporzadkuj();
  return p;
}

// The fields of the rule are written after the others, each only when set,
// and come back as they went, by either reader.
TEST_F(PrzypomnieniaXml, TheRuleIsWrittenOnlyWhenSetAndReadBack) {
  TTabelaPrzypomnien t;
  t.Dodaj(ZRegula());
  t.Dodaj(Pelny(true));
  TPrzypomnienie miesieczne = Pelny(false);
  miesieczne.repeating = PowtCoMiesiac;
  miesieczne.fromdate = dt::ZCzesci(2026, 12, 25, 18, 0);  // the last Friday
  // Written to the file as -1.
  miesieczne.regula.weekday_ordinal = TRegulaPowtarzania::kOstatni;
  t.Dodaj(miesieczne);
  const std::string tekst = Dokument(t);

  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(tekst.c_str()));
  const pugi::xml_node r0 = dok.child("calendar").child("reminders").first_child();
  EXPECT_STREQ(r0.child_value("alerts"), "1440,15,0");
  EXPECT_STREQ(r0.child_value("repeat_interval"), "2");
  EXPECT_STREQ(r0.child_value("weekdays"), "1,3");
  EXPECT_STREQ(r0.child_value("repeat_count"), "10");
  EXPECT_STREQ(r0.child_value("excluded_dates"), "2026-12-16");
  // A weekly rule does not set this field, and unset fields leave no element behind.
  EXPECT_FALSE(r0.child("weekday_ordinal"));
  std::vector<std::string> nazwy;
  for (pugi::xml_node p : r0.children()) nazwy.push_back(p.name());
  // Taking the last six shows both their order and that no other field follows. The record has no
  // uid, which would otherwise need a place here.
  EXPECT_EQ(std::vector<std::string>(nazwy.end() - 6, nazwy.end()),
            (std::vector<std::string>{"alerts", "repeat_interval", "weekdays", "repeat_count",
                                      "excluded_dates", "overrides"}));
  // The added override comes first because of the sorting in ZRegula, although it was put into the
  // list second.
  const pugi::xml_node dodane = r0.child("overrides").first_child();
  EXPECT_FALSE(dodane.child("occurrence_date"));
  EXPECT_STREQ(dodane.child_value("moment"), "2027-01-02T08:00:00Z");
  const pugi::xml_node przeniesione = dodane.next_sibling();
  EXPECT_STREQ(przeniesione.child_value("occurrence_date"), "2026-12-28");
  EXPECT_TRUE(przeniesione.child("override_content"));
  // A plain record holds none of them.
  const pugi::xml_node r1 = r0.next_sibling();
  // With no rule and no uid the record ends as it did before, at "deleted".
  EXPECT_STREQ(r1.last_child().name(), "deleted");
  EXPECT_STREQ(r1.next_sibling().child_value("weekday_ordinal"), "-1");

  // The file as written (read in one pass), and the same with a comment
  // that only the whole-document reader takes.
  for (const std::string& plik :
       {tekst, std::string(tekst).insert(tekst.find("<reminders>") + 11, "<!-- x -->")}) {
    // The second text has a comment directly after the opening reminders tag, whose 11 characters
    // explain the offset. It makes the other reader do the work, and both must give the same
    // table.
    Zapisz(plik);
    TTabelaPrzypomnien r;
    ASSERT_TRUE(Czytaj(r)) << blad_.toStdString();
    ASSERT_EQ(r.LiczbaWpisow(), 3);
    for (int i = 0; i < 3; ++i) {
      PorownajBezWygladu(r[i], t[i]);
      // Compared separately because PorownajBezWygladu does not look at the rule.
      EXPECT_EQ(r[i].regula, t[i].regula) << i;
    }
    // Writing the result again gives the same bytes. For the second file this also shows that the
    // inserted comment is not kept.
    EXPECT_EQ(Dokument(r), tekst);
  }
}

// A file without the rule's fields reads as always and is written back to
// the byte; an older reader of a file that has them finds every field it
// knows where it was, since it looks fields up by name and the rule's
// names (also those inside an override) are none of its own.
TEST_F(PrzypomnieniaXml, FilesWithoutTheRuleStayAsTheyWereAndOlderReadersSkipIt) {
  TTabelaPrzypomnien t;
  t.Dodaj(Pelny(false));
  t.Dodaj(Pelny(true));
  const std::string tekst = Dokument(t);
  Zapisz(tekst);
  TTabelaPrzypomnien r;
  ASSERT_TRUE(Czytaj(r));
  // Reading must not fill in any part of a rule by itself, or the text written next would grow.
  EXPECT_TRUE(r[0].regula.Pusta() && r[1].regula.Pusta());
  EXPECT_EQ(Dokument(r), tekst);

  TTabelaPrzypomnien z;
  z.Dodaj(ZRegula());
  z[0].defaultStyle = true;  // the look fields are not written: their names are free
  z[0].uid.clear();
  const std::string zRegula = Dokument(z);
  pugi::xml_document dok;
  ASSERT_TRUE(dok.load_string(zRegula.c_str()));
  // The names a reader without the rule looks up. A new field may not reuse one of them below the
  // top level of a record.
  const std::set<std::string> stare = {"name",
                                       "type",
                                       "content",
                                       "repeating",
                                       "priority",
                                       "icon",
                                       "fromdate",
                                       "todate",
                                       "todate_enabled",
                                       "anniversary",
                                       "special_occasion",
                                       "holiday",
                                       "anniversary_enabled",
                                       "deleteaftershow",
                                       "defaultStyle",
                                       "soundfile",
                                       "vertical_position",
                                       "horizontal_position",
                                       "animation_type",
                                       "window_width",
                                       "auto_background_color",
                                       "background_color",
                                       "deleted",
                                       "uid"};
  const pugi::xml_node rekord = dok.child("calendar").child("reminders").first_child();
  int nowych = 0;
  // Selects elements at every depth, including those inside the overrides. Fields are found by
  // name at any depth, so a nested "name" would be taken for the reminder's own.
  for (const pugi::xpath_node& x : rekord.select_nodes(".//*")) {
    const pugi::xml_node e = x.node();
    // Skips a known name only if it is a direct child of the record. Deeper down it goes on to the
    // check and fails there.
    if (e.parent() == rekord && stare.count(e.name())) continue;
    ++nowych;
    EXPECT_EQ(stare.count(e.name()), 0u) << e.name();
  }
  // Guards against a check that ran over too little. The rule's six fields alone would not be
  // enough, so the elements inside the overrides must have been visited too.
  EXPECT_GT(nowych, 10);
}

// The program-wide routines work on the open profile's file.
class PrzypomnieniaProfilu : public ::testing::Test {
 protected:
  // The table belongs to the whole program and has to be empty before and after each test.
  void SetUp() override { Przypomnienia().Wyczysc(); }
  void TearDown() override { Przypomnienia().Wyczysc(); }
  // Must stay above the two references, which are bound to its parts: members are initialised in
  // the order they are declared.
  TProfilTestowy profil{QStringLiteral("Ala"), dt::ZCzesci(2026, 5, 4, 12, 0)};
  TFolderTestowy& folder = profil.folder;
  TZegarUstawiany& zegar = profil.zegar;
  TPrezenterTestowy prezenter;
};

TEST_F(PrzypomnieniaProfilu, SaveAndLoadThroughTheProfile) {
  Przypomnienia().Dodaj(Pelny(false));
  ASSERT_TRUE(ZapiszPrzypomnienia());
  // The file lies in a folder named after the profile, below the users' folder.
  EXPECT_TRUE(QFileInfo::exists(folder.Plik(QStringLiteral("users/Ala/reminders.xml"))));
  // Empties the table so that the record compared below can only have come from the file.
  Przypomnienia().Wyczysc();
  WczytajPrzypomnienia();
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  PorownajBezWygladu(Przypomnienia()[0], Pelny(false));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(PrzypomnieniaProfilu, ADamagedFileShowsTheReadError) {
  // The second record has a type that is not a number, so the load stops there and keeps the
  // first.
  folder.Zapisz(QStringLiteral("users/Ala/reminders.xml"),
                QByteArray::fromStdString(WKalendarzu(
                    "<reminder><name>ok</name></reminder><reminder><type>?</type></reminder>")));
  WczytajPrzypomnienia();
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
  // The message quotes the value that could not be read, which helps to find the place in the
  // file.
  EXPECT_TRUE(prezenter.pokazane[0].tresc.contains(QStringLiteral("\"?\"")))
      << prezenter.pokazane[0].tresc.toStdString();
}

TEST_F(PrzypomnieniaProfilu, NothingWithoutAProfile) {
  Lokalizacje().UstawProfil(QString());
  // An entry in memory that neither saving nor loading may touch while no profile is open.
  Przypomnienia().NowyWpis();
  // Having nowhere to save counts as success here, so the caller sees no failure.
  EXPECT_TRUE(ZapiszPrzypomnienia());
  WczytajPrzypomnienia();
  // Loading returns without emptying the table.
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  // The path that would result if an empty profile name were simply joined to the users' folder.
  EXPECT_FALSE(QFileInfo::exists(folder.Plik(QStringLiteral("users/reminders.xml"))));
}

}  // namespace
