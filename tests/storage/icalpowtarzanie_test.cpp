// The richer repetition and the alerts through iCalendar: what the export
// writes, what other programs' files bring in, and the reference readers
// (python-icalendar with dateutil, calcurse, khal) agreeing with the
// organizer on every occurrence and alert over two years, both ways.

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "reminders/wystapienia.h"
#include "storage/ical.h"
#include "storage/ical_srodowisko.h"

namespace {

using dt::ZCzesci;
using ical::Eksportuj;
using ical::Importuj;
using ical::TPodsumowanie;
using R = TRegulaPowtarzania;

// Excluded dates and the occurrence_date of a change are day numbers, not moments, so the time of
// day is left at midnight and drops out.
int32_t Dzien(int r, int m, int d) { return NumerDniaMomentu(ZCzesci(r, m, d)); }

// Makes a change with just its day and moment; the override name and content stay as the type sets
// them until the caller fills them in. The day is the one the rule gives, not the one the
// occurrence moves to, or kDodane for an extra occurrence that replaces nothing.
TZmianaWystapienia Zmiana(int32_t dzien, TDateTime moment) {
  TZmianaWystapienia z;
  z.occurrence_date = dzien;
  z.moment = moment;
  return z;
}

// Reminders with every field of the richer repetition, each as the editor
// would make it (the start on its rule).
TTabelaPrzypomnien ZRegulami() {
  TTabelaPrzypomnien t;
  // Adds a row and fills it through a reference into the table, which is used up before the next
  // row is added. The callback sets what differs between the reminders. Type 1 is the kind for
  // which Nasze lists alerts.
  const auto dodaj = [&](const char* nazwa, int32_t powt, TDateTime od,
                         const std::function<void(TPrzypomnienie&)>& ustaw) {
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = nazwa;
    p.type = 1;
    p.repeating = powt;
    p.fromdate = od;
    ustaw(p);
    // Runs after the callback, so it works on the finished rule. The tables compared later hold
    // rules that have already been through it.
    p.regula.Uporzadkuj();
  };
  // 15 June 2026 is a Monday.
  dodaj("Pool", PowtCoTydzien, ZCzesci(2026, 6, 15, 18, 30), [](TPrzypomnienie& p) {
    // Every second week on Monday and Wednesday gives the weeks of 15 June, 29 June, 13 July and
    // so on. Twenty occurrences fill ten such weeks, so the last is Wednesday 21 October 2026, the
    // end the export is expected to write.
    p.regula.repeat_interval = 2;
    p.regula.weekdays = R::Bit(1) | R::Bit(3);
    p.regula.repeat_count = 20;
    // Alerts are minutes before the start: a day, a quarter of an hour and the moment itself. A
    // zero is a real alert and has to survive the trip as PT0S.
    p.regula.alerts = {1440, 15, 0};
    // 1 July is the Wednesday of the second week in the series. Leaving it out does not push the
    // end back: it still counts as one of the twenty.
    p.regula.excluded_dates = {Dzien(2026, 7, 1)};
    // 13 July is a Monday the rule gives, so this replaces an occurrence and also changes its
    // title. The day it came from has to stay known, because the export names it in RECURRENCE-ID.
    TZmianaWystapienia przeniesione = Zmiana(Dzien(2026, 7, 13), ZCzesci(2026, 7, 14, 19, 0));
    przeniesione.override_name = "Pool (Tuesday)";
    // 18 July is a Saturday outside the rule. It needs an RDATE to exist and, because it has its
    // own content, a RECURRENCE-ID entry for the same moment as well.
    TZmianaWystapienia dodane = Zmiana(TZmianaWystapienia::kDodane, ZCzesci(2026, 7, 18, 10, 0));
    dodane.override_content = "Competition";
    p.regula.overrides = {przeniesione, dodane};
  });
  // 26 June 2026: the last Friday.
  dodaj("Rent", PowtCoMiesiac, ZCzesci(2026, 6, 26, 9, 0), [](TPrzypomnienie& p) {
    p.regula.weekday_ordinal = R::kOstatni;
    p.regula.alerts = {30};
    // The end carries a time, which becomes part of UNTIL. 31 December 2027 is itself the last
    // Friday of its month and 09:00 comes before 23:00, so the end day still has an occurrence.
    p.todate_enabled = true;
    p.todate = ZCzesci(2027, 12, 31, 23, 0);
  });
  // 9 June 2026: the second Tuesday.
  dodaj("Club", PowtCoMiesiac, ZCzesci(2026, 6, 9, 19, 0), [](TPrzypomnienie& p) {
    p.regula.weekday_ordinal = 2;
    p.regula.repeat_interval = 2;
  });
  // 28 March 2027 is the last Sunday of March. For a yearly rule the ordinal picks a weekday
  // within the month of the start, hence the BYMONTH=3 beside BYDAY=-1SU in the export.
  dodaj("Clocks", PowtCoRok, ZCzesci(2027, 3, 28, 10, 0),
        [](TPrzypomnienie& p) { p.regula.weekday_ordinal = R::kOstatni; });
  dodaj("Water", PowtCodziennie, ZCzesci(2026, 6, 1, 20, 0), [](TPrzypomnienie& p) {
    p.regula.repeat_interval = 3;
    // A negative number is an alert after the start: 20:00 gives 20:10, written as TRIGGER:PT10M
    // without a minus.
    p.regula.alerts = {-10};
  });
  dodaj("Weekdays", PowtCoTydzien, ZCzesci(2026, 6, 1, 7, 0), [](TPrzypomnienie& p) {
    p.regula.weekdays = R::kDniRobocze;
    // Both dates are Thursdays, so each takes away an occurrence that the weekday rule would give.
    p.regula.excluded_dates = {Dzien(2026, 12, 24), Dzien(2026, 12, 31)};
  });
  // Starting on the 31st and stepping two months reaches 30 September and 30 November, where there
  // is no 31st. The occurrence falls on the last day instead, which the export says with
  // BYMONTHDAY=-1; a plain BYMONTHDAY=31 would skip those months.
  dodaj("Month end", PowtCoMiesiac, ZCzesci(2026, 5, 31, 12, 0),
        [](TPrzypomnienie& p) { p.regula.repeat_interval = 2; });
  // Three years after 29 February 2024 comes 2027, which has no such day, so the one occurrence
  // inside the compared span is 28 February 2027. The start lies before the span on purpose of the
  // arithmetic: the step is counted from 2024, not from the first day compared.
  dodaj("Leap", PowtCoRok, ZCzesci(2024, 2, 29, 8, 0),
        [](TPrzypomnienie& p) { p.regula.repeat_interval = 3; });
  dodaj("Dentist", PowtJednorazowo, ZCzesci(2026, 9, 1, 14, 30), [](TPrzypomnienie& p) {
    // 1170 minutes are 19 hours 30 minutes, so the alert for 14:30 on 1 September rings at 19:00
    // on 31 August. The number is no whole count of hours or days, and the alert falls on another
    // date.
    p.regula.alerts = {1170};
    // A reminder without repetition can still have an added occurrence, so the export must write
    // an RDATE with no RRULE beside it.
    p.regula.overrides = {Zmiana(TZmianaWystapienia::kDodane, ZCzesci(2026, 9, 15, 14, 30))};
  });
  return t;
}

// The two years every comparison spans.
const TDateTime kOd = ZCzesci(2026, 6, 1);
// The same span is written out again as lo and hi in the Python script and as 731 days in the khal
// and calcurse calls: 365 + 366, since 29 February 2028 lies inside. All of them have to change
// together, or the sets differ at the edges.
const TDateTime kDo = ZCzesci(2028, 6, 1);

// A wall-clock moment as written (also one a clock change skips).
QString Minuta(TDateTime t) {
  // The text has to match the script's strftime pattern '%Y-%m-%d %H:%M' exactly, because the two
  // sides are compared as strings.
  return dt::Data(t).toString(QStringLiteral("yyyy-MM-dd ")) +
         dt::Czas(t).toString(QStringLiteral("HH:mm"));
}

// Each occurrence as "title|moment|alert,alert…" (alerts of alarms only).
std::set<std::string> Nasze(const TTabelaPrzypomnien& t, bool zAlertami = true) {
  // A set makes the order of the reminders irrelevant, which the readers need not share. Two
  // identical lines count as one, on both sides of a comparison.
  std::set<std::string> w;
  std::vector<TWystapienie> wystapienia;
  for (int i = 0; i < t.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = t[i];
    if (p.deleted) continue;
    // The one vector is handed in again for each reminder, and the loop below takes all it holds
    // as belonging to p.
    WystapieniaMiedzy(p, kOd, kDo, wystapienia, 100000);
    for (const TWystapienie& x : wystapienia) {
      QString linia =
          QString::fromStdString(NazwaWystapienia(p, x)) + QLatin1Char('|') + Minuta(x.moment);
      // Without alerts the line ends after the moment, with no second bar. With them the bar is
      // written even when the list is empty, as for a reminder that is not of type 1, and the
      // script does the same for an event without alarms.
      if (zAlertami) {
        QStringList alerty;
        if (p.type == 1) {
          std::vector<int32_t> minuty = p.regula.Alerty();
          // The largest number of minutes is the earliest alert, so sorting downwards gives the
          // moments in rising order, as sorted() does in the script. For 1440, 15 and 0 that is
          // the day before, a quarter of an hour before, then the start.
          std::sort(minuty.begin(), minuty.end(), [](int32_t a, int32_t b) { return a > b; });
          // The sign is turned because alerts count back from the start: 15 adds -15 minutes,
          // while -10 adds 10 and lands after it.
          for (int32_t m : minuty) alerty << Minuta(dt::DodajMinuty(x.moment, -m));
        }
        linia += QLatin1Char('|') + alerty.join(QLatin1Char(','));
      }
      w.insert(linia.toStdString());
    }
  }
  return w;
}

// The same lines as python-icalendar and dateutil read the file: DTSTART
// and the RRULE's dates, RDATEs added, EXDATEs left out, occurrences with a
// RECURRENCE-ID replaced or cancelled, every VALARM's trigger (relative to
// the start or the end, or absolute; REPEAT too), all in local time.
const char* const kPython = R"PY(
import datetime, re, sys
import icalendar
from dateutil.rrule import rrulestr, rruleset
lo, hi = datetime.datetime(2026, 6, 1), datetime.datetime(2028, 6, 1)
alerty = sys.argv[2] == '1'
tekst = open(sys.argv[1], 'rb').read()
# calcurse writes its notification as -P300S, which means -PT300S.
tekst = re.sub(rb'TRIGGER:(-?)P(\d+)S', rb'TRIGGER:\1PT\2S', tekst)
cal = icalendar.Calendar.from_ical(tekst)
def lokalny(d):
    if isinstance(d, datetime.datetime):
        return d.astimezone().replace(tzinfo=None) if d.tzinfo else d
    return datetime.datetime(d.year, d.month, d.day)
# Series repeat the wall-clock time of their zone: they are expanded in it
# and each occurrence placed in the zone again (pytz zones need localize).
def scienny(d, tz):
    if not isinstance(d, datetime.datetime):
        return datetime.datetime(d.year, d.month, d.day)
    if d.tzinfo:
        return d.astimezone(tz).replace(tzinfo=None) if tz else d.astimezone().replace(tzinfo=None)
    return d
def w_strefie(d, tz):
    if tz is None:
        return d
    return tz.localize(d) if hasattr(tz, 'localize') else d.replace(tzinfo=tz)
def daty(e, nazwa):
    v = e.get(nazwa)
    if v is None:
        return []
    out = []
    for x in (v if isinstance(v, list) else [v]):
        out += [d.dt for d in x.dts]
    return out
def dlugosc(e):
    if 'DTEND' in e and 'DTSTART' in e:
        a, b = e['DTSTART'].dt, e['DTEND'].dt
        if isinstance(a, datetime.datetime) and isinstance(b, datetime.datetime):
            return b - a
        return lokalny(b) - lokalny(a)
    if 'DURATION' in e:
        return e['DURATION'].dt
    return datetime.timedelta(0)
def alarmy(e, kiedy):
    w = set()
    for a in e.walk('VALARM'):
        t = a['TRIGGER']
        if isinstance(t.dt, datetime.timedelta):
            baza = kiedy + dlugosc(e) if t.params.get('RELATED') == 'END' else kiedy
            chwila = baza + t.dt
        else:
            chwila = lokalny(t.dt)
        w.add(chwila)
        if 'REPEAT' in a and 'DURATION' in a:
            for i in range(1, int(a['REPEAT']) + 1):
                w.add(chwila + i * a['DURATION'].dt)
    return sorted(w)
serie, zmiany = {}, {}
for e in cal.walk('VEVENT'):
    uid = str(e.get('UID', '')) or str(e.get('SUMMARY')) + str(e['DTSTART'].dt)
    if 'RECURRENCE-ID' in e:
        zmiany.setdefault(uid, []).append(e)
    else:
        serie[uid] = e
for uid, e in serie.items():
    poczatek = e['DTSTART'].dt
    tz = poczatek.tzinfo if isinstance(poczatek, datetime.datetime) else None
    start = scienny(poczatek, tz)
    zbior = rruleset()
    zbior.rdate(start)
    if 'RRULE' in e:
        regula = e['RRULE'].to_ical().decode()
        m = re.search(r'UNTIL=(\d{8}T\d{6})Z', regula)
        if m:
            u = datetime.datetime.strptime(m.group(1), '%Y%m%dT%H%M%S').replace(tzinfo=datetime.timezone.utc)
            regula = regula.replace(m.group(0), 'UNTIL=' + scienny(u, tz).strftime('%Y%m%dT%H%M%S'))
        zbior.rrule(rrulestr(regula, dtstart=start))
    for d in daty(e, 'RDATE'):
        zbior.rdate(scienny(d, tz))
    for d in daty(e, 'EXDATE'):
        zbior.exdate(scienny(d, tz))
    wlasne = {scienny(z['RECURRENCE-ID'].dt, tz): z for z in zmiany.get(uid, [])}
    margines = datetime.timedelta(days=3)
    for o in zbior.between(lo - margines, hi + margines, inc=True):
        wpis, kiedy = e, lokalny(w_strefie(o, tz))
        z = wlasne.get(o)
        if z is not None:
            if str(z.get('STATUS', '')) == 'CANCELLED':
                continue
            wpis, kiedy = z, lokalny(z['DTSTART'].dt)
        if not (lo <= kiedy < hi):
            continue
        linia = str(wpis['SUMMARY']) + '|' + kiedy.strftime('%Y-%m-%d %H:%M')
        if alerty:
            linia += '|' + ','.join(x.strftime('%Y-%m-%d %H:%M') for x in alarmy(wpis, kiedy))
        print(linia)
)PY";

