/*
 * Checks that reminders exported as iCalendar text come back unchanged, that calendars laid out as
 * other programs write them import at the right local time, and that repeating series fall on the
 * dates the program itself computes. Records go through Eksportuj and are read back by Importuj or
 * by outside tools, while import tests feed in text wrapped by Kalendarz and Wydarzenie. Importuj
 * adds to the table it is given and counts its results in a TPodsumowanie, so the starting
 * contents of that table matter. The IcalImport tests also have their table written as reminders
 * XML and read back when they end. The expected hours assume a local clock set to Europe/Warsaw.
 */
#include "storage/ical.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <ctime>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "lang/frazy.h"
#include "model/ikony.h"
#include "reminders/wystapienia.h"
#include "storage/ical_srodowisko.h"
#include "storage/przypomnieniaxml.h"
#include "support/tymczasowy.h"
#include "support/xml.h"

namespace {

using ical::Eksportuj;
using ical::Importuj;
using ical::TPodsumowanie;

// Varied records: every field away from its default somewhere.
std::vector<TPrzypomnienie> Rozne() {
  // The order of the records matters to the tests that index the table: the full record is 0, the
  // plain note is 1 and the series follow from 2, so the weekly one with its own UID is 3. One
  // variable serves them all, and it is set to Nowy() again before each record so that no field
  // leaks from the one before.
  std::vector<TPrzypomnienie> w;
  TPrzypomnienie p = Nowy();
  // Comma, semicolon and backslash have a meaning in iCalendar text and must be escaped on the way
  // out. The %1 looks like a placeholder of a translated phrase and has to stay as it is.
  p.name = "Urodziny Zosi, %1. rocznica; \"tort\" \\ żółw";
  // The run of 120 letters is longer than the 75 octets iCalendar allows on a line, so the export
  // has to fold it. The accented letters after it take two bytes each in UTF-8.
  p.content = "linia 1\r\nlinia 2\tz tabulatorem\r\n" + std::string(120, 'x') + " ąęśćźżółń";
  p.priority = 4;
  p.type = 1;
  p.icon = "tort.png";
  p.repeating = PowtCoRok;
  p.todate_enabled = true;
  p.anniversary_enabled = true;
  // The 250 milliseconds have no place in the DTSTART text, which is 20240229T073015, yet the
  // round trip expects the same fromdate back. The day is a leap day, so the yearly rule has to be
  // written as the last day of February.
  p.fromdate = dt::ZCzesci(2024, 2, 29, 7, 30, 15, 250);
  p.todate = dt::ZCzesci(2030, 12, 31, 23, 59, 59, 999);
  p.anniversary = -2000;
  p.special_occasion = true;
  p.holiday = true;
  p.defaultStyle = false;
  p.vertical_position = 2;
  p.horizontal_position = 0;
  p.animation_type = 4;
  p.window_width = 2;
  p.soundfile = "/home/ala/dźwięki/dzwonek, nowy.wav";
  // The top bit is set, so as an int32_t the value is negative, -2147483643, and its sign must
  // survive the trip through text.
  p.background_color = int32_t(0x80000005);
  p.auto_background_color = true;
  p.alarm_style = AlarmPulpit;
  p.deleteaftershow = true;
  w.push_back(p);

  p = Nowy();  // a plain note with every default, an empty title
  p.icon = "*note*";
  p.fromdate = dt::ZCzesci(2025, 6, 1);
  w.push_back(p);

  // One row per repeating series: the repetition, the priority, whether the end date is in force,
  // and the start. The monthly row of 31 January is the one that gives
  // RRULE:FREQ=MONTHLY;BYMONTHDAY=-1 in the export test.
  const struct {
    int32_t powt;
    int priorytet;
    bool doDaty;
    TDateTime od;
  } serie[] = {
      {PowtCodziennie, 1, false, dt::ZCzesci(2024, 3, 14, 10, 0)},
      {PowtCoTydzien, 2, true, dt::ZCzesci(2024, 3, 18, 8, 15)},
      {PowtCoMiesiac, 3, false, dt::ZCzesci(2024, 1, 31, 10, 0)},
      {PowtCoMiesiac, 0, true, dt::ZCzesci(2024, 5, 15, 23, 59)},
      {PowtCoRok, 2, false, dt::ZCzesci(1990, 10, 31, 6, 0)},
      {7, 1, true, dt::ZCzesci(2024, 4, 1, 12, 0)},                // an unknown repetition
      {PowtJednorazowo, 3, true, dt::ZCzesci(2024, 4, 2, 12, 0)},  // an end date kept unused
  };
  for (const auto& s : serie) {
    p = Nowy();
    p.name = "Seria " + std::to_string(s.powt) + "\nz nową linią";
    p.repeating = s.powt;
    p.priority = uint8_t(s.priorytet);
    p.todate_enabled = s.doDaty;
    p.fromdate = s.od;
    // An end date in force lies 90 days after the start, so 18 March 2024 gives 16 June 2024. One
    // that is switched off still gets a value, because the round trip compares todate in that case
    // too.
    p.todate = s.doDaty ? dt::DodajDni(s.od, 90) : dt::ZCzesci(2020, 1, 1);
    p.type = s.powt % 2;
    p.special_occasion = s.powt == PowtCoRok;
    // Only the weekly series brings a UID of its own. The others leave it empty, so the export has
    // to make one for them.
    p.uid = s.powt == PowtCoTydzien ? "zewnetrzny-123@example.com" : "";
    w.push_back(p);
  }
  return w;
}

// Uses EXPECT and not ASSERT, so one run reports every listed field that differs, under the title
// of the record. The fields are listed by hand: one that is not named here can be lost in a round
// trip without this function noticing.
void PorownajWszystko(const TPrzypomnienie& a, const TPrzypomnienie& b) {
  SCOPED_TRACE(a.name);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.content, b.content);
  EXPECT_EQ(a.priority, b.priority);
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.icon, b.icon);
  EXPECT_EQ(a.repeating, b.repeating);
  EXPECT_EQ(a.todate_enabled, b.todate_enabled);
  EXPECT_EQ(a.anniversary_enabled, b.anniversary_enabled);
  EXPECT_EQ(a.fromdate, b.fromdate);
  EXPECT_EQ(a.todate, b.todate);
  EXPECT_EQ(a.anniversary, b.anniversary);
  EXPECT_EQ(a.special_occasion, b.special_occasion);
  EXPECT_EQ(a.holiday, b.holiday);
  EXPECT_EQ(a.defaultStyle, b.defaultStyle);
  EXPECT_EQ(a.vertical_position, b.vertical_position);
  EXPECT_EQ(a.horizontal_position, b.horizontal_position);
  EXPECT_EQ(a.animation_type, b.animation_type);
  EXPECT_EQ(a.window_width, b.window_width);
  EXPECT_EQ(a.soundfile, b.soundfile);
  EXPECT_EQ(a.background_color, b.background_color);
  EXPECT_EQ(a.auto_background_color, b.auto_background_color);
  EXPECT_EQ(a.alarm_style, b.alarm_style);
  EXPECT_EQ(a.deleteaftershow, b.deleteaftershow);
  EXPECT_EQ(a.deleted, b.deleted);
  EXPECT_EQ(a.uid, b.uid);
}

