/*
 * Checks that data files of the older generation are imported into an open profile, and that
 * folders holding such files are found on disk. A test builds binary files with the starepliki
 * writers, runs the import on their folder, then looks at the shared in-memory collections, the
 * files written to the profile and the messages shown. The Import fixture fills those collections
 * with known entries first, so a test can tell replaced data from kept data. A table of damaged
 * files runs through the same fixture, while a replaced global allocator records how much memory
 * the reader asks for at once. The search tests build small folder trees instead.
 */
#include "storage/starydane.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/imieniny.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "storage/starepliki.h"
#include "support/tymczasowy.h"

// The largest single allocation made while `g_mierz` is on: a damaged file
// must never make the reader ask for memory it claims to need. Under
// AddressSanitizer its own allocator stays (and the fuzzers' memory limit
// makes the same check).
#if defined(__SANITIZE_ADDRESS__)
#define MIERZ_PRZYDZIALY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// With 0 the replacement operators below are left out, g_najwiekszy stays at zero and the
// allocation limit in the damaged-file test holds without measuring anything.
#define MIERZ_PRZYDZIALY 0
#endif
#endif
#ifndef MIERZ_PRZYDZIALY
#define MIERZ_PRZYDZIALY 1
#endif

namespace {
// Atomic because the global operator new reads it on whatever thread allocates. It is on just for
// the length of the import call, so the tests' own strings and messages do not count.
std::atomic<bool> g_mierz{false};
std::atomic<std::size_t> g_najwiekszy{0};
}  // namespace

