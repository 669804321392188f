// The command line end to end: a profile written by the program's own
// writers in a temporary folder, found through a location file given with
// --config, and every command run as the program runs it.
#include "app/polecenia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

#include "app/sesja.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/foldery.h"
#include "platform/jednakopia.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/przypomnieniaxml.h"
#include "support/tymczasowy.h"

namespace {

// Year, month and day come first, then hour, minute and second, which default to midnight: M(2026,
// 3, 14, 9, 5) is 09:05:00 on 14 March 2026.
TDateTime M(int r, int mi, int d, int g = 0, int m = 0, int s = 0) {
  return dt::ZCzesci(r, mi, d, g, m, s);
}

// The path and the folder name are joined with nothing between them, so the path handed in has to
// end with a separator for both folders to lie inside it.
class TBazy : public platform::IFolderyBazowe {
 public:
  explicit TBazy(QString f) : f_(std::move(f)) {}
  QString FolderWspolny() const override { return f_ + QStringLiteral("shared"); }
  QString FolderKonta() const override { return f_ + QStringLiteral("account"); }

 private:
  QString f_;
};

struct TWynik {
  // No test expects -1, so a result that was never filled in can't pass for success. The codes
  // checked below are 0 for done, 1 for wrong usage, 2 for a file that can't be used and 3 for a
  // profile held by a window.
  int kod = -1;
  QString wyjscie, bledy;
  // Empty parts are dropped, so the newline ending the last row gives no extra entry. A blank line
  // in the output therefore goes unnoticed here; tests that care compare wyjscie itself.
  QStringList Linie() const { return wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
  // Output that doesn't parse gives a null document, whose array() and object() are empty. That is
  // why the tests check the size before they index the rows.
  QJsonDocument Json() const { return QJsonDocument::fromJson(wyjscie.toUtf8()); }
};

// Every test gets its own folder, clock and profiles from SetUp. The commands run inside the test
// process rather than as a child, so what they leave in the program's globals has to be cleared by
// TearDown.
class Polecenia : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests' dates hang on this moment: it is before the 09:05 alarm, so that one is next, and
    // the 40 seconds show whether "--in" drops seconds before it adds the minutes.
    zegar.Ustaw(M(2026, 3, 14, 7, 0, 40));
    // The program keeps a pointer to this member, so it must be taken back before the fixture is
    // destroyed; TearDown does that first.
    UstawZegar(&zegar);
    // This is the location file that Uruchom passes with --config. It sends the main configuration
    // and the users' folders into the temporary folder, so the commands work on the profiles made
    // here.
    folder.Zapisz(QStringLiteral("cfg.xml"),
                  ("<config><paths><main_config>" + folder.Plik(QStringLiteral("main")) +
                   "</main_config><user_files_root>" + folder.Plik(QStringLiteral("users")) +
                   "</user_files_root></paths></config>")
                      .toUtf8());
    srodowisko.folderProgramu = folder.Sciezka();
    srodowisko.folderDanych = FolderZrodel();
    srodowisko.bazy = &bazy;
    // Ola becomes the last opened profile, so a command run without --profile works on her data.
    Glowna("Ola", "");
    Profil(QStringLiteral("Ola"));
    Profil(QStringLiteral("Jan"));
    QDir().mkpath(folder.Plik(QStringLiteral("users/Pusty")));  // no user.dat: not a profile
  }
  void TearDown() override {
    // The clock pointer goes first, as it points into the fixture. The rest puts back the shared
    // phrases, settings, icons, reminders and contacts that a command may have loaded, so the next
    // test doesn't start with this one's data.
    UstawZegar(nullptr);
    Frazy().Wyczysc();
    KonfiguracjaGlowna() = TKonfiguracjaGlowna();
    Ustawienia() = TUstawieniaUzytkownika();
    ListaIkon() = TListaIkon();
    Przypomnienia().Wyczysc();
    Kontakty().UsunElementy();
  }

  // Each call writes the whole main configuration again, so a test can change the last profile or
  // the language between two runs; the next Uruchom reads the new file.
  void Glowna(const char* ostatni, const char* jezyk) {
    TKonfiguracjaGlowna k;
    k.last_username = ostatni;
    k.selected_language = jezyk;
    QDir().mkpath(folder.Plik(QStringLiteral("main")));
    folder.Zapisz(QStringLiteral("main/mainconfig.xml"),
                  QByteArray::fromStdString(konfiguracja::Dokument(k)));
  }
  // The user.dat block is what makes a folder a profile. A failed ASSERT returns only from this
  // helper, so SetUp goes on, but Google Test then skips the test's body because a fatal failure
  // is on record.
  void Profil(const QString& nazwa) {
    QDir().mkpath(folder.Plik(QStringLiteral("users/") + nazwa));
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(Plik(nazwa, "user.dat"), nazwa.toStdString()));
  }
  QString Plik(const QString& profil, const char* nazwa) const {
    return folder.Plik(QStringLiteral("users/") + profil + QLatin1Char('/') +
                       QString::fromLatin1(nazwa));
  }

  // Ola's data: a birthday, an occasion, an alarm, a daily note, a reminder
  // in the trash and tomorrow's alarm with a picture of its own.
  void DaneOli() {
    // The order of the entries below is part of the tests: Dentysta is at 0, Leki at 1, the
    // occasion at 2, the trashed one at 3 and Tort at 4, so the next reminder added gets 5. Put
    // new ones at the end, or the expected indexes change.
    TTabelaPrzypomnien t;
    // Gives back a reference into the table so that the caller can set the rarer fields. Each
    // reference is done with before the next entry is added, so nothing depends on entries staying
    // in place while the table grows. Type 1 is an alarm and type 0 a note.
    const auto dodaj = [&](const char* nazwa, TDateTime od, uint8_t typ,
                           int32_t powt = 0) -> TPrzypomnienie& {
      auto& p = t[t.NowyWpis()];
      p.name = nazwa;
      p.fromdate = od;
      p.type = typ;
      p.repeating = powt;
      p.icon = typ == 1 ? "*reminder*" : "*note*";
      return p;
    };
    dodaj("Dentysta", M(2026, 3, 14, 9, 5), 1).priority = 3;
    // A daily note with no end shows up on each agenda day. Being a note it is passed over by
    // "next", although its 08:00 comes before Dentysta's 09:05.
    dodaj("Leki", M(2026, 3, 1, 8, 0), 0, PowtCodziennie);
    // The %1 in the name is replaced by the years since the anniversary: 2026 - 2000 gives "Dzień
    // 26". The entry is of type 1 and yearly, yet "next" doesn't report it, as the "none" case in
    // the queue's test shows.
    auto& okazja = dodaj("Dzień %1", M(2000, 3, 14), 1, PowtCoRok);
    okazja.special_occasion = true;
    okazja.anniversary_enabled = true;
    okazja.anniversary = 2000;
    // A deleted entry still takes a position, so Tort after it has index 4 and not 3. Agenda, next
    // and the calendar export must all leave it out.
    dodaj("W koszu", M(2026, 3, 14, 10), 1).deleted = true;
    dodaj("Tort", M(2026, 3, 15, 12, 30), 1).icon = "Cake.png";
    // One test calls this function a second time after adding a reminder. The file is made anew
    // from the table above, so it is back to five entries whatever was added.
    QFile::remove(Plik(QStringLiteral("Ola"), "reminders.xml"));
    folder.Zapisz(QStringLiteral("users/Ola/reminders.xml"),
                  QByteArray::fromStdString(przypomnieniaxml::Dokument(t)));

    TListaKontaktow kontakty;
    // The contact refers to its folder by id, so the folder has to exist before the contact can be
    // filed in it.
    TWezelFolderu* korzen = kontakty.folders.DodajFolder("Kontakty", nullptr);
    auto& k = kontakty.Nowy();
    k.folder_id = korzen->folder.id;
    k.firstname = "Anna";
    k.lastname = "Nowak";
    // Born in 1996, so on the clock's day, 14 March 2026, the agenda has to say 30.
    k.birthday = M(1996, 3, 14);
    k.birthday_enabled = true;
    folder.Zapisz(QStringLiteral("users/Ola/addressbook.xml"),
                  QByteArray::fromStdString(ksiazka::Dokument(kontakty)));
  }

  // Runs one command as the program would. The three prepends go in backwards: the result is
  // "organizer --config <cfg.xml>" followed by the test's own arguments. ToPolecenie isn't asked
  // here, so words that would open the window reach Wykonaj too.
  TWynik Uruchom(QStringList argumenty) {
    TWynik w;
    QTextStream out(&w.wyjscie), err(&w.bledy);
    argumenty.prepend(folder.Plik(QStringLiteral("cfg.xml")));
    argumenty.prepend(QStringLiteral("--config"));
    argumenty.prepend(QStringLiteral("organizer"));
    w.kod = polecenia::Wykonaj(argumenty, out, err, srodowisko);
    return w;
  }

  TFolderTestowy folder;
  TBazy bazy{folder.Sciezka()};
  polecenia::TSrodowisko srodowisko;
  TZegarUstawiany zegar;
};

