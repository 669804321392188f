// The sync against a real server: Radicale started by each test on
// 127.0.0.1. Two profiles of one users root act as two devices of one
// account (a laptop and a tablet), driven through the command line as a
// user or a script would; a third party edits the server with plain HTTP
// requests as a phone would.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/polecenia.h"
#include "app/sesja.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/foldery.h"
#include "platform/jednakopia.h"
#include "platform/sejfhasel.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/przypomnieniaxml.h"
#include "support/radicale.h"
#include "support/sejftestowy.h"
#include "support/tymczasowy.h"
#include "sync/lokalne.h"
#include "sync/mapowanie.h"
#include "sync/modul.h"
#include "sync/polaczenie.h"
#include "sync/stan.h"
#include "sync/transportqt.h"
#include "sync/ustawienia.h"
#include "sync/watek.h"

namespace {

// The password has a space and a letter outside ASCII, so the paths it takes here (standard input,
// a password file, the login itself) have to keep its UTF-8 bytes whole.
constexpr const char* kHaslo = "tajne hasło";

// Keeps the program's shared and account folders inside the test's temporary folder. The names are
// appended with no separator, so the path handed in has to end with one.
class TBazy : public platform::IFolderyBazowe {
 public:
  explicit TBazy(QString f) : f_(std::move(f)) {}
  QString FolderWspolny() const override { return f_ + QStringLiteral("shared"); }
  QString FolderKonta() const override { return f_ + QStringLiteral("account"); }

 private:
  QString f_;
};

// What one run of the command line left behind. The code stays at -1 until Uruchom fills it in.
struct TWynik {
  int kod = -1;
  QString wyjscie, bledy;
};

// Year, month, day, then an optional hour and minute, with the seconds at zero: M(2026, 3, 14, 9,
// 5) is 14 March 2026, 9:05.
TDateTime M(int r, int mi, int d, int g = 0, int m = 0) { return dt::ZCzesci(r, mi, d, g, m, 0); }

// A message as the program gives it, in the language it loaded.
QString Tekst(const char* klucz) {
  // Loads the language file into a list of its own, so the result doesn't depend on what a command
  // left in the global Frazy(). A phrase that is missing or empty comes back as its key.
  TPhraseList pl;
  pl.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  return pl.Fraza(klucz).isEmpty() ? QString::fromUtf8(klucz) : pl.Fraza(klucz);
}

// Gives a test its own server, temporary folder, password vault and two empty profiles. Uruchom
// runs commands against them inside this process; Przyp and Kontakty then read the outcome from
// the profile files, NaSerwerze from the server's storage and Telefon over HTTP. Tests change a
// profile by reading its file, editing the collection and writing it back with Zapisz.
class SynchronizacjaRadicale : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs, so
  // TearDown must not count on a server being there.
  void SetUp() override {
    if (TRadicale::Program().isEmpty())
      GTEST_SKIP() << "Radicale is not installed (scripts/deps.sh installs it)";
    ZapewnijAplikacje();
    // Tls() is asked here and not in a constructor, where a derived class's override would not
    // take effect yet.
    serwer = std::make_unique<TRadicale>(Tls());
    serwer->DodajUzytkownika(QStringLiteral("ola"), QString::fromUtf8(kHaslo));
    QString blad;
    ASSERT_TRUE(serwer->Uruchom(&blad)) << blad.toStdString();
    // This file points the configuration and the profiles into the temporary folder. Commands run
    // in this process and the separately started program in Przerwij both get it through --config,
    // so they work on the same profiles.
    folder.Zapisz(QStringLiteral("cfg.xml"),
                  ("<config><paths><main_config>" + folder.Plik(QStringLiteral("main")) +
                   "</main_config><user_files_root>" + folder.Plik(QStringLiteral("users")) +
                   "</user_files_root></paths></config>")
                      .toUtf8());
    srodowisko.folderProgramu = folder.Sciezka();
    // The data come from the source tree, the same folder Tekst reads its language file from, so
    // expected and printed messages can match.
    srodowisko.folderDanych = FolderZrodel();
    srodowisko.bazy = &bazy;
    srodowisko.limitSynchronizacjiMs = 10000;
    QDir().mkpath(folder.Plik(QStringLiteral("main")));
    for (const char* p : {"Laptop", "Tablet"}) {
      QDir().mkpath(folder.Plik(QStringLiteral("users/") + QString::fromLatin1(p)));
      ASSERT_TRUE(blok::ZapiszBlokDoPliku(Plik(p, "user.dat"), p));
    }
    // The vault is a member of the fixture and is registered by pointer, so TearDown has to
    // unregister it before the fixture is destroyed.
    platform::UstawSejfHasel(&sejf);
    synchro::UstawModulSynchronizacji(synchro::ModulWbudowany());
  }
  // Commands run in this process and so fill the program's global objects. They are emptied here,
  // or the next test would start with this one's phrases, settings and entries. The global
  // Kontakty() needs its leading colons because the fixture has a method of that name which hides
  // it.
  void TearDown() override {
    platform::UstawSejfHasel(nullptr);
    synchro::UstawModulSynchronizacji(nullptr);
    Frazy().Wyczysc();
    KonfiguracjaGlowna() = TKonfiguracjaGlowna();
    Ustawienia() = TUstawieniaUzytkownika();
    ListaIkon() = TListaIkon();
    Przypomnienia().Wyczysc();
    ::Kontakty().UsunElementy();
  }
  // Chooses between plain HTTP and TLS for the server SetUp starts; SynchronizacjaTls overrides
  // it.
  virtual bool Tls() const { return false; }

  QString Plik(const char* profil, const char* nazwa) const {
    return folder.Plik(QStringLiteral("users/") + QString::fromLatin1(profil) + QLatin1Char('/') +
                       QString::fromLatin1(nazwa));
  }