#if MIERZ_PRZYDZIALY
// Replaces the global allocator for the whole test program. The default array form of new forwards
// here too, so buffers made with new[] are also measured.
void* operator new(std::size_t n) {
  if (g_mierz.load(std::memory_order_relaxed)) {
    std::size_t dotad = g_najwiekszy.load(std::memory_order_relaxed);
    // Raises the maximum without a lock. When another thread changes the value first, the failed
    // exchange reloads `dotad` and the size is compared again: with 100 stored and n = 300, a
    // rival storing 500 ends the loop and 500 stays.
    while (n > dotad && !g_najwiekszy.compare_exchange_weak(dotad, n)) {
    }
  }
  // malloc(0) may return null, but operator new has to give a usable pointer even for zero bytes,
  // so at least one byte is requested.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory now comes from malloc, so both forms of delete have to hand it back with free; mixing in
// the library's own delete would be undefined.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using namespace starepliki;
using starydane::ImportujStareDane;

// The fixed moment handed to the test profile. Older password records carry no date, so an
// imported password is expected to be dated with this value.
const TDateTime kTeraz = dt::ZCzesci(2026, 3, 14, 7, 30, 0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

QString Q(const char* s) { return QString::fromUtf8(s); }

// --- the code page and the older text -----------------------------------------

TEST(StaryTekst, WindowsCodePageBecomesUtf8) {
  struct Przypadek {
    std::string cp1250, utf8;
  };
  const Przypadek przypadki[] = {
      {"Zwykly tekst 123", "Zwykly tekst 123"},
      {"\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", "ąćęłńóśźż"},
      {"\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", "ĄĆĘŁŃÓŚŹŻ"},
      {"\x80 \x84\x93\x94 \x96", "€ „“” –"},
      // Bytes the code page leaves undefined keep their number as C1 controls.
      {"\x81\x83\x88\x90\x98", "\u0081\u0083\u0088\u0090\u0098"},
      {"", ""},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(starydane::Cp1250DoUtf8(p.cp1250), p.utf8) << p.utf8;
}

TEST(StaryTekst, ReadsAScrambledBlockAsUtf8) {
  // Three blocks in a row: real text, an empty text, which the writer stores as the two characters
  // 0x01 0x02, and a block that claims 1000 bytes but has 3. Reading them in turn also shows that
  // each read stops exactly where the next block starts.
  QByteArray dane = TPisarz().Tekst("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9").Tekst("").dane;
  dane.append(TPisarz().Tekst("abc", 1000).dane);  // longer than what follows
  QBuffer b(&dane);
  b.open(QIODevice::ReadOnly);
  EXPECT_EQ(starydane::CzytajStaryTekst(b), "Zażółć gęślą");
  EXPECT_EQ(starydane::CzytajStaryTekst(b), "");
  EXPECT_THROW(starydane::CzytajStaryTekst(b), std::runtime_error);
}

TEST(StaryTekst, ProfileNameFromUserDat) {
  TFolderTestowy f;
  // The name is in capitals to show that the file is found whatever its letter case. The literal
  // is split because "\xB9cka" would take the c as another hex digit of the escape.
  Zapisz(f.Plik("dobry"), QStringLiteral("USER.DAT"),
         JedenTekst("Anna \xA3\xB9"
                    "cka"));
  Zapisz(f.Plik("zly"), QStringLiteral("user.dat"), TPisarz().Tekst("abc", 99).dane);
  QDir().mkpath(f.Plik("pusty"));

  QString blad;
  EXPECT_EQ(starydane::NazwaStaregoProfilu(f.Plik("dobry"), &blad), Q("Anna Łącka"));
  EXPECT_TRUE(blad.isEmpty());
  for (const char* folder : {"zly", "pusty"}) {
    // Cleared on each round, so that a message left by the folder before cannot satisfy the check
    // for this one.
    blad.clear();
    EXPECT_TRUE(starydane::NazwaStaregoProfilu(f.Plik(folder), &blad).isEmpty()) << folder;
    EXPECT_FALSE(blad.isEmpty()) << folder;
  }
}

// --- the import ------------------------------------------------------------------

// An open profile "Anna" holding one element of each kind, five reminders
// and a single name, and an older folder to import from.
class Import : public ::testing::Test {
 protected:
  // All members, the open profile among them, are constructed before this body runs. The
  // collections are shared by the whole program, so they are emptied before the known entries go
  // in. The last four texts are the names the profile gives to root folders and imported holidays.
  Import()
      : profil_(QStringLiteral("Anna"), kTeraz,
                {{"notes_root", "Notatki"},
                 {"passwd_root", "Hasła"},
                 {"contact_root", "Kontakty"},
                 {"Swieto_skonwertowane", "Święto (zaimportowane)"}}) {
    Wyczysc();
    Notatki().folders.DodajFolder("Notatki", nullptr);
    TNotkaObj& n = Notatki().Nowy();
    // The first folder added to an empty tree gets id 1 and is the root, so this puts the note
    // straight into the root folder.
    n.folder_id = 1;
    n.name = "Moja";
    n.filename = "Moja.dat";
    Hasla().folders.DodajFolder("Hasła", nullptr);
    Hasla().Nowy().name = "Bank";
    Hasla()[0].folder_id = 1;
    Kontakty().folders.DodajFolder("Kontakty", nullptr);
    Kontakty().Nowy().firstname = "Ewa";
    Kontakty()[0].folder_id = 1;
    for (int i = 0; i < 5; ++i) {
      TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
      p.name = "R" + std::to_string(i);
      // A different colour for each position, so that a test can tell from the colour which old
      // slot an imported reminder was written into.
      p.background_color = 0x112233 + i;
    }
    // A made-up name that the built-in list does not hold. Its absence after an import proves that
    // the profile's own names were replaced.
    Imieniny().Dodaj({"Xyzzy", {{1, 1}}});
  }
  // The body runs before the members are destroyed, so the collections are emptied while the
  // profile is still open, and nothing leaks into the next test.
  ~Import() override { Wyczysc(); }

  static void Wyczysc() {
    Notatki().Wyczysc();
    Hasla().Wyczysc();
    Kontakty().Wyczysc();
    Przypomnienia().Wyczysc();
    Imieniny().Wyczysc();
    // The address suggestions are shared state as well. Left alone, cities from one test would
    // show up in the exact lists another test expects.
    PodpowiedziAdresow().Wyczysc();
  }

  QString Stary() const { return stary_.Sciezka(); }
  // Puts a file into the older folder. `nazwa` may contain a subfolder, such as
  // "Notes/ZAKUPY.DAT", and its letter case is kept as given.
  void Daj(const char* nazwa, const QByteArray& dane) const {
    Zapisz(Stary(), QString::fromUtf8(nazwa), dane);
  }
  // Runs the import, noting the largest allocation it made.
  void Importuj() {
    // The maximum is reset before measuring starts, so each import is judged alone and not by the
    // peak of an earlier test.
    g_najwiekszy = 0;
    g_mierz = true;
    ImportujStareDane(Stary());
    g_mierz = false;
  }
  // The path ends with a separator; tests append file names to it directly, and the same goes for
  // Stary().
  QString Profil() const { return profil_.Folder(); }
  static bool WlasneImiona() { return Imieniny().Ile() == 1 && Imieniny()[0].name == "Xyzzy"; }
  // True once the built-in list has taken the place of the profile's names: far more entries than
  // a test adds, and the made-up one gone.
  static bool WbudowaneImiona() {
    return Imieniny().Ile() > 1000 && Imieniny().IndeksImienia("Xyzzy") < 0;
  }

  // Declared first, so it is constructed first and destroyed last: the profile outlives the older
  // folder and the presenter, which collects shown messages in `pokazane`.
  TProfilTestowy profil_;
  TFolderTestowy stary_;
  TPrezenterTestowy prezenter_;
};

// Flattens a folder tree into texts that compare easily: id, colon, name, then "+" if folded and
// "^" if root. An imported folder with id 2 gives "2:Rodzina+", the root "1:Kontakty^".
std::vector<std::string> Foldery(const TElementObjLista& l) {
  std::vector<std::string> w;
  l.folders.PoKolei([&w](TWezelFolderu* n) {
    w.push_back(std::to_string(n->folder.id) + ":" + n->folder.name +
                (n->folder.folded ? "+" : "") + (n->folder.root ? "^" : ""));
    return true;
  });
  return w;
}

TEST_F(Import, OnlyAnAddressBookReplacesContactsAndResetsTheNames) {
  // The first contact sets every field, with values chosen to be told apart; the second leaves
  // most at their defaults. A folder of -1 means the root, while 0 is the first entry of the
  // file's own folder list. As the root takes id 1, index 0 becomes id 2.
  Daj("adress.dat", PlikKontaktow({{.firstname = "Jan",
                                    .lastname = "Kowalski",
                                    .nickname = "Kowal",
                                    .titles = "dr",
                                    .street = "D\xB3uga 1",
                                    .city = "Krak\xF3w",
                                    .country = "Polska",
                                    .phones = "123\r\n456",
                                    .emails = "jan@example.com",
                                    .websites = "https://example.com",
                                    .info = "Kolega",
                                    .birthday = dt::ZCzesci(1980, 5, 17),
                                    .birthday_set = 1,
                                    .birthday_remind = 7,  // any non-zero byte
                                    .birthday_days = 200,
                                    .nameday = dt::ZCzesci(2004, 6, 24),
                                    .nameday_set = 1,
                                    .nameday_remind = 0,
                                    .nameday_days = 3,
                                    .deleted = 1,
                                    .folder = -1,
                                    .kind = 0x0103},
                                   {.firstname = "Ola", .city = "Gda\xF1sk", .folder = 0}},
                                  {"Rodzina", "Praca"}));
  Importuj();

  ASSERT_EQ(Kontakty().Count(), 2);
  EXPECT_EQ(Foldery(Kontakty()),
            (std::vector<std::string>{"1:Kontakty^", "2:Rodzina+", "3:Praca+"}));
  const TAdresObj& k = Kontakty()[0];
  EXPECT_EQ(k.folder_id, 1);
  EXPECT_EQ(Kontakty()[1].folder_id, 2);
  EXPECT_EQ(k.firstname + "|" + k.lastname + "|" + k.nickname + "|" + k.titles + "|" + k.street +
                "|" + k.city + "|" + k.country + "|" + k.phonenumbers + "|" + k.emails + "|" +
                k.websites + "|" + k.info + "|" + k.display_name,
            "Jan|Kowalski|Kowal|dr|Długa 1|Kraków|Polska|123\r\n456|jan@example.com|"
            "https://example.com|Kolega|");
  EXPECT_EQ(k.birthday, dt::ZCzesci(1980, 5, 17));
  EXPECT_EQ(k.nameday, dt::ZCzesci(2004, 6, 24));
  EXPECT_TRUE(k.birthday_enabled && k.birthday_reminder && k.nameday_enabled && k.deleted);
  // The older record has no field for the early daily reminders, so both must come out false; the
  // name day reminder is false because its byte was 0.
  EXPECT_FALSE(k.nameday_reminder || k.birthday_early_daily_reminder ||
               k.nameday_early_daily_reminder);
  // 200 does not fit in a signed byte, so this also shows that the day count is read as unsigned;
  // read as signed it would be -56.
  EXPECT_EQ(k.birthday_early_reminder, 200);
  EXPECT_EQ(k.nameday_early_reminder, 3);
  EXPECT_EQ(k.contact_type, 3);  // the low 8 bits
  // The suggestions are filled from the imported contacts, in their order and already converted to
  // UTF-8. The second contact has no country, and the empty text is not offered as one.
  EXPECT_EQ(PodpowiedziAdresow().Miasta(), (std::vector<std::string>{"Kraków", "Gdańsk"}));
  EXPECT_EQ(PodpowiedziAdresow().Kraje(), (std::vector<std::string>{"Polska"}));

  // The rest stays as it was, and every file is written.
  EXPECT_EQ(Notatki().Count(), 1);
  EXPECT_EQ(Notatki()[0].filename, "Moja.dat");
  EXPECT_EQ(Hasla()[0].name, "Bank");
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 5);
  EXPECT_TRUE(WbudowaneImiona());
  // Collections without an older file are saved too, so the profile folder is complete after the
  // import.
  for (const char* plik :
       {"addressbook.xml", "notes.xml", "passwords.xml", "reminders.xml", "namedays.xml"})
    EXPECT_TRUE(QFileInfo::exists(Profil() + QString::fromLatin1(plik))) << plik;
  EXPECT_TRUE(prezenter_.pokazane.empty());
}

TEST_F(Import, NotesTakeTheirBodiesUnlessTheProfileHasThem) {
  QDir().mkpath(Profil() + "notes");
  // The profile's own bodies use the same scrambled block, but with UTF-8 inside. This one must
  // survive, although the older folder brings a body under the same name.
  Zapisz(Profil(), QStringLiteral("notes/Istnieje.dat"), JedenTekst("własny"));
  // Each record is a separate case: a normal note, one whose body is missing, one whose body the
  // profile already has, one with a damaged body, and one whose name leads out of the notes
  // folder.
  Daj("NOTES.DAT", PlikNotatek({{"Zakupy", "Zakupy", dt::ZCzesci(2010, 1, 2, 3, 4), 0, 0},
                                {"Bez tre\x9C"
                                 "ci",
                                 "Brak", 40000, 1, -1},
                                {"Stara", "Istnieje", 40000, 0, 1},
                                {"Zepsuta", "Zepsuta", 40000, 0, -1},
                                {"Zla nazwa", "../ucieczka", 40000, 0, -1}},
                               {"Dom", "Praca"}));
  // The older system ignored letter case: folder and file differ in it here.
  Daj("Notes/ZAKUPY.DAT", JedenTekst("Mleko, mas\xB3o"));
  Daj("Notes/Istnieje.dat", JedenTekst("stary"));
  Daj("Notes/Zepsuta.dat", TPisarz().Tekst("x", 50).dane);
  // This is where "notes/../ucieczka.dat" would lead, so the source really exists. If the name
  // were followed, a copy would appear beside the profile's notes folder, which is checked below.
  Daj("ucieczka.dat", JedenTekst("poza folderem"));
  Importuj();

  ASSERT_EQ(Notatki().Count(), 5);
  EXPECT_EQ(Foldery(Notatki()), (std::vector<std::string>{"1:Notatki^", "2:Dom+", "3:Praca+"}));
  const TNotkaObj& z = Notatki()[0];
  EXPECT_EQ(z.name, "Zakupy");
  EXPECT_EQ(z.filename, "Zakupy.dat");
  EXPECT_EQ(z.date, dt::ZCzesci(2010, 1, 2, 3, 4));
  EXPECT_EQ(z.folder_id, 2);
  EXPECT_FALSE(z.deleted);
  EXPECT_EQ(Notatki()[1].name, "Bez treści");
  EXPECT_TRUE(Notatki()[1].deleted);
  EXPECT_EQ(Notatki()[1].folder_id, 1);
  // The entry is imported with its name unchanged; what must not happen is the copying of a body
  // through that name.
  EXPECT_EQ(Notatki()[4].filename, "../ucieczka.dat");

  // The copy takes the letter case of the note's entry, not that of the older file, so the name in
  // the list and the name on disk agree.
  EXPECT_EQ(CzytajTekstNotatki("Zakupy.dat"), "Mleko, masło");
  EXPECT_FALSE(QFileInfo::exists(Profil() + "notes/Brak.dat"));  // the entry stays without it
  EXPECT_EQ(CzytajTekstNotatki("Istnieje.dat"), "własny");
  EXPECT_FALSE(QFileInfo::exists(Profil() + "ucieczka.dat"));
  // A damaged body is reported and comes over empty.
  ASSERT_EQ(prezenter_.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Read failed")));
  EXPECT_TRUE(QFileInfo::exists(Profil() + "notes/Zepsuta.dat"));
  EXPECT_EQ(CzytajTekstNotatki("Zepsuta.dat"), "");

  EXPECT_TRUE(WbudowaneImiona());
  EXPECT_EQ(Kontakty()[0].firstname, "Ewa");
}

TEST_F(Import, WithoutNotesDatTheNotesKeepTheirFileNames) {
  Daj("passwd.dat", PlikHasel({{"Poczta", "anna",
                                "ta\xBF"
                                "ne",
                                "https://poczta.example", "PIN 1234", 1, 0},
                               {"Sklep", "", "", "", "", 0, -1}},
                              {"Praca"}));
  // An older body with the same file name as the profile's own note. With no notes.dat there are
  // no imported notes for it to belong to, so copying it would give the profile's note a foreign
  // text.
  Daj("notes/Moja.dat", JedenTekst("nie ta"));
  Importuj();

  ASSERT_EQ(Notatki().Count(), 1);
  EXPECT_EQ(Notatki()[0].filename, "Moja.dat");
  EXPECT_EQ(Foldery(Notatki()), (std::vector<std::string>{"1:Notatki^"}));
  EXPECT_FALSE(QFileInfo::exists(Profil() + "notes/Moja.dat"));

  ASSERT_EQ(Hasla().Count(), 2);
  const THasloObj& h = Hasla()[0];
  EXPECT_EQ(
      h.name + "|" + std::string(h.login) + "|" + std::string(h.pass) + "|" + h.url + "|" + h.info,
      "Poczta|anna|tażne|https://poczta.example|PIN 1234");
  EXPECT_TRUE(h.deleted);
  EXPECT_EQ(h.folder_id, 2);
  // The file holds no date for a password, so the import stamps it with the profile's moment.
  EXPECT_EQ(h.date, kTeraz);
  EXPECT_EQ(Hasla()[1].folder_id, 1);
  EXPECT_EQ(Foldery(Hasla()), (std::vector<std::string>{"1:Hasła^", "2:Praca+"}));
}

TEST_F(Import, RemindersAndTheHolidayTable) {
  TSwieta swieta{};
  // The last byte of the table: (12 - 1) × 31 + 31 - 1 = 371. The days are marked out of order on
  // purpose, since the holidays must come out in calendar order.
  Zaznacz(swieta, 31, 12);
  Zaznacz(swieta, 3, 5);
  // The table gives each month 31 places, so it can mark days that do not exist: 29 February is
  // byte 59 and 31 April byte 123. Both must be skipped, not moved to a neighbouring day.
  Zaznacz(swieta, 29, 2);  // 1900 has no 29 February
  Zaznacz(swieta, 31, 4);  // no such day
  // Any non-zero byte counts as true, as with 2 in `anniversary_counting`. The two short records
  // probe the end of the icon list: 16 still has an icon, 17 is past it and falls back to the
  // reminder icon.
  Daj("alarms.dat", PlikPrzypomnien({{.repeating = 3,
                                      .priority = 4,
                                      .icon = 0,
                                      .start = dt::ZCzesci(2020, 4, 1, 8, 15),
                                      .unused = 9,
                                      .end = dt::ZCzesci(2021, 4, 1),
                                      .end_set = 1,
                                      .anniversary_counting = 2,
                                      .anniversary = 1990,
                                      .name = "Rocznica %1",
                                      .content = "Tre\x9C\xE6",
                                      .sound = "C:\\dzwiek.wav",
                                      .deleted = 1,
                                      .kind = 1,
                                      .delete_after = 1},
                                     {.icon = 16},
                                     {.icon = 17}},
                                    swieta));
  Importuj();

  const TTabelaPrzypomnien& t = Przypomnienia();
  // Three records and two valid holidays. The profile also started with five reminders, so the
  // count alone proves nothing and the contents below have to.
  ASSERT_EQ(t.LiczbaWpisow(), 5);
  const TPrzypomnienie& p = t[0];
  EXPECT_EQ(p.repeating, 3);
  EXPECT_EQ(p.priority, 4);
  EXPECT_EQ(p.icon, "*birthday*");
  EXPECT_EQ(p.fromdate, dt::ZCzesci(2020, 4, 1, 8, 15));
  EXPECT_EQ(p.todate, dt::ZCzesci(2021, 4, 1));
  EXPECT_TRUE(p.todate_enabled && p.anniversary_enabled && p.deleted && p.deleteaftershow);
  EXPECT_EQ(p.anniversary, 1990);
  EXPECT_EQ(p.name + "|" + p.content + "|" + p.soundfile, "Rocznica %1|Treść|C:\\dzwiek.wav");
  EXPECT_EQ(p.type, 1);
  EXPECT_TRUE(p.defaultStyle);              // cleared before it was read
  EXPECT_EQ(p.background_color, 0x112233);  // clearing keeps the colour at that place
  EXPECT_EQ(t[1].icon, "TV.png");
  EXPECT_EQ(t[2].icon, "*reminder*");

  struct Swieto {
    int dzien, miesiac;
  };
  const Swieto oczekiwane[] = {{3, 5}, {31, 12}};
  // Holidays follow the imported reminders, so they sit at positions 3 and 4. They are dated in
  // 1900, the year that decides whether 29 February exists.
  for (int i = 0; i < 2; ++i) {
    const TPrzypomnienie& s = t[3 + i];
    EXPECT_EQ(s.fromdate, dt::ZCzesci(1900, oczekiwane[i].miesiac, oczekiwane[i].dzien));
    EXPECT_TRUE(s.special_occasion && s.holiday);
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.repeating, 4);
    EXPECT_EQ(s.priority, 2);
    EXPECT_EQ(s.icon, "*note*");
    EXPECT_EQ(s.name, "Święto (zaimportowane)");
    // Unlike the imported reminder above, a holiday does not keep the colour that was at its
    // position, which was 0x112233 + 3 or + 4.
    EXPECT_EQ(s.background_color, 0);
  }
}

TEST_F(Import, NamesDatReplacesTheNames) {
  // The year and the time of day are dropped, the NaN date is left out while its neighbours stay,
  // and a record with an empty name and no dates is still kept as an entry.
  Daj("Names.dat", PlikImion({{"Zdzis\xB3"
                               "aw",
                               {dt::ZCzesci(2000, 11, 27), kNaN, dt::ZCzesci(2000, 2, 29, 12)}},
                              {"", {}}}));
  Importuj();
  ASSERT_EQ(Imieniny().Ile(), 2);
  EXPECT_EQ(Imieniny()[0].name, "Zdzisław");
  EXPECT_EQ(Imieniny()[0].dates, (std::vector<TDzienImienin>{{27, 11}, {29, 2}}));
  EXPECT_EQ(Imieniny()[1], TImie{});
  // The saved file must match the list in memory, which shows that the imported names were written
  // and not just loaded.
  EXPECT_EQ(imieniny::Dokument(Imieniny()),
            profil_.folder.Czytaj(QStringLiteral("users/Anna/namedays.xml")).toStdString());
}

TEST_F(Import, DatesTheProgramCannotHoldBecomeZero) {
  // NaN and infinity, two huge finite values, and 3.5e6 days, which is more than 9,500 years and
  // so lands past the year 9999. The last one is the close call: it is an ordinary number that
  // converts to an integer without trouble.
  const double zle[] = {kNaN, std::numeric_limits<double>::infinity(), -1e300, 1e300, 3.5e6};
  std::vector<TStaraNotatka> notatki;
  std::vector<TStarePrzypomnienie> przypomnienia;
  // One note and one reminder for each bad value, so the index in a failure message points at the
  // value in `zle`.
  for (double d : zle) {
    notatki.push_back({"n", "n", d, 0, -1});
    przypomnienia.push_back({.start = d, .end = d});
  }
  Daj("notes.dat", PlikNotatek(notatki));
  Daj("alarms.dat", PlikPrzypomnien(przypomnienia));
  Daj("adress.dat", PlikKontaktow({{.birthday = kNaN, .nameday = 1e18}}));
  Importuj();

  ASSERT_EQ(Notatki().Count(), 5);
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Notatki()[i].date, 0) << i;
    EXPECT_EQ(Przypomnienia()[i].fromdate, 0) << i;
    EXPECT_EQ(Przypomnienia()[i].todate, 0) << i;
  }
  EXPECT_EQ(Kontakty()[0].birthday, 0);
  EXPECT_EQ(Kontakty()[0].nameday, 0);
}

