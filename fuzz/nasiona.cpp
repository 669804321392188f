// Writes the seed corpora of the fuzzers from what the program's own
// writers produce, and a dictionary of the names each format uses:
//   fuzz_nasiona <fuzz folder>
// gives <fuzz folder>/corpus/<target>/* and <fuzz folder>/slowniki/<target>.dict.
// The seeds are kept small: a fuzzer grows them itself.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <bit>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cele.h"
#include "generator.h"
#include "model/dataczas.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/ical.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "storage/sejf.h"
#include "storage/starepliki.h"
#include "storage/vcard.h"

namespace {

QString g_folder;
// Filled through Dodaj() and read by the last loop of main(), so no seed reaches the disk before
// all are gathered. A seed's place in its list gives its file number.
std::map<std::string, std::vector<std::string>> g_nasiona;  // target → seeds

// Ends the program at an unknown target, since the writing loop goes by cele::Wszystkie() and
// would pass over seeds kept under a misspelled name.
void Dodaj(const std::string& cel, std::string tresc) {
  if (!cele::Znajdz(cel)) {
    std::fprintf(stderr, "unknown target %s\n", cel.c_str());
    std::exit(1);
  }
  g_nasiona[cel].push_back(std::move(tresc));
}

// Replaces an existing file. A write that takes fewer bytes than given ends the program just as a
// failed open does.
void Zapisz(const QString& sciezka, const std::string& tresc) {
  QFile f(sciezka);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(tresc.data(), qint64(tresc.size())) != qint64(tresc.size())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
    std::exit(1);
  }
}