// The lines only one side has: a failure shows what differs, not all of it.
std::string Roznica(const std::set<std::string>& a, const std::set<std::string>& b) {
  // Takes the difference in both directions, so a line with one wrong alert shows up twice, once
  // from each set. The first argument is what gets labelled as ours; equal sets give an empty
  // text.
  std::string w;
  for (const std::string& l : a)
    if (!b.count(l)) w += "\n  only ours:  " + l;
  for (const std::string& l : b)
    if (!a.count(l)) w += "\n  only theirs: " + l;
  return w;
}

// Adds two things to the Ical fixture: asking the Python reader about a file, and importing a text
// with a failure reported at once. The tests put what these return beside Nasze, which works out
// the same lines from the organizer's table.
class IcalPowtarzanie : public Ical {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the English phrases are loaded.
    // WhatCannotBeKeptIsSaid looks for English words in the import's reasons and would not find
    // them in another language.
    Ical::SetUp();
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  }
  // The reference reader's lines for a file; false when it cannot be asked.
  bool Odniesienie(const std::string& tekst, std::set<std::string>& wynik, bool zAlertami = true) {
    // Emptied before anything can fail, so lines from an earlier file cannot pass for an answer to
    // this one.
    wynik.clear();
    if (python_.isEmpty()) return false;
    const QString plik = folder_.Plik(QStringLiteral("odniesienie.ics"));
    folder_.Zapisz(QStringLiteral("odniesienie.ics"), QByteArray::fromStdString(tekst));
    QProcess py;
    // With -c, sys.argv[0] is "-c" itself, so the file arrives as argv[1] and the alert switch as
    // argv[2], where the script reads them.
    py.start(python_, {QStringLiteral("-c"), QString::fromUtf8(kPython), plik,
                       zAlertami ? QStringLiteral("1") : QStringLiteral("0")});
    // A Python that does not start or does not end within two minutes also returns false, just
    // like one that is not there.
    if (!py.waitForFinished(120000)) return false;
    // A script that ends with an error is recorded as a test failure together with its error
    // output, in addition to the false returned below. A missing library shows up here and not as
    // an empty set.
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // The output ends with a newline, so splitting leaves an empty piece at the end that must not
    // become a line of the set.
    for (const QString& l : QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n')))
      if (!l.isEmpty()) wynik.insert(l.toStdString());
    return py.exitCode() == 0;
  }
  // The failure is recorded without stopping, because a function that returns a value cannot use
  // ASSERT. The caller gets the table as the import left it.
  TTabelaPrzypomnien Zaimportuj(const std::string& tekst, TPodsumowanie& s) {
    TTabelaPrzypomnien t;
    QString blad;
    EXPECT_TRUE(Importuj(tekst, t, s, &blad)) << blad.toStdString();
    return t;
  }
};