  // Runs one sync command by calling the program's own command code, with no new process. The
  // arguments {"--status", "--json"} for Laptop become: organizer --config (the cfg.xml path)
  // --profile Laptop sync --status --json. What is passed as `wejscie` takes the place of standard
  // input.
  TWynik Uruchom(const char* profil, QStringList argumenty, const QByteArray& wejscie = {}) {
    TWynik w;
    QTextStream out(&w.wyjscie), err(&w.bledy);
    QBuffer bufor;
    bufor.setData(wejscie);
    bufor.open(QIODevice::ReadOnly);
    srodowisko.wejscie = &bufor;
    argumenty = QStringList{QStringLiteral("organizer"),
                            QStringLiteral("--config"),
                            folder.Plik(QStringLiteral("cfg.xml")),
                            QStringLiteral("--profile"),
                            QString::fromLatin1(profil),
                            QStringLiteral("sync")} +
                argumenty;
    w.kod = polecenia::Wykonaj(argumenty, out, err, srodowisko);
    // The buffer lives on this function's stack, so the environment must not keep pointing at it
    // after the return.
    srodowisko.wejscie = nullptr;
    return w;
  }
  // Sets a profile up with the right password, given as one line on standard input; `dalej` adds
  // further options. A failed ASSERT here leaves this method, not the test that called it, and it
  // needs a void return type.
  void Ustaw(const char* profil, QStringList dalej = {}) {
    const TWynik w = Uruchom(profil,
                             QStringList{QStringLiteral("--setup"), serwer->Adres().toString(),
                                         QStringLiteral("--user"), QStringLiteral("ola")} +
                                 dalej,
                             QByteArray(kHaslo) + '\n');
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  }
  // A plain run that has to succeed. Tests that expect a failure or look at the output call
  // Uruchom themselves.
  void Synchronizuj(const char* profil) {
    const TWynik w = Uruchom(profil, {});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString() << w.wyjscie.toStdString();
  }

  // A profile's files as the program reads them.
  TTabelaPrzypomnien Przyp(const char* profil) {
    // Reads from the disk and not from the program's globals, so a test sees what a restarted
    // program would. A file that can't be read fails the test, yet a table is still returned and
    // the caller goes on.
    TTabelaPrzypomnien t;
    TListaIkon ikony;
    EXPECT_TRUE(przypomnieniaxml::Wczytaj(Plik(profil, "reminders.xml"), t, ikony, nullptr));
    return t;
  }
  // Replaces the whole file. To edit an entry, start from what Przyp returns and not from a table
  // built before a sync, or the UIDs and changes the sync wrote would be lost.
  void Zapisz(const char* profil, const TTabelaPrzypomnien& t) {
    folder.Zapisz(
        QStringLiteral("users/") + QString::fromLatin1(profil) + QStringLiteral("/reminders.xml"),
        QByteArray::fromStdString(przypomnieniaxml::Dokument(t)));
  }
  // The list is emptied first, so one variable can serve both profiles in turn; references to
  // contacts taken from it earlier must not be used afterwards.
  void Kontakty(const char* profil, TListaKontaktow& k) {
    k.UsunElementy();
    k.folders.Wyczysc();
    k.folders.DodajFolder("Kontakty", nullptr);
    EXPECT_TRUE(ksiazka::Wczytaj(Plik(profil, "addressbook.xml"), k, "Kontakty", nullptr, nullptr));
  }
  void Zapisz(const char* profil, const TListaKontaktow& k) {
    folder.Zapisz(
        QStringLiteral("users/") + QString::fromLatin1(profil) + QStringLiteral("/addressbook.xml"),
        QByteArray::fromStdString(ksiazka::Dokument(k)));
  }
  // Adds an entry and returns a reference, so that the caller can set further fields in the same
  // statement. Type 1 gets the reminder icon and type 0 the note icon. No UID is set here.
  static TPrzypomnienie& Dodaj(TTabelaPrzypomnien& t, const char* nazwa, TDateTime od, uint8_t typ,
                               int32_t powt = PowtJednorazowo) {
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = nazwa;
    p.fromdate = od;
    p.type = typ;
    p.repeating = powt;
    p.icon = typ ? "*reminder*" : "*note*";
    return p;
  }
  // Returns the first entry with this name on the asked side of the trash, or null. The pointer
  // leads into `t`, so the table has to be a variable that outlives it, not the temporary returned
  // by Przyp. Tests cast the const away to edit an entry, which is allowed because their own
  // tables are not const.
  static const TPrzypomnienie* Znajdz(const TTabelaPrzypomnien& t, const std::string& nazwa,
                                      bool wKoszu = false) {
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      if (t[i].name == nazwa && t[i].deleted == wKoszu) return &t[i];
    return nullptr;
  }
  // Names of the entries, "(trash)" marking those in the trash.
  static std::multiset<std::string> Nazwy(const TTabelaPrzypomnien& t) {
    // A multiset keeps repeated names, so an entry that a sync doubled makes the comparison fail
    // instead of vanishing.
    std::multiset<std::string> w;
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      w.insert(t[i].name + (t[i].deleted ? " (trash)" : ""));
    return w;
  }

