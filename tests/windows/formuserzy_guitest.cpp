/*
 * Drives the user-management window against real profile folders in a temporary root: adding,
 * renaming, switching, deleting and signing out, then finding and importing profiles of the older
 * program. The fixture joins the window to a real session, while a recording view and a recording
 * presenter stand in for the main window and the message boxes. Tests lay out folders on disk,
 * open a session where they need one, show the window and then call its click handlers or send it
 * keys. Results are checked in the widgets, in the session, in the global collections and in the
 * files themselves. The global settings and the static folder chooser are shared between tests, so
 * they have to be reset.
 */
#include "windows/formuserzy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>

#include "app/sesja.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/starepliki.h"
#include "support/tymczasowy.h"

namespace {

// Unaccepted characters turn into one dash each, trailing blanks go, and leading ones stay. In
// "Zoë 😀" the ë and the emoji give "-" and the space between them survives, so a surrogate pair
// counts as one character: "Zo- -". ".." becomes "--", which keeps a name from meaning the parent
// folder. A name of blanks ends up empty, and 201 letters are cut to 200.
TEST(OczyscNazweUzytkownika, KeepsAllowedCharactersAndReplacesTheRest) {
  struct {
    QString wpisana, oczyszczona;
  } przypadki[] = {
      {QStringLiteral("Jan/Kowalski 2"), QStringLiteral("Jan-Kowalski 2")},
      {QStringLiteral(u"Łucja Żak"), QStringLiteral(u"Łucja Żak")},
      {QStringLiteral("Ala (dom)_!  "), QStringLiteral("Ala (dom)_!")},
      {QStringLiteral(" Ola"), QStringLiteral(" Ola")},
      {QStringLiteral(".."), QStringLiteral("--")},
      {QStringLiteral("a\\b:c*d.e"), QStringLiteral("a-b-c-d-e")},
      {QStringLiteral(u"Zoë 😀"), QStringLiteral("Zo- -")},
      {QStringLiteral(u"Za\u0328"), QStringLiteral(u"Zą")},  // combined into one letter
      {QStringLiteral("   "), QString()},
      {QString(201, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(OczyscNazweUzytkownika(p.wpisana), p.oczyszczona) << p.wpisana.toStdString();
}

// A fixed moment for the test profile and for loading passwords, so that no result depends on the
// real clock.
const TDateTime kTeraz = dt::ZCzesci(2026, 5, 4, 12, 0);

// Records just the two calls that show the session closing and opening, as "bez" and
// "profil:<name>". The other calls are accepted and leave no trace, so tests can compare the exact
// order of the two.
class TWidokTestowy : public IWidokSesji {
 public:
  void PokazBezProfilu() override { zdarzenia.append(QStringLiteral("bez")); }
  void ZastosujUstawieniaOkna() override {}
  void PokazProfil(const QString& n) override { zdarzenia.append(QStringLiteral("profil:") + n); }
  void ZastosujKolorRamek() override {}
  void ZapamietajOkno() override {}
  void OdswiezListeUzytkownikow() override {}
  QStringList zdarzenia;
};

class FormUserzyTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the globals are reset after the session
  // and the window exist but before any test code. Settings left by an earlier test cannot leak
  // into this one.
  FormUserzyTest() {
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
  }

  // Callers append a profile name straight to this path, so it has to end in a separator.
  static QString Korzen() { return Lokalizacje().FolderUzytkownikow(); }
  // Makes the least that is listed as a user: a folder and a user.dat block holding its name. It
  // opens no session. A failed ASSERT here leaves this helper but not the calling test, as in the
  // other helpers.
  static void Profil(const QString& nazwa) {
    QDir().mkpath(Korzen() + nazwa);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(Korzen() + nazwa + QStringLiteral("/user.dat"),
                                        nazwa.toStdString()));
  }
  // Opens the session directly, without going through the window. Tests call it before show() when
  // the window should come up with a current user.
  void Otworz(const QString& nazwa) {
    sesja.UstawProfil(nazwa);
    sesja.userstart();
    ASSERT_TRUE(sesja.Otwarta());
  }
  void Zaznacz(const QString& nazwa) {
    // The check for exactly one match also guards first() below, which must not be called on an
    // empty list.
    const auto znalezione = okno.Lista()->findItems(nazwa, Qt::MatchExactly);
    ASSERT_EQ(znalezione.size(), 1) << nazwa.toStdString();
    okno.Lista()->setCurrentItem(znalezione.first());
  }
  // Links to folders are listed too, because QDir::NoSymLinks is not given. The deletion test
  // relies on that when it counts a linked profile.
  static QStringList Foldery() {
    return QDir(Korzen()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Reads the name stored inside the profile, which adding and renaming must keep equal to the
  // folder's name.
  static std::string WPliku(const QString& nazwa) {
    std::string tekst;
    blok::CzytajBlokZPliku(Korzen() + nazwa + QStringLiteral("/user.dat"), tekst);
    return tekst;
  }
  // Loads into a fresh object instead of looking at KonfiguracjaGlowna(), so it shows what was
  // really saved to disk and not what is merely set in memory.
  static std::string OstatniWPliku() {
    TKonfiguracjaGlowna k;
    QString blad;
    konfiguracja::Wczytaj(Lokalizacje().FolderGlowny() + QStringLiteral("mainconfig.xml"), k,
                          &blad);
    return k.last_username;
  }
  QStringList Komunikaty() const {
    QStringList teksty;
    for (const auto& k : prezenter.pokazane) teksty.append(k.tresc);
    return teksty;
  }
  void Nacisnij(QWidget* w, Qt::Key klawisz) {
    // sendEvent delivers the key at once and leaves ownership with the caller, so an event on the
    // stack is enough. It goes straight to the given widget, whether or not that has the focus.
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // An empty users root, no profile open.
  TProfilTestowy profil{QString(),
                        kTeraz,
                        {{"Obecny_uytkownik_", "Current user: "},
                         {"aden", "none"},
                         {"Najpierw_podaj_nazw_uytkownika", "Enter a name"},
                         {"Najpierw_zaznacz_uytkownika", "Select a user"},
                         {"Taki_uytkownik_ju_istnieje", "Exists"},
                         {"Czy_na_pewno_chcesz_skasowa_uytkownika", "Delete "},
                         {"Jest_to_nieodwracalne_i_wszystkie_dane_u", "No undo."},
                         {"User_profile_complete", "Complete"},
                         {"User_profile_not_complete", "Incomplete"},
                         {"Wybrany_folder_zawiera_dane", "Import %s into %s?"},
                         {"Wybrany_folder_nie_zawiera_danych", "No data"}}};
  // Collects the messages in the order shown and answers questions with `odpowiedz`, which a test
  // sets before the action that asks.
  TPrezenterTestowy prezenter;
  TWidokTestowy widok;
  // The session keeps working with the view above, and the window with the session, so the order
  // of these members matters: they are destroyed from the last to the first.
  TSesja sesja{widok};
  // The callback rereads the users root from disk and refills the list. It names the very member
  // being initialised here, so it must not run before the window is fully built.
  TFormUserzy okno{sesja, [this] { okno.WypelnijListe(ListaProfili(Korzen())); }};
};

// Showing the window fills the list, selects the current user and copies that name into the field.
// Enter then means two things: in the list it switches to the selected user, in the name field it
// adds a new one.
TEST_F(FormUserzyTest, ShowingSelectsTheCurrentUser) {
  Profil(QStringLiteral("Bob"));
  Profil(QStringLiteral("anna"));
  Profil(QStringLiteral("Cezary"));
  Otworz(QStringLiteral("Bob"));
  okno.show();

  ASSERT_EQ(okno.Lista()->count(), 3);
  // Created second, "anna" still comes first: the order ignores letter case. By plain character
  // codes the lower-case a would follow both B and C.
  EXPECT_EQ(okno.Lista()->item(0)->text(), QStringLiteral("anna"));
  EXPECT_EQ(okno.Lista()->visualItemRect(okno.Lista()->item(0)).height(), 32);
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Bob"));
  EXPECT_EQ(okno.wybrany()->text(), QStringLiteral("Bob"));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Bob"));
  for (QPushButton* b :
       {okno.dodaj(), okno.zmiennazwe(), okno.usun(), okno.przelacz(), okno.wyloguj()})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

  // Clicking a row copies its name; Enter in the list switches to it.
  Zaznacz(QStringLiteral("Cezary"));
  EXPECT_EQ(okno.wybrany()->text(), QStringLiteral("Cezary"));
  Nacisnij(okno.Lista(), Qt::Key_Return);
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Cezary"));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Cezary"));

  // Enter in the name field adds a user under a new name.
  okno.wybrany()->setText(QStringLiteral("Dorota"));
  Nacisnij(okno.wybrany(), Qt::Key_Return);
  EXPECT_TRUE(QFileInfo(Korzen() + QStringLiteral("Dorota")).isDir());
  // Adding while a session is open moves the selection to the new user but leaves the session with
  // the old one.
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Dorota"));
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Cezary"));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormUserzyTest, RefusedActionsShowTheirMessageAndChangeNothing) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  okno.show();
  // Each row gives a handler, the selection, the typed name and the one message expected. "anna"
  // clashes with the folder Anna because names are compared without regard to case. Two blanks are
  // cleaned to nothing and so get the same answer as an empty field.
  struct {
    void (TFormUserzy::*akcja)();
    const char* zaznaczony;  // nullptr: no row selected
    QString nazwa, komunikat;
  } przypadki[] = {
      {&TFormUserzy::dodajClick, nullptr, QStringLiteral("anna"), QStringLiteral("Exists")},
      {&TFormUserzy::dodajClick, nullptr, QStringLiteral("  "), QStringLiteral("Enter a name")},
      {&TFormUserzy::dodajClick, nullptr, QString(), QStringLiteral("Enter a name")},
      {&TFormUserzy::zmiennazweClick, nullptr, QStringLiteral("Ewa"),
       QStringLiteral("Select a user")},
      {&TFormUserzy::zmiennazweClick, "Bob", QStringLiteral("ANNA"), QStringLiteral("Exists")},
      // Its own folder counts too: only the letter case would change.
      {&TFormUserzy::zmiennazweClick, "Bob", QStringLiteral("bob"), QStringLiteral("Exists")},
  };
  for (const auto& p : przypadki) {
    // The presenter keeps adding to its list, so without this the second row would see two
    // messages where one is expected.
    prezenter.pokazane.clear();
    if (p.zaznaczony) Zaznacz(QString::fromLatin1(p.zaznaczony));
    else okno.Lista()->clearSelection();
    // Set after the selection, because selecting a row overwrites the field with that row's name.
    okno.wybrany()->setText(p.nazwa);
    (okno.*p.akcja)();
    EXPECT_EQ(Komunikaty(), QStringList{p.komunikat}) << p.nazwa.toStdString();
    // Stops before the indexing below if no message came.
    ASSERT_FALSE(prezenter.pokazane.empty());
    EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
    EXPECT_EQ(Foldery(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
  }
  EXPECT_FALSE(sesja.Otwarta());
}

// With no session open, adding a user also opens it, saves it as the last user and enables signing
// out. With a session already open, adding only creates and selects.
TEST_F(FormUserzyTest, TheFirstUserBecomesCurrentAtOnce) {
  okno.show();
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: none"));
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
  EXPECT_FALSE(okno.przelacz()->isEnabled());

  // The slash becomes a dash and the two trailing blanks are dropped, giving "Ewa-Nowak". The
  // field, the folder, user.dat and the session must all carry this cleaned form and not the typed
  // one.
  okno.wybrany()->setText(QStringLiteral("Ewa/Nowak  "));
  okno.dodajClick();

  const QString ewa = QStringLiteral("Ewa-Nowak");
  EXPECT_EQ(okno.wybrany()->text(), ewa);
  EXPECT_EQ(WPliku(ewa), "Ewa-Nowak");
  EXPECT_TRUE(QFileInfo(Korzen() + ewa + QStringLiteral("/notes")).isDir());
  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(sesja.Profil(), ewa);
  EXPECT_EQ(OstatniWPliku(), "Ewa-Nowak");
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Ewa-Nowak"));
  EXPECT_TRUE(okno.wyloguj()->isEnabled());

  // The second one is only added and selected.
  okno.wybrany()->setText(QStringLiteral(u"Łukasz"));
  okno.dodajClick();
  EXPECT_EQ(sesja.Profil(), ewa);
  ASSERT_EQ(okno.Lista()->count(), 2);
  EXPECT_EQ(okno.Lista()->item(1)->text(), QStringLiteral(u"Łukasz"));
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral(u"Łukasz"));
  // A letter outside ASCII must survive both as a folder name and as the bytes inside user.dat.
  EXPECT_EQ(WPliku(QStringLiteral(u"Łukasz")), "Łukasz");
  EXPECT_TRUE(prezenter.pokazane.empty());
}

// The password file is written for a given user name. Moving the folder alone would leave it
// written for Bob, so the rename has to rewrite it for Robert as well as change user.dat.
TEST_F(FormUserzyTest, RenamingAnotherUserKeepsItsPasswordsReadable) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  TListaHasel boba;
  boba.folders.DodajFolder("x", nullptr);
  THasloObj& haslo = boba.Nowy();
  haslo.folder_id = 1;
  haslo.login = "bob.l";
  // Bob's file is put on disk directly and his profile is never opened, so the rename has to work
  // from the file and not from the loaded collections.
  ASSERT_TRUE(ZapiszPlikDanych(Korzen() + QStringLiteral("Bob/passwords.xml"),
                               hasla::Dokument(boba, "Bob")));
  Otworz(QStringLiteral("Anna"));
  okno.show();

  Zaznacz(QStringLiteral("Bob"));
  okno.wybrany()->setText(QStringLiteral("Robert"));
  okno.zmiennazweClick();

  EXPECT_EQ(Foldery(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Robert")}));
  EXPECT_EQ(WPliku(QStringLiteral("Robert")), "Robert");
  TListaHasel wczytane;
  QString blad;
  // Loaded with the new name. Getting the login back shows that the contents were converted and
  // not just moved.
  ASSERT_TRUE(hasla::Wczytaj(Korzen() + QStringLiteral("Robert/passwords.xml"), wczytane, "x",
                             "Robert", kTeraz, &blad));
  ASSERT_EQ(wczytane.Count(), 1);
  EXPECT_EQ(wczytane[0].login, "bob.l");
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Robert"));
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Anna"));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

// The current user's files belong to a running session, so the rename closes it, moves the profile
// and opens it again under the new name. Data changed in memory must come through that round trip.
TEST_F(FormUserzyTest, RenamingTheCurrentUserReopensTheSessionUnderTheNewName) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  THasloObj& haslo = Hasla().Nowy();
  // Takes the id of a folder the opened profile really has, instead of assuming a number.
  haslo.folder_id = Hasla().folders.FolderNr(0)->id;
  haslo.login = "anna.k";
  okno.show();
  // Drops what opening the profile recorded, leaving just the events of the rename.
  widok.zdarzenia.clear();

  // No row is selected by hand: showing the window has already selected the current user.
  okno.wybrany()->setText(QStringLiteral("Anna Maria"));
  okno.zmiennazweClick();

  const QString nowa = QStringLiteral("Anna Maria");
  EXPECT_EQ(Foldery(), QStringList{nowa});
  EXPECT_EQ(WPliku(nowa), "Anna Maria");
  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(sesja.Profil(), nowa);
  EXPECT_EQ(OstatniWPliku(), "Anna Maria");
  EXPECT_EQ(widok.zdarzenia,
            (QStringList{QStringLiteral("bez"), QStringLiteral("profil:Anna Maria")}));
  // The session's passwords were written under the new key and read back.
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].login, "anna.k");
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Anna Maria"));
  EXPECT_EQ(okno.Zaznaczony(), nowa);
  EXPECT_TRUE(prezenter.pokazane.empty());
}

// Deleting must remove links as links. Following one would destroy data outside the profile, which
// keep.txt would reveal.
TEST_F(FormUserzyTest, DeletingAsksAndRemovesOnlyTheProfileFolder) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  // Bob's folder links to data elsewhere; the profile Cezary is itself a link.
  const QString gdzieIndziej = profil.folder.Plik(QStringLiteral("elsewhere/"));
  profil.folder.Zapisz(QStringLiteral("elsewhere/keep.txt"), "keep");
  // Gives the linked folder its own user.dat, so that the link Cezary passes for a profile and
  // appears in the list.
  ASSERT_TRUE(blok::ZapiszBlokDoPliku(gdzieIndziej + QStringLiteral("user.dat"), "Cezary"));
  ASSERT_TRUE(QFile::link(gdzieIndziej, Korzen() + QStringLiteral("Bob/link")));
  ASSERT_TRUE(QFile::link(gdzieIndziej, Korzen() + QStringLiteral("Cezary")));
  Otworz(QStringLiteral("Anna"));
  okno.show();
  ASSERT_EQ(okno.Lista()->count(), 3);

  Zaznacz(QStringLiteral("Bob"));
  // The refusal comes first: the question is shown but all three folders stay. Bob remains
  // selected, so the second click needs no new selection.
  prezenter.odpowiedz = komunikat::Nie;
  okno.usunClick();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Pytanie);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Delete Bob?\r\nNo undo."));
  EXPECT_EQ(Foldery().size(), 3);

  prezenter.odpowiedz = komunikat::Tak;
  okno.usunClick();
  Zaznacz(QStringLiteral("Cezary"));
  okno.usunClick();
  // Bob went together with the link inside him, and Cezary as a link, while the folder they both
  // pointed to still holds its file.
  EXPECT_EQ(Foldery(), QStringList{QStringLiteral("Anna")});
  EXPECT_EQ(profil.folder.Czytaj(QStringLiteral("elsewhere/keep.txt")), "keep");
  EXPECT_TRUE(sesja.Otwarta());

  // The current user: the session ends before its folder goes.
  Zaznacz(QStringLiteral("Anna"));
  okno.usunClick();
  EXPECT_TRUE(Foldery().isEmpty());
  EXPECT_FALSE(sesja.Otwarta());
  EXPECT_TRUE(sesja.Profil().isEmpty());
  // The saved last user is emptied as well, so the configuration does not go on naming a deleted
  // profile.
  EXPECT_EQ(OstatniWPliku(), "");
  EXPECT_TRUE(okno.lbTytul()->text().endsWith(QStringLiteral("none")));
  EXPECT_EQ(okno.Lista()->count(), 0);
  EXPECT_FALSE(okno.usun()->isEnabled());
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
}

// Signing out forgets the remembered name but deletes nothing: the user stays in the list and can
// be switched to again.
TEST_F(FormUserzyTest, SigningOutEndsTheSessionAndForgetsTheName) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  okno.show();