TEST_F(Ical, EveryFieldSurvivesExportAndImport) {
  TTabelaPrzypomnien t;
  for (const TPrzypomnienie& p : Rozne()) t.Dodaj(p);
  // The record in the trash goes in last. The export leaves it out, and in this place its absence
  // does not shift the others, so r[i] and t[i] below are the same reminder.
  TPrzypomnienie wKoszu = Nowy();
  wKoszu.name = "w koszu";
  wKoszu.deleted = true;
  t.Dodaj(wKoszu);

  const TTabelaPrzypomnien r = PrzezPlik(t);
  ASSERT_EQ(r.LiczbaWpisow(), t.LiczbaWpisow() - 1);  // the trash stays home
  for (int i = 0; i < r.LiczbaWpisow(); ++i) {
    // A reminder without a UID is exported with a stable one of its own.
    TPrzypomnienie oczekiwany = t[i];
    oczekiwany.uid = ical::UidPrzypomnienia(t[i]);
    // One without a title comes back with the words for "no title" (here,
    // with no language file read, the English ones): the editor takes no
    // entry without a title.
    if (oczekiwany.name.empty()) oczekiwany.name = "(untitled)";
    EXPECT_NE(oczekiwany.uid.find('@'), std::string::npos);
    PorownajWszystko(r[i], oczekiwany);
  }
  // The export changes nothing: a second one is the same text.
  EXPECT_EQ(ical::Eksportuj(t, nullptr, {}), ical::Eksportuj(t, nullptr, {}));
  EXPECT_EQ(t[3].uid, "zewnetrzny-123@example.com");  // a UID it had is kept
  // The last record is the one in the trash: it went in without a UID and must still have none
  // after the exports.
  EXPECT_TRUE(t.LiczbaWpisow() > 0 && t[t.LiczbaWpisow() - 1].uid.empty());
}

TEST_F(Ical, ExportWritesTheStandardProperties) {
  TTabelaPrzypomnien t;
  for (const TPrzypomnienie& p : Rozne()) t.Dodaj(p);
  // The wanted lines include their CRLF, so RRULE:FREQ=DAILY cannot be satisfied by the beginning
  // of a longer rule. The yearly rule is that of the first record: BYMONTHDAY=-1 with BYMONTH=2
  // means 29 February in leap years and 28 February in others, where BYMONTHDAY=29 would skip the
  // other years.
  const std::string tekst = Rozwin(Eksportuj(t, nullptr, {}));
  for (const char* wiersz :
       {"DTSTART:20240229T073015\r\n",
        "RRULE:FREQ=YEARLY;UNTIL=20301231T235959;BYMONTHDAY=-1;BYMONTH=2\r\n",
        "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1\r\n", "RRULE:FREQ=DAILY\r\n", "PRIORITY:1\r\n",
        "PRIORITY:9\r\n", "ACTION:DISPLAY\r\n", "TRIGGER:PT0S\r\n", "CATEGORIES:OCCASION\r\n",
        "CATEGORIES:HOLIDAY\r\n", "X-VELMAR-ICON:tort.png\r\n"})
    EXPECT_NE(tekst.find(wiersz), std::string::npos) << wiersz;
  // Floating local times only.
  EXPECT_EQ(tekst.find("TZID"), std::string::npos);
  // Looks at the last character before the line end of each DTSTART. A Z there would mark the time
  // as UTC, and a reader in another zone would then move the hour.
  for (std::size_t p = tekst.find("\nDTSTART"); p != std::string::npos;
       p = tekst.find("\nDTSTART", p + 1))
    EXPECT_NE(tekst[tekst.find('\r', p) - 1], 'Z');
}

// The importer knows an entry it already has by its UID. A copy that kept the UID of its source
// would make two different reminders look like one.
TEST_F(Ical, ADuplicateGetsNoUid) {
  TTabelaPrzypomnien t;
  t.Dodaj(Nowy());
  t[0].uid = "a@b";
  t.Zduplikuj(0);
  EXPECT_TRUE(t[1].uid.empty());
}

// Files as other programs write them.
std::string Kalendarz(const std::string& wnetrze) {
  // The closing line is appended directly, so wnetrze must end with its own CRLF or END:VCALENDAR
  // would become part of the last property.
  std::string w = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Inny//Kalendarz//EN\r\n" + wnetrze +
                  "END:VCALENDAR\r\n";
  return w;
}

// The same rule holds here: wiersze needs a CRLF after its last line. DTSTAMP is fixed, so the
// text is the same on each run.
std::string Wydarzenie(const std::string& uid, const std::string& wiersze) {
  return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20240101T000000Z\r\n" + wiersze +
         "END:VEVENT\r\n";
}

// One entry of a foreign file and what must become of it. sprawdz gets the single reminder the
// entry gives and tests only the fields the case is about.
struct PrzypadekImportu {
  const char* opis;
  std::string wpis;  // the inside of VCALENDAR
  std::function<void(const TPrzypomnienie&)> sprawdz;
  // Serves both as the number of simplified entries and as the number of reasons. Two cases set it
  // to 1: the rule with two weekdays, and the plain FREQ=MONTHLY from 31 January, which by the
  // standard skips months without a 31st while the organizer moves to their last day.
  int uproszczone = 0;
};