// Needs no fixture, since ToPolecenie looks at the arguments alone. A known command counts even
// after "--profile Ola", while Qt's own "-platform offscreen" and any unknown word leave the start
// to the window.
TEST(PoleceniaWybor, CommandsAreTellFromTheWindowsOwnArguments) {
  const struct {
    QStringList argumenty;
    bool polecenie;
  } przypadki[] = {
      {{"organizer"}, false},
      {{"organizer", "t"}, false},
      {{"organizer", "T"}, false},
      {{"organizer", "-platform", "offscreen"}, false},
      {{"organizer", "agenda"}, true},
      // A launcher may pass a file or an address: the window starts.
      {{"organizer", "frob"}, false},
      {{"organizer", "/home/ewa/plan.ics"}, false},
      {{"organizer", "https://example.org/"}, false},
      {{"organizer", "import-ics", "plan.ics"}, true},
      {{"organizer", "--profile", "Ola", "next"}, true},
      {{"organizer", "--help"}, true},
      {{"organizer", "--version"}, true},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(polecenia::ToPolecenie(c.argumenty), c.polecenie)
        << c.argumenty.join(' ').toStdString();
}

// With no --from the list starts on the clock's day. All-day rows, marked with a star, come before
// the timed ones. Two days give four rows and two: the birthday and the occasion belong to the
// 14th only, Leki comes on both days and the trashed entry is missing.
TEST_F(Polecenia, AgendaListsTheDayViewWithoutEmptySlots) {
  DaneOli();
  const TWynik w =
      Uruchom({QStringLiteral("agenda"), QStringLiteral("--days"), QStringLiteral("2")});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_EQ(w.Linie(), (QStringList{
                           QStringLiteral("2026-03-14  *     30. urodziny: Nowak, Anna"),
                           QStringLiteral("2026-03-14  *     Dzień 26"),
                           QStringLiteral("2026-03-14 08:00  Leki"),
                           QStringLiteral("2026-03-14 09:05  Dentysta"),
                           QStringLiteral("2026-03-15 08:00  Leki"),
                           QStringLiteral("2026-03-15 12:30  Tort"),
                       }));

  // Without --days only one day is listed, so the two rows of the 15th are gone and four are left.
  const TWynik j = Uruchom({QStringLiteral("agenda"), QStringLiteral("--from"),
                            QStringLiteral("2026-03-14"), QStringLiteral("--json")});
  ASSERT_EQ(j.kod, 0);
  const QJsonArray wiersze = j.Json().array();
  ASSERT_EQ(wiersze.size(), 4);
  const QJsonObject urodziny = wiersze[0].toObject();
  EXPECT_EQ(urodziny[QStringLiteral("kind")].toString(), QStringLiteral("birthday"));
  EXPECT_TRUE(urodziny[QStringLiteral("time")].isNull());
  // Anna is contact 0, and Dentysta below is reminder 0. An index counts within its own file, so a
  // reader of this output has to look at the kind before using it.
  EXPECT_EQ(urodziny[QStringLiteral("index")].toInt(), 0);
  // A contact has no priority and a birthday no hour; both keys then hold null, not a made-up
  // value such as 0 or midnight.
  EXPECT_TRUE(urodziny[QStringLiteral("priority")].isNull());
  EXPECT_EQ(wiersze[1].toObject()[QStringLiteral("kind")].toString(), QStringLiteral("occasion"));
  const QJsonObject notka = wiersze[2].toObject();
  EXPECT_EQ(notka[QStringLiteral("kind")].toString(), QStringLiteral("note"));
  EXPECT_EQ(notka[QStringLiteral("repeating")].toInt(), 1);
  const QJsonObject alarm = wiersze[3].toObject();
  EXPECT_EQ(alarm[QStringLiteral("date")].toString(), QStringLiteral("2026-03-14"));
  EXPECT_EQ(alarm[QStringLiteral("time")].toString(), QStringLiteral("09:05"));
  EXPECT_EQ(alarm[QStringLiteral("kind")].toString(), QStringLiteral("alarm"));
  EXPECT_EQ(alarm[QStringLiteral("title")].toString(), QStringLiteral("Dentysta"));
  EXPECT_EQ(alarm[QStringLiteral("index")].toInt(), 0);
  EXPECT_EQ(alarm[QStringLiteral("priority")].toInt(), 3);
}

// The agenda keeps only the reminders and contacts it may show, yet every
// row gives the index and position in the whole files: the same output as
// when the files are read whole (a comment in a file makes that happen).
TEST_F(Polecenia, AgendaOfSomeRecordsGivesTheWholeFilesIndexes) {
  TTabelaPrzypomnien t;
  TListaKontaktow kontakty;
  const int32_t korzen = kontakty.folders.DodajFolder("Kontakty", nullptr)->folder.id;
  // The remainders give each field its own period, so kinds, repeats and deleted flags fall on
  // different records. Days stay within 1 to 28 and are thus valid in every month. Record 30, for
  // one, starts on 2020-07-03 at 06:30.
  for (int i = 0; i < 300; ++i) {
    auto& p = t[t.NowyWpis()];
    p.name = "P" + std::to_string(i);
    p.type = uint8_t(i % 2);
    p.repeating = i % 5;
    p.fromdate = M(2020 + i % 10, 1 + i % 12, 1 + i % 28, i % 24, i % 60);
    p.special_occasion = i % 17 == 0;
    // Deleted records are left out of the agenda but still count in the file, so an index taken
    // from the kept records alone would fall behind the true one.
    p.deleted = i % 7 == 0;
    auto& k = kontakty.Nowy();
    k.folder_id = korzen;
    k.firstname = "K" + std::to_string(i);
    k.birthday_enabled = i % 3 == 0;
    k.birthday = M(1950 + i % 50, 1 + i % 11, 1 + i % 28);
    k.nameday_enabled = i % 4 == 0;
    // Only multiples of four have the name day switched on, and those are even, so every enabled
    // one is 29 February. The window asked for lies in 2027, which has no such day.
    k.nameday = M(2004, 2, 29 - i % 2);
    k.deleted = i % 11 == 0;
  }
  // Writes both files with the given text in front, then lists the same 40 days, 20 February to 31
  // March 2027. Only the prefix differs between the two calls, so any difference in the output
  // comes from the way the files were read.
  const auto agenda = [&](const char* przed) {
    const std::string prefiks = przed;
    folder.Zapisz(QStringLiteral("users/Ola/reminders.xml"),
                  QByteArray::fromStdString(prefiks + przypomnieniaxml::Dokument(t)));
    folder.Zapisz(QStringLiteral("users/Ola/addressbook.xml"),
                  QByteArray::fromStdString(prefiks + ksiazka::Dokument(kontakty)));
    const TWynik w =
        Uruchom({QStringLiteral("agenda"), QStringLiteral("--from"), QStringLiteral("2027-02-20"),
                 QStringLiteral("--days"), QStringLiteral("40"), QStringLiteral("--json")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    return w.wyjscie;
  };
  const QString wybrane = agenda("");
  const QString cale = agenda("<!-- read whole -->");
  EXPECT_EQ(wybrane, cale);
  // Rows of every kind, with indexes from all over the files.
  const QJsonArray wiersze = QJsonDocument::fromJson(wybrane.toUtf8()).array();
  QSet<QString> rodzaje;
  int najwiekszy = 0;
  for (const QJsonValue w : wiersze) {
    rodzaje.insert(w[QStringLiteral("kind")].toString());
    // An index above 250 can come only from the last part of the 300 records, so rows from the
    // start of the files alone would fail the check below.
    najwiekszy = std::max(najwiekszy, w[QStringLiteral("index")].toInt());
  }
  EXPECT_EQ(rodzaje.size(), 5);
  EXPECT_GT(najwiekszy, 250);
}

// Asks at the clock's time, then one second after the first alarm, then one minute after the last.
// The second answer passes over the trashed 10:00 entry and the next morning's 08:00 note to reach
// Tort. Having no alarm left is a normal answer with code 0, not an error.
TEST_F(Polecenia, NextIsTheQueuesAlarm) {
  DaneOli();
  struct {
    QStringList argumenty;
    QString tekst;
  } const przypadki[] = {
      {{QStringLiteral("next")}, QStringLiteral("2026-03-14 09:05  Dentysta\n")},
      {{QStringLiteral("next"), QStringLiteral("--after"), QStringLiteral("2026-03-14 09:05:01")},
       QStringLiteral("2026-03-15 12:30  Tort\n")},
      {{QStringLiteral("next"), QStringLiteral("--after"), QStringLiteral("2026-03-15 12:31")},
       QStringLiteral("none\n")},
  };
  for (const auto& c : przypadki) {
    const TWynik w = Uruchom(c.argumenty);
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie, c.tekst);
  }
  const QJsonObject o = Uruchom({QStringLiteral("next"), QStringLiteral("--json")}).Json().object();
  EXPECT_EQ(o[QStringLiteral("index")].toInt(), 0);
  EXPECT_EQ(o[QStringLiteral("moment")].toString(), QStringLiteral("2026-03-14T09:05:00"));
  EXPECT_EQ(o[QStringLiteral("title")].toString(), QStringLiteral("Dentysta"));
  // The yearly occasion is still ahead on 14 March 2027, yet the answer is null: occasions don't
  // ring. With --json the absence is a JSON null, so the output can still be parsed.
  EXPECT_EQ(Uruchom({QStringLiteral("next"), QStringLiteral("--after"),
                     QStringLiteral("2027-01-01 00:00"), QStringLiteral("--json")})
                .wyjscie.trimmed(),
            QStringLiteral("null"));
}

TEST_F(Polecenia, AddSavesANewReminderAsTheEditorWouldAndKeepsTheRest) {
  DaneOli();
  const TWynik w =
      Uruchom({QStringLiteral("add"), QStringLiteral("--name"), QStringLiteral("  Fryzjer "),
               QStringLiteral("--in"), QStringLiteral("90"), QStringLiteral("--content"),
               QStringLiteral("ul. Długa 5\n")});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  // The command prints the new entry's position. Five entries were there, the trashed one
  // included, so it is 5.
  EXPECT_EQ(w.wyjscie, QStringLiteral("5\n"));
  // The old file is kept as a backup before the new one takes its place; its name holds the day
  // from the test clock, 14 March 2026.
  EXPECT_TRUE(QFile::exists(Plik(QStringLiteral("Ola"), "Backup/reminders_20260314.bak")));

  TTabelaPrzypomnien t;
  TListaIkon ikony;
  // The icon names are loaded because a picture is compared below. The later test of alerts looks
  // at no icon and reads the same file with an empty list.
  ikony.ZbudujNazwy(FolderZrodel() + QStringLiteral("/Icons"));
  QString blad;
  ASSERT_TRUE(
      przypomnieniaxml::Wczytaj(Plik(QStringLiteral("Ola"), "reminders.xml"), t, ikony, &blad));
  ASSERT_EQ(t.LiczbaWpisow(), 6);
  EXPECT_EQ(t[4].icon, "Cake.png");  // a picture of its own survives the rewrite
  const TPrzypomnienie& p = t[5];
  EXPECT_EQ(p.name, "Fryzjer");
  EXPECT_EQ(p.content, "ul. Długa 5");
  EXPECT_EQ(p.fromdate, M(2026, 3, 14, 8, 30));  // seconds dropped, then 90 minutes
  // From here on nothing was given on the command line: these are the defaults of a new entry, an
  // alarm of middle priority with no repeat and no end. Changing a default in the program has to
  // be matched here.
  EXPECT_EQ(p.type, 1);
  EXPECT_EQ(p.priority, 2);
  EXPECT_EQ(p.icon, "*reminder*");
  EXPECT_EQ(p.repeating, 0);
  EXPECT_FALSE(p.todate_enabled);
  EXPECT_TRUE(p.defaultStyle);
  EXPECT_EQ(p.anniversary, 2026);

  const TWynik tydzien = Uruchom(
      {QStringLiteral("add"), QStringLiteral("--name"), QStringLiteral("Basen"),
       QStringLiteral("--at"), QStringLiteral("2026-03-16 18:00"), QStringLiteral("--repeat"),
       QStringLiteral("weekly"), QStringLiteral("--until"), QStringLiteral("2026-03-16 18:00"),
       QStringLiteral("--note"), QStringLiteral("--priority"), QStringLiteral("4")});
  ASSERT_EQ(tydzien.kod, 0) << tydzien.bledy.toStdString();
  // The table still holds the six entries of the first reading. Position 6 is Basen only because
  // the reader replaces them; if it appended, Dentysta would stand there and the type and priority
  // checks would fail.
  ASSERT_TRUE(
      przypomnieniaxml::Wczytaj(Plik(QStringLiteral("Ola"), "reminders.xml"), t, ikony, &blad));
  // An end equal to the start makes it a one-time reminder.
  EXPECT_EQ(t[6].repeating, 0);
  EXPECT_FALSE(t[6].todate_enabled);
  EXPECT_EQ(t[6].type, 0);
  EXPECT_EQ(t[6].priority, 4);
}

TEST_F(Polecenia, AddRefusesWrongInputWithTheEditorsMessages) {
  DaneOli();
  // The bytes before and after are compared at the end, so a refused command may not even rewrite
  // the file with the same content.
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Ola/reminders.xml"));
  // Each row breaks one rule, except where noted. An end one minute before the start is refused
  // while an equal one was accepted above, priority 5 is just past the 4 accepted there, and --in
  // can't stand together with --at.
  const struct {
    QStringList argumenty;
    const char* komunikat;
  } przypadki[] = {
      {{"add", "--name", " ", "--in", "5"}, "Musisz podać nazwę przypomnienia."},
      // Both wrong: the end's message wins.
      {{"add", "--name", "", "--at", "2026-03-16 18:00", "--until", "2026-03-16 17:59"},
       "Czas końcowy nie może być wcześniejszy niż czas początkowy."},
      {{"add", "--name", "x", "--at", "2026-03-16 25:00"}, "Niepoprawna wartość: 2026-03-16 25:00"},
      {{"add", "--name", "x", "--in", "-5"}, "Niepoprawna wartość: -5"},
      {{"add", "--name", "x", "--in", "5", "--repeat", "hourly"}, "Niepoprawna wartość: hourly"},
      {{"add", "--name", "x", "--in", "5", "--priority", "5"}, "Niepoprawna wartość: 5"},
      {{"add", "--name", "x", "--in", "5", "--at", "2026-03-16 18:00"}, "Polecenie add wymaga"},
      {{"add", "--name", "x", "--in", "5", "--colour", "red"}, "Nieznana opcja"},
  };
  for (const auto& c : przypadki) {
    const TWynik w = Uruchom(c.argumenty);
    EXPECT_EQ(w.kod, 1) << c.komunikat;
    // Only the start is compared, as more text may follow the message. Errors go to the second
    // stream; the first must stay empty so that a script reading the new index gets nothing.
    EXPECT_TRUE(w.bledy.startsWith(QString::fromUtf8(c.komunikat))) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.isEmpty());
  }
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ola/reminders.xml")), przed);
}

// add knows the alerts and the richer repetition, checked as the editor
// checks them; agenda and next then say them, in text and JSON.
TEST_F(Polecenia, AlertsAndTheRicherRepetitionThroughAddAgendaAndNext) {
  DaneOli();
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Ola/reminders.xml"));
  // Some rows sit just past a limit: 1000d against 999, and "--nth 1" for the 14th, which is the
  // second Saturday of March 2026. A --count alone is refused because there is no repetition to
  // count.
  const struct {
    QStringList argumenty;
    const char* komunikat;
  } zle[] = {
      // 14 March 2026 is a Saturday.
      {{"add", "--name", "x", "--at", "2026-03-14 18:00", "--every", "2w", "--on", "mon,wed"},
       "Początek musi wypadać w jednym z wybranych dni tygodnia."},
      {{"add", "--name", "x", "--at", "2026-03-14 18:00", "--every", "2w", "--repeat", "daily"},
       "Niepoprawna wartość: 2w"},
      {{"add", "--name", "x", "--at", "2026-03-14 18:00", "--every", "1000d"},
       "Odstęp powtarzania musi wynosić od 1 do 999."},
      {{"add", "--name", "x", "--at", "2026-03-14 18:00", "--count", "3"}, "Odstęp, dni tygodnia"},
      {{"add", "--name", "x", "--at", "2026-03-14 18:00", "--nth", "1"},
       "Początek musi wypadać w wybranym dniu tygodnia miesiąca"},
      {{"add", "--name", "x", "--in", "5", "--before", "400d"}, "Alarm może wyprzedzać termin"},
      {{"add", "--name", "x", "--in", "5", "--before", "soon"}, "Niepoprawna wartość: soon"},
      {{"add", "--name", "x", "--in", "5", "--on", "mon,funday"},
       "Niepoprawna wartość: mon,funday"},
  };
  for (const auto& c : zle) {
    const TWynik w = Uruchom(c.argumenty);
    EXPECT_EQ(w.kod, 1) << c.komunikat;
    EXPECT_TRUE(w.bledy.startsWith(QString::fromUtf8(c.komunikat))) << w.bledy.toStdString();
  }
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ola/reminders.xml")), przed);

  // 16 March 2026 is a Monday.
  const TWynik dodane =
      Uruchom({"add", "--name", "Basen", "--at", "2026-03-16 18:00", "--before", "15,1d", "--every",
               "2w", "--on", "mon,wed", "--count", "10", "--except", "2026-03-18"});
  ASSERT_EQ(dodane.kod, 0) << dodane.bledy.toStdString();
  EXPECT_EQ(dodane.wyjscie, QStringLiteral("5\n"));
  TTabelaPrzypomnien t;
  TListaIkon ikony;
  QString blad;
  ASSERT_TRUE(
      przypomnieniaxml::Wczytaj(Plik(QStringLiteral("Ola"), "reminders.xml"), t, ikony, &blad));
  ASSERT_EQ(t.LiczbaWpisow(), 6);
  const TRegulaPowtarzania& r = t[5].regula;
  // "--every 2w" is stored as the ordinary weekly repeat with an interval of 2, not as a kind of
  // its own. Bits 1 and 3 are Monday and Wednesday.
  EXPECT_EQ(t[5].repeating, PowtCoTydzien);
  EXPECT_EQ(r.repeat_interval, 2);
  EXPECT_EQ(r.weekdays, TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3));
  EXPECT_EQ(r.repeat_count, 10);
  // Alerts are kept in minutes with the earliest to ring first, whatever the order typed: "15,1d"
  // becomes 1440 and 15, since a day is 24 * 60 minutes.
  EXPECT_EQ(r.alerts, (std::vector<int32_t>{1440, 15}));
  // An excluded date is kept as a day number without an hour, so it drops the occurrence of 18
  // March whatever its time.
  EXPECT_EQ(r.excluded_dates, std::vector<int32_t>{NumerDniaMomentu(M(2026, 3, 18))});
  // 27 March 2026 is the last Friday of its month, as a week later is 3 April. The weekday is
  // taken from the start, so the April occurrence checked below falls on the 24th, the last Friday
  // there.
  const TWynik ostatni =
      Uruchom({"add", "--name", "Czynsz", "--at", "2026-03-27 09:00", "--nth", "last", "--note"});
  ASSERT_EQ(ostatni.kod, 0) << ostatni.bledy.toStdString();

  const TWynik agenda = Uruchom({"agenda", "--from", "2026-03-16", "--days", "3"});
  ASSERT_EQ(agenda.kod, 0) << agenda.bledy.toStdString();
  EXPECT_TRUE(
      agenda.Linie().contains(QStringLiteral("2026-03-16 18:00  Basen  [co 2 tygodnie w pon., śr., "
                                             "10 razy; 1 dzień wcześniej, 15 minut wcześniej]")))
      << agenda.wyjscie.toStdString();
  // The excluded Wednesday is not there; a plain reminder's line is as always.
  EXPECT_FALSE(agenda.wyjscie.contains(QStringLiteral("2026-03-18 18:00")));
  EXPECT_TRUE(agenda.Linie().contains(QStringLiteral("2026-03-17 08:00  Leki")));
  const QJsonArray wiersze = Uruchom({"agenda", "--from", "2026-03-16", "--json"}).Json().array();
  QJsonObject basen;
  // The daily note shares this day, so the row is found by its title and not by its place. If it
  // is missing the object stays empty and the checks below fail.
  for (const QJsonValue& v : wiersze)
    if (v.toObject()[QStringLiteral("title")].toString() == QStringLiteral("Basen"))
      basen = v.toObject();
  EXPECT_EQ(basen[QStringLiteral("repeat")].toString(),
            QStringLiteral("co 2 tygodnie w pon., śr., 10 razy"));
  EXPECT_EQ(basen[QStringLiteral("alerts")].toArray(), (QJsonArray{1440, 15}));
  // Counted back from 18:00 on the 16th: 1440 minutes give 18:00 on the 15th and 15 minutes give
  // 17:45 on the day itself.
  EXPECT_EQ(
      basen[QStringLiteral("alert_times")].toArray(),
      (QJsonArray{QStringLiteral("2026-03-15T18:00:00"), QStringLiteral("2026-03-16T17:45:00")}));
  const TWynik czynsz = Uruchom({"agenda", "--from", "2026-04-24"});
  EXPECT_TRUE(czynsz.Linie().contains(
      QStringLiteral("2026-04-24 09:00  Czynsz  [w ostatni piątek każdego miesiąca]")))
      << czynsz.wyjscie.toStdString();

  // The next alert is the day before the first occurrence.
  EXPECT_EQ(Uruchom({"next", "--after", "2026-03-15 12:31"}).wyjscie,
            QStringLiteral("2026-03-15 18:00  Basen  [1 dzień wcześniej: 2026-03-16 18:00]\n"));
  // By 17:00 the day-before alert has passed and the 15-minute one is left. "moment" is when it
  // rings and "occurrence" when the event starts.
  const QJsonObject o = Uruchom({"next", "--after", "2026-03-16 17:00", "--json"}).Json().object();
  EXPECT_EQ(o[QStringLiteral("moment")].toString(), QStringLiteral("2026-03-16T17:45:00"));
  EXPECT_EQ(o[QStringLiteral("occurrence")].toString(), QStringLiteral("2026-03-16T18:00:00"));
  EXPECT_EQ(o[QStringLiteral("minutes_before")].toInt(), 15);
}