  okno.wylogujClick();

  EXPECT_FALSE(sesja.Otwarta());
  EXPECT_TRUE(sesja.Profil().isEmpty());
  EXPECT_TRUE(KonfiguracjaGlowna().last_username.empty());
  // Profil() wrote just user.dat, so this file comes from the session and must outlast it.
  EXPECT_TRUE(QFileInfo::exists(Korzen() + QStringLiteral("Anna/userconfig.xml")));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: none"));
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
  EXPECT_TRUE(okno.przelacz()->isEnabled());  // Anna stays listed and selected
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Anna"));
}

// --- The import page --------------------------------------------------------

// A folder of the older program holding the named files, each dated `kiedy`
// plus its position in seconds; "user.dat" holds `nazwa`.
void StaryFolder(const QString& folder, const QStringList& pliki, const std::string& nazwa,
                 const QDateTime& kiedy) {
  ASSERT_TRUE(QDir().mkpath(folder));
  // The position shifts the time: with a start of 15:09:26, five files end at 15:09:30 and two at
  // 15:09:27. The search test reads these seconds back.
  for (int i = 0; i < pliki.size(); ++i) {
    const QString sciezka = folder + QLatin1Char('/') + pliki[i];
    if (pliki[i] == QLatin1String("user.dat")) {
      ASSERT_TRUE(blok::ZapiszBlokDoPliku(sciezka, nazwa));
    } else {
      // Files other than user.dat are left empty, as the search tests need no more than their
      // presence.
      QFile f(sciezka);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The time is set last because writing would change it again. setFileTime needs an open file,
    // and ReadWrite opens it without cutting off the block just written.
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(kiedy.addSecs(i), QFileDevice::FileModificationTime));
  }
}