TEST_F(Import, ACompleteOlderFolderSurvivesASessionRestart) {
  ZapiszPelnyProfil(Stary(), "Stara Anna");
  Importuj();
  // Emptying memory and loading again leaves just what the import wrote to disk, so data imported
  // but not saved would be missed here.
  Wyczysc();
  WczytajNotatki();
  WczytajHasla();
  WczytajKsiazke();
  WczytajPrzypomnienia();
  WczytajImieniny();

  ASSERT_EQ(Notatki().Count(), 1);
  EXPECT_EQ(CzytajTekstNotatki(Notatki()[0].filename), "Mleko, chleb");
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].pass, "tajne");
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty().folders.FolderPoId(Kontakty()[0].folder_id)->name, "Rodzina");
  // One reminder from the file and one made from the holiday marked on 3 May.
  ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 2);
  EXPECT_EQ(Przypomnienia()[1].fromdate, dt::ZCzesci(1900, 5, 3));
  ASSERT_EQ(Imieniny().Ile(), 1);
  // Day 36733 is 26 July 2000; the name keeps just the day and the month.
  EXPECT_EQ(Imieniny()[0].dates, (std::vector<TDzienImienin>{{26, 7}}));
  EXPECT_TRUE(prezenter_.pokazane.empty());
}

// --- damaged files ------------------------------------------------------------