  // The items the server keeps, counted in its storage folder.
  int NaSerwerze(const char* rozszerzenie) const {
    // Counts files on the disk, so it also works while the server is down. The check for "/."
    // below looks at the whole path: if a folder above the storage had a name starting with a dot,
    // the count would be 0.
    int n = 0;
    QDirIterator it(serwer->FolderDanych(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      // Radicale's caches sit in folders of their own, named with a dot.
      if (!f.contains(QStringLiteral("/.")) && f.endsWith(QString::fromLatin1(rozszerzenie))) ++n;
    }
    return n;
  }
  // Reads the settings that setup saved in the profile, among them the addresses of the chosen
  // calendar and address book.
  synchro::TUstawieniaSynchronizacji UstawieniaProfilu(const char* profil) const {
    synchro::TUstawieniaSynchronizacji u;
    EXPECT_TRUE(synchro::WczytajUstawieniaSynchronizacji(
        folder.Plik(QStringLiteral("users/") + QString::fromLatin1(profil) + QLatin1Char('/')), u,
        nullptr));
    return u;
  }

  // A phone: plain HTTP requests to the server.
  synchro::TOdpowiedz Telefon(const QByteArray& metoda, const QUrl& adres,
                              const QByteArray& tresc = {},
                              QList<QPair<QByteArray, QByteArray>> naglowki = {}) {
    // Opens a connection of its own for the one request, so it shares neither state nor settings
    // with the two profiles.
    synchro::TTransportQt transport({serwer->Odcisk()}, 10000);
    synchro::TPolaczenie p(transport, {serwer->Adres(), QStringLiteral("ola"), kHaslo, false});
    synchro::TZapytanie z{metoda, adres, std::move(naglowki), tresc};
    if (!tresc.isEmpty() && metoda == "PUT")
      z.Naglowek("Content-Type", "text/calendar; charset=utf-8");
    if (metoda == "PROPFIND") z.Naglowek("Depth", "1");
    return p.Wyslij(z);
  }

  // Order matters: `bazy` takes its path from `folder`, which therefore has to be constructed
  // first. Members are destroyed in reverse, so the server goes before the folder does.
  TFolderTestowy folder;
  TBazy bazy{folder.Sciezka()};
  polecenia::TSrodowisko srodowisko;
  TSejfTestowy sejf;
  std::unique_ptr<TRadicale> serwer;
};

// Follows both devices through a full round: each starts with entries of its own, they merge, both
// edit and delete, and they merge again. At the end a further run must change nothing.
TEST_F(SynchronizacjaRadicale, TwoDevicesCreateEditAndDeleteAndConverge) {
  TTabelaPrzypomnien laptop;
  // The line break and the Polish letters have to come through the calendar format unchanged; the
  // tablet's copy is compared further down.
  Dodaj(laptop, "Dentysta", M(2026, 3, 14, 9, 5), 1).content = "Gabinet 12\nz kartą";
  Dodaj(laptop, "Imieniny mamy", M(2026, 5, 26), 0, PowtCoRok);
  Zapisz("Laptop", laptop);
  TListaKontaktow k;
  Kontakty("Laptop", k);
  const int32_t praca = k.folders.DodajFolder("Praca", nullptr)->folder.id;
  TAdresObj& anna = k.Nowy();
  anna.folder_id = praca;
  anna.firstname = "Anna";
  anna.lastname = "Nowak";
  anna.birthday = M(1990, 3, 20);
  anna.birthday_enabled = true;
  anna.phonenumbers = "+48 600 100 200";
  Zapisz("Laptop", k);
  TTabelaPrzypomnien tablet;
  // The tablet has an entry before its first sync, so that sync has to join the two sides and not
  // replace one with the other.
  Dodaj(tablet, "Basen", M(2026, 3, 16, 18, 0), 1, PowtCoTydzien);
  Zapisz("Tablet", tablet);

  // The laptop goes first, so it makes the calendar and the tablet finds it there. The other way
  // round, the expected name below would be wrong.
  Ustaw("Laptop");
  Ustaw("Tablet");
  // Both chose the one calendar and address book the laptop made.
  EXPECT_EQ(UstawieniaProfilu("Laptop").kalendarz, UstawieniaProfilu("Tablet").kalendarz);
  EXPECT_EQ(UstawieniaProfilu("Laptop").nazwaKalendarza, QStringLiteral("Laptop"));
  // Three runs are needed: the laptop sends its two reminders and the contact, the tablet takes
  // them and sends Basen, and the laptop takes Basen.
  Synchronizuj("Laptop");
  Synchronizuj("Tablet");
  Synchronizuj("Laptop");
  const std::multiset<std::string> wszystkie{"Basen", "Dentysta", "Imieniny mamy"};
  EXPECT_EQ(Nazwy(Przyp("Laptop")), wszystkie);
  EXPECT_EQ(Nazwy(Przyp("Tablet")), wszystkie);
  // The birthday travelled inside the card, not as an event.
  EXPECT_EQ(NaSerwerze(".ics"), 3);
  EXPECT_EQ(NaSerwerze(".vcf"), 1);
  Kontakty("Tablet", k);
  ASSERT_EQ(k.Count(), 1);
  EXPECT_EQ(k[0].lastname, "Nowak");
  EXPECT_TRUE(k[0].birthday_enabled);
  EXPECT_EQ(dt::Data(k[0].birthday), QDate(1990, 3, 20));
  // The folder is compared by name, not with the id it had on the laptop.
  EXPECT_EQ(k.folders.FolderPoId(k[0].folder_id)->name, "Praca");
  tablet = Przyp("Tablet");
  const TPrzypomnienie* d = Znajdz(tablet, "Dentysta");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->content, "Gabinet 12\nz kartą");
  EXPECT_EQ(d->fromdate, M(2026, 3, 14, 9, 5));

  // The laptop edits; the tablet puts one in the trash, empties the
  // trash of another and changes the contact.
  laptop = Przyp("Laptop");
  const_cast<TPrzypomnienie*>(Znajdz(laptop, "Dentysta"))->name = "Dentysta o 10";
  Zapisz("Laptop", laptop);
  tablet = Przyp("Tablet");
  // Two kinds of deletion: setting `deleted` leaves the entry in the trash, while UsunWpis below
  // takes it out of the table, as emptying the trash does.
  const_cast<TPrzypomnienie*>(Znajdz(tablet, "Basen"))->deleted = true;
  for (int i = 0; i < tablet.LiczbaWpisow(); ++i)
    if (tablet[i].name == "Imieniny mamy") tablet.UsunWpis(i);
  Zapisz("Tablet", tablet);
  Kontakty("Tablet", k);
  k[0].phonenumbers = "+48 600 999 000";
  Zapisz("Tablet", k);