// The names a fuzzer should try whole: element and attribute names of the
// XML files, property and parameter names of the calendar and card texts.
std::set<std::string> Slowa(const std::string& cel, const std::vector<std::string>& nasiona) {
  std::set<std::string> slowa;
  // Also true for targets that are not XML, such as blok or frazy; the check below sends those
  // back with no words.
  const bool xml = cel != "ical" && cel != "vcard";
  if (xml && !std::set<std::string>{"przypomnienia", "ksiazka", "notatki", "hasla", "imieniny",
                                    "glowna", "ustawienia", "lokalizacje"}
                  .count(cel))
    return slowa;
  // In XML the first group catches an element name after an opening bracket and the second an
  // attribute name before its equals sign and quote; closing tags do not match because of their
  // slash. In the other formats a name counts, among others, at the start of a line or between a
  // semicolon and an equals sign: RRULE:FREQ=MONTHLY;BYDAY=2FR;COUNT=10 gives RRULE, BYDAY and
  // COUNT.
  const QRegularExpression wzor(
      xml ? QStringLiteral("<([A-Za-z_][A-Za-z0-9_.-]*)|\\s([A-Za-z_][A-Za-z0-9_]*)=\"")
          : QStringLiteral("(?:^|\\n)([A-Z][A-Z0-9-]*)[;:]|;([A-Z][A-Z0-9-]*)=|:(V[A-Z]+)\\r"));
  for (const std::string& n : nasiona) {
    auto it = wzor.globalMatch(QString::fromUtf8(n.data(), qsizetype(n.size())));
    while (it.hasNext()) {
      const auto m = it.next();
      // Only one group takes part in a match, so an attribute comes as group 2 with group 1 empty,
      // which is skipped.
      for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
        const std::string s = m.captured(i).toStdString();
        if (s.empty()) continue;
        if (!xml) {
          slowa.insert(s);
          continue;
        }
        // An element goes in as its opening and its closing tag, an attribute together with the
        // equals sign and the opening quote.
        if (m.capturedStart(1) >= 0 && i == 1) {
          slowa.insert("<" + s + ">");
          slowa.insert("</" + s + ">");
        } else {
          slowa.insert(s + "=\"");
        }
      }
    }
  }
  // Words the seeds may lack: values and the properties written only for
  // values other than the defaults.
  if (cel == "ical") {
    for (const char* s : {"VCALENDAR",
                          "VEVENT",
                          "VTODO",
                          "VALARM",
                          "VTIMEZONE",
                          "STANDARD",
                          "DAYLIGHT",
                          "FREQ=",
                          "DAILY",
                          "WEEKLY",
                          "MONTHLY",
                          "YEARLY",
                          "VALUE=DATE",
                          "BYMONTHDAY",
                          "BYSETPOS",
                          "BYYEARDAY",
                          "BYWEEKNO",
                          "WKST",
                          "RDATE",
                          "EXRULE",
                          "RECURRENCE-ID",
                          "GREGORIAN",
                          "OCCASION",
                          "HOLIDAY",
                          "BIRTHDAY",
                          "NAMEDAY",
                          "TRUE",
                          "FALSE",
                          "X-VELMAR-CONTACT",
                          "X-VELMAR-CONTENT-BASE64",
                          "X-VELMAR-FROMDATE-MS",
                          "X-VELMAR-TODATE",
                          "X-VELMAR-TODATE-ENABLED",
                          "X-VELMAR-TODATE-MS",
                          "X-VELMAR-REPEATING",
                          "\r\n "})
      slowa.insert(s);
  }
  if (cel == "vcard") {
    // Values such as QUOTED-PRINTABLE follow an equals sign, where the pattern does not look.
    for (const char* s : {"VCARD",
                          "ENCODING",
                          "QUOTED-PRINTABLE",
                          "BASE64",
                          "B",
                          "TYPE",
                          "VALUE",
                          "UTF-8",
                          "YES",
                          "TRUE",
                          "FALSE",
                          "X-ADDRESSBOOKSERVER-KIND",
                          "X-APPLE-OMIT-YEAR",
                          "X-VELMAR-BIRTHDAY-ENABLED",
                          "X-VELMAR-BIRTHDAY-REMINDER",
                          "X-VELMAR-NAMEDAY",
                          "X-VELMAR-NAMEDAY-ENABLED",
                          "X-VELMAR-NAMEDAY-REMINDER",
                          "X-VELMAR-NAMEDAY-EARLY-DAILY-REMINDER",
                          "\r\n "})
      slowa.insert(s);
  }
  if (xml) {
    for (const char* s : {"true", "false", "2026-03-14T07:30:00Z", "&#13;", "<![CDATA[", "]]>",
                          "<!--", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"})
      slowa.insert(s);
  }
  return slowa;
}

// Writes a word in the quoted form of fuzzer dictionaries: quotes and backslashes get a backslash,
// and bytes outside printable ASCII become hexadecimal escapes. A carriage return and a line feed
// give \x0D\x0A.
std::string Cudzyslow(const std::string& s) {
  std::string w = "\"";
  // Unsigned, because a negative char would be widened when printed and come out as FFFFFFC5
  // instead of C5.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      w += '\\';
      w += char(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char b[5];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      w += b;
    } else {
      w += char(c);
    }
  }
  return w + "\"";
}

// Appends the lowest byte first on any machine: 300 becomes 2C 01 00 00. The unsigned conversion
// keeps the bit pattern of a negative value, so -1 gives four FF bytes.
void Int32(std::string& w, int32_t v) {
  for (int i = 0; i < 4; ++i) w += char((uint32_t(v) >> (8 * i)) & 0xFF);
}

// The built-in name-day records of a few names.
std::string Wbudowane(const TImieniny& imiona, int od, int ile) {
  // A record is the name's length, its bytes, the number of dates and eight bytes per date, with
  // nothing between records. The range is cut at the table's end, so fewer than ile records may
  // come out.
  std::string w;
  for (int i = od; i < od + ile && i < imiona.Ile(); ++i) {
    const TImie& imie = imiona[i];
    Int32(w, int32_t(imie.name.size()));
    w += imie.name;
    Int32(w, int32_t(imie.dates.size()));
    for (const TDzienImienin& d : imie.dates) {
      // The date's bits are stored as they stand, lowest byte first. 2000 is a leap year, so 29
      // February exists in it.
      const uint64_t u = std::bit_cast<uint64_t>(dt::ZCzesci(2000, d.miesiac, d.dzien));
      for (int b = 0; b < 8; ++b) w += char((u >> (8 * b)) & 0xFF);
    }
  }
  return w;
}