TEST_F(Polecenia, AddWaitsForNoWindowAndNeverWritesOverADamagedFile) {
  DaneOli();
  const QStringList dodaj = {QStringLiteral("add"), QStringLiteral("--name"), QStringLiteral("x"),
                             QStringLiteral("--in"), QStringLiteral("5")};
  {
    // The window program holds the open profile's lock.
    platform::TBlokadaJednejKopii okno(
        PlikBlokadyProfilu(folder.Plik(QStringLiteral("users/Ola/"))));
    ASSERT_TRUE(okno.Zajmij());
    const TWynik w = Uruchom(dodaj);
    EXPECT_EQ(w.kod, 3);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("„Ola”"))) << w.bledy.toStdString();
    // Reading commands still work.
    EXPECT_EQ(Uruchom({QStringLiteral("next")}).kod, 0);
  }
  EXPECT_EQ(Uruchom(dodaj).kod, 0);

  QByteArray uszkodzony = folder.Czytaj(QStringLiteral("users/Ola/reminders.xml"));
  // Cutting 40 bytes takes off the end of the document, so the XML is no longer complete. Saving
  // from such a reading would lose entries, hence add stops with code 2 and the file must stay
  // byte for byte as it was; agenda refuses it too.
  uszkodzony.chop(40);
  folder.Zapisz(QStringLiteral("users/Ola/reminders.xml"), uszkodzony);
  const TWynik w = Uruchom(dodaj);
  EXPECT_EQ(w.kod, 2);
  EXPECT_TRUE(w.bledy.startsWith(QStringLiteral("Wystąpił błąd podczas odczytu pliku:")))
      << w.bledy.toStdString();
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ola/reminders.xml")), uszkodzony);
  EXPECT_EQ(Uruchom({QStringLiteral("agenda")}).kod, 2);
}