  // The tablet sends its deletion and the new phone number, the laptop takes them and sends the
  // new name, and the tablet fetches that name in its second run.
  Synchronizuj("Tablet");
  Synchronizuj("Laptop");
  Synchronizuj("Tablet");
  // Emptied from the tablet's trash: gone from the server, and in the
  // laptop's trash, where it can be restored.
  EXPECT_EQ(Nazwy(Przyp("Laptop")),
            (std::multiset<std::string>{"Basen", "Dentysta o 10", "Imieniny mamy (trash)"}));
  // Only in the tablet's trash: still on the server and on the laptop.
  EXPECT_EQ(Nazwy(Przyp("Tablet")), (std::multiset<std::string>{"Basen (trash)", "Dentysta o 10"}));
  EXPECT_EQ(NaSerwerze(".ics"), 2);
  Kontakty("Laptop", k);
  EXPECT_EQ(k[0].phonenumbers, "+48 600 999 000");

  // Nothing left to do: a run changes nothing.
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml"));
  const TWynik w = Uruchom("Laptop", {});
  EXPECT_EQ(w.kod, 0);
  EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("0, ")) ||
              w.wyjscie.contains(QStringLiteral(": 0")))
      << w.wyjscie.toStdString();
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml")), przed);

  // The status tells where the password is, never the password.
  const TWynik stan = Uruchom("Laptop", {QStringLiteral("--status"), QStringLiteral("--json")});
  ASSERT_EQ(stan.kod, 0);
  const QJsonObject j = QJsonDocument::fromJson(stan.wyjscie.toUtf8()).object();
  EXPECT_EQ(j[QStringLiteral("user")].toString(), QStringLiteral("ola"));
  EXPECT_EQ(j[QStringLiteral("calendar")].toObject()[QStringLiteral("name")].toString(),
            QStringLiteral("Laptop"));
  EXPECT_EQ(j[QStringLiteral("password")].toString(), QStringLiteral("secret store"));
  EXPECT_TRUE(j[QStringLiteral("last")].toObject()[QStringLiteral("ok")].toBool());
  EXPECT_FALSE(stan.wyjscie.contains(QString::fromUtf8(kHaslo)));
  EXPECT_FALSE(folder.Czytaj(QStringLiteral("users/Laptop/sync.xml")).contains(kHaslo));
  // While the window has the profile open, the sync leaves it alone.
  platform::TBlokadaJednejKopii okno(
      PlikBlokadyProfilu(folder.Plik(QStringLiteral("users/Laptop/"))));
  // The lock is held until the test ends, so the run below has to be turned away with the code for
  // an open window.
  ASSERT_TRUE(okno.Zajmij());
  EXPECT_EQ(Uruchom("Laptop", {}).kod, polecenia::OknoDziala);
}