TEST_F(Ical, ImportsWhatOtherProgramsWrite) {
  // The expected times are what a clock in Warsaw shows. A start of 09:00 in the Warsaw zone stays
  // 09:00, while 09:00 in New York on 15 January is 14:00 UTC and so 15:00 here.
  const std::vector<PrzypadekImportu> przypadki = {
      {"UTC time goes to local time",
       Wydarzenie("u1", "DTSTART:20240715T100000Z\r\nDTEND:20240715T110000Z\r\nSUMMARY:Lato\r\n"),
       [](const TPrzypomnienie& p) {
         // Warsaw is two hours ahead of UTC in July, so 10:00Z becomes 12:00. In the winter cases
         // further down the difference is one hour.
         EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 7, 15, 12, 0));
         EXPECT_EQ(p.type, 0);
         EXPECT_EQ(p.icon, "*note*");
         EXPECT_EQ(p.repeating, 0);
         EXPECT_TRUE(p.defaultStyle);
         EXPECT_EQ(p.uid, "u1");
       }},
      {"a built-in zone by its name",
       Wydarzenie("u2", "DTSTART;TZID=Europe/Warsaw:20240115T090000\r\nSUMMARY:Zima\r\n"),
       [](const TPrzypomnienie& p) { EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 1, 15, 9, 0)); }},
      {"a zone of the file's VTIMEZONE",
       std::string(kNowyJork) +
           Wydarzenie("u3", "DTSTART;TZID=America/New_York:20240115T090000\r\nSUMMARY:NY\r\n"),
       [](const TPrzypomnienie& p) { EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 1, 15, 15, 0)); }},
      {"folded lines and escaped text",
       Wydarzenie("u4",
                  "DTSTART:20240301T080000\r\nSUMMARY:Obiad\\, kolacja\\; i \r\n dalej\\nnowa "
                  "lini\r\n\ta\r\nDESCRIPTION:a\\\\b\\nc\\,d\r\n"),
       [](const TPrzypomnienie& p) {
         // Unfolding removes the line end and exactly one space or tab after it. The space before
         // the break therefore remains and separates "i" from "dalej", while "lini" and "a" join
         // into one word.
         EXPECT_EQ(p.name, "Obiad, kolacja; i dalej\nnowa linia");
         // In the file the text reads a\\b\nc\,d. The doubled backslash must be taken as a pair
         // first, or its second half would be joined to the letter that follows.
         EXPECT_EQ(p.content, "a\\b\nc,d");
         EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 3, 1, 8, 0));
       }},
      {"an all-day event starts at midnight",
       Wydarzenie("u5",
                  "DTSTART;VALUE=DATE:20240301\r\nDTEND;VALUE=DATE:20240302\r\nSUMMARY:D\r\n"),
       [](const TPrzypomnienie& p) { EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 3, 1)); }},
      {"an alarm before the start makes an alarm",
       Wydarzenie("u6",
                  "DTSTART:20240301T080000Z\r\nSUMMARY:A\r\nPRIORITY:2\r\n"
                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:A\r\n"
                  "END:VALARM\r\n"),
       [](const TPrzypomnienie& p) {
         // The VALARM makes the difference: the event without one in the first case comes in as
         // type 0 with the note icon.
         EXPECT_EQ(p.type, 1);
         EXPECT_EQ(p.icon, "*reminder*");
         // iCalendar counts 1 as the highest priority, so a small number in the file becomes a
         // large one here: PRIORITY:2 gives 4.
         EXPECT_EQ(p.priority, 4);
       }},
      {"COUNT gives the last occurrence as the end",
       Wydarzenie("u7", "DTSTART:20240101T100000\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\nSUMMARY:W\r\n"),
       [](const TPrzypomnienie& p) {
         EXPECT_EQ(p.repeating, PowtCoTydzien);
         EXPECT_TRUE(p.todate_enabled);
         // The start itself counts as the first of the four: 1, 8, 15 and 22 January.
         EXPECT_EQ(p.todate, dt::ZCzesci(2024, 1, 22, 10, 0));
       }},
      {"COUNT of a UTC series ends at the local last occurrence",
       Wydarzenie("u7z", "DTSTART:20240101T100000Z\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:D\r\n"),
       [](const TPrzypomnienie& p) {
         EXPECT_EQ(p.repeating, PowtCodziennie);
         // Three daily occurrences from 1 January end on the 3rd. The last is at 10:00Z, which is
         // 11:00 on the local winter clock, so the end is converted just as the start is.
         EXPECT_EQ(p.todate, dt::ZCzesci(2024, 1, 3, 11, 0));
       }},
      {"UNTIL in UTC and the start's weekday named",
       Wydarzenie("u8",
                  "DTSTART:20240101T100000Z\r\n"
                  "RRULE:FREQ=WEEKLY;BYDAY=MO;UNTIL=20240129T100000Z\r\nSUMMARY:M\r\n"),
       [](const TPrzypomnienie& p) {
         // 1 January 2024 is a Monday, so BYDAY=MO only repeats what the start already says and
         // the rule counts as a plain weekly one, with nothing simplified.
         EXPECT_EQ(p.repeating, PowtCoTydzien);
         EXPECT_TRUE(p.todate_enabled);
         EXPECT_EQ(p.todate, dt::ZCzesci(2024, 1, 29, 11, 0));
       }},
      {"the second Tuesday of each month",
       Wydarzenie("u9n",
                  "DTSTART:20240109T180000\r\nRRULE:FREQ=MONTHLY;BYDAY=2TU\r\nSUMMARY:K\r\n"),
       [](const TPrzypomnienie& p) {
         EXPECT_EQ(p.repeating, PowtCoMiesiac);
         // 9 January 2024 is the second Tuesday of its month, after the 2nd, so the rule and the
         // start agree.
         EXPECT_EQ(p.regula.weekday_ordinal, 2);
       }},
      {"an unsupported rule keeps the first occurrence",
       Wydarzenie("u9",
                  "DTSTART:20240109T180000\r\nRRULE:FREQ=MONTHLY;BYDAY=2TU,4TU\r\nSUMMARY:K\r\n"),
       [](const TPrzypomnienie& p) {
         // Two weekdays in one monthly rule are not taken over. The entry becomes a single
         // reminder at its start, without an end date, and counts as simplified rather than
         // skipped.
         EXPECT_EQ(p.repeating, 0);
         EXPECT_FALSE(p.todate_enabled);
         EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 1, 9, 18, 0));
       },
       1},
      {"a month-end series without our shortening is imported and noted",
       Wydarzenie("u10", "DTSTART:20240131T180000\r\nRRULE:FREQ=MONTHLY\r\nSUMMARY:Koniec\r\n"),
       [](const TPrzypomnienie& p) { EXPECT_EQ(p.repeating, PowtCoMiesiac); }, 1},
      {"a task's due date is its start",
       "BEGIN:VTODO\r\nUID:t1\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Zadanie\r\n"
       "DUE:20240410T170000\r\nEND:VTODO\r\n",
       [](const TPrzypomnienie& p) {
         EXPECT_EQ(p.name, "Zadanie");
         EXPECT_EQ(p.fromdate, dt::ZCzesci(2024, 4, 10, 17, 0));
       }},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    // Each case gets an empty table, so the checks can rely on exactly one entry at index 0. The
    // ASSERT on the count stops the test before t[0] is read from an empty table.
    TTabelaPrzypomnien t;
    TPodsumowanie s;
    QString blad;
    ASSERT_TRUE(Importuj(Kalendarz(c.wpis), t, s, &blad)) << blad.toStdString();
    ASSERT_EQ(t.LiczbaWpisow(), 1);
    EXPECT_EQ(s.zaimportowane, 1);
    EXPECT_EQ(s.uproszczone, c.uproszczone);
    EXPECT_EQ(s.pominiete, 0);
    EXPECT_EQ(s.powody.size(), c.uproszczone);
    c.sprawdz(t[0]);
  }
}