// The collection a damaged file would have filled, as "kept" (the profile's
// own data) or as the number of records read.
enum class Kolekcja { Notatki, Hasla, Kontakty, Przypomnienia, Imiona };
// Negative, so it cannot be confused with a number of records, where 0 is a valid expectation.
constexpr int kZachowane = -1;

// One row of the damaged-file table. `dane` is a function, so the bytes are built when the test
// runs and not while the table is being initialised.
struct TUszkodzony {
  const char* opis;
  const char* plik;
  Kolekcja kolekcja;
  std::function<QByteArray()> dane;
  int oczekiwane;  // records read, or kZachowane
};

QByteArray Naglowek(const char* sygnatura) { return TPisarz().Naglowek(sygnatura).dane; }
// Takes `ile` bytes off the end. The rows count back from there, so the cut depends on the sizes
// of the last fields in the file.
QByteArray Obciety(QByteArray b, int ile) {
  b.chop(ile);
  return b;
}
std::vector<TStaraNotatka> DwieNotatki() { return {{"a", "a", 1, 0, 0}, {"b", "b", 2, 0, 0}}; }
// Named "a" and "b" in order, because the check below works out the expected name from the
// position.
std::vector<TStarePrzypomnienie> DwaPrzypomnienia() { return {{.name = "a"}, {.name = "b"}}; }