// The phone's changes arrive in a single sync: a new event, a new card, an edited event and a
// deleted one. Then an edit made on the laptop has to go back to the very item the phone created.
TEST_F(SynchronizacjaRadicale, EditsMadeStraightOnTheServerComeInAndLocalEditsGoBack) {
  TTabelaPrzypomnien laptop;
  Dodaj(laptop, "Dentysta", M(2026, 3, 14, 9, 5), 1);
  Dodaj(laptop, "Basen", M(2026, 3, 16, 18, 0), 1, PowtCoTydzien);
  Zapisz("Laptop", laptop);
  Ustaw("Laptop");
  Synchronizuj("Laptop");
  const synchro::TUstawieniaSynchronizacji u = UstawieniaProfilu("Laptop");
  // Item names are resolved against these addresses, so they have to end with a slash; without it,
  // resolved() would replace the last part of the path instead of adding to it.
  const QUrl kalendarz(u.kalendarz), ksiazka(u.ksiazka);

  // The phone adds an event and a card, changes an event and deletes one.
  const QByteArray nowe =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//PL\r\nBEGIN:VEVENT\r\n"
      "UID:telefon-1\r\nDTSTAMP:20260301T100000Z\r\nDTSTART:20260320T140000\r\n"
      "SUMMARY:Spotkanie z telefonu\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"
      "DESCRIPTION:x\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  // If-None-Match with a star lets the PUT create an item but not overwrite one, hence the
  // expected 201.
  EXPECT_EQ(Telefon("PUT", kalendarz.resolved(QUrl(QStringLiteral("telefon-1.ics"))), nowe,
                    {{"If-None-Match", "*"}})
                .status,
            201);
  const QByteArray karta =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:jan-1\r\nFN:Jan Kowalski\r\nN:Kowalski;Jan;;;\r\n"
      "BDAY:1985-07-04\r\nTEL;TYPE=CELL:+48 500 600 700\r\nEND:VCARD\r\n";
  EXPECT_EQ(Telefon("PUT", ksiazka.resolved(QUrl(QStringLiteral("jan-1.vcf"))), karta,
                    {{"If-None-Match", "*"}, {"Content-Type", "text/vcard; charset=utf-8"}})
                .status,
            201);
  // The table written before the sync is out of date; the file now holds the UIDs from which the
  // items' names on the server are made.
  laptop = Przyp("Laptop");
  // Works out an entry's address from its UID. It looks in `laptop` at the time of the call and
  // doesn't check for null, so the name has to be there and not in the trash.
  const auto adres = [&](const char* nazwa) {
    return kalendarz.resolved(
        QUrl(QString::fromStdString(synchro::NazwaZasobu(Znajdz(laptop, nazwa)->uid, true))));
  };
  const synchro::TOdpowiedz dentysta = Telefon("GET", adres("Dentysta"));
  ASSERT_EQ(dentysta.status, 200);
  // Editing the text as the server gave it keeps the UID and the other properties. If-Match with
  // the ETag makes the PUT count for just the version that was read.
  QByteArray zmienione = dentysta.tresc;
  zmienione.replace("SUMMARY:Dentysta", "SUMMARY:Dentysta (z telefonu)");
  EXPECT_TRUE(
      Telefon("PUT", adres("Dentysta"), zmienione, {{"If-Match", dentysta.Naglowek("ETag")}})
          .Dobra());
  EXPECT_TRUE(Telefon("DELETE", adres("Basen")).Dobra());

  Synchronizuj("Laptop");
  laptop = Przyp("Laptop");
  // An event deleted on the server lands in the laptop's trash and isn't lost there.
  EXPECT_EQ(Nazwy(laptop), (std::multiset<std::string>{"Basen (trash)", "Dentysta (z telefonu)",
                                                       "Spotkanie z telefonu"}));
  const TPrzypomnienie* spotkanie = Znajdz(laptop, "Spotkanie z telefonu");
  ASSERT_TRUE(spotkanie);
  EXPECT_EQ(spotkanie->fromdate, M(2026, 3, 20, 14, 0));
  EXPECT_EQ(spotkanie->type, 1);
  EXPECT_EQ(spotkanie->uid, "telefon-1");
  TListaKontaktow k;
  Kontakty("Laptop", k);
  ASSERT_EQ(k.Count(), 1);
  EXPECT_EQ(k[0].firstname, "Jan");
  EXPECT_TRUE(k[0].birthday_enabled);
  EXPECT_EQ(dt::Data(k[0].birthday), QDate(1985, 7, 4));
  EXPECT_EQ(k[0].phonenumbers, "+48 500 600 700");

  // Edited here, the phone's event goes back under its own name and UID.
  const_cast<TPrzypomnienie*>(Znajdz(laptop, "Spotkanie z telefonu"))->name = "Spotkanie o 14";
  Zapisz("Laptop", laptop);
  Synchronizuj("Laptop");
  const synchro::TOdpowiedz wrocilo =
      Telefon("GET", kalendarz.resolved(QUrl(QStringLiteral("telefon-1.ics"))));
  EXPECT_TRUE(wrocilo.tresc.contains("SUMMARY:Spotkanie o 14")) << wrocilo.tresc.toStdString();
  EXPECT_TRUE(wrocilo.tresc.contains("UID:telefon-1"));
  // The two are Dentysta and telefon-1. Had the edited event gone out under a new name, there
  // would be three.
  EXPECT_EQ(NaSerwerze(".ics"), 2);
}

// Both devices change the same reminder and the same contact after a common sync. File times are
// set so that the laptop wins one conflict and the tablet the other, which covers both outcomes in
// one run.
TEST_F(SynchronizacjaRadicale, ConflictingEditsKeepTheLaterInPlaceAndTheOtherInTheTrash) {
  TTabelaPrzypomnien t;
  Dodaj(t, "Dentysta", M(2026, 3, 14, 9, 5), 1);
  Zapisz("Laptop", t);
  TListaKontaktow k;
  Kontakty("Laptop", k);
  TAdresObj& anna = k.Nowy();
  anna.folder_id = k.folders.FolderNr(0)->id;
  anna.firstname = "Anna";
  anna.phonenumbers = "100";
  Zapisz("Laptop", k);
  // Both profiles have to sync once before the edits, so that the changes start from a version
  // they share.
  Ustaw("Laptop");
  Ustaw("Tablet");
  Synchronizuj("Laptop");
  Synchronizuj("Tablet");

  // Both change the reminder and the contact.
  for (const char* profil : {"Laptop", "Tablet"}) {
    t = Przyp(profil);
    const_cast<TPrzypomnienie*>(Znajdz(t, "Dentysta"))->content = std::string("od ") + profil;
    Zapisz(profil, t);
    Kontakty(profil, k);
    // The laptop writes 111 and the tablet 222, so the number tells whose version survived.
    k[0].phonenumbers = profil[0] == 'L' ? "111" : "222";
    Zapisz(profil, k);
  }
  // The laptop's versions are now on the server, which leaves it to the tablet's run to meet the
  // conflicts and settle them.
  Synchronizuj("Laptop");
  // The tablet's reminder was changed before the laptop's run reached the
  // server, its contact after.
  const QDateTime teraz = QDateTime::currentDateTime();
  QFile przyp(Plik("Tablet", "reminders.xml")), kont(Plik("Tablet", "addressbook.xml"));
  ASSERT_TRUE(przyp.open(QIODevice::ReadWrite) && kont.open(QIODevice::ReadWrite));
  // One hour back makes the tablet's reminder the older version, so the laptop's should stay. One
  // hour ahead makes its contact the newer one, so the tablet's should. Qt can set a file's time
  // only while the file is open, and both are closed again before the sync uses them.
  ASSERT_TRUE(przyp.setFileTime(teraz.addSecs(-3600), QFileDevice::FileModificationTime));
  ASSERT_TRUE(kont.setFileTime(teraz.addSecs(3600), QFileDevice::FileModificationTime));
  przyp.close();
  kont.close();
  const TWynik w = Uruchom("Tablet", {});
  ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("2"))) << w.wyjscie.toStdString();

  // Nothing is lost: the later version in place, the other in the trash.
  t = Przyp("Tablet");
  ASSERT_EQ(t.LiczbaWpisow(), 2);
  EXPECT_EQ(Znajdz(t, "Dentysta")->content, "od Laptop");
  EXPECT_EQ(Znajdz(t, "Dentysta", true)->content, "od Tablet");
  // The copy in the trash needs a UID of its own, or two entries in one table would claim the same
  // item on the server.
  EXPECT_NE(Znajdz(t, "Dentysta")->uid, Znajdz(t, "Dentysta", true)->uid);
  Kontakty("Tablet", k);
  ASSERT_EQ(k.Count(), 2);
  // Keyed by whether the contact is in the trash. If both had the same flag, one would overwrite
  // the other and the missing key would read as an empty string, which fails a check below.
  std::map<bool, std::string> telefony;
  for (int i = 0; i < k.Count(); ++i) telefony[k[i].deleted] = k[i].phonenumbers;
  EXPECT_EQ(telefony[false], "222");
  EXPECT_EQ(telefony[true], "111");

  // The laptop takes the tablet's contact; its own reminder stands.
  Synchronizuj("Laptop");
  Kontakty("Laptop", k);
  // The losing versions stay in the tablet's trash: the laptop gets no second copy, and the server
  // keeps one event and one card.
  ASSERT_EQ(k.Count(), 1);
  EXPECT_EQ(k[0].phonenumbers, "222");
  t = Przyp("Laptop");
  EXPECT_EQ(Nazwy(t), (std::multiset<std::string>{"Dentysta"}));
  EXPECT_EQ(Znajdz(t, "Dentysta")->content, "od Laptop");
  EXPECT_EQ(NaSerwerze(".ics"), 1);
  EXPECT_EQ(NaSerwerze(".vcf"), 1);
}