// The set that makes a found folder "Complete". In the search test, user.dat with only some of the
// others is "Incomplete".
const QStringList kWszystkie{QStringLiteral("user.dat"), QStringLiteral("alarms.dat"),
                             QStringLiteral("adress.dat"), QStringLiteral("notes.dat"),
                             QStringLiteral("passwd.dat")};
const QDateTime kKiedy(QDate(2009, 3, 14), QTime(15, 9, 26));

// An import needs a profile to go into, so the page is closed off until a session opens and again
// after signing out.
TEST_F(FormUserzyTest, TheImportPageNeedsASession) {
  Profil(QStringLiteral("Anna"));
  okno.show();
  EXPECT_FALSE(okno.btnImportujZmienTab()->isEnabled());
  EXPECT_FALSE(okno.pgStrony()->isTabEnabled(1));
  // Calls the handler directly, past the disabled button: it has to refuse by itself.
  okno.btnImportujZmienTabClick();
  EXPECT_EQ(okno.pgStrony()->currentWidget(), okno.tabLista());

  Zaznacz(QStringLiteral("Anna"));
  okno.przelaczClick();
  EXPECT_TRUE(okno.btnImportujZmienTab()->isEnabled());
  EXPECT_TRUE(okno.pgStrony()->isTabEnabled(1));
  okno.btnImportujZmienTabClick();
  EXPECT_EQ(okno.pgStrony()->currentWidget(), okno.tabImport());
  EXPECT_EQ(okno.lbObecnyUzytkownik()->text(), QStringLiteral("Current user: Anna"));
  ASSERT_GT(okno.cmbDyski()->count(), 0);
  EXPECT_EQ(okno.cmbDyski()->itemData(0).toString(), QDir::rootPath());
  EXPECT_TRUE(okno.btnSzukajFolderow()->isEnabled());
  EXPECT_FALSE(okno.btnImportujWybrany()->isEnabled());
  EXPECT_TRUE(okno.btnSzukajStop()->isHidden());

  // Every showing starts on the first page with no profiles found.
  StaryFolder(profil.folder.Plik(QStringLiteral("old")), kWszystkie, "Old", kKiedy);
  okno.Szukaj(profil.folder.Plik(QStringLiteral("old")), false);
  // The header counts as a row, so 2 means one profile found and 1 means none.
  EXPECT_EQ(okno.grZnalezioneProfile()->RowCount(), 2);
  okno.hide();
  okno.show();
  EXPECT_EQ(okno.pgStrony()->currentWidget(), okno.tabLista());
  EXPECT_EQ(okno.grZnalezioneProfile()->RowCount(), 1);

  // Signing out takes the import page away.
  okno.wylogujClick();
  EXPECT_FALSE(okno.pgStrony()->isTabEnabled(1));
  EXPECT_FALSE(okno.btnImportujZmienTab()->isEnabled());
}