TEST_F(Ical, SkipsWhatCannotBeImportedAndImportsOnlyOnce) {
  // Of the five entries two can be imported: "Dobre" and the one without a UID. The event without
  // a start, the cancelled event and the task without a due date are skipped, each with a reason.
  const std::string tekst = Kalendarz(
      Wydarzenie("bez-startu", "SUMMARY:Bez startu\r\n") +
      Wydarzenie("odwolane", "DTSTART:20240301T080000\r\nSTATUS:CANCELLED\r\nSUMMARY:O\r\n") +
      Wydarzenie("dobre", "DTSTART:20240301T080000\r\nSUMMARY:Dobre\r\n") +
      "BEGIN:VEVENT\r\nDTSTART:20240302T080000\r\nSUMMARY:Bez UID\r\nEND:VEVENT\r\n" +
      "BEGIN:VTODO\r\nUID:zadanie\r\nSUMMARY:Bez terminu\r\nEND:VTODO\r\n");
  TTabelaPrzypomnien t;
  TPodsumowanie s;
  ASSERT_TRUE(Importuj(tekst, t, s, nullptr));
  EXPECT_EQ(t.LiczbaWpisow(), 2);
  EXPECT_EQ(s.zaimportowane, 2);
  EXPECT_EQ(s.pominiete, 3);
  EXPECT_EQ(s.powody.size(), 3);

  // The second pass skips all five: the same three as before and the two that are now in the
  // table. The event without a UID is recognized as well, so its identity cannot depend on the
  // file giving one.
  TPodsumowanie drugi;
  ASSERT_TRUE(Importuj(tekst, t, drugi, nullptr));
  EXPECT_EQ(t.LiczbaWpisow(), 2);
  EXPECT_EQ(drugi.zaimportowane, 0);
  EXPECT_EQ(drugi.pominiete, 5);

  // A copy in the trash does not count: the entry comes back.
  t[0].deleted = true;
  // Only the trashed "Dobre" is missing from the live entries, so just that one is imported. It is
  // added at the end, at index 2, and the copy in the trash stays at index 0.
  TPodsumowanie trzeci;
  ASSERT_TRUE(Importuj(tekst, t, trzeci, nullptr));
  EXPECT_EQ(trzeci.zaimportowane, 1);
  EXPECT_EQ(t[2].name, "Dobre");
}

TEST_F(Ical, TextThatIsNoCalendarAddsNothing) {
  for (const char* tekst : {"", "hello world", "BEGIN:VCARD\r\nFN:Jan\r\nEND:VCARD\r\n"}) {
    SCOPED_TRACE(tekst);
    TTabelaPrzypomnien t;
    // The table starts with one entry, which shows that a failed import leaves existing contents
    // alone. With an empty table the count could not tell "nothing added" from "everything
    // cleared".
    t.NowyWpis();
    TPodsumowanie s;
    QString blad;
    EXPECT_FALSE(Importuj(tekst, t, s, &blad));
    EXPECT_EQ(t.LiczbaWpisow(), 1);
    EXPECT_EQ(s.zaimportowane + s.pominiete, 0);
  }
}