// Cuts are counted from the end. In notes.dat, 20 bytes remove the folder section (4 + 4 + 3 =
// 11), the second note's folder and deleted flag (5) and half of its date (4). In alarms.dat, 372
// + 10 remove the holiday table, three flags, the empty sound text (4 + 2) and the last byte of
// the content. A record count that is negative or far too large keeps the profile's data, while a
// false folder count still lets the records through.
const TUszkodzony kUszkodzone[] = {
    {"wrong header", "notes.dat", Kolekcja::Notatki,
     [] {
       QByteArray b = PlikNotatek(DwieNotatki(), {"Dom"});
       b[5] = 'X';
       return b;
     },
     kZachowane},
    {"short length byte", "passwd.dat", Kolekcja::Hasla,
     [] {
       QByteArray b = PlikHasel({{"a"}});
       // The signature is intact here; just the length byte before it is wrong, 12 instead of 14,
       // and that alone rejects the file.
       b[0] = 12;
       return b;
     },
     kZachowane},
    {"header only", "adress.dat", Kolekcja::Kontakty, [] { return Naglowek(kKontakty); },
     kZachowane},
    {"empty file", "alarms.dat", Kolekcja::Przypomnienia, [] { return QByteArray(); }, kZachowane},
    {"truncated in the second record", "notes.dat", Kolekcja::Notatki,
     [] { return Obciety(PlikNotatek(DwieNotatki(), {"Dom"}), 20); }, 1},
    {"truncated in the folder section", "passwd.dat", Kolekcja::Hasla,
     [] {
       // The cut leaves "Praca" with two of its five characters, and the record points at that
       // folder (index 1). The record must still be kept and end up in a folder that exists.
       return Obciety(PlikHasel({{"a", "", "", "", "", 0, 1}}, {"Dom", "Praca"}), 3);
     },
     1},
    {"truncated in the second record", "alarms.dat", Kolekcja::Przypomnienia,
     [] { return Obciety(PlikPrzypomnien(DwaPrzypomnienia()), 372 + 10); }, 1},
    {"holiday table cut short", "alarms.dat", Kolekcja::Przypomnienia,
     [] {
       // 1 January is the very first byte and is still present after the cut. Two reminders are
       // expected all the same: a table that is not complete gives no holidays.
       TSwieta s{};
       Zaznacz(s, 1, 1);
       return Obciety(PlikPrzypomnien(DwaPrzypomnienia(), s), 1);
     },
     2},
    {"count far larger than the file", "adress.dat", Kolekcja::Kontakty,
     [] { return PlikKontaktow({{.firstname = "a"}}, {}, {.rekordy = 2000000000}); }, kZachowane},
    {"count far larger than the file", "alarms.dat", Kolekcja::Przypomnienia,
     [] { return PlikPrzypomnien(DwaPrzypomnienia(), {}, {.rekordy = 0x7FFFFFFF}); }, kZachowane},
    {"negative count", "notes.dat", Kolekcja::Notatki,
     [] { return PlikNotatek(DwieNotatki(), {}, {.rekordy = -1}); }, kZachowane},
    {"negative count", "alarms.dat", Kolekcja::Przypomnienia,
     [] { return PlikPrzypomnien(DwaPrzypomnienia(), {}, {.rekordy = -5}); }, kZachowane},
    {"folder count far larger than the file", "notes.dat", Kolekcja::Notatki,
     [] { return PlikNotatek(DwieNotatki(), {"Dom"}, {.foldery = 1 << 30}); }, 2},
    {"huge text length", "passwd.dat", Kolekcja::Hasla,
     [] {
       // Written by hand because PlikHasel cannot lie about the length of a text. After the false
       // length come the four other texts, the deleted flag, the folder and an empty folder list,
       // so the length is the one thing wrong.
       TPisarz p;
       p.Naglowek(kHasla).Int32(1).Tekst("a", 0x7FFFFFF0);
       for (int i = 0; i < 4; ++i) p.Tekst("");
       p.Bajt(0).Int32(-1).Int32(0);
       return p.dane;
     },
     0},
    {"huge text length", "alarms.dat", Kolekcja::Przypomnienia,
     [] {
       QByteArray b = PlikPrzypomnien({{.name = "a"}});
       // 14 bytes of header, 4 of count and 29 of fixed fields (4 + 1 + 1 + 8 + 1 + 8 + 1 + 1 + 4)
       // come before the name's length. Changing its lowest and highest bytes turns 1 into
       // 0x7F0000F0.
       b[14 + 4 + 29] = '\xF0';  // the name's length: 0xF0 … 0x7F
       b[14 + 4 + 32] = '\x7F';
       return b;
     },
     0},
    {"negative text length", "adress.dat", Kolekcja::Kontakty,
     [] {
       QByteArray b = PlikKontaktow({{.firstname = "a"}});
       // The first text starts right after the header and the count. Setting the top byte of its
       // length turns 1 into 0x80000001, a negative number as a signed 32-bit value.
       b[14 + 4 + 3] = '\x80';
       return b;
     },
     0},
    {"wrong header", "names.dat", Kolekcja::Imiona,
     [] {
       QByteArray b = PlikImion({{"Ala", {1}}});
       b[3] = 'x';
       return b;
     },
     0},
    {"truncated", "names.dat", Kolekcja::Imiona,
     [] {
       // Takes half of the last date. "Ala" is complete before the cut, yet it is not kept either:
       // a damaged names.dat gives up the whole file.
       return Obciety(PlikImion({{"Ala", {1, 2}}, {"Ola", {3}}}), 4);
     },
     0},
    {"huge date count", "names.dat", Kolekcja::Imiona,
     [] {
       // 0x40000000 dates of 8 bytes would need 8 GiB, and the product wraps to 0 in 32 bits, so a
       // size check done in that width would let it pass. The file holds a single date.
       TPisarz p;
       p.Naglowek(kImiona).Int32(1).Tekst("Ala").Int32(0x40000000).Double(1);
       return p.dane;
     },
     0},
    {"huge name count", "names.dat", Kolekcja::Imiona,
     [] {
       return PlikImion({{"Ala", {1}}}, {.rekordy = 0x7FFFFFFF});
     },
     0},
};