// Of the four folders two are listed: "full" with all five files and "x/part", one level deeper,
// with two. user.dat alone is not enough, and neither are data files without it.
TEST_F(FormUserzyTest, SearchListsCompleteAndIncompleteProfiles) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  okno.show();
  const QString korzen = profil.folder.Plik(QStringLiteral("disk"));
  StaryFolder(korzen + QStringLiteral("/full"), kWszystkie, "Full", kKiedy);
  StaryFolder(korzen + QStringLiteral("/x/part"),
              {QStringLiteral("alarms.dat"), QStringLiteral("user.dat")}, "Part", kKiedy);
  StaryFolder(korzen + QStringLiteral("/alone"), {QStringLiteral("user.dat")}, "Alone", kKiedy);
  StaryFolder(korzen + QStringLiteral("/nouser"),
              {QStringLiteral("alarms.dat"), QStringLiteral("notes.dat")}, "", kKiedy);

  okno.Szukaj(korzen, true);

  TVelmarGrid& g = *okno.grZnalezioneProfile();
  ASSERT_EQ(g.RowCount(), 3);
  // Keyed by folder, so the test does not depend on the order in which the search visits them.
  QMap<QString, QStringList> wiersze;
  for (int row = 1; row < g.RowCount(); ++row) {
    wiersze[okno.FolderWiersza(row)] = {g.Cell(0, row), g.Cell(2, row),
                                        QString::number(g.CellInfo(0, row).image)};
  }
  // The date shown is that of the newest file: 15:09:26 plus 4 seconds for the fifth file here,
  // plus 1 second for the second file in "part". The image index is 0 for complete and 1 for
  // incomplete.
  EXPECT_EQ(wiersze.value(korzen + QStringLiteral("/full")),
            (QStringList{QStringLiteral("Complete"), QStringLiteral("2009-03-14 15:09:30"),
                         QStringLiteral("0")}));
  EXPECT_EQ(wiersze.value(korzen + QStringLiteral("/x/part")),
            (QStringList{QStringLiteral("Incomplete"), QStringLiteral("2009-03-14 15:09:27"),
                         QStringLiteral("1")}));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_TRUE(okno.btnImportujWybrany()->isEnabled());
  EXPECT_TRUE(okno.lbSzukajStatus()->text().isEmpty());
  EXPECT_TRUE(okno.btnSzukajStop()->isHidden());
  for (QWidget* w :
       std::initializer_list<QWidget*>{okno.btnWybierzFolder(), okno.btnSzukajFolderow(),
                                       okno.cmbDyski(), &g, okno.btnZamknij()})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(okno.pgStrony()->isTabEnabled(0));

  // A chosen folder is examined alone; cancelling the dialog keeps the rows.
  QStringList zapytane;
  // Replaces the folder dialog for all windows of this class and notes the folder each one starts
  // from. The first call chooses the root of the test tree, the second returns an empty string,
  // which means cancelled.
  TFormUserzy::UstawWyborFolderu([&](QWidget*, const QString&, const QString& poczatek) {
    zapytane << poczatek;
    return zapytane.size() == 1 ? korzen : QString();
  });
  okno.btnWybierzFolderClick();
  // The chosen root itself holds just subfolders, and these are not searched this time, so only
  // the header is left.
  EXPECT_EQ(g.RowCount(), 1);
  EXPECT_FALSE(okno.btnImportujWybrany()->isEnabled());
  okno.Szukaj(korzen + QStringLiteral("/full"), false);
  okno.btnWybierzFolderClick();
  // The replacement captures local variables by reference and is static, so it must be removed
  // before the test returns.
  TFormUserzy::UstawWyborFolderu(nullptr);
  // The first dialog starts in the home folder and the second in the folder chosen before it. The
  // direct Szukaj call in between does not change that starting place.
  EXPECT_EQ(zapytane, (QStringList{QDir::homePath(), korzen}));
  ASSERT_EQ(g.RowCount(), 2);
  EXPECT_EQ(okno.FolderWiersza(1), korzen + QStringLiteral("/full"));
}