TEST_F(Polecenia, HolidaysOfAYear) {
  const TWynik w = Uruchom({QStringLiteral("holidays"), QStringLiteral("2025")});
  ASSERT_EQ(w.kod, 0);
  const QStringList linie = w.Linie();
  // A star marks a day off. The dates and numbers below are worked out for the year: 2025 - 1791
  // gives the 234th anniversary, and 9 June is 50 days after Easter on 20 April.
  ASSERT_EQ(linie.size(), 39);
  EXPECT_EQ(linie.first(), QStringLiteral("2025-01-01  Nowy Rok 2025 *"));
  EXPECT_TRUE(linie.contains(QStringLiteral("2025-04-20  Wielkanoc *")));
  EXPECT_TRUE(
      linie.contains(QStringLiteral("2025-05-03  Święto Konstytucji 3 Maja (234. rocznica) *")));
  EXPECT_TRUE(linie.contains(QStringLiteral("2025-06-09  Zielone Świątki")));
  EXPECT_EQ(linie.last(), QStringLiteral("2025-12-31  Sylwester"));

  const QJsonArray j =
      Uruchom({QStringLiteral("holidays"), QStringLiteral("2025"), QStringLiteral("--json")})
          .Json()
          .array();
  ASSERT_EQ(j.size(), 39);
  const QJsonObject nowyRok = j[0].toObject();
  // The rows are sorted by date, but the first has index 9: this is the holiday's own number and
  // not its place in the output.
  EXPECT_EQ(nowyRok[QStringLiteral("index")].toInt(), 9);
  EXPECT_TRUE(nowyRok[QStringLiteral("day_off")].toBool());
  EXPECT_FALSE(nowyRok[QStringLiteral("movable")].toBool());
  EXPECT_EQ(Uruchom({QStringLiteral("holidays")}).kod, 1);
  EXPECT_EQ(Uruchom({QStringLiteral("holidays"), QStringLiteral("MMXXV")}).kod, 1);
}