TEST_F(Ical, BirthdaysAndNameDaysOfContacts) {
  TListaKontaktow kontakty;
  TAdresObj& a = kontakty.Nowy();
  a.firstname = "Anna";
  a.lastname = "Nowak";
  a.display_name = "Anna Nowak";
  a.birthday_enabled = true;
  // A birthday on 29 February gets the same month-end rule as a reminder does, so it is not missed
  // in years without that day.
  a.birthday = dt::ZCzesci(1988, 2, 29);
  a.nameday_enabled = true;
  // The year stored with a name day is not exported: 1900 goes in and the DTSTART below has 2000,
  // while month and day are kept.
  a.nameday = dt::ZCzesci(1900, 7, 26);
  TAdresObj& b = kontakty.Nowy();
  b.display_name = "Usunięty";
  b.birthday_enabled = true;
  b.birthday = dt::ZCzesci(1970, 1, 1);
  // A deleted contact has a birthday switched on too, so only the deleted flag can keep it out of
  // the export.
  b.deleted = true;

  TTabelaPrzypomnien t;
  // Passing the contact list is not enough. With default options no event is written for it, and
  // the flag in {true} is what adds the birthdays and name days.
  EXPECT_EQ(Eksportuj(t, &kontakty, {}).find("BEGIN:VEVENT"), std::string::npos);
  const std::string tekst = Rozwin(Eksportuj(t, &kontakty, {true}));
  EXPECT_NE(tekst.find("DTSTART;VALUE=DATE:19880229\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("RRULE:FREQ=YEARLY;BYMONTHDAY=-1;BYMONTH=2\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("DTSTART;VALUE=DATE:20000726\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("CATEGORIES:BIRTHDAY\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("CATEGORIES:NAMEDAY\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("Anna Nowak"), std::string::npos);
  EXPECT_EQ(tekst.find("Usunięty"), std::string::npos);

  TPodsumowanie s;
  ASSERT_TRUE(Importuj(tekst, t, s, nullptr));
  // Reading the program's own file back must not turn contact dates into reminders. Both entries
  // are skipped, the birthday and the name day, and each gives its reason.
  EXPECT_EQ(t.LiczbaWpisow(), 0);
  EXPECT_EQ(s.pominiete, 2);
  EXPECT_EQ(s.powody.size(), 2);
}

TEST_F(Ical, SummaryIsTranslated) {
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  TTabelaPrzypomnien t;
  TPodsumowanie s;
  ASSERT_TRUE(Importuj(Kalendarz(Wydarzenie("x", "SUMMARY:Bez startu\r\n")), t, s, nullptr));
  const QStringList wiersze = ical::TekstPodsumowania(s).split(QLatin1Char('\n'));
  ASSERT_EQ(wiersze.size(), 2);
  // The one skipped entry gives two lines, the counts and its reason. The reason names the entry
  // by its title, with the placeholder of the phrase filled in.
  EXPECT_EQ(wiersze[0], QStringLiteral("Imported: 0, simplified: 0, skipped: 1"));
  EXPECT_TRUE(wiersze[1].contains(QStringLiteral("Bez startu")));
  EXPECT_FALSE(wiersze[1].contains(QStringLiteral("%1")));

  // The same summary is turned into text again after another language is loaded. Its first line
  // must follow the language in force now, not the one in force during the import.
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  EXPECT_TRUE(ical::TekstPodsumowania(s).startsWith(QStringLiteral("Zaimportowano: 0")));
}

TEST_F(Ical, PythonIcalendarReadsTheExport) {
  if (python_.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  TTabelaPrzypomnien t;
  for (const TPrzypomnienie& p : Rozne()) t.Dodaj(p);
  TListaKontaktow kontakty;
  TAdresObj& a = kontakty.Nowy();
  a.display_name = "Zoë Ąćęłńóśźż";
  a.birthday_enabled = true;
  a.birthday = dt::ZCzesci(1990, 5, 3);
  QString wynik;
  ASSERT_TRUE(
      Python(Eksportuj(t, &kontakty, {true}),
             QStringLiteral("import icalendar,sys\n"
                            "c=icalendar.Calendar.from_ical(open(sys.argv[1],'rb').read())\n"
                            "import json\n"
                            "print(json.dumps([str(e['SUMMARY']) for e in c.walk('VEVENT')]))\n"),
             wynik));
  const QJsonArray tytuly = QJsonDocument::fromJson(wynik.toUtf8()).array();
  // One title for each reminder and one more for the birthday. The loop and last() also fix the
  // order: reminders in table order, contact dates after them.
  ASSERT_EQ(tytuly.size(), t.LiczbaWpisow() + 1);
  for (int i = 0; i < t.LiczbaWpisow(); ++i)
    EXPECT_EQ(tytuly[i].toString().toStdString(), t[i].name);
  EXPECT_TRUE(tytuly.last().toString().endsWith(QStringLiteral("Zoë Ąćęłńóśźż")));
}

// The month-end shortening as a standard parser reads the exported rules:
// dateutil's dates over ten years must be the organizer's own.
TEST_F(Ical, MonthEndRulesGiveTheOrganizersDates) {
  if (python_.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  // Three series whose day is missing from some months: monthly on the 31st, yearly on 29
  // February, and monthly on the 30th, which is too long only for February.
  TTabelaPrzypomnien t;
  t.Dodaj(Nowy());
  t[0].repeating = PowtCoMiesiac;
  t[0].fromdate = dt::ZCzesci(2024, 1, 31, 10, 0);
  t.Dodaj(Nowy());
  t[1].repeating = PowtCoRok;
  t[1].fromdate = dt::ZCzesci(2024, 2, 29, 9, 0);
  t.Dodaj(Nowy());
  t[2].repeating = PowtCoMiesiac;
  t[2].fromdate = dt::ZCzesci(2024, 3, 30, 8, 0);
  t[2].todate_enabled = true;
  // February 2031 has 28 days, so the end falls exactly on the shortened occurrence of that month.
  // Both sides have to agree on whether the last moment belongs to the series.
  t[2].todate = dt::ZCzesci(2031, 2, 28, 8, 0);
  QString wynik;
  ASSERT_TRUE(
      Python(Eksportuj(t, nullptr, {}),
             QStringLiteral(
                 "import icalendar,sys,datetime\nfrom dateutil.rrule import rrulestr\n"
                 "c=icalendar.Calendar.from_ical(open(sys.argv[1],'rb').read())\n"
                 "for i,e in enumerate(c.walk('VEVENT')):\n"
                 "  s=e['DTSTART'].dt\n"
                 "  r=rrulestr(e['RRULE'].to_ical().decode(),dtstart=s)\n"
                 "  for d in "
                 "r.between(datetime.datetime(2024,1,1),datetime.datetime(2034,1,1),inc=True):\n"
                 "    print(i,d.strftime('%Y-%m-%d %H:%M'))\n"),
             wynik));
  // Both sides are kept as sets of lines such as "0 2024-01-31 10:00", so the order does not
  // matter: the script prints series by series, the loop below goes day by day.
  std::set<std::string> python;
  for (const QString& w : wynik.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    python.insert(w.toStdString());

  std::set<std::string> nasze;
  // Asks the organizer about each day from 1 January 2024 to 31 December 2033. The script stops at
  // midnight of 1 January 2034, and since none of the series starts at midnight both cover the
  // same range.
  for (QDate d(2024, 1, 1); d < QDate(2034, 1, 1); d = d.addDays(1))
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      if (CzyPrzypomnienieWDniu(t[i], dt::ZDaty(d)))
        nasze.insert(std::to_string(i) + ' ' +
                     d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + ' ' +
                     dt::Czas(t[i].fromdate).toString(QStringLiteral("HH:mm")).toStdString());
  // Keeps two empty sets from passing as equal. The three series give about 214 dates: 120 from
  // the 31st, 10 from February and some 84 from the one that ends in 2031.
  EXPECT_GT(nasze.size(), 200u);
  EXPECT_EQ(python, nasze);
}

// calcurse and khal read the exported yearly 29 February and monthly 31st
// and give the organizer's dates (calcurse ignores BYSETPOS, which these
// rules no longer use). Each program is asked in a data folder of its own.
TEST_F(Ical, CalendarProgramsGiveTheOrganizersDatesOfMonthEnds) {
  TTabelaPrzypomnien t;
  t.Dodaj(Nowy());
  t[0].name = "Leap";
  t[0].repeating = PowtCoRok;
  t[0].fromdate = dt::ZCzesci(2024, 2, 29, 9, 0);
  t.Dodaj(Nowy());
  t[1].name = "MonthEnd";
  t[1].repeating = PowtCoMiesiac;
  t[1].fromdate = dt::ZCzesci(2024, 1, 31, 10, 0);
  folder_.Zapisz(QStringLiteral("k.ics"), QByteArray::fromStdString(Eksportuj(t, nullptr, {})));
  const QString ics = folder_.Plik(QStringLiteral("k.ics"));
  std::set<std::string> nasze;
  for (QDate d(2024, 1, 1); d < QDate(2034, 1, 1); d = d.addDays(1))
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      if (CzyPrzypomnienieWDniu(t[i], dt::ZDaty(d)))
        nasze.insert(t[i].name + ' ' + d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() +
                     ' ' + dt::Czas(t[i].fromdate).toString(QStringLiteral("HH:mm")).toStdString());
  // Ten years give 10 dates of the yearly series and 120 of the monthly one, with no month or year
  // left out. This is checked even where neither program is installed.
  ASSERT_EQ(nasze.size(), 130u);

  int sprawdzone = 0;
  std::set<std::string> wynik;
  // 3653 days are the ten years from 2024 to 2033, with the three leap days of 2024, 2028 and
  // 2032. A different start date would need the number counted again.
  if (Calcurse(ics, QStringLiteral("01/01/2024"), 3653, wynik)) {
    EXPECT_EQ(wynik, nasze) << "calcurse";
    ++sprawdzone;
  }
  if (Khal(ics, QStringLiteral("2024-01-01"), QStringLiteral("3653d"), wynik)) {
    EXPECT_EQ(wynik, nasze) << "khal";
    ++sprawdzone;
  }
  // One program is enough for the test to count as run. It is reported as skipped only if neither
  // could be asked.
  if (sprawdzone == 0) GTEST_SKIP() << "neither calcurse nor khal is installed";
}

// --- files of other programs, each imported into one table ----------------

// After every test the table the imports filled is written as reminders.xml
// is: a document a strict reader accepts and the program reads back whole.
class IcalImport : public Ical {
 protected:
  void SetUp() override {
    Ical::SetUp();
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  }
  // Runs after each test of this class, so what a test leaves in tabela_ must be fit for saving.
  // Where a test clears the table between cases, only the entries of its last case are checked
  // here.
  void TearDown() override {
    const std::string dokument = przypomnieniaxml::Dokument(tabela_);
    EXPECT_TRUE(PoprawnyXml(dokument));
    TTabelaPrzypomnien ponownie;
    QString blad;
    TListaIkon ikony;
    EXPECT_TRUE(
        przypomnieniaxml::Wczytaj(xmlkonw::TZrodlo::Tekst(dokument), ponownie, ikony, &blad))
        << blad.toStdString();
    EXPECT_EQ(ponownie.LiczbaWpisow(), tabela_.LiczbaWpisow());
    // Read back it is what the next save writes (an icon the list does not
    // know is repaired on reading), and stays so.
    const std::string zapisany = przypomnieniaxml::Dokument(ponownie);
    // Compares the second document with the third and not with the first, since the first reading
    // may still repair an icon. After that, reading and writing must change nothing more.
    TTabelaPrzypomnien znowu;
    EXPECT_TRUE(przypomnieniaxml::Wczytaj(xmlkonw::TZrodlo::Tekst(zapisany), znowu, ikony, &blad));
    EXPECT_EQ(przypomnieniaxml::Dokument(znowu), zapisany);
    Ical::TearDown();
  }
  // Imports into the table (adding to what is there); the summary.
  TPodsumowanie Zaimportuj(const std::string& tekst) {
    // The summary is new for each call while the table goes on growing, so the counts returned are
    // those of this import alone.
    TPodsumowanie s;
    QString blad;
    EXPECT_TRUE(Importuj(tekst, tabela_, s, &blad)) << blad.toStdString();
    // At least one reason for each entry simplified or skipped.
    EXPECT_GE(s.powody.size(), s.uproszczone + s.pominiete) << Powody(s).toStdString();
    return s;
  }
  QString Powody(const TPodsumowanie& s) const { return s.powody.join(QLatin1Char('\n')); }

  // GoogleTest builds a new fixture for each test, so the table starts empty there. Within a test
  // it keeps its entries from one Zaimportuj to the next unless the test calls Wyczysc().
  TTabelaPrzypomnien tabela_;
};

// Outlook writes its code page without saying so; a vCalendar 1.0 file
// names its character set; stray control characters come along too.
TEST_F(IcalImport, TextThatIsNotUtf8IsDecodedAndNeverReachesTheFileRaw) {
  // Two calendars follow each other in one text, and each needs its own decoding. When editing
  // these literals, note that \x takes in all hex digits that follow it: \xe9 may stand before "u"
  // or "q", but before a letter from a to f the string would have to be split.
  const TPodsumowanie s = Zaimportuj(
      "BEGIN:VCALENDAR\r\nPRODID:-//Microsoft Corporation//Outlook 11.0 MIMEDIR//EN\r\n"
      "VERSION:2.0\r\nMETHOD:PUBLISH\r\nBEGIN:VEVENT\r\nDTSTART:20240612T080000Z\r\n"
      "DTEND:20240612T090000Z\r\nLOCATION:Caf\xe9\r\n"
      "UID:040000008200E00074C5B7101A82E0080000000080\r\nDTSTAMP:20240601T120000Z\r\n"
      "DESCRIPTION:R\xe9union \xe0 Z\xfcrich \x93vite\x94\r\nSUMMARY:R\xe9union d'\xe9quipe\r\n"
      "PRIORITY:5\r\nCLASS:PUBLIC\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
      "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nUID:v1\r\nDTSTART:20240301T100000\r\n"
      "SUMMARY;CHARSET=ISO-8859-2:Spotkanie z \xa3ukaszem\r\n"
      "DESCRIPTION:dzwonek\x07 i tabulator\x0b\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  EXPECT_EQ(s.zaimportowane, 2);
  ASSERT_EQ(tabela_.LiczbaWpisow(), 2);
  EXPECT_EQ(tabela_[0].name, "Réunion d'équipe");
  // The bytes 0x93 and 0x94 are curly quotes in Windows-1252 but control codes in ISO 8859-1, so
  // this line tells the two apart, which é, à and ü could not.
  EXPECT_EQ(tabela_[0].content, "Réunion à Zürich “vite”");
  // The byte 0xA3 is Ł in ISO 8859-2, the set named by the property, and a pound sign in
  // Windows-1252. The named set must win over the guess used for the first calendar.
  EXPECT_EQ(tabela_[1].name, "Spotkanie z Łukaszem");
  // The control characters stay in memory; the file leaves them out.
  const std::string dokument = przypomnieniaxml::Dokument(tabela_);
  // XML 1.0 does not allow the characters 0x07 and 0x0B, so a document that contained them could
  // not be read back. Only they are left out, and the text around them stays.
  EXPECT_NE(dokument.find("<content>dzwonek i tabulator</content>"), std::string::npos);
}

// Google's export of a weekly meeting kept in New York: Warsaw moves to
// summer time two weeks after New York does.
TEST_F(IcalImport, RepeatingEventsOfAnotherZoneKeepTheirLocalTimesOrSaySoWhere) {
  const std::string google =
      "BEGIN:VCALENDAR\r\nPRODID:-//Google Inc//Google Calendar 70.9054//EN\r\nVERSION:2.0\r\n"
      "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\nX-WR-CALNAME:Praca\r\nX-WR-TIMEZONE:Europe/"
      "Warsaw\r\n" +
      std::string(kNowyJork) +
      "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20240108T090000\r\n"
      "DTEND;TZID=America/New_York:20240108T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
      "DTSTAMP:20240105T101010Z\r\nUID:3m8g1v@google.com\r\nSUMMARY:Weekly sync\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20240226T090000\r\n"
      "RRULE:FREQ=WEEKLY;COUNT=12\r\nEXDATE;TZID=America/New_York:20240325T090000\r\n"
      "DTSTAMP:20240105T101010Z\r\nUID:kurs@google.com\r\nSUMMARY:Course\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Warsaw:20240108T090000\r\n"
      "RRULE:FREQ=WEEKLY\r\nDTSTAMP:20240105T101010Z\r\nUID:tu@google.com\r\n"
      "SUMMARY:Here\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART:20240108T080000Z\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
      "DTSTAMP:20240105T101010Z\r\nUID:utc@google.com\r\nSUMMARY:Winter only\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  const TPodsumowanie s = Zaimportuj(google);
  EXPECT_EQ(s.pominiete, 0);
  // The two New York series are the simplified ones. The Warsaw series and the short UTC series
  // need no change.
  EXPECT_EQ(s.uproszczone, 2) << Powody(s).toStdString();
  // The endless series keeps its rule and its first hour, and says where
  // the hour differs.
  ASSERT_GE(tabela_.LiczbaWpisow(), 1);
  EXPECT_EQ(tabela_[0].repeating, PowtCoTydzien);
  EXPECT_EQ(tabela_[0].fromdate, dt::ZCzesci(2024, 1, 8, 15, 0));
  EXPECT_TRUE(Powody(s).contains(QStringLiteral("Weekly sync")));
  // In January 09:00 in New York is 15:00 in Warsaw. New York moves its clocks on 10 March 2024
  // and Warsaw on 31 March, so on Monday 11 March the meeting is at 14:00, the first date on which
  // the imported rule shows the wrong hour.
  EXPECT_TRUE(Powody(s).contains(QStringLiteral("2024-03-11 14:00"))) << Powody(s).toStdString();

  // The series of twelve (one excepted) comes as eleven single reminders,
  // each at its own local hour.
  std::vector<TDateTime> kurs;
  for (int i = 0; i < tabela_.LiczbaWpisow(); ++i)
    if (tabela_[i].name == "Course") {
      EXPECT_EQ(tabela_[i].repeating, PowtJednorazowo);
      kurs.push_back(tabela_[i].fromdate);
    }
  // COUNT=12 includes the date removed by EXDATE, so eleven remain and the series is not extended
  // to make up for it.
  ASSERT_EQ(kurs.size(), 11u);
  EXPECT_EQ(kurs[0], dt::ZCzesci(2024, 2, 26, 15, 0));
  // 11 and 18 March fall between the two clock changes and come an hour earlier. 25 March is the
  // excepted date, so the next entry is 1 April, when both zones have summer time and the hour is
  // 15:00 again.
  EXPECT_EQ(kurs[2], dt::ZCzesci(2024, 3, 11, 14, 0));
  EXPECT_EQ(kurs[3], dt::ZCzesci(2024, 3, 18, 14, 0));
  EXPECT_EQ(kurs[4], dt::ZCzesci(2024, 4, 1, 15, 0));
  // The single reminders made from the course count one by one as imported, although the series
  // counts only once as simplified.
  EXPECT_EQ(s.zaimportowane, tabela_.LiczbaWpisow());

  // In the user's own zone, and in UTC while no clock changes: the rule as it is.
  int tutaj = 0;
  for (int i = 0; i < tabela_.LiczbaWpisow(); ++i) {
    if (tabela_[i].name == "Here") {
      ++tutaj;
      EXPECT_EQ(tabela_[i].fromdate, dt::ZCzesci(2024, 1, 8, 9, 0));
    }
    // Its three days, 8 to 10 January, lie far from any clock change, so a daily rule in local
    // time gives the same moments as the UTC one.
    if (tabela_[i].name == "Winter only") {
      EXPECT_EQ(tabela_[i].repeating, PowtCodziennie);
    }
  }
  EXPECT_EQ(tutaj, 1);

  // Imported again: nothing new.
  const int ile = tabela_.LiczbaWpisow();
  // This covers the eleven course reminders as well: they came from one event with one UID, and a
  // second import must recognize that event as already there.
  EXPECT_EQ(Zaimportuj(google).zaimportowane, 0);
  EXPECT_EQ(tabela_.LiczbaWpisow(), ile);
}

// calcurse writes LF line ends; a file cut off by a full disk, or with
// garbage after its entries, still gives every complete entry.
TEST_F(IcalImport, ACutOffOrPartlyDamagedFileGivesEveryCompleteEntry) {
  std::string piec = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//calcurse//NONSGML v4.8.0//EN\n";
  for (int i = 1; i <= 5; ++i)
    piec += "BEGIN:VEVENT\nUID:c" + std::to_string(i) + "\nDTSTART:2024030" + std::to_string(i) +
            "T100000\nDURATION:P0DT1H0M0S\nSUMMARY:Entry " + std::to_string(i) + "\nEND:VEVENT\n";
  struct Przypadek {
    const char* opis;
    std::string ogon;
    const char* powod;  // a word of the reason
  };
  const Przypadek przypadki[] = {
      {"cut off inside an entry", "BEGIN:VEVENT\nUID:c6\nDTSTART:20240306T10", "line 34"},
      {"cut off after a summary", "BEGIN:VEVENT\nUID:c6\nSUMMARY:Sixth\nDTSTART:2024", "Sixth"},
      {"garbage after the entries",
       "\x01\x02garbage\n<html><body>oops</body></html>\nEND:VCALENDAR\n", "Lines 34–35"},
      {"an alarm left open",
       "BEGIN:VEVENT\nUID:c6\nSUMMARY:Open\nDTSTART:20240306T100000\n"
       "BEGIN:VALARM\nTRIGGER:-PT5M\nEND:VEVENT\nEND:VCALENDAR\n",
       "Open"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    // Without this the entries c1 to c5 of the case before would still be in the table, and the
    // import would skip them as already known.
    tabela_.Wyczysc();
    const TPodsumowanie s = Zaimportuj(piec + c.ogon);
    EXPECT_EQ(s.zaimportowane, 5);
    // Whatever the tail is, it counts as one skipped item: the unfinished sixth entry, or the two
    // garbage lines together. The reason names the entry by its title if that was read, and by
    // line numbers if not.
    EXPECT_EQ(s.pominiete, 1);
    ASSERT_EQ(tabela_.LiczbaWpisow(), 5);
    EXPECT_EQ(tabela_[4].name, "Entry 5");
    EXPECT_TRUE(Powody(s).contains(QString::fromUtf8(c.powod))) << Powody(s).toStdString();
  }
}

// One entry with its three expected counts. A null nazwa means that nothing is imported, and a
// null powod that no particular word is looked for in the reasons.
struct PrzypadekStraty {
  const char* opis;
  std::string wpisy;
  int zaimportowane, uproszczone, pominiete;
  const char* nazwa;  // the first imported entry's title
  const char* powod;  // a word of the reason
};

// Nothing is lost without a word: each entry is imported faithfully, or
// counted as simplified or skipped with its reason. Shapes of Thunderbird,
// Evolution and khal files.
TEST_F(IcalImport, EveryLossIsSaid) {
  // DTEND of an all-day event is the first day after it. From 1 to 8 July is thus seven days, more
  // than one reminder shows, and is noted, while from 1 to 2 July is a single day and passes
  // without a word. Where the summary is absent the title is the first line of the description
  // with its outer spaces removed.
  const PrzypadekStraty przypadki[] = {
      {"extra dates of a single event are its occurrences",
       Wydarzenie("r1",
                  "DTSTART:20240301T100000\r\nRDATE:20240315T100000,20240401T100000\r\n"
                  "SUMMARY:Dentist\r\n"),
       1, 0, 0, "Dentist", nullptr},
      {"an alert at a fixed moment of a series",
       Wydarzenie("r2",
                  "DTSTART:20240301T100000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Bins\r\n"
                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20240301T080000Z\r\n"
                  "END:VALARM\r\n"),
       1, 1, 0, "Bins", "fixed"},
      {"a journal entry",
       "BEGIN:VJOURNAL\r\nUID:j1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20240301\r\n"
       "SUMMARY:Notes of the day\r\nEND:VJOURNAL\r\n",
       0, 0, 1, nullptr, "Notes of the day"},
      {"free/busy information",
       "BEGIN:VFREEBUSY\r\nUID:f1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240301T000000Z\r\n"
       "DTEND:20240308T000000Z\r\nFREEBUSY:20240302T090000Z/PT8H\r\nEND:VFREEBUSY\r\n",
       0, 0, 1, nullptr, "VFREEBUSY"},
      {"a rule that cannot be read",
       Wydarzenie("x1", "DTSTART:20240301T100000\r\nRRULE:FREQ=FORTNIGHTLY\r\nSUMMARY:Bins\r\n"), 1,
       1, 0, "Bins", "RRULE"},
      {"a week-long all-day event",
       Wydarzenie("w1",
                  "DTSTART;VALUE=DATE:20240701\r\nDTEND;VALUE=DATE:20240708\r\n"
                  "SUMMARY:Holidays\r\n"),
       1, 1, 0, "Holidays", "Holidays"},
      {"a one-day all-day event says nothing",
       Wydarzenie("w2",
                  "DTSTART;VALUE=DATE:20240701\r\nDTEND;VALUE=DATE:20240702\r\n"
                  "SUMMARY:Day off\r\n"),
       1, 0, 0, "Day off", nullptr},
      {"no summary: the description's first line",
       Wydarzenie("n1",
                  "DTSTART:20240301T100000\r\nDESCRIPTION:  Call the bank  \\nabout the card\r\n"),
       1, 0, 0, "Call the bank", nullptr},
      {"no summary and no description", Wydarzenie("n2", "DTSTART:20240301T100000\r\n"), 1, 0, 0,
       "(untitled)", nullptr},
      {"an empty summary", Wydarzenie("n3", "DTSTART:20240301T100000\r\nSUMMARY:\r\n"), 1, 0, 0,
       "(untitled)", nullptr},
  };
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  for (const PrzypadekStraty& c : przypadki) {
    SCOPED_TRACE(c.opis);
    tabela_.Wyczysc();
    const TPodsumowanie s = Zaimportuj(Kalendarz(c.wpisy));
    EXPECT_EQ(s.zaimportowane, c.zaimportowane);
    EXPECT_EQ(s.uproszczone, c.uproszczone) << Powody(s).toStdString();
    EXPECT_EQ(s.pominiete, c.pominiete) << Powody(s).toStdString();
    // The entry at index 0 exists only in cases that import something, so the null check also
    // guards the access.
    if (c.nazwa) {
      ASSERT_GE(tabela_.LiczbaWpisow(), 1);
      EXPECT_EQ(tabela_[0].name, c.nazwa);
    }
    if (c.powod) {
      EXPECT_TRUE(Powody(s).contains(QLatin1String(c.powod))) << Powody(s).toStdString();
    }
  }
}

TEST_F(IcalImport, TheSummaryListsTenReasonsAndCountsTheRest) {
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  std::string wpisy;
  // None of these events has a start, so each is skipped and gives a reason. Zaimportuj checks
  // that all 10000 reasons are in the summary; only the text shown to the user is shortened.
  for (int i = 0; i < 10000; ++i)
    wpisy += Wydarzenie("u" + std::to_string(i), "SUMMARY:No start " + std::to_string(i) + "\r\n");
  const TPodsumowanie s = Zaimportuj(Kalendarz(wpisy));
  EXPECT_EQ(s.pominiete, 10000);
  const QStringList wiersze = ical::TekstPodsumowania(s).split(QLatin1Char('\n'));
  // One line of counts, ten reasons and one line for the rest. Numbering starts at 0, so the tenth
  // reason, at index 10, is that of "No start 9", and 10000 less 10 leaves 9990.
  ASSERT_EQ(wiersze.size(), 12);
  EXPECT_EQ(wiersze[0], QStringLiteral("Imported: 0, simplified: 0, skipped: 10000"));
  EXPECT_TRUE(wiersze[10].contains(QStringLiteral("No start 9")));
  EXPECT_EQ(wiersze[11], QStringLiteral("…and 9990 more"));
}

// Our own X- texts come back as they went, whatever escapes another program
// (or a damaged file) put into them.
TEST_F(IcalImport, OurOwnTextsComeBackByteForByte) {
  // In the file the icon reads *reminder\S and the sound C:\\Sounds\ding.wav with a space at the
  // end. Neither \S nor \d is an escape that iCalendar defines, while the double backslash is one.
  Zaimportuj(Kalendarz(Wydarzenie("i1",
                                  "DTSTART:20240301T100000\r\nSUMMARY:Icon\r\n"
                                  "X-VELMAR-ICON:*reminder\\S\r\n"
                                  "X-VELMAR-SOUNDFILE:C:\\\\Sounds\\ding.wav \r\n")));
  ASSERT_EQ(tabela_.LiczbaWpisow(), 1);
  // What the first import made of the odd texts is taken as the reference. From there an export
  // and an import must give the same fields, and a further export the same text, so nothing drifts
  // from one round to the next.
  const std::string eksport = Eksportuj(tabela_, nullptr, {});
  TTabelaPrzypomnien druga;
  TPodsumowanie s;
  ASSERT_TRUE(Importuj(eksport, druga, s, nullptr));
  ASSERT_EQ(druga.LiczbaWpisow(), 1);
  EXPECT_EQ(druga[0].icon, tabela_[0].icon);
  EXPECT_EQ(druga[0].soundfile, tabela_[0].soundfile);
  EXPECT_EQ(Eksportuj(druga, nullptr, {}), eksport);
}

}  // namespace