// Every field of the rule comes back from the organizer's own file.
TEST_F(IcalPowtarzanie, TheRuleSurvivesExportAndImport) {
  TTabelaPrzypomnien t = ZRegulami();
  // A copy of Pool turned into type 0. Nasze lists no alerts for such a row, so the comparison of
  // the rules below is what proves that its alerts come back.
  TPrzypomnienie notka = t[0];
  notka.name = "A note with alerts";
  notka.type = 0;
  t.Dodaj(notka);
  const TTabelaPrzypomnien r = PrzezPlik(t);
  // Has to stop the test when the counts differ, since the loop reads both tables by the same
  // index.
  ASSERT_EQ(r.LiczbaWpisow(), t.LiczbaWpisow());
  for (int i = 0; i < r.LiczbaWpisow(); ++i) {
    SCOPED_TRACE(t[i].name);
    EXPECT_EQ(r[i].regula, t[i].regula);
    EXPECT_EQ(r[i].repeating, t[i].repeating);
    EXPECT_EQ(r[i].fromdate, t[i].fromdate);
    EXPECT_EQ(r[i].todate_enabled, t[i].todate_enabled);
    EXPECT_EQ(r[i].todate, t[i].todate);
    EXPECT_EQ(r[i].type, t[i].type);
    EXPECT_EQ(r[i].name, t[i].name);
  }
  // Equal fields should give equal occurrences; this compares the worked-out dates, titles and
  // alert times as well.
  EXPECT_EQ(Nasze(r), Nasze(t));

  // One reminder alone, as a calendar server keeps it.
  TTabelaPrzypomnien jeden;
  TPodsumowanie s;
  // Pool is taken because it has a count, an excluded date, a moved and an added occurrence at
  // once. Its calendar holds several VEVENTs, which must come in as one reminder. No error text is
  // asked for, hence the nullptr.
  ASSERT_TRUE(Importuj(ical::KalendarzWpisu(t[0]), jeden, s, nullptr));
  ASSERT_EQ(jeden.LiczbaWpisow(), 1);
  EXPECT_EQ(jeden[0].regula, t[0].regula);
  EXPECT_EQ(jeden[0].uid, ical::UidPrzypomnienia(t[0]));
}