TEST_F(Polecenia, NameDaysByDayAndByName) {
  const TWynik dzien = Uruchom({QStringLiteral("namedays"), QStringLiteral("14.02")});
  ASSERT_EQ(dzien.kod, 0);
  EXPECT_TRUE(dzien.Linie().contains(QStringLiteral("Walenty")));
  // Part of a name is enough and letter case doesn't matter. The row gives the name with all its
  // days in calendar order, written as day and month.
  const TWynik imie =
      Uruchom({QStringLiteral("namedays"), QStringLiteral("--name"), QStringLiteral("walen")});
  EXPECT_EQ(imie.wyjscie, QStringLiteral("Walenty  07.01, 14.02\n"));
  // A search by name gives an object, with the days in an array, while a search by day gives a
  // plain array of names. A reader of the JSON has to know which form it asked for.
  const QJsonObject o = Uruchom({QStringLiteral("namedays"), QStringLiteral("--name"),
                                 QStringLiteral("Walenty"), QStringLiteral("--json")})
                            .Json()
                            .object();
  EXPECT_EQ(o[QStringLiteral("days")].toArray().size(), 2);
  // No year is given, so 29 February is a proper day although the clock stands in 2026, which has
  // none. 30 February, checked next, exists in no year and is refused as wrong usage.
  EXPECT_TRUE(
      Uruchom({QStringLiteral("namedays"), QStringLiteral("29.02"), QStringLiteral("--json")})
          .Json()
          .array()
          .contains(QStringLiteral("Roman")));
  EXPECT_EQ(Uruchom({QStringLiteral("namedays"), QStringLiteral("30.02")}).kod, 1);
  // Without any profile the built-in names still answer.
  Glowna("", "");
  EXPECT_EQ(Uruchom({QStringLiteral("namedays"), QStringLiteral("14.02")}).wyjscie, dzien.wyjscie);
}