// The search runs inside Szukaj and handles events as it goes, which is how the Stop button can
// work at all. Meanwhile the window must refuse to close, because the running call still uses it.
TEST_F(FormUserzyTest, AStopEndsTheSearchAndTheWindowWaitsForIt) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  okno.show();
  const QString korzen = profil.folder.Plik(QStringLiteral("disk"));
  for (const char* nazwa : {"a", "b", "c", "d"})
    StaryFolder(korzen + QLatin1Char('/') + QLatin1String(nazwa), kWszystkie, nazwa, kKiedy);

  bool sprawdzone = false;
  // Queued before the search starts, because Szukaj returns only once it is over. The call is
  // delivered when the search first handles events, and `sprawdzone` proves that this happened.
  QMetaObject::invokeMethod(
      &okno,
      [&] {
        // Inside the running search.
        sprawdzone = true;
        EXPECT_TRUE(okno.Szuka());
        EXPECT_FALSE(okno.btnSzukajStop()->isHidden());
        EXPECT_EQ(okno.lbSzukajStatus()->text(), QStringLiteral("..."));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 okno.btnWybierzFolder(), okno.btnSzukajFolderow(), okno.cmbDyski(),
                 okno.grZnalezioneProfile(), okno.btnImportujWybrany(), okno.btnZamknij()})
          EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(okno.pgStrony()->isTabEnabled(0));
        // Three ways of closing are tried during the search: Escape, reject() and a close event.
        // None may hide the window, and the close event must come back not accepted.
        Nacisnij(&okno, Qt::Key_Escape);
        okno.reject();
        QCloseEvent zamkniecie;
        QApplication::sendEvent(&okno, &zamkniecie);
        EXPECT_FALSE(zamkniecie.isAccepted());
        EXPECT_TRUE(okno.isVisible());
        okno.btnSzukajStopClick();
      },
      Qt::QueuedConnection);
  okno.Szukaj(korzen, true);

  EXPECT_TRUE(sprawdzone);
  EXPECT_FALSE(okno.Szuka());
  // Stopped right after the first folder visited.
  EXPECT_LE(okno.grZnalezioneProfile()->RowCount(), 2);
  EXPECT_TRUE(okno.btnSzukajStop()->isHidden());
  EXPECT_TRUE(okno.pgStrony()->isTabEnabled(0));
  // The same call that was refused during the search closes the window now.
  okno.reject();
  EXPECT_FALSE(okno.isVisible());
}