// Joins the fixture with the table row, so each damaged file meets a freshly filled profile.
class UszkodzonyPlik : public Import, public ::testing::WithParamInterface<TUszkodzony> {};

TEST_P(UszkodzonyPlik, EndsThatFileAndKeepsWhatItMust) {
  const TUszkodzony& u = GetParam();
  Daj(u.plik, u.dane());
  Importuj();

  // The limit is 1 MiB. The false counts and lengths in the table would ask for far more, while
  // the files themselves are tiny, so going over it means a size was believed before it was
  // checked.
  EXPECT_LT(g_najwiekszy.load(), std::size_t(1) << 20) << "largest allocation";
  // A damaged data file ends quietly, unlike a damaged note body, which is reported.
  EXPECT_TRUE(prezenter_.pokazane.empty());
  // Shared check for the three collections with folders. `nazwa` reads the text that identifies an
  // element, as each collection keeps it in another field. An ASSERT in here leaves just the
  // lambda, so the checks after the switch still run.
  const auto sprawdzListe = [&u](const TElementObjLista& l, const std::string& wlasny,
                                 const std::function<std::string(int)>& nazwa) {
    if (u.oczekiwane == kZachowane) {
      // The profile's single element must be there untouched, not joined by records from the file.
      ASSERT_EQ(l.Count(), 1);
      EXPECT_EQ(nazwa(0), wlasny);
      return;
    }
    EXPECT_EQ(l.Count(), u.oczekiwane);
    // Whatever was read stays reachable: the root folder exists and every
    // element names a folder of the tree.
    ASSERT_GE(l.folders.Count(), 1);
    EXPECT_TRUE(l.folders.FolderNr(0)->root);
    // An element pointing at a folder that was never read would be lost from view, so its folder
    // id has to be found in the tree.
    for (int i = 0; i < l.Count(); ++i)
      EXPECT_NE(l.folders.FolderPoId(l.Element(i)->folder_id), nullptr) << i;
  };
  switch (u.kolekcja) {
    case Kolekcja::Notatki:
      sprawdzListe(Notatki(), "Moja", [](int i) { return Notatki()[i].name; });
      break;
    case Kolekcja::Hasla:
      sprawdzListe(Hasla(), "Bank", [](int i) { return Hasla()[i].name; });
      break;
    case Kolekcja::Kontakty:
      sprawdzListe(Kontakty(), "Ewa", [](int i) { return Kontakty()[i].firstname; });
      break;
    case Kolekcja::Przypomnienia:
      if (u.oczekiwane == kZachowane) {
        ASSERT_EQ(Przypomnienia().LiczbaWpisow(), 5);
        // The last of the five; had the table been cleared or partly overwritten, this name would
        // be gone.
        EXPECT_EQ(Przypomnienia()[4].name, "R4");
      } else {
        // Entries that could not be read are dropped, not left blank.
        ASSERT_EQ(Przypomnienia().LiczbaWpisow(), u.oczekiwane);
        for (int i = 0; i < u.oczekiwane; ++i)
          EXPECT_EQ(Przypomnienia()[i].name, std::string(1, char('a' + i)));
      }
      break;
    // `oczekiwane` is not used for names: with any damage to names.dat the built-in list takes
    // over, and neither the profile's names nor those read before the damage remain.
    case Kolekcja::Imiona: EXPECT_TRUE(WbudowaneImiona()); break;
  }
  // The other collections are untouched.
  if (u.kolekcja != Kolekcja::Notatki) {
    EXPECT_EQ(Notatki()[0].filename, "Moja.dat");
  }
  if (u.kolekcja != Kolekcja::Przypomnienia) {
    EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 5);
  }
}