// Tries a wrong password at two moments: during setup, where nothing may be saved, and later on a
// working profile, where the pending edit and the record of synced events have to stay as they
// were.
TEST_F(SynchronizacjaRadicale, AWrongPasswordSaysSoAndChangesNothing) {
  TTabelaPrzypomnien t;
  Dodaj(t, "Dentysta", M(2026, 3, 14, 9, 5), 1);
  Zapisz("Laptop", t);
  // Set up with a wrong password: refused, nothing kept.
  TWynik w = Uruchom("Laptop",
                     {QStringLiteral("--setup"), serwer->Adres().toString(),
                      QStringLiteral("--user"), QStringLiteral("ola")},
                     "zle haslo\n");
  EXPECT_EQ(w.kod, polecenia::BladSynchronizacji);
  EXPECT_TRUE(w.bledy.contains(Tekst("sync_blad_hasla"))) << w.bledy.toStdString();
  EXPECT_FALSE(QFile::exists(Plik("Laptop", "sync.xml")));
  EXPECT_TRUE(sejf.hasla.empty());
  EXPECT_FALSE(w.bledy.contains(QStringLiteral("zle haslo")));

  Ustaw("Laptop");
  Synchronizuj("Laptop");
  // The password changed on the server's side since.
  for (auto& [klucz, haslo] : sejf.hasla) haslo = "stare haslo";
  t = Przyp("Laptop");
  // An edit waiting to be sent, so that a run which got further than it should would show on the
  // server.
  t[0].name = "Dentysta o 10";
  Zapisz("Laptop", t);
  const QByteArray przyp = folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml"));
  const QByteArray stan = folder.Czytaj(QStringLiteral("users/Laptop/syncstate.xml"));
  w = Uruchom("Laptop", {});
  EXPECT_EQ(w.kod, polecenia::BladSynchronizacji);
  EXPECT_TRUE(w.bledy.contains(Tekst("sync_blad_hasla"))) << w.bledy.toStdString();
  EXPECT_FALSE(w.bledy.contains(QStringLiteral("stare haslo")));
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml")), przyp);
  // Only the last result is new in the state; the server still has the old name.
  synchro::TStan s;
  ASSERT_TRUE(synchro::stan::Czytaj(
      folder.Czytaj(QStringLiteral("users/Laptop/syncstate.xml")).toStdString(), s, nullptr));
  EXPECT_FALSE(s.ostatni.ok);
  EXPECT_EQ(s.ostatni.komunikat, Tekst("sync_blad_hasla"));
  // The state files can't be compared byte for byte, because the failed run records its result.
  // The parsed event records are compared instead.
  synchro::TStan dawny;
  ASSERT_TRUE(synchro::stan::Czytaj(stan.toStdString(), dawny, nullptr));
  EXPECT_EQ(s.zdarzenia, dawny.zdarzenia);
  const QString adres = UstawieniaProfilu("Laptop").kalendarz +
                        QString::fromStdString(synchro::NazwaZasobu(t[0].uid, true));
  // The line break belongs to the check: without it, "SUMMARY:Dentysta o 10" would match as well.
  EXPECT_TRUE(Telefon("GET", QUrl(adres)).tresc.contains("SUMMARY:Dentysta\r\n"));
}