TEST_F(FormUserzyTest, ImportAsksFirstAndReportsAFolderWithoutAName) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  // A contact held by the open session serves as a marker: if an import went ahead, this one would
  // be replaced.
  Kontakty().Nowy().firstname = "Ewa";
  okno.show();
  const QString stary = profil.folder.Plik(QStringLiteral("old"));
  StaryFolder(stary, {QStringLiteral("user.dat"), QStringLiteral("alarms.dat")}, "Stary", kKiedy);
  okno.Szukaj(stary, false);
  widok.zdarzenia.clear();

  prezenter.odpowiedz = komunikat::Nie;
  okno.btnImportujWybranyClick();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Pytanie);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Import Stary into Anna?"));
  EXPECT_TRUE(widok.zdarzenia.isEmpty());
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty()[0].firstname, "Ewa");

  struct {
    // The block starts with a four-byte length: zero gives an empty name, and 0x40 announces 64
    // bytes where two follow. The explicit size 6 is needed because the bytes contain zeros, at
    // which a plain C string would end.
    QByteArray userDat;
    QStringList komunikaty;
  } przypadki[] = {
      {QByteArray(4, '\0'), {QStringLiteral("No data")}},  // an empty name
      // A length past the end of the file.
      {QByteArray("\x40\0\0\0ab", 6),
       {QStringLiteral("Read failed\r\n") +
            QDir::toNativeSeparators(stary + QStringLiteral("/user.dat")),
        QStringLiteral("No data")}},
  };
  for (const auto& p : przypadki) {
    prezenter.pokazane.clear();
    profil.folder.Zapisz(QStringLiteral("old/user.dat"), p.userDat);
    // No new search is made. The row found earlier still stands, so the name must be read from
    // user.dat again at the click for the changed file to matter.
    okno.btnImportujWybranyClick();
    QStringList teksty = Komunikaty();
    // The read error ends with the failure's own text.
    if (teksty.size() == 2) teksty[0] = teksty[0].section(QStringLiteral("\r\n"), 0, 1);
    EXPECT_EQ(teksty, p.komunikaty);
    for (const auto& k : prezenter.pokazane) EXPECT_EQ(k.rodzaj, komunikat::Blad);
  }
  // Both failures come before the session is touched, so the view was never told that the profile
  // closed.
  EXPECT_TRUE(widok.zdarzenia.isEmpty());
  EXPECT_EQ(Kontakty().Count(), 1);
}