// Test names may hold just letters, digits and underscores and have to be unique. The first row
// becomes "notes_dat_wrong_header_0"; the index keeps rows apart even if file and description
// repeat.
INSTANTIATE_TEST_SUITE_P(Tabela, UszkodzonyPlik, ::testing::ValuesIn(kUszkodzone),
                         [](const ::testing::TestParamInfo<TUszkodzony>& i) {
                           std::string n = std::string(i.param.plik) + "_" + i.param.opis;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n + "_" + std::to_string(i.index);
                         });

TEST_F(Import, SpecialFilesUnderTheOlderNamesAreNotOpened) {
  // A pipe would block the reader, a device could never end.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Stary() + "notes.dat").constData(), 0600), 0);
  // A folder where a file is expected. Like the pipe and the device it must count as absent, so
  // the reminders stay and the names fall back to the built-in list.
  QDir().mkpath(Stary() + "alarms.dat");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Stary() + "names.dat"));
  Importuj();
  EXPECT_EQ(Notatki()[0].name, "Moja");
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 5);
  EXPECT_TRUE(WbudowaneImiona());
}

// Runs without the fixture, so no profile is open. The older folder is complete and readable,
// which leaves the missing profile as the reason nothing is imported; not even a root folder may
// be created.
TEST(ImportBezProfilu, DoesNothing) {
  TFolderTestowy f;
  ZapiszPelnyProfil(f.Sciezka(), "X");
  Notatki().Wyczysc();
  ImportujStareDane(f.Sciezka());
  EXPECT_EQ(Notatki().Count(), 0);
  EXPECT_EQ(Notatki().folders.Count(), 0);
}

// --- finding older folders -----------------------------------------------------

class Szukanie : public ::testing::Test {
 protected:
  QString Sciezka(const char* wzgledna) const { return f_.Plik(QString::fromUtf8(wzgledna)); }
  // The search goes by file names, so a one-letter text is enough as content.
  void Pliki(const char* folder, std::initializer_list<const char*> nazwy) const {
    for (const char* n : nazwy) Zapisz(Sciezka(folder), QString::fromUtf8(n), JedenTekst("x"));
  }
  // Makes paths relative to the temporary folder, so they can be compared with fixed texts
  // wherever that folder lies.
  QString Wzgledna(const QString& sciezka) const {
    return QDir(f_.Sciezka()).relativeFilePath(sciezka);
  }
  TFolderTestowy f_;
};