// The program itself, syncing `profil` until `koniec` says it is time to
// cut it off (server or client), then the exit code.
class SynchronizacjaPrzerwana : public SynchronizacjaRadicale {
 protected:
  // Fills the laptop with enough reminders to be cut off halfway. The password goes into a file
  // because the separate process can't see the vault this process holds in memory.
  void Przygotuj() {
    TTabelaPrzypomnien t;
    // The day stays within 1 to 28 and the hour within 8 to 17, so the dates are valid throughout:
    // i = 119 gives 8 April at 17:00, type 1.
    for (int i = 0; i < kIle; ++i)
      Dodaj(t, ("Wizyta " + std::to_string(i)).c_str(), M(2026, 4, 1 + i % 28, 8 + i % 10), i % 2);
    Zapisz("Laptop", t);
    folder.Zapisz(QStringLiteral("haslo"), kHaslo);
    QFile::setPermissions(folder.Plik(QStringLiteral("haslo")),
                          QFile::ReadOwner | QFile::WriteOwner);
    Ustaw("Laptop", {QStringLiteral("--password-file"), folder.Plik(QStringLiteral("haslo"))});
  }
  // Runs the program and calls `przerwij` once the server holds `po` items.
  int Przerwij(int po, const std::function<void(QProcess&)>& przerwij) {
    QProcess p;
    // Both output channels go into one text, shown when a check on the exit code fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ORGANIZER_BIN),
            {QStringLiteral("--config"), folder.Plik(QStringLiteral("cfg.xml")),
             QStringLiteral("--profile"), QStringLiteral("Laptop"), QStringLiteral("sync")});
    EXPECT_TRUE(p.waitForStarted(5000));
    const QDeadlineTimer limit(30000);
    bool przerwany = false;
    while (p.state() != QProcess::NotRunning && !limit.hasExpired()) {
      // Several items can arrive between two looks, hence "at least" and not "equal"; the flag
      // keeps the callback to one call. Should the program finish before the count is seen,
      // nothing is cut off and its normal exit code goes back to the test.
      if (!przerwany && NaSerwerze(".ics") >= po) {
        przerwij(p);
        przerwany = true;
      }
      // Doubles as the pause between looks at the storage: it waits up to 5 ms and returns early
      // if the program ends.
      p.waitForFinished(5);
    }
    if (p.state() != QProcess::NotRunning) p.waitForFinished(30000);
    EXPECT_EQ(p.state(), QProcess::NotRunning);
    wyjscieProgramu = QString::fromUtf8(p.readAll());
    // A killed process has no exit code of its own, so -1 stands for it.
    return p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
  }
  // Converged: every reminder once here and once there, nothing more to send.
  void SprawdzZbiezne() {
    // Call it after a sync that succeeded: it runs one more itself and expects that run to send
    // and fetch nothing.
    const TTabelaPrzypomnien t = Przyp("Laptop");
    EXPECT_EQ(t.LiczbaWpisow(), kIle);
    // A set drops repeats, so fewer than kIle UIDs would mean that two reminders share one.
    std::set<std::string> uidy;
    for (int i = 0; i < t.LiczbaWpisow(); ++i) uidy.insert(t[i].uid);
    EXPECT_EQ(int(uidy.size()), kIle);
    EXPECT_EQ(NaSerwerze(".ics"), kIle);
    const TWynik w = Uruchom("Laptop", {});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    synchro::TStan s = synchro::WczytajStan(folder.Plik(QStringLiteral("users/Laptop/")));
    EXPECT_EQ(s.ostatni.wyslane, 0);
    EXPECT_EQ(s.ostatni.pobrane, 0);
    EXPECT_EQ(int(s.zdarzenia.Wpisy().size()), kIle);
  }
  static constexpr int kIle = 120;
  QString wyjscieProgramu;
};

TEST_F(SynchronizacjaPrzerwana, TheServerStoppedInTheMiddleAndTheNextRunConverges) {
  Przygotuj();
  // The cut comes once 30 of the 120 items are on the server. The program has to notice the loss
  // and end with the sync error, not hang or crash.
  const int kod = Przerwij(kIle / 4, [&](QProcess&) { serwer->Zabij(); });
  EXPECT_EQ(kod, polecenia::BladSynchronizacji) << wyjscieProgramu.toStdString();
  // The program itself (its sync module) had sent part of them.
  EXPECT_GT(NaSerwerze(".ics"), 0);
  EXPECT_LT(NaSerwerze(".ics"), kIle);
  QString blad;
  ASSERT_TRUE(serwer->Uruchom(&blad)) << blad.toStdString();
  // Items that arrived before the cut have to be recognised. Sent again as new ones, they would
  // push the count on the server above 120.
  Synchronizuj("Laptop");
  SprawdzZbiezne();
}

// Here the client dies instead of the server, so it gets no chance to tidy up. What lies on the
// disk at that moment has to be readable and enough for the next run to finish the job.
TEST_F(SynchronizacjaPrzerwana, TheProgramKilledInTheMiddleLeavesWholeFilesAndConvergesNextTime) {
  Przygotuj();
  EXPECT_EQ(Przerwij(kIle / 4, [](QProcess& p) { p.kill(); }), -1) << wyjscieProgramu.toStdString();
  EXPECT_GT(NaSerwerze(".ics"), 0);
  // The files read whole, the state too (or is not there yet).
  EXPECT_EQ(Przyp("Laptop").LiczbaWpisow(), kIle);
  if (QFile::exists(Plik("Laptop", "syncstate.xml"))) {
    synchro::TStan s;
    EXPECT_TRUE(synchro::stan::Czytaj(
        folder.Czytaj(QStringLiteral("users/Laptop/syncstate.xml")).toStdString(), s, nullptr));
  }
  Synchronizuj("Laptop");
  SprawdzZbiezne();
}

// The same fixture with the server speaking TLS.
class SynchronizacjaTls : public SynchronizacjaRadicale {
 protected:
  bool Tls() const override { return true; }
};