TEST_F(Polecenia, ProfilesMarkTheLastOpened) {
  const TWynik w = Uruchom({QStringLiteral("profiles")});
  // Jan comes first although Ola was made first, and the folder without user.dat isn't listed. The
  // star and the two spaces have the same width, so the names line up.
  EXPECT_EQ(w.wyjscie, QStringLiteral("  Jan\n* Ola\n"));
  const QJsonArray j =
      Uruchom({QStringLiteral("profiles"), QStringLiteral("--json")}).Json().array();
  ASSERT_EQ(j.size(), 2);
  EXPECT_EQ(j[1].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Ola"));
  EXPECT_TRUE(j[1].toObject()[QStringLiteral("last")].toBool());
  EXPECT_FALSE(j[0].toObject()[QStringLiteral("last")].toBool());
  // The default of true matters: if the key were missing, toBool would give true and the check
  // would fail, so this also proves the key is written.
  EXPECT_FALSE(j[0].toObject()[QStringLiteral("passwords_encrypted")].toBool(true));
  EXPECT_FALSE(j[1].toObject()[QStringLiteral("passwords_encrypted")].toBool(true));

  // A master password on Jan's passwords: the encrypted file, or only the
  // setting (a file gone missing is still an encrypted store).
  folder.Zapisz(QStringLiteral("users/Jan/passwords-encrypted.dat"), QByteArray("VPOSEJF\x1A"));
  TUstawieniaUzytkownika u;
  u.password_store_encrypted = true;
  folder.Zapisz(QStringLiteral("users/Ola/userconfig.xml"),
                QByteArray::fromStdString(konfiguracja::Dokument(u)));
  const QJsonArray z =
      Uruchom({QStringLiteral("profiles"), QStringLiteral("--json")}).Json().array();
  ASSERT_EQ(z.size(), 2);
  EXPECT_TRUE(z[0].toObject()[QStringLiteral("passwords_encrypted")].toBool());
  EXPECT_TRUE(z[1].toObject()[QStringLiteral("passwords_encrypted")].toBool());
  // The encryption shows in the JSON only; the plain list is the same as before.
  EXPECT_EQ(Uruchom({QStringLiteral("profiles")}).wyjscie, w.wyjscie);
}

TEST_F(Polecenia, UsageErrorsAndTheChosenLanguage) {
  EXPECT_EQ(Uruchom({}).kod, 1);
  // "frob" would open the window if typed alone, as the test of ToPolecenie shows. Here Wykonaj
  // gets it directly and has to answer with an error and the usage.
  const TWynik nieznane = Uruchom({QStringLiteral("frob")});
  EXPECT_EQ(nieznane.kod, 1);
  EXPECT_TRUE(nieznane.bledy.startsWith(QStringLiteral("Nieznane polecenie: frob\nUżycie:")));
  // The folder Pusty exists but has no user.dat, so naming it is the same mistake as naming a
  // profile that isn't there.
  EXPECT_EQ(
      Uruchom({QStringLiteral("--profile"), QStringLiteral("Pusty"), QStringLiteral("next")}).kod,
      1);
  EXPECT_EQ(
      Uruchom({QStringLiteral("--profile"), QStringLiteral("../Ola"), QStringLiteral("next")}).kod,
      1);
  EXPECT_EQ(Uruchom({QStringLiteral("agenda"), QStringLiteral("--days"), QStringLiteral("0")}).kod,
            1);
  // This output is kept as the pattern: the forms of help asked for after a command are compared
  // with it in full below.
  const TWynik pomoc = Uruchom({QStringLiteral("--help")});
  EXPECT_EQ(pomoc.kod, 0);
  EXPECT_TRUE(pomoc.wyjscie.startsWith(QStringLiteral("Użycie: organizer")));
  // Every command and option is named, the sync's beside the richer add's.
  for (const char* slowo : {"sync --setup", "sync --status", "--every", "--before", "4 "})
    EXPECT_TRUE(pomoc.wyjscie.contains(QString::fromUtf8(slowo))) << slowo;
  // Help asked for after a command is the same help, not an unknown option;
  // "-h" as an option's value is still that value.
  for (const QStringList& polecenie :
       {QStringList{QStringLiteral("add"), QStringLiteral("--help")},
        QStringList{QStringLiteral("agenda"), QStringLiteral("--days"), QStringLiteral("3"),
                    QStringLiteral("-h")},
        QStringList{QStringLiteral("sync"), QStringLiteral("--help")}}) {
    const TWynik w = Uruchom(polecenie);
    EXPECT_EQ(w.kod, 0) << polecenie.join(' ').toStdString() << ": " << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, pomoc.wyjscie) << polecenie.join(' ').toStdString();
  }
  DaneOli();
  const TWynik nazwa = Uruchom({QStringLiteral("--profile"), QStringLiteral("Ola"),
                                QStringLiteral("add"), QStringLiteral("--name"),
                                QStringLiteral("-h"), QStringLiteral("--in"), QStringLiteral("5")});
  EXPECT_EQ(nazwa.kod, 0) << nazwa.bledy.toStdString();
  // Position 5 shows that "-h" was taken as the reminder's name and the entry really saved; help
  // would have printed its text here instead.
  EXPECT_EQ(nazwa.wyjscie, QStringLiteral("5\n"));

  // The language comes from the main configuration, so the message is in English even though no
  // profile could be opened.
  Glowna("", "English");
  const TWynik bezProfilu = Uruchom({QStringLiteral("next")});
  EXPECT_EQ(bezProfilu.kod, 1);
  EXPECT_EQ(bezProfilu.bledy, QStringLiteral("No profile is chosen; name one with --profile.\n"));
  // The reminder called "-h" is still in the file; writing Ola's data again takes it out.
  DaneOli();
  EXPECT_EQ(Uruchom({QStringLiteral("--profile"), QStringLiteral("Ola"), QStringLiteral("agenda")})
                .Linie()
                .first(),
            QStringLiteral("2026-03-14  *     30th birthday: Nowak, Anna"));

  // Built by hand because Uruchom would put its own --config in front. A location file that can't
  // be read gives code 2, as a file error, and not the 1 of wrong usage.
  QStringList brakPliku = {QStringLiteral("organizer"), QStringLiteral("--config"),
                           folder.Plik(QStringLiteral("none.xml")), QStringLiteral("profiles")};
  QString out, err;
  QTextStream so(&out), se(&err);
  EXPECT_EQ(polecenia::Wykonaj(brakPliku, so, se, srodowisko), 2);
}

}  // namespace