// Reminders with every field of the richer repetition: alerts, an
// interval, weekdays, the last weekday of the month, a count, exclusions,
// a moved and an added occurrence.
TTabelaPrzypomnien ZRegulami() {
  TTabelaPrzypomnien t;
  // Use this reference only until the next NowyWpis(), since adding an entry may move the others;
  // finish one entry before starting another.
  TPrzypomnienie& a = t[t.NowyWpis()];
  a.name = "Basen";
  a.type = 1;
  a.repeating = PowtCoTydzien;
  a.fromdate = dt::ZCzesci(2026, 3, 16, 18, 30);  // a Monday
  a.regula.alerts = {15, 1440, 0};
  // Two weeks after the start come Monday 30 March and Wednesday 1 April, the very days excluded
  // and moved below.
  a.regula.repeat_interval = 2;
  a.regula.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3);
  a.regula.repeat_count = 10;
  a.regula.excluded_dates = {NumerDniaMomentu(dt::ZCzesci(2026, 3, 30))};
  TZmianaWystapienia przeniesione;
  // The day number names the occurrence and moment says where it goes: from Wednesday 1 April to
  // Thursday 2 April at 19:00.
  przeniesione.occurrence_date = NumerDniaMomentu(dt::ZCzesci(2026, 4, 1));
  przeniesione.moment = dt::ZCzesci(2026, 4, 2, 19, 0);
  przeniesione.override_name = "Basen (czwartek)";
  TZmianaWystapienia dodane;
  dodane.moment = dt::ZCzesci(2026, 4, 4, 10, 0);
  dodane.override_content = "Zawody";
  a.regula.overrides = {przeniesione, dodane};
  a.regula.Uporzadkuj();
  TPrzypomnienie& b = t[t.NowyWpis()];
  b.name = "Czynsz";
  b.repeating = PowtCoMiesiac;
  b.fromdate = dt::ZCzesci(2026, 3, 27, 9, 0);  // the last Friday
  b.regula.weekday_ordinal = TRegulaPowtarzania::kOstatni;
  b.regula.alerts = {-30};
  TPrzypomnienie& c = t[t.NowyWpis()];
  c.name = "Zmiana czasu";
  c.type = 1;
  c.repeating = PowtCoRok;
  // The last Sunday of March, at the moment Polish clocks jump from 2:00 to 3:00, so this local
  // hour does not exist on that day.
  c.fromdate = dt::ZCzesci(2026, 3, 29, 2, 0);
  c.regula.weekday_ordinal = TRegulaPowtarzania::kOstatni;
  // Counted from 2026 and ended by todate in 2040, this gives 2026, 2029, 2032, 2035 and 2038.
  c.regula.repeat_interval = 3;
  c.todate_enabled = true;
  c.todate = dt::ZCzesci(2040, 1, 1);
  return t;
}

// The writer needs a device, so a buffer in memory takes the place of the file. The copy goes by
// length and keeps zero bytes.
std::string Blok(const std::string& tekst) {
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  blok::ZapiszBlok(b, tekst);
  return b.data().toStdString();
}

// Reads without text conversion, so the line ends stay as in the file. A shorter file gives what
// it has, and one that cannot be opened gives an empty text.
std::string Poczatek(const QString& plik, int linii) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return {};
  std::string w;
  for (int i = 0; i < linii && !f.atEnd(); ++i) w += f.readLine().toStdString();
  return w;
}

}  // namespace