// Setup is tried three times: with no fingerprint, with a wrong one and with the server's own. The
// first two must fail and leave no password in the vault.
TEST_F(SynchronizacjaTls, ASelfSignedCertificateIsRefusedUntilItsFingerprintIsAccepted) {
  TTabelaPrzypomnien t;
  Dodaj(t, "Dentysta", M(2026, 3, 14, 9, 5), 1);
  Zapisz("Laptop", t);
  const QStringList ustaw{QStringLiteral("--setup"), serwer->Adres().toString(),
                          QStringLiteral("--user"), QStringLiteral("ola")};
  TWynik w = Uruchom("Laptop", ustaw, QByteArray(kHaslo) + '\n');
  EXPECT_EQ(w.kod, polecenia::BladSynchronizacji);
  // The refusal has to show the fingerprint, since the user needs it to accept the certificate.
  EXPECT_TRUE(w.bledy.contains(serwer->Odcisk())) << w.bledy.toStdString();
  EXPECT_TRUE(sejf.hasla.empty());
  // Another certificate's fingerprint does not open the door.
  w = Uruchom(
      "Laptop",
      ustaw + QStringList{QStringLiteral("--accept-certificate"), QString(64, QLatin1Char('a'))},
      QByteArray(kHaslo) + '\n');
  EXPECT_EQ(w.kod, polecenia::BladSynchronizacji);
  EXPECT_TRUE(sejf.hasla.empty());

  // The fingerprint is given in lower case and without colons, yet the settings checked below hold
  // it in the server's own form, so the spelling the user types doesn't matter.
  Ustaw("Laptop", {QStringLiteral("--accept-certificate"),
                   serwer->Odcisk().toLower().remove(QLatin1Char(':'))});
  Synchronizuj("Laptop");
  EXPECT_EQ(NaSerwerze(".ics"), 1);
  EXPECT_EQ(UstawieniaProfilu("Laptop").odciski, QStringList{serwer->Odcisk()});
}

// Drives the sync object the window uses, with collections in memory and an event loop in place of
// the window. It checks that callbacks come on the window's thread, that the loop keeps turning
// and that entries added during a run wait for the next one.
TEST_F(SynchronizacjaRadicale, TheWindowsSyncRunsOffTheWindowsThreadAndReportsBack) {
  Ustaw("Laptop");
  // The window's collections, in memory.
  TTabelaPrzypomnien t;
  for (int i = 0; i < 40; ++i)
    Dodaj(t, ("Wizyta " + std::to_string(i)).c_str(), M(2026, 4, 1 + i % 28, 9), 1);
  TListaKontaktow k;
  k.folders.DodajFolder("Kontakty", nullptr);
  k.Nowy().firstname = "Anna";
  k[0].folder_id = k.folders.FolderNr(0)->id;
  const QString profil = folder.Plik(QStringLiteral("users/Laptop/"));
  std::vector<synchro::TZapisKolekcji> zapisy;
  // Plays the window's part in saving: notes what was asked for, writes the named collections to
  // the profile and reports success.
  const auto zapisz = [&](const synchro::TZapisKolekcji& z) {
    zapisy.push_back(z);
    if (z.przypomnienia) Zapisz("Laptop", t);
    if (z.kontakty) Zapisz("Laptop", k);
    return true;
  };

  std::unique_ptr<synchro::ISynchronizacjaOkna> s =
      synchro::ModulWbudowany()->NowaSynchronizacjaOkna();
  QEventLoop petla;
  int postepy = 0, poZaWatkiem = 0, tykniecia = 0;
  std::optional<synchro::TOstatniWynik> wynik;
  const auto postep = [&](const synchro::TPostepOkna&) {
    ++postepy;
    // Counts progress calls made outside the application's thread. The expected number is zero,
    // which is also why plain integers will do as counters.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++poZaWatkiem;
  };
  // Copies the result and ends the loop, so petla.exec() returns once the run is over.
  const auto koniec = [&](const synchro::TOstatniWynik& w) {
    wynik = w;
    petla.quit();
  };
  // Ticks every millisecond while the loop is free; a sync that blocked this thread would leave
  // the count near zero.
  QTimer zegarOkna;
  QObject::connect(&zegarOkna, &QTimer::timeout, [&] { ++tykniecia; });
  zegarOkna.start(1);
  // Ends the loop after 20 seconds if no result comes, so a stuck run fails at the check of
  // `wynik` and doesn't hang the test.
  QTimer::singleShot(20000, &petla, &QEventLoop::quit);
  ASSERT_TRUE(s->Uruchom(profil, t, k, kHaslo, zapisz, postep, koniec));
  EXPECT_TRUE(s->Trwa());
  EXPECT_FALSE(s->Uruchom(profil, t, k, kHaslo, zapisz, postep, koniec));  // one run at a time
  // The reminders got their UIDs, saved before anything went out.
  ASSERT_EQ(zapisy.size(), 1u);
  EXPECT_TRUE(zapisy[0].przypomnienia);
  // The user goes on working meanwhile.
  Dodaj(t, "Dopisane w trakcie", M(2026, 5, 1, 10), 0);
  petla.exec();
  ASSERT_TRUE(wynik);
  EXPECT_TRUE(wynik->ok) << wynik->komunikat.toStdString();
  // 40 reminders and one contact. The entry added after the start isn't among them, although it
  // was in the table before the loop began.
  EXPECT_EQ(wynik->wyslane, 41);
  EXPECT_GT(postepy, 0);
  EXPECT_EQ(poZaWatkiem, 0);
  EXPECT_GT(tykniecia, 5);  // the window's own loop went on
  EXPECT_FALSE(s->Trwa());
  EXPECT_EQ(NaSerwerze(".ics"), 40);
  EXPECT_EQ(NaSerwerze(".vcf"), 1);
  // The state is kept; the entry added meanwhile goes with the next run.
  const synchro::TStan stan = synchro::WczytajStan(profil);
  EXPECT_EQ(stan.zdarzenia.Wpisy().size(), 40u);
  EXPECT_TRUE(stan.ostatni.ok);
  // Cleared so that the check after the second loop can't pass on the first run's result.
  wynik.reset();
  ASSERT_TRUE(s->Uruchom(profil, t, k, kHaslo, zapisz, postep, koniec));
  petla.exec();
  ASSERT_TRUE(wynik);
  EXPECT_EQ(wynik->wyslane, 1);
  EXPECT_EQ(NaSerwerze(".ics"), 41);
}

}  // namespace