TEST_F(Polecenia, ExportAndImportMoveRemindersAndContactsBetweenProfiles) {
  DaneOli();
  const QString ics = folder.Plik(QStringLiteral("ola.ics"));
  const QString vcf = folder.Plik(QStringLiteral("ola.vcf"));
  TWynik w = Uruchom({QStringLiteral("export-ics"), ics, QStringLiteral("--with-birthdays")});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  const QByteArray kalendarz = folder.Czytaj(QStringLiteral("ola.ics"));
  EXPECT_TRUE(kalendarz.startsWith("BEGIN:VCALENDAR"));
  EXPECT_TRUE(kalendarz.contains("Dentysta"));
  EXPECT_FALSE(kalendarz.contains("W koszu"));  // the trash stays home
  EXPECT_TRUE(kalendarz.contains("Anna"));      // asked for the birthdays
  w = Uruchom({QStringLiteral("export-vcf"), vcf});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(folder.Czytaj(QStringLiteral("ola.vcf")).contains("Nowak"));

  // Into Jan's empty profile; the second import of the calendar adds nothing.
  w = Uruchom(
      {QStringLiteral("--profile"), QStringLiteral("Jan"), QStringLiteral("import-ics"), ics});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_FALSE(w.wyjscie.isEmpty());  // the summary
  w = Uruchom({QStringLiteral("--profile"), QStringLiteral("Jan"), QStringLiteral("import-vcf"),
               vcf, QStringLiteral("--folder"), QStringLiteral("Od Oli")});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  // Taken after the first import, so the second can be held against it byte for byte: entries
  // already there are neither added nor changed.
  const QByteArray poPierwszym = folder.Czytaj(QStringLiteral("users/Jan/reminders.xml"));
  EXPECT_EQ(Uruchom({QStringLiteral("--profile"), QStringLiteral("Jan"),
                     QStringLiteral("import-ics"), ics})
                .kod,
            0);
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Jan/reminders.xml")), poPierwszym);

  TTabelaPrzypomnien t;
  TListaIkon ikony;
  ikony.ZbudujNazwy(FolderZrodel() + QStringLiteral("/Icons"));
  QString blad;
  ASSERT_TRUE(
      przypomnieniaxml::Wczytaj(Plik(QStringLiteral("Jan"), "reminders.xml"), t, ikony, &blad));
  // Ola has five entries, and the trashed one wasn't exported. The calendar also held Anna's
  // birthday, but that didn't turn into a fifth reminder here.
  ASSERT_EQ(t.LiczbaWpisow(), 4);  // the four outside the trash
  EXPECT_EQ(t[0].name, "Dentysta");
  EXPECT_EQ(t[0].fromdate, M(2026, 3, 14, 9, 5));
  // Tort moves from position 4 to 3 because the trashed entry before it is gone. Its picture's
  // name has come through the calendar file.
  EXPECT_EQ(t[3].icon, "Cake.png");
  TListaKontaktow kontakty;
  ASSERT_TRUE(ksiazka::Wczytaj(Plik(QStringLiteral("Jan"), "addressbook.xml"), kontakty, "Kontakty",
                               nullptr, &blad));
  ASSERT_EQ(kontakty.Count(), 1);
  EXPECT_EQ(kontakty[0].lastname, "Nowak");
  EXPECT_EQ(kontakty.folders.FolderPoId(kontakty[0].folder_id)->name, "Od Oli");

  // A folder name that differs only in letter case is that folder, as the
  // window holds folder names: no second "od oli" beside it.
  folder.Zapisz(
      QStringLiteral("inny.vcf"),
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kowal;Piotr;;;\r\nFN:Piotr Kowal\r\nEND:VCARD\r\n");
  w = Uruchom({QStringLiteral("--profile"), QStringLiteral("Jan"), QStringLiteral("import-vcf"),
               folder.Plik(QStringLiteral("inny.vcf")), QStringLiteral("--folder"),
               QStringLiteral("od oli")});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  TListaKontaktow poDrugim;
  ASSERT_TRUE(ksiazka::Wczytaj(Plik(QStringLiteral("Jan"), "addressbook.xml"), poDrugim, "Kontakty",
                               nullptr, &blad));
  ASSERT_EQ(poDrugim.Count(), 2);
  // A separate "od oli" would add one to this count. The loop below then checks that both contacts
  // are filed under the name as first written, with its capital letters.
  EXPECT_EQ(poDrugim.folders.Count(), 2);
  for (int i = 0; i < poDrugim.Count(); ++i)
    EXPECT_EQ(poDrugim.folders.FolderPoId(poDrugim[i].folder_id)->name, "Od Oli");
}

TEST_F(Polecenia, ImportsWaitForNoWindowAndRefuseAFileThatIsNoCalendar) {
  DaneOli();
  folder.Zapisz(QStringLiteral("zly.ics"), "to nie jest kalendarz");
  {
    platform::TBlokadaJednejKopii okno(
        PlikBlokadyProfilu(folder.Plik(QStringLiteral("users/Ola/"))));
    ASSERT_TRUE(okno.Zajmij());
    // The file is no calendar, yet the answer is 3 and not 2: a profile in use is reported ahead
    // of any fault in the file. The same command gives 2 below, once the lock is gone.
    EXPECT_EQ(Uruchom({QStringLiteral("import-ics"), folder.Plik(QStringLiteral("zly.ics"))}).kod,
              3);
    EXPECT_EQ(Uruchom({QStringLiteral("import-vcf"), folder.Plik(QStringLiteral("zly.ics"))}).kod,
              3);
    // Exporting reads only.
    EXPECT_EQ(Uruchom({QStringLiteral("export-ics"), folder.Plik(QStringLiteral("a.ics"))}).kod, 0);
  }
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Ola/reminders.xml"));
  const TWynik w = Uruchom({QStringLiteral("import-ics"), folder.Plik(QStringLiteral("zly.ics"))});
  EXPECT_EQ(w.kod, 2);
  EXPECT_FALSE(w.bledy.isEmpty());
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ola/reminders.xml")), przed);
  // No file named is wrong usage, code 1. A target in a folder that doesn't exist is a file error,
  // code 2.
  EXPECT_EQ(Uruchom({QStringLiteral("import-ics")}).kod, 1);
  EXPECT_EQ(Uruchom({QStringLiteral("export-vcf"), folder.Plik(QStringLiteral("brak/x.vcf"))}).kod,
            2);
}

TEST_F(Polecenia, ImportsRefuseWhatIsNoFileOrTooLargeAndAddNothingTwice) {
  DaneOli();
  QFile duzy(folder.Plik(QStringLiteral("duzy.ics")));
  ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
  // One byte over the limit is the smallest size that has to be refused.
  ASSERT_TRUE(duzy.resize(kNajwiekszyImport + 1));  // sparse: nothing is really written
  duzy.close();
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Ola/reminders.xml"));
  // Three things that can't be read as an import: a device that never ends, a folder and the file
  // over the limit. The device would keep a plain read to the end of file going for ever, so the
  // refusal has to come without one.
  for (const QString& plik : {QStringLiteral("/dev/zero"), folder.Plik(QStringLiteral("users")),
                              folder.Plik(QStringLiteral("duzy.ics"))}) {
    for (const char* polecenie : {"import-ics", "import-vcf"}) {
      SCOPED_TRACE(plik.toStdString() + " " + polecenie);
      const TWynik w = Uruchom({QString::fromLatin1(polecenie), plik});
      EXPECT_EQ(w.kod, 2);
      // The message names the path in the platform's own form, so the expected text goes through
      // the same conversion.
      EXPECT_TRUE(w.bledy.contains(QDir::toNativeSeparators(plik))) << w.bledy.toStdString();
    }
  }
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ola/reminders.xml")), przed);

  // The address book exported and imported again into the same profile.
  const QString vcf = folder.Plik(QStringLiteral("ola.vcf"));
  ASSERT_EQ(Uruchom({QStringLiteral("export-vcf"), vcf}).kod, 0);
  const TWynik w = Uruchom({QStringLiteral("import-vcf"), vcf});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  TListaKontaktow kontakty;
  QString blad;
  ASSERT_TRUE(ksiazka::Wczytaj(Plik(QStringLiteral("Ola"), "addressbook.xml"), kontakty, "Kontakty",
                               nullptr, &blad));
  // Anna was there before the import and is recognised, so one contact is left and not two.
  EXPECT_EQ(kontakty.Count(), 1);
}