TEST_F(Szukanie, FindsProfilesSubFoldersFirstAndSkipsLinks) {
  Pliki("root/a", {"USER.DAT", "Alarms.dat", "adress.dat", "notes.dat", "PASSWD.DAT"});
  Pliki("root/a/b", {"user.dat", "alarms.dat"});
  Pliki("root/c", {"user.dat"});
  Pliki("root/.ukryty", {"user.dat", "notes.dat"});
  Pliki("root/d", {"alarms.dat", "notes.dat"});  // no user.dat: not examined
  // A link back to the top would make the search run in circles, and "kopia" would report the same
  // profile twice.
  ASSERT_TRUE(QFile::link(Sciezka("root"), Sciezka("root/a/b/petla")));
  ASSERT_TRUE(QFile::link(Sciezka("root/a"), Sciezka("root/kopia")));

  std::vector<starydane::TStaryProfil> znalezione;
  int sprawdzone = 0;
  starydane::TSzukanie s;
  s.znaleziony = [&](const starydane::TStaryProfil& p) { znalezione.push_back(p); };
  // Asked once for each folder, so counting the questions gives a second measure of how many were
  // visited.
  s.przerwij = [&] {
    ++sprawdzone;
    return false;
  };
  // root, a, a/b, c, .ukryty and d; the two links add nothing. Three are reported: c has nothing
  // besides user.dat, d has no user.dat, and root has no files.
  EXPECT_EQ(starydane::SzukajStarychProfili(Sciezka("root"), true, s), 6);
  EXPECT_EQ(sprawdzone, 6);

  ASSERT_EQ(znalezione.size(), 3u);
  std::vector<QString> foldery;
  for (const auto& p : znalezione) foldery.push_back(Wzgledna(p.folder));
  // Gives 3, the size of the list, when a folder was not found. The assertions below rule that out
  // before the result is used as an index.
  const auto gdzie = [&](const char* f) {
    return std::find(foldery.begin(), foldery.end(), Q(f)) - foldery.begin();
  };
  ASSERT_LT(gdzie("root/a/b"), 3);
  ASSERT_LT(gdzie("root/a"), 3);
  ASSERT_LT(gdzie("root/.ukryty"), 3);
  EXPECT_LT(gdzie("root/a/b"), gdzie("root/a"));
  const auto& a = znalezione[std::size_t(gdzie("root/a"))];
  EXPECT_TRUE(a.kompletny);
  // user.dat and the four data files make a profile complete; names.dat is not needed for it.
  EXPECT_EQ(a.pliki, 5);
  const auto& b = znalezione[std::size_t(gdzie("root/a/b"))];
  EXPECT_FALSE(b.kompletny);
  EXPECT_EQ(b.pliki, 2);

  // One folder only.
  znalezione.clear();
  // With false the search stays in the given folder, so the profile in a/b is not reported this
  // time.
  EXPECT_EQ(starydane::SzukajStarychProfili(Sciezka("root/a"), false, s), 1);
  ASSERT_EQ(znalezione.size(), 1u);
  EXPECT_EQ(Wzgledna(znalezione[0].folder), Q("root/a"));
}

TEST_F(Szukanie, StopsWhenAskedAndReportsEveryHundredthFolder) {
  // 249 subfolders and the root make 250, so progress is due at 100 and at 200 and nothing is
  // reported for the last 50.
  for (int i = 0; i < 249; ++i) QDir().mkpath(Sciezka("root") + "/" + QString::number(i));
  Pliki("root/7", {"user.dat", "notes.dat"});
  std::vector<QString> postep;
  starydane::TSzukanie s;
  s.postep = [&](const QString& f) { postep.push_back(f); };
  // Neither `znaleziony` nor `przerwij` is set in this run, although root/7 is a profile: the
  // callbacks are optional.
  EXPECT_EQ(starydane::SzukajStarychProfili(Sciezka("root"), true, s), 250);
  EXPECT_EQ(postep.size(), 2u);

  int znalezione = 0, pytania = 0;
  s.znaleziony = [&](const starydane::TStaryProfil&) { ++znalezione; };
  // Answers yes to the third question, and no further question may follow it.
  s.przerwij = [&] { return ++pytania == 3; };
  EXPECT_EQ(starydane::SzukajStarychProfili(Sciezka("root"), true, s), 4);
  EXPECT_EQ(pytania, 3);
  // The order in which folders are listed is not fixed, so root/7 may or may not be reached before
  // the stop.
  EXPECT_LE(znalezione, 1);
}

TEST_F(Szukanie, ExaminesTheFilesOfAFolder) {
  Pliki("p", {"user.dat", "Notes.dat", "adress.dat", "inny.dat"});
  const QDateTime stary = QDateTime(QDate(2005, 6, 7), QTime(8, 9, 10));
  const QDateTime nowy = QDateTime(QDate(2007, 1, 2), QTime(3, 4, 5));
  // The times are set by hand because files written a moment ago would have nearly equal ones.
  // ReadWrite opens a file without emptying it, and it has to be open for its time to be set.
  for (const char* n : {"p/user.dat", "p/adress.dat"}) {
    QFile f(Sciezka(n));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(stary, QFileDevice::FileModificationTime));
  }
  {
    QFile f(Sciezka("p/Notes.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(nowy, QFileDevice::FileModificationTime));
  }
  QFile inny(Sciezka("p/inny.dat"));
  ASSERT_TRUE(inny.open(QIODevice::ReadWrite));
  // The newest file of the folder, but not one of the older program's, so it must affect neither
  // the count nor the newest date.
  ASSERT_TRUE(inny.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                               QFileDevice::FileModificationTime));

  starydane::TStaryProfil p;
  ASSERT_TRUE(starydane::SprawdzStaryProfil(Sciezka("p"), p));
  EXPECT_EQ(p.pliki, 3);
  EXPECT_FALSE(p.kompletny);
  EXPECT_EQ(p.najnowszy, nowy);

  Pliki("sam", {"user.dat"});
  // user.dat alone does not make a profile, but the result is still filled in: the count falls
  // from the 3 left by the previous call to 1.
  EXPECT_FALSE(starydane::SprawdzStaryProfil(Sciezka("sam"), p));
  EXPECT_EQ(p.pliki, 1);
}

}  // namespace