// Gathers all seeds first, then checks and writes them target by target. A wrong call returns 2;
// the other failures end with 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_nasiona <fuzz folder>\n");
    return 2;
  }
  g_folder = QString::fromLocal8Bit(argv[1]);

  // The numbers seed the generator. The first profile asks for 20 where the others ask for 5 and
  // feeds several targets; the other two add only reminders and calendars.
  for (uint32_t ziarno : {1u, 2u, 3u}) {
    TProfilSyntetyczny p;
    GenerujProfil(ziarno == 1 ? 20 : 5, ziarno, p);
    TTabelaPrzypomnien krotka;
    for (int i = 0; i < p.przypomnienia.LiczbaWpisow() && i < 5; ++i)
      krotka.Dodaj(p.przypomnienia[i]);
    Dodaj("przypomnienia", przypomnieniaxml::Dokument(krotka));
    if (ziarno == 1) {
      // Few records but every kind of folder tree.
      while (p.kontakty.Count() > 3) p.kontakty.Usun(p.kontakty.Count() - 1);
      // From here on the contact list holds at most three records, and the calendar and card
      // exports below use the same shortened list.
      Dodaj("ksiazka", ksiazka::Dokument(p.kontakty));
      Dodaj("notatki", notatki::Dokument(p.notatki));
      Dodaj("hasla", hasla::Dokument(p.hasla, "Profil"));
      // The encrypted file as the program seals it (with the fuzzer's small
      // costs and the password "Profil"), and its decrypted document.
      const TTekstChroniony jawny = hasla::DokumentJawny(p.hasla);
      const auto klucz = sejf::TKlucz::Nowy("Profil", {1, 64});
      if (!klucz) {
        std::fprintf(stderr, "cannot derive a key\n");
        std::exit(1);
      }
      Dodaj("sejf", sejf::Zapieczetuj(jawny, *klucz));
      Dodaj("sejf", std::string(jawny.data(), jawny.size()));
      Dodaj("sejf", sejf::Zapieczetuj(hasla::DokumentJawny(TListaHasel()), *klucz));
      ical::TOpcjeEksportu opcje;
      opcje.zUrodzinami = true;
      Dodaj("ical", ical::Eksportuj(krotka, &p.kontakty, opcje));
      Dodaj("vcard", vcard::Eksportuj(p.kontakty));
      for (int i = 0; i < p.hasla.Count(); ++i) {
        Dodaj("odszyfruj", Zaszyfruj(p.hasla[i].login, "Profil"));
        Dodaj("odszyfruj", Zaszyfruj(p.hasla[i].pass, "Profil"));
      }
    } else {
      Dodaj("ical", ical::Eksportuj(krotka, nullptr, {}));
    }
  }
  Dodaj("odszyfruj", Zaszyfruj("zażółć gęślą jaźń", "Profil"));
  Dodaj("przypomnienia", przypomnieniaxml::Dokument(TTabelaPrzypomnien()));
  Dodaj("przypomnienia", przypomnieniaxml::Dokument(ZRegulami()));
  Dodaj("ical", ical::Eksportuj(ZRegulami(), nullptr, {}));

  // Calendars and cards of other programs.
  Dodaj("ical",
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Inny//PL\r\nBEGIN:VTIMEZONE\r\n"
        "TZID:Europe/Warsaw\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
        "END:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:a1@inny\r\n"
        "DTSTART;TZID=Europe/Warsaw:20260314T073000\r\nDTEND;TZID=Europe/Warsaw:20260314T083000\r\n"
        "RRULE:FREQ=MONTHLY;BYDAY=2FR;COUNT=10\r\nEXDATE:20260410T073000\r\n"
        "SUMMARY:Zebranie\\, ważne\r\nDESCRIPTION:Linia 1\\nLinia 2\r\nPRIORITY:1\r\n"
        "BEGIN:VALARM\r\nTRIGGER:-PT15M\r\nACTION:DISPLAY\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VTODO\r\nUID:t1@inny\r\nDUE;VALUE=DATE:20260401\r\nSUMMARY:Zadanie\r\nEND:VTODO\r\n"
        "BEGIN:VEVENT\r\nUID:w1@inny\r\nDTSTART;VALUE=DATE:20000229\r\n"
        "RRULE:FREQ=YEARLY;INTERVAL=2;UNTIL=20300101\r\nSUMMARY:Co drugi rok\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART:20260101T100000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n"
        "SUMMARY:Bez UID\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  // The first card has a birthday on 29 February and a quoted-printable note that goes on after a
  // soft line break. The second holds another card inside its AGENT, so the first END:VCARD after
  // that closes the inner card, not the outer one.
  Dodaj("vcard",
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nowak;Jan;Maria;dr;\r\nFN:Jan Nowak\r\n"
        "NICKNAME:Janek\r\nORG:Firma;Dział\r\nTEL;TYPE=CELL:+48 600 100 200\r\n"
        "EMAIL;TYPE=INTERNET:jan@example.pl\r\n"
        "ADR;TYPE=HOME:;;ul. Długa 5;Kraków;;30-001;Polska\r\nBDAY:1980-02-29\r\n"
        "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Za=C5=BC=C3=B3=C5=82=\r\n =C4=87\r\n"
        "CATEGORIES:Rodzina,Praca\r\nURL:https://example.pl\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Firma\r\nAGENT:\r\nBEGIN:VCARD\r\nN:Agent\r\nEND:VCARD\r\n"
        "END:VCARD\r\n");

  TImieniny imiona;
  {
    QFile zasob(QStringLiteral(":/core/IMIONA"));
    // All three must hold: the resource opens, its records parse and there are at least 40 names.
    // The samples below use indexes up to 33.
    if (!zasob.open(QIODevice::ReadOnly) || !imieniny::WczytajWbudowane(zasob.readAll(), imiona) ||
        imiona.Ile() < 40) {
      std::fprintf(stderr, "cannot read the built-in name days\n");
      return 1;
    }
  }
  Dodaj("wbudowane", Wbudowane(imiona, 0, 8));
  // Four records followed by an unfinished one: a name length of 2, two name bytes and no date
  // count. The length 6 is given because the literal contains zeros, where a plain conversion
  // would stop.
  Dodaj("wbudowane", Wbudowane(imiona, 30, 4) + std::string("\x02\0\0\0\x01\x02", 6));
  {
    TImieniny kilka;
    for (int i = 0; i < 12; ++i) kilka.Dodaj(imiona[i * 3]);
    Dodaj("imieniny", imieniny::Dokument(kilka));
  }

  TKonfiguracjaGlowna glowna;
  Dodaj("glowna", konfiguracja::Dokument(glowna));
  glowna.last_username = "Użytkownik";
  glowna.selected_language = "Polski";
  glowna.start_with_windows = false;
  glowna.week_begin = 0;
  Dodaj("glowna", konfiguracja::Dokument(glowna));

  TUstawieniaUzytkownika u;
  for (int g = 0; g < LiczbaSiatek; ++g) u.column_widths[std::size_t(g)] = {120, 80, 200};
  u.closedTime = dt::ZCzesci(2026, 3, 14, 7, 30);
  u.last_datetime = dt::ZCzesci(2026, 3, 1);
  u.sound = "/usr/share/sounds/dzwonek.wav";
  u.auto_background_color = false;
  Dodaj("ustawienia", konfiguracja::Dokument(u));

  // Gives one relative path with a backslash and one absolute path with slashes, both with letters
  // outside ASCII.
  Dodaj("lokalizacje",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<organizer_configuration>\n  <paths>\n"
        "    <main_config>Dane\\Wspólne</main_config>\n"
        "    <user_files_root>/home/ktoś/Organizer/</user_files_root>\n  </paths>\n"
        "</organizer_configuration>\n");

  const QString zrodla = QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/");
  Dodaj("frazy", Poczatek(zrodla + QStringLiteral("Polski.lng"), 25));
  Dodaj("frazy", "\xEF\xBB\xBF" + Poczatek(zrodla + QStringLiteral("English.lng"), 10));
  // Mixes all three kinds of line end and adds a quoted value, an escaped line break, an empty
  // value, a line without a key and one without an equals sign.
  Dodaj("frazy", "a=\"cytat\"\r\nb=linia\\ndruga\rc=\n=bez klucza\nbez znaku\n");

  Dodaj("blok", Blok(""));
  Dodaj("blok", Blok("Notatka: zażółć gęślą jaźń.\r\nDruga linia."));
  // The last letter takes two bytes in UTF-8, so the text has 302 bytes, a length that does not
  // fit in one byte.
  Dodaj("blok", Blok(std::string(300, 'x') + "ą"));
  Dodaj("blok", Blok("Profil") + "reszta");

  // The older binary files: the first byte picks the file.
  {
    using namespace starepliki;
    const auto stary = [](char plik, const QByteArray& dane) {
      Dodaj("stare", plik + dane.toStdString());
    };
    stary(0, PlikNotatek({{"Lista zakupow", "ABCDEFGHIJKLMNO", 45000.5, 0, 0},
                          {"Stara", "PQRSTUVWXYZABCD", 44000.25, 1, -1}},
                         {"Dom", "Praca"}));
    stary(1, PlikHasel({{"Poczta", "anna", "tajne", "https://poczta.example", "uwagi", 0, -1}},
                       {"Praca"}));
    stary(2,
          PlikKontaktow({{.firstname = "Jan", .lastname = "Nowak", .city = "Krakow", .folder = 0},
                         {.firstname = "Ewa", .folder = -1}},
                        {"Rodzina"}));
    TSwieta swieta{};
    Zaznacz(swieta, 3, 5);
    Zaznacz(swieta, 11, 11);
    stary(3, PlikPrzypomnien({{.repeating = 4, .start = 45000.75, .name = "Urodziny mamy"},
                              {.repeating = 0, .start = 45100.5, .name = "Dentysta"}},
                             swieta));
    stary(4, PlikImion({{"Anna", {36733.0}}, {"Jan", {36701.0, 36800.0}}}));
  }

  // Every registered target needs at least one seed, so a target added to cele::Wszystkie() stops
  // this program until seeds are added above.
  for (const cele::TOpisCelu& c : cele::Wszystkie()) {
    const auto it = g_nasiona.find(c.nazwa);
    if (it == g_nasiona.end()) {
      std::fprintf(stderr, "no seeds for %s\n", c.nazwa);
      return 1;
    }
    const QString folder = g_folder + QStringLiteral("/corpus/") + QString::fromUtf8(c.nazwa);
    // Deletes the target's whole folder, including inputs a fuzzer has added there, so that no
    // seed of an earlier run stays behind.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    int nr = 0;
    for (const std::string& n : it->second) {
      // A seed must pass its own entry point.
      const std::string blad = c.cel(reinterpret_cast<const uint8_t*>(n.data()), n.size());
      // Here nr still counts the seeds already written, hence nr + 1. Files written before the
      // failure stay on disk.
      if (!blad.empty()) {
        std::fprintf(stderr, "seed %d of %s fails: %s\n", nr + 1, c.nazwa, blad.c_str());
        return 1;
      }
      Zapisz(folder + QStringLiteral("/nasiono-%1").arg(++nr), n);
    }
    const std::set<std::string> slowa = Slowa(c.nazwa, it->second);
    if (slowa.empty()) continue;
    QDir().mkpath(g_folder + QStringLiteral("/slowniki"));
    std::string slownik;
    for (const std::string& s : slowa) slownik += Cudzyslow(s) + "\n";
    Zapisz(g_folder + QStringLiteral("/slowniki/") + QString::fromUtf8(c.nazwa) +
               QStringLiteral(".dict"),
           slownik);
  }
  return 0;
}