TEST_F(IcalPowtarzanie, ExportWritesTheStandardForms) {
  // iCalendar folds long content lines, and a folded line would not be found by a plain search, so
  // the text is unfolded first.
  const std::string tekst = Rozwin(Eksportuj(ZRegulami(), nullptr, {}));
  // Each text ends in CRLF, so it must match to the end of its line: "INTERVAL=3" followed by
  // another part would not do. The count itself travels in the X- property, because UNTIL alone
  // gives back the last date but not the number 20.
  for (const char* wiersz : {
           // The count's last occurrence as the end: programs count COUNT
           // with BYDAY differently, an end they read alike.
           "RRULE:FREQ=WEEKLY;UNTIL=20261021T183000;INTERVAL=2;BYDAY=MO,WE\r\n",
           "X-VELMAR-REPEAT-COUNT:20\r\n",
           "EXDATE:20260701T183000\r\n",
           "RDATE:20260718T100000\r\n",
           "RECURRENCE-ID:20260713T183000\r\n",
           "DTSTART:20260714T190000\r\n",
           "SUMMARY:Pool (Tuesday)\r\n",
           "RECURRENCE-ID:20260718T100000\r\n",
           "DESCRIPTION:Competition\r\n",
           "TRIGGER:-P1D\r\n",
           "TRIGGER:-PT15M\r\n",
           "TRIGGER:PT0S\r\n",
           "TRIGGER:PT10M\r\n",
           "RRULE:FREQ=MONTHLY;UNTIL=20271231T230000;BYDAY=-1FR\r\n",
           "RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU\r\n",
           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n",
           "RRULE:FREQ=DAILY;INTERVAL=3\r\n",
           "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\r\n",
           "RRULE:FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-1\r\n",
           "RRULE:FREQ=YEARLY;INTERVAL=3;BYMONTHDAY=-1;BYMONTH=2\r\n",
       })
    EXPECT_NE(tekst.find(wiersz), std::string::npos) << wiersz;
}