// After a Yes the session closes, the older data replace the profile's files and the session opens
// again. The view sees exactly that pair of events.
TEST_F(FormUserzyTest, ImportTakesTheOlderDataOverAndReopensTheProfile) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  Kontakty().Nowy().firstname = "Ewa";
  okno.show();
  okno.btnImportujZmienTabClick();
  const QString stary = profil.folder.Plik(QStringLiteral("old"));
  starepliki::ZapiszPelnyProfil(stary, "Anna K");
  okno.Szukaj(stary, false);
  ASSERT_TRUE(okno.btnImportujWybrany()->isEnabled());
  widok.zdarzenia.clear();

  prezenter.odpowiedz = komunikat::Tak;
  okno.btnImportujWybranyClick();

  EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Import Anna K into Anna?")});
  EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("bez"), QStringLiteral("profil:Anna")}));
  EXPECT_TRUE(sesja.Otwarta());
  // Read back from the files the import wrote.
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty()[0].firstname, "Jan");
  // A busy cursor set during the import must have been taken off again, or it would stay over the
  // whole application.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(okno.pgStrony()->currentWidget(), okno.tabImport());
  EXPECT_EQ(okno.lbObecnyUzytkownik()->text(), QStringLiteral("Current user: Anna"));
}

}  // namespace