// python-icalendar with dateutil reads every occurrence and every alert of
// the export as the organizer has them, over two years.
TEST_F(IcalPowtarzanie, PythonAgreesOnEveryOccurrenceAndAlertOfTheExport) {
  const TTabelaPrzypomnien t = ZRegulami();
  std::set<std::string> odniesienie;
  if (!Odniesienie(Eksportuj(t, nullptr, {}), odniesienie))
    GTEST_SKIP() << "python3 is not installed";
  const std::set<std::string> nasze = Nasze(t);
  // Guards against two nearly empty sets that agree. Weekdays alone has 523 working days less the
  // 2 excluded, 521 lines, and Water has 244, which makes 765 before the other reminders.
  EXPECT_GT(nasze.size(), 700u);
  EXPECT_TRUE(odniesienie == nasze) << Roznica(nasze, odniesienie);
}

// calcurse and khal list the export's occurrences as the organizer does.
TEST_F(IcalPowtarzanie, CalendarProgramsAgreeOnTheOccurrencesOfTheExport) {
  const TTabelaPrzypomnien t = ZRegulami();
  folder_.Zapisz(QStringLiteral("regula.ics"),
                 QByteArray::fromStdString(Eksportuj(t, nullptr, {})));
  const QString ics = folder_.Plik(QStringLiteral("regula.ics"));
  std::set<std::string> nasze;
  // The other programs' lines have a space where ours have the first bar. Alerts are left out, so
  // that bar is the only one in the line, given that no title here contains one.
  for (const std::string& l : Nasze(t, false)) {
    const auto kreska = l.find('|');
    nasze.insert(l.substr(0, kreska) + ' ' + l.substr(kreska + 1));
  }
  // Counts the programs that answered. One is enough for the test to mean something; it is skipped
  // only when neither could be asked.
  int sprawdzone = 0;
  std::set<std::string> wynik;
  if (Khal(ics, QStringLiteral("2026-06-01"), QStringLiteral("731d"), wynik)) {
    EXPECT_TRUE(wynik == nasze) << "khal" << Roznica(nasze, wynik);
    ++sprawdzone;
  }
  // The date is written month first, so this is 1 June, the same start as for khal.
  if (Calcurse(ics, QStringLiteral("06/01/2026"), 731, wynik)) {
    // calcurse knows no RECURRENCE-ID and no RDATE: compared without the
    // series that has them.
    std::set<std::string> bez;
    // rfind with position 0 finds the word only at the start of the line, so "Pool (Tuesday)" goes
    // out with "Pool". Dentist goes too, because of its added date.
    for (const std::string& l : nasze)
      if (l.rfind("Pool", 0) != 0 && l.rfind("Dentist", 0) != 0) bez.insert(l);
    std::set<std::string> jego;
    // The same filter is needed on calcurse's side: it still lists the plain dates of both series,
    // which would otherwise stand there without a partner.
    for (const std::string& l : wynik)
      if (l.rfind("Pool", 0) != 0 && l.rfind("Dentist", 0) != 0) jego.insert(l);
    EXPECT_TRUE(jego == bez) << "calcurse" << Roznica(bez, jego);
    ++sprawdzone;
  }
  if (sprawdzone == 0) GTEST_SKIP() << "neither calcurse nor khal is installed";
}

// --- files as other programs write them -------------------------------------

const char* const kWarszawa =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Warsaw\r\nX-LIC-LOCATION:Europe/Warsaw\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
    "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
    "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

// Each trigger is appended straight after the word TRIGGER, so it must bring its own colon or
// parameters: ":-PT1H" gives TRIGGER:-PT1H, and ";RELATED=END:-PT5M" gives
// TRIGGER;RELATED=END:-PT5M. Every trigger gets a VALARM of its own.
std::string Alarmy(std::initializer_list<const char*> wyzwalacze, const char* akcja = "DISPLAY") {
  std::string w;
  for (const char* t : wyzwalacze)
    w += std::string("BEGIN:VALARM\r\nACTION:") + akcja +
         "\r\nDESCRIPTION:This is an event reminder\r\nTRIGGER" + t + "\r\nEND:VALARM\r\n";
  return w;
}

// Google Calendar: a fortnightly meeting on two weekdays with a deleted, a
// moved and a cancelled occurrence, pop-up and e-mail reminders, the last
// Friday of the month, a yearly all-day birthday reminded the day before,
// and a short series kept in New York.
std::string Google() {
  // The e-mail alarm is expected to come in like the pop-up, since the script collects every
  // VALARM whatever its ACTION. The moved occurrence repeats both, because a RECURRENCE-ID entry
  // is read with its own alarms and not with those of the series.
  const std::string standup = Alarmy({":-P0DT0H30M0S"}) + Alarmy({":-P0DT0H10M0S"}, "EMAIL");
  // UNTIL is in UTC: 07:30Z on 30 June 2027 is 09:30 in Warsaw, exactly the last Wednesday of the
  // fortnightly rhythm, so reading it as local time would lose that occurrence. The birthday
  // starts at midnight, so 15 hours before it is 09:00 on 3 July. The deleted, moved and cancelled
  // dates, 29 June, 15 July and 27 July, all lie in weeks the rule uses.
  return std::string(
             "BEGIN:VCALENDAR\r\nPRODID:-//Google Inc//Google Calendar 70.9054//EN\r\n"
             "VERSION:2.0\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\nX-WR-CALNAME:Praca\r\n"
             "X-WR-TIMEZONE:Europe/Warsaw\r\n") +
         kWarszawa + kNowyJork +
         "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Warsaw:20260615T093000\r\n"
         "DTEND;TZID=Europe/Warsaw:20260615T100000\r\n"
         "RRULE:FREQ=WEEKLY;WKST=MO;UNTIL=20270630T073000Z;INTERVAL=2;BYDAY=MO,WE\r\n"
         "EXDATE;TZID=Europe/Warsaw:20260629T093000\r\nDTSTAMP:20260601T101010Z\r\n"
         "UID:2b8f0c1e9a7d@google.com\r\nCREATED:20260601T100000Z\r\nDESCRIPTION:\r\n"
         "LAST-MODIFIED:20260601T100500Z\r\nLOCATION:\r\nSEQUENCE:0\r\nSTATUS:CONFIRMED\r\n"
         "SUMMARY:Standup\r\nTRANSP:OPAQUE\r\n" +
         standup +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Warsaw:20260715T110000\r\n"
         "DTEND;TZID=Europe/Warsaw:20260715T113000\r\nDTSTAMP:20260601T101010Z\r\n"
         "UID:2b8f0c1e9a7d@google.com\r\nRECURRENCE-ID;TZID=Europe/Warsaw:20260715T093000\r\n"
         "SEQUENCE:1\r\nSTATUS:CONFIRMED\r\nSUMMARY:Standup (later)\r\n" +
         standup +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Warsaw:20260727T093000\r\n"
         "DTEND;TZID=Europe/Warsaw:20260727T100000\r\nDTSTAMP:20260601T101010Z\r\n"
         "UID:2b8f0c1e9a7d@google.com\r\nRECURRENCE-ID;TZID=Europe/Warsaw:20260727T093000\r\n"
         "STATUS:CANCELLED\r\nSUMMARY:Standup\r\nEND:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Warsaw:20260626T160000\r\n"
         "DTEND;TZID=Europe/Warsaw:20260626T170000\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\r\n"
         "DTSTAMP:20260601T101010Z\r\nUID:7c1d55e0@google.com\r\nSUMMARY:Team retro\r\n" +
         Alarmy({":-P0DT0H15M0S"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260704\r\nDTEND;VALUE=DATE:20260705\r\n"
         "RRULE:FREQ=YEARLY\r\nDTSTAMP:20260601T101010Z\r\nUID:bday0704@google.com\r\n"
         "SUMMARY:Kasia's birthday\r\nTRANSP:TRANSPARENT\r\n" +
         Alarmy({":-PT15H"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20270301T090000\r\n"
         "DTEND;TZID=America/New_York:20270301T093000\r\nRRULE:FREQ=WEEKLY;COUNT=6\r\n"
         "DTSTAMP:20260601T101010Z\r\nUID:ny42@google.com\r\nSUMMARY:NY sync\r\n" +
         Alarmy({":-P0DT0H5M0S"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20270315T100000\r\n"
         "DTEND;TZID=America/New_York:20270315T103000\r\n"
         "RECURRENCE-ID;TZID=America/New_York:20270315T090000\r\n"
         "DTSTAMP:20260601T101010Z\r\nUID:ny42@google.com\r\nSUMMARY:NY sync (moved)\r\n" +
         Alarmy({":-P0DT0H5M0S"}) + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Thunderbird: the second Tuesday ten times with one left out and one
// moved, two reminders each; every weekday with a reminder before the end;
// a single appointment with a reminder at a fixed moment; every third day
// twelve times with an extra date.
std::string Thunderbird() {
  // Used for the series and again for its moved occurrence, so the meeting at 19:00 on 9 September
  // is announced at 18:00 and at 19:00 the day before.
  const std::string klub = Alarmy({";VALUE=DURATION:-PT1H", ";VALUE=DURATION:-P1D"});
  // The left-out 11 August still counts towards COUNT=10, which therefore ends on 13 April 2027.
  // Gym's alert is 5 minutes before the end, 07:55, so it comes 55 minutes after the start.
  // Dentist's fixed moment, 17:00Z, is 19:00 in Warsaw on 19 October, 1170 minutes before 14:30
  // the next day. The extra 20 June is not on the three-day rhythm, which has 19 and 22 June.
  return std::string(
             "BEGIN:VCALENDAR\r\nPRODID:-//Mozilla.org/NONSGML Mozilla Calendar V1.1//EN\r\n"
             "VERSION:2.0\r\n") +
         kWarszawa +
         "BEGIN:VEVENT\r\nCREATED:20260601T080000Z\r\nLAST-MODIFIED:20260602T080000Z\r\n"
         "DTSTAMP:20260602T080000Z\r\nUID:8c0d8f2e-6b2a-4e83-9a5c-1d2e3f4a5b6c\r\n"
         "SUMMARY:Book club\r\nRRULE:FREQ=MONTHLY;COUNT=10;BYDAY=2TU\r\n"
         "EXDATE;TZID=Europe/Warsaw:20260811T180000\r\n"
         "DTSTART;TZID=Europe/Warsaw:20260714T180000\r\nDTEND;TZID=Europe/"
         "Warsaw:20260714T200000\r\n"
         "X-MOZ-GENERATION:2\r\n" +
         klub +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nCREATED:20260601T080000Z\r\nDTSTAMP:20260602T080000Z\r\n"
         "UID:8c0d8f2e-6b2a-4e83-9a5c-1d2e3f4a5b6c\r\nSUMMARY:Book club at Ania's\r\n"
         "RECURRENCE-ID;TZID=Europe/Warsaw:20260908T180000\r\n"
         "DTSTART;TZID=Europe/Warsaw:20260909T190000\r\nDTEND;TZID=Europe/"
         "Warsaw:20260909T210000\r\n"
         "SEQUENCE:1\r\n" +
         klub +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTAMP:20260602T080000Z\r\nUID:1f2e3d4c-0000-4000-8000-000000000002\r\n"
         "SUMMARY:Gym\r\nRRULE:FREQ=DAILY;UNTIL=20270101T060000Z;BYDAY=MO,TU,WE,TH,FR\r\n"
         "DTSTART;TZID=Europe/Warsaw:20260601T070000\r\nDTEND;TZID=Europe/"
         "Warsaw:20260601T080000\r\n" +
         Alarmy({";RELATED=END:-PT5M"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTAMP:20260602T080000Z\r\nUID:1f2e3d4c-0000-4000-8000-000000000003\r\n"
         "SUMMARY:Dentist\r\nDTSTART;TZID=Europe/Warsaw:20261020T143000\r\n"
         "DTEND;TZID=Europe/Warsaw:20261020T151500\r\n" +
         Alarmy({";VALUE=DATE-TIME:20261019T170000Z"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTAMP:20260602T080000Z\r\nUID:1f2e3d4c-0000-4000-8000-000000000004\r\n"
         "SUMMARY:Water plants\r\nRRULE:FREQ=DAILY;COUNT=12;INTERVAL=3\r\n"
         "RDATE;TZID=Europe/Warsaw:20260620T200000\r\n"
         "DTSTART;TZID=Europe/Warsaw:20260601T200000\r\nDTEND;TZID=Europe/"
         "Warsaw:20260601T201500\r\n" +
         Alarmy({";VALUE=DURATION:-PT10M"}) + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// khal as `khal new` writes its events (a weekly standup until a date with
// two reminders, a call in London), and calcurse as `calcurse --export`
// writes its appointments (floating times, no UID, BYDAY with ordinals, the
// notification as a VALARM in seconds).
std::string PlikKhal() {
  // Only Warsaw has a VTIMEZONE here, so Europe/London must be known by its name; 18:00 there is
  // 19:00 in Warsaw in December. UNTIL falls at 01:00 on 30 June in Warsaw, not on an occurrence,
  // and the last standup is Monday 28 June 2027.
  return std::string(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
             "PRODID:-//PIMUTILS.ORG//NONSGML khal / icalendar //EN\r\n") +
         kWarszawa +
         "BEGIN:VEVENT\r\nSUMMARY:Standup\r\n"
         "DTSTART;TZID=Europe/Warsaw;VALUE=DATE-TIME:20261214T090000\r\n"
         "DTEND;TZID=Europe/Warsaw;VALUE=DATE-TIME:20261214T100000\r\n"
         "DTSTAMP;VALUE=DATE-TIME:20261201T002757Z\r\nUID:KTKKNC8A4CMGCHB13F9O2I6X5TOC8PJ76ZMU\r\n"
         "RRULE:FREQ=WEEKLY;UNTIL=20270629T230000Z\r\nDESCRIPTION:daily sync\r\n" +
         Alarmy({":-PT15M", ":-P1D"}) +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nSUMMARY:Call London\r\n"
         "DTSTART;TZID=Europe/London;VALUE=DATE-TIME:20261220T180000\r\n"
         "DTEND;TZID=Europe/London;VALUE=DATE-TIME:20261220T190000\r\n"
         "DTSTAMP;VALUE=DATE-TIME:20261201T002757Z\r\nUID:"
         "F9G6JPI8OV74ZQT59PI6B005TW2VRN5T80D2\r\n" +
         Alarmy({":-PT1H"}) + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

std::string PlikCalcurse() {
  // The lines end in a bare LF, and without a UID the script tells the events apart by title and
  // start. The yearly event stands at 02:00 on the last Sunday of March, an hour Warsaw's clocks
  // skip, and has to keep that written time. The alert of -P300S means five minutes. UNTIL is the
  // moment of the last Pool, Monday 25 January 2027, and includes it.
  return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//calcurse//NONSGML v4.7.1//EN\n"
         "BEGIN:VEVENT\nDTSTART:20260113T180000\nRRULE:FREQ=MONTHLY;BYDAY=+2TU\nSUMMARY:Club\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nDTSTART:20260130T090000\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\nSUMMARY:Last\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nDTSTART:20260329T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\n"
         "SUMMARY:DST\nEND:VEVENT\n"
         "BEGIN:VEVENT\nDTSTART:20261214T090000\n"
         "RRULE:FREQ=WEEKLY;INTERVAL=2;UNTIL=20270125T090000;BYDAY=MO,WE\n"
         "EXDATE:20261216T090000\nSUMMARY:Pool\nBEGIN:VALARM\nTRIGGER:-P300S\nACTION:DISPLAY\n"
         "END:VALARM\nEND:VEVENT\nEND:VCALENDAR\n";
}

// One program's file and what its import should report. The text is made by a function, called
// when its turn comes. wpisow counts the reminders made, which can differ from the VEVENTs in the
// file, and powod is null where nothing is simplified.
struct PrzypadekPliku {
  const char* program;
  std::function<std::string()> plik;
  int wpisow, uproszczone;  // imported, simplified
  const char* powod;        // a word of the reason, or nullptr
};

// Each program's file comes in with the occurrences and alert times its own
// program shows (python-icalendar and dateutil standing in for them), over
// two years; the organizer's export of it reads back the same, and comes
// back the same.
TEST_F(IcalPowtarzanie, FilesOfOtherProgramsComeInWithTheirOccurrencesAndAlerts) {
  // Google gives three ordinary reminders and six single ones. New York changes its clocks on 14
  // March 2027 and Warsaw on 28 March, so the 09:00 meeting is at 15:00 in Warsaw on 1 and 8
  // March, at 14:00 on 22 March and at 15:00 again from 29 March. No weekly rule in local time
  // gives that.
  const PrzypadekPliku przypadki[] = {
      // The New York series is added occurrence by occurrence.
      {"Google", Google, 3 + 6, 1, "NY sync"},
      {"Thunderbird", Thunderbird, 4, 0, nullptr},
      {"khal", PlikKhal, 2, 0, nullptr},
      {"calcurse", PlikCalcurse, 4, 0, nullptr},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.program);
    const std::string plik = c.plik();
    TPodsumowanie s;
    const TTabelaPrzypomnien t = Zaimportuj(plik, s);
    // An entry that was simplified is still imported, so the six New York rows count here, while
    // the series adds one to the simplified count.
    EXPECT_EQ(s.zaimportowane, c.wpisow);
    EXPECT_EQ(s.uproszczone, c.uproszczone) << s.powody.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s.pominiete, 0) << s.powody.join(QLatin1Char('\n')).toStdString();
    if (c.powod) {
      EXPECT_TRUE(s.powody.join(QLatin1Char('\n')).contains(QLatin1String(c.powod)));
    }
    std::set<std::string> odniesienie;
    // Leaves the whole test at the first file, as the reader would be missing for the others too.
    // The counts of that file have been checked by then.
    if (!Odniesienie(plik, odniesienie)) GTEST_SKIP() << "python3 is not installed";
    const std::set<std::string> nasze = Nasze(t);
    // Keeps two empty sets from passing as agreement.
    EXPECT_GT(nasze.size(), 5u);
    EXPECT_TRUE(nasze == odniesienie) << Roznica(nasze, odniesienie);

    // The organizer's own export of it.
    const std::string eksport = Eksportuj(t, nullptr, {});
    std::set<std::string> zEksportu;
    // Python has just answered for the original file, so a failure now comes from the export and
    // stops the test.
    ASSERT_TRUE(Odniesienie(eksport, zEksportu));
    // Compared with the reading of the original file, not with our own lines, so the reference
    // reader is on both sides: it must see in the export what it saw in the source.
    EXPECT_TRUE(zEksportu == odniesienie) << Roznica(zEksportu, odniesienie);
    TPodsumowanie drugie;
    const std::set<std::string> znowu = Nasze(Zaimportuj(eksport, drugie));
    EXPECT_TRUE(znowu == nasze) << Roznica(znowu, nasze);
    // What was simplified the first time is now kept in the organizer's own terms, so a second
    // trip has nothing left to simplify.
    EXPECT_EQ(drugie.uproszczone, 0) << drugie.powody.join(QLatin1Char('\n')).toStdString();
  }
}

// What the file says that the organizer cannot keep is counted and said.
TEST_F(IcalPowtarzanie, WhatCannotBeKeptIsSaid) {
  // Each entry goes just past one limit: 800 days against 366, 17 alerts against 16. Weeks from
  // Sunday put 7 and 8 June 2026 in the same week, while weeks from Monday part them, so every
  // second week means other dates. The fifth Friday is not the last one: 29 May is both, but
  // June's last Friday, the 26th, is its fourth. An alert at a fixed moment has no single distance
  // to the occurrences of a series.
  const struct {
    const char* opis;
    std::string wpis;
    const char* powod;
  } przypadki[] = {
      {"an alert at a fixed moment of a series",
       "DTSTART:20260601T100000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:A\r\n" +
           Alarmy({";VALUE=DATE-TIME:20260601T080000Z"}),
       "fixed moment"},
      {"an alert two years ahead", "DTSTART:20260601T100000\r\nSUMMARY:A\r\n" + Alarmy({":-P800D"}),
       "366 days"},
      {"seventeen alerts",
       "DTSTART:20260601T100000\r\nSUMMARY:A\r\n" +
           Alarmy({":-PT1M", ":-PT2M", ":-PT3M", ":-PT4M", ":-PT5M", ":-PT6M", ":-PT7M", ":-PT8M",
                   ":-PT9M", ":-PT10M", ":-PT11M", ":-PT12M", ":-PT13M", ":-PT14M", ":-PT15M",
                   ":-PT16M", ":-PT17M"}),
       "16"},
      {"weeks starting on Sunday, every second week with Sunday and Monday",
       "DTSTART:20260607T100000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=SU,MO\r\nSUMMARY:"
       "A\r\n",
       "only the first occurrence"},
      {"the fifth Friday",
       "DTSTART:20260529T100000\r\nRRULE:FREQ=MONTHLY;BYDAY=5FR\r\nSUMMARY:A\r\n",
       "only the first occurrence"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    TPodsumowanie s;
    // The frame supplies UID and DTSTAMP, so a case has only its start, rule, title and alarms,
    // and nothing else in the file can give a reason.
    const TTabelaPrzypomnien t = Zaimportuj(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//x//EN\r\nBEGIN:VEVENT\r\nUID:u\r\n"
        "DTSTAMP:20260101T000000Z\r\n" +
            c.wpis + "END:VEVENT\r\nEND:VCALENDAR\r\n",
        s);
    // The entry comes in all the same, reduced to what can be kept, and counts as one simplified
    // entry even when several of its alerts are concerned.
    EXPECT_EQ(s.zaimportowane, 1);
    EXPECT_EQ(s.uproszczone, 1);
    EXPECT_TRUE(s.powody.join(QLatin1Char('\n')).contains(QLatin1String(c.powod)))
        << s.powody.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
