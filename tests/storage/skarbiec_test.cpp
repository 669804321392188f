/*
 * Takes the password store through its plain, unlocked and locked states inside a test profile,
 * and checks after each step what lies on disk, what the collection holds and which messages were
 * shown. The fixture puts two entries into the shared collection and keeps them as text in przed_,
 * so a test can lock, unlock and compare. The vault, the settings and the collection are reached
 * through global functions and outlive a test, which is why set-up and tear-down reset them. Time
 * comes from the profile's own clock, moved by hand, so waits and idle minutes cost no real time.
 * The last two tests need no profile: they cover password strength and the bytes made from typed
 * text.
 */
#include "storage/skarbiec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/sesja.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/kopie.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

const TDateTime kTeraz = dt::ZCzesci(2026, 3, 14, 7, 30, 0);
// A TDateTime counts days, so a second is 1/86400 and a whole number added to kTeraz is that many
// days.
constexpr double kSekunda = 1.0 / 86400.0;
constexpr double kMinuta = 1.0 / 1440.0;
constexpr sejf::TKoszt kTani{1, 64};

const char* const kHaslo = "Zażółć-SEKRET-7319";
const char* const kLogin = "zoja.kowalska@poczta.example";
const char* const kGlowne = "główne hasło";

// Every entry as one line, folders by name.
std::vector<std::string> Wpisy(const TListaHasel& l) {
  std::vector<std::string> w;
  for (int i = 0; i < l.Count(); ++i) {
    const THasloObj& h = l[i];
    // An entry whose folder is not in the list shows as "?", so a lost folder makes a comparison
    // fail instead of crashing the test.
    const TFolderObj* f = l.folders.FolderPoId(h.folder_id);
    w.push_back((f ? f->name : "?") + "|" + h.name + "|" + std::string(h.login) + "|" +
                std::string(h.pass) + "|" + h.url + "|" + h.info + (h.deleted ? "|deleted" : ""));
  }
  return w;
}

// Gives each test a profile named Zoja and a filled collection that is still in the plain state.
// An ASSERT inside a helper leaves the helper alone, not the test that called it, so a test goes
// on after a failed helper and may report further errors.
class Skarbiec_ : public ::testing::Test {
 protected:
  // The language file comes first because the tests compare messages with their English text. The
  // settings and the costs are set before PrzygotujKolekcje(), and the entries are added after it,
  // since it opens the collections anew and would not keep them.
  void SetUp() override {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
    Ustawienia() = TUstawieniaUzytkownika{};
    Ustawienia().bak_files_count = 5;
    Skarbiec().UstawKoszt(kTani);
    PrzygotujKolekcje();
    TListaHasel& l = Hasla();
    TWezelFolderu* bank = l.folders.DodajFolder("Banki", l.folders.Korzenie().front().get());
    THasloObj& a = l.Nowy();
    a.folder_id = bank->folder.id;
    a.name = "Bank Śląski";
    a.login = kLogin;
    a.pass = kHaslo;
    a.url = "https://bank.example/?a=1&b=2";
    // The line break and the markup characters must survive both the XML document and the sealing;
    // the query string in the address above tests the same with its ampersand.
    a.info = "PIN w sejfie\nkod <&>";
    a.date = kTeraz;
    THasloObj& b = l.Nowy();
    b.folder_id = l.folders.Korzenie().front()->folder.id;
    b.name = "Stare";
    b.pass = "x";
    b.deleted = true;
    // Taken from the collection after both entries are complete; tests that edit an entry must
    // edit this copy too before they compare.
    przed_ = Wpisy(Hasla());
  }
  // Runs while the members still exist, so the profile and the presenter can be used here. The
  // costs go back to the defaults because the vault object is shared with the tests that follow,
  // and the callback is cleared because a test's lambda may refer to its local variables.
  void TearDown() override {
    Skarbiec().Zablokuj(false);
    Skarbiec().UstawKoszt(sejf::kKosztDomyslny);
    Skarbiec().poZmianieStanu = nullptr;
    Hasla().Wyczysc();
    Ustawienia() = TUstawieniaUzytkownika{};
  }

  QString Folder() const { return profil_.Folder(); }
  QString PlikSejfu() const { return sejf::Plik(Folder()); }
  QString PlikJawny() const { return Folder() + QStringLiteral("passwords.xml"); }
  // A file that cannot be opened gives the same empty array as an empty file, so tests that care
  // about the difference check for existence separately.
  QByteArray Bajty(const QString& plik) const {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Creates the folder first, because a test may write into Backup/ before any save has made it.
  void Zapisz(const QString& plik, const QByteArray& b) const {
    QDir().mkpath(QFileInfo(plik).absolutePath());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  }

  // The passwords in the plain file, saved on three days (with backups),
  // then the encryption switched on.
  void WlaczSzyfrowanie() {
    // The days are 0, 1 and 2, so the clock stands at kTeraz + 2 afterwards. Tests that want a
    // save on a new day must set a later one, as they do with +5 or +6.
    for (int dzien = 0; dzien < 3; ++dzien) {
      profil_.zegar.Ustaw(kTeraz + dzien);
      ASSERT_TRUE(ZapiszHasla());
    }
    ASSERT_TRUE(Skarbiec().WlaczSzyfrowanie(kGlowne));
  }

  // Files under the profile folder that hold any of the byte sequences.
  QStringList Zawierajace(const std::vector<std::string>& wzorce) const {
    // A file that holds two of the sequences is listed twice; that does no harm as long as callers
    // ask just whether the list is empty.
    QStringList pliki;
    // Hidden files have to be included: a leftover such as ".passwords.xml.tmp-AbC123" begins with
    // a dot and would otherwise be passed over.
    QDirIterator it(Folder(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      const QByteArray b = Bajty(p);
      for (const std::string& w : wzorce)
        if (b.contains(QByteArray::fromStdString(w))) pliki << p;
    }
    return pliki;
  }
  // The login and the password in every form a file could hold them.
  std::vector<std::string> Slady() const {
    // Besides the clear text this looks for the output of Zaszyfruj() under the profile name, so a
    // file that merely holds the secrets in that form counts as a leak too.
    return {kHaslo, kLogin, Zaszyfruj(kHaslo, "Zoja"), Zaszyfruj(kLogin, "Zoja")};
  }

  TProfilTestowy profil_{QStringLiteral("Zoja"), kTeraz};
  TPrezenterTestowy prezenter_;
  std::vector<std::string> przed_;
};

TEST_F(Skarbiec_, WithoutAMasterPasswordThePlainFileStaysAsItWas) {
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  ASSERT_TRUE(ZapiszHasla());
  // Compared byte for byte with the document built from memory, so any change to the plain format
  // shows up here.
  EXPECT_EQ(Bajty(PlikJawny()).toStdString(), hasla::Dokument(Hasla(), "Zoja"));
  EXPECT_FALSE(QFileInfo::exists(PlikSejfu()));
  EXPECT_EQ(Skarbiec().Odblokuj("cokolwiek").rodzaj, TWynikOdblokowania::Niezaszyfrowane);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  EXPECT_FALSE(Skarbiec().CzasZablokowac());
  // Nothing to switch off or change.
  EXPECT_FALSE(Skarbiec().ZmienHaslo("x"));
  EXPECT_FALSE(Skarbiec().WylaczSzyfrowanie());
  EXPECT_TRUE(prezenter_.pokazane.empty());
}

TEST_F(Skarbiec_, SwitchingOnAndOffKeepsEveryEntryAndLeavesNoPlainCopy) {
  // What earlier runs may have left of the plain file beside its backups.
  Zapisz(Folder() + QStringLiteral("Backup/passwords.xml.damaged-20260301-101010"),
         QByteArray::fromStdString(hasla::Dokument(Hasla(), "Zoja")));
  Zapisz(Folder() + QStringLiteral(".passwords.xml.tmp-AbC123"),
         QByteArray::fromStdString(hasla::Dokument(Hasla(), "Zoja")));
  std::vector<TStanHasel> zgloszone;
  // Collects each reported state in order; the whole sequence is compared at the end of the test.
  Skarbiec().poZmianieStanu = [&zgloszone](TStanHasel s) { zgloszone.push_back(s); };
  WlaczSzyfrowanie();
  ASSERT_EQ(kopie::KopieDanych(PlikJawny()).size(), 0);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
  EXPECT_FALSE(QFileInfo::exists(PlikJawny()));
  EXPECT_TRUE(QFileInfo::exists(PlikSejfu()));
  EXPECT_TRUE(Zawierajace(Slady()).isEmpty()) << Zawierajace(Slady()).join(' ').toStdString();
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  EXPECT_TRUE(Ustawienia().password_store_encrypted);
  EXPECT_TRUE(HaslaZaszyfrowane(Folder()));

  // Saves now write the encrypted file, with encrypted backups.
  profil_.zegar.Ustaw(kTeraz + 5);
  Hasla()[0].info = "nowa notatka";
  ASSERT_TRUE(ZapiszHasla());
  EXPECT_FALSE(QFileInfo::exists(PlikJawny()));
  // One backup, although the file has now been written twice: the first writing had no encrypted
  // file before it to keep.
  EXPECT_EQ(kopie::KopieDanych(PlikSejfu()).size(), 1);

  Skarbiec().Zablokuj();
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Hasla().Count(), 0);
  // Locking does not leave the list without folders: one default folder remains, and code that
  // expects a root folder goes on working.
  ASSERT_EQ(Hasla().folders.Count(), 1);
  EXPECT_EQ(Hasla().folders.FolderNr(0)->name, "Passwords");
  const TWynikOdblokowania w = Skarbiec().Odblokuj(kGlowne);
  EXPECT_EQ(w.rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_TRUE(w.komunikat.isEmpty());
  // The old note is 20 bytes long, 12 before the line break, the break itself and 7 after it.
  // Replacing exactly those leaves the rest of the expected line as it was.
  przed_[0].replace(przed_[0].find("PIN w sejfie\nkod <&>"), 20, "nowa notatka");
  EXPECT_EQ(Wpisy(Hasla()), przed_);

  ASSERT_TRUE(Skarbiec().WylaczSzyfrowanie());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  EXPECT_FALSE(QFileInfo::exists(PlikSejfu()));
  EXPECT_TRUE(kopie::KopieDanych(PlikSejfu()).isEmpty());
  EXPECT_FALSE(Ustawienia().password_store_encrypted);
  EXPECT_FALSE(HaslaZaszyfrowane(Folder()));
  TListaHasel jawne;
  QString blad;
  // Read into a list of its own, so that the file is checked and not just the collection still in
  // memory.
  ASSERT_TRUE(hasla::Wczytaj(PlikJawny(), jawne, "Passwords", "Zoja", kTeraz, &blad));
  EXPECT_EQ(Wpisy(jawne), przed_);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  EXPECT_TRUE(prezenter_.pokazane.empty());
  // Switching on, locking, unlocking and switching off report once each; the save in between
  // reports nothing.
  EXPECT_EQ(zgloszone, (std::vector<TStanHasel>{TStanHasel::Odblokowane, TStanHasel::Zablokowane,
                                                TStanHasel::Odblokowane, TStanHasel::Jawne}));
}

TEST_F(Skarbiec_, AWrongPasswordChangesNothingAndFiveInARowMakeAGrowingWait) {
  WlaczSzyfrowanie();
  Skarbiec().Zablokuj();
  const QByteArray plik = Bajty(PlikSejfu());
  for (int proba = 1; proba <= 5; ++proba) {
    // The last character is a zero instead of the letter o, so the two passwords have the same
    // length in characters.
    const TWynikOdblokowania w = Skarbiec().Odblokuj("główne hasł0");
    EXPECT_EQ(w.rodzaj, TWynikOdblokowania::ZleHaslo);
    EXPECT_TRUE(w.komunikat.startsWith(QStringLiteral("Wrong master password."))) << proba;
    // Four failures cost nothing; the fifth starts a wait of 10 s.
    EXPECT_EQ(w.sekund, proba < 5 ? 0 : 10) << proba;
    EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
    EXPECT_EQ(Hasla().Count(), 0);
  }
  // During the wait nothing is tried, not even the right password.
  profil_.zegar.Przesun(9 * kSekunda);
  TWynikOdblokowania w = Skarbiec().Odblokuj(kGlowne);
  EXPECT_EQ(w.rodzaj, TWynikOdblokowania::Czekaj);
  // Nine of the ten seconds have passed, so one is left. An attempt refused for the wait is not
  // counted, hence still five failures below.
  EXPECT_EQ(w.sekund, 1);
  EXPECT_EQ(w.komunikat, QStringLiteral("Too many failed attempts. Try again in 1 s."));
  EXPECT_EQ(Skarbiec().ZleProby(), 5);
  profil_.zegar.Przesun(1 * kSekunda);
  // The wait is over, so this password is really tried; as the sixth failure in a row it doubles
  // the wait to 20 s.
  EXPECT_EQ(Skarbiec().Odblokuj("zle").sekund, 20);
  profil_.zegar.Przesun(19 * kSekunda);
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Czekaj);
  // A clock put back does not make the wait endless.
  profil_.zegar.Przesun(-1.0);
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).sekund, 20);
  profil_.zegar.Przesun(20 * kSekunda);
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Skarbiec().ZleProby(), 0);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  EXPECT_EQ(Bajty(PlikSejfu()), plik);
  EXPECT_TRUE(prezenter_.pokazane.empty());

  // The wait doubles from 10 s up to a quarter of an hour.
  const int zwloki[] = {0, 0, 0, 0, 0, 10, 20, 40, 80, 160, 320, 640, 900, 900};
  for (int n = 0; n < int(std::size(zwloki)); ++n) EXPECT_EQ(skarbiec::Zwloka(n), zwloki[n]) << n;
  // A count this large must reach the upper limit without the doubling running over the range of
  // int.
  EXPECT_EQ(skarbiec::Zwloka(1000000), 900);
}

TEST_F(Skarbiec_, ADamagedOrRefusedFileIsReportedWithItsNameAndLosesNothing) {
  WlaczSzyfrowanie();
  Skarbiec().Zablokuj();
  const QByteArray dobry = Bajty(PlikSejfu());
  QByteArray zniekszony = dobry;
  zniekszony[dobry.size() / 2] = char(zniekszony[dobry.size() / 2] ^ 0x10);
  QByteArray kosztowny = dobry;
  // The passes are stored in bytes 12 to 15, lowest byte first, so this sets the highest one. The
  // header's sum is checked before the costs, which is why the expected message speaks of damage
  // and not of cost.
  kosztowny[15] = char(0x7F);  // billions of passes, written in by hand (the sum no longer fits)
  const struct {
    const char* opis;
    QByteArray bajty;
    const char* tekst;
  } przypadki[] = {
      {"one flipped bit", zniekszony, "is damaged or has been changed"},
      {"cut short", dobry.left(100), "is incomplete"},
      {"cut inside the header", dobry.left(50), "is incomplete"},
      {"another file", QByteArray("<passwords/>"), "is not an encrypted passwords file"},
      {"a changed header", kosztowny, "is damaged or has been changed"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Cleared for each case, so that exactly one message per attempt can be demanded.
    prezenter_.pokazane.clear();
    Zapisz(PlikSejfu(), p.bajty);
    const TWynikOdblokowania w = Skarbiec().Odblokuj(kGlowne);
    EXPECT_EQ(w.rodzaj, TWynikOdblokowania::BladPliku);
    EXPECT_TRUE(w.komunikat.contains(QDir::toNativeSeparators(PlikSejfu())))
        << w.komunikat.toStdString();
    EXPECT_TRUE(w.komunikat.contains(QLatin1String(p.tekst))) << w.komunikat.toStdString();
    ASSERT_EQ(prezenter_.pokazane.size(), 1u);
    EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(
        QStringLiteral("An error occurred while reading the file:\r\n") + w.komunikat));
    EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
    // A damaged file says nothing about the password, so it must not count as a failure. There are
    // five cases here: if they counted, the vault would make the last unlock of this test wait.
    EXPECT_EQ(Skarbiec().ZleProby(), 0);
    EXPECT_EQ(Hasla().Count(), 0);
    EXPECT_EQ(Bajty(PlikSejfu()), p.bajty);
    // Nothing is written over it while locked.
    EXPECT_TRUE(ZapiszHasla());
    EXPECT_EQ(Bajty(PlikSejfu()), p.bajty);
  }
  // The backup of the file is whole: put back, it opens.
  Zapisz(PlikSejfu(), dobry);
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
}

TEST_F(Skarbiec_, AMissingEncryptedFileNeverTurnsIntoAPlainOne) {
  WlaczSzyfrowanie();
  Skarbiec().Zablokuj();
  QFile::remove(PlikSejfu());
  // With neither file on disk, the state comes from password_store_encrypted. Without that memory
  // the profile would look plain, and the next save would write a plain file.
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);  // the settings remember
  const TWynikOdblokowania w = Skarbiec().Odblokuj(kGlowne);
  EXPECT_EQ(w.rodzaj, TWynikOdblokowania::BladPliku);
  EXPECT_TRUE(w.komunikat.startsWith(QStringLiteral("The encrypted passwords file ")))
      << w.komunikat.toStdString();
  // An entry put into the locked collection is refused, not saved in clear.
  prezenter_.pokazane.clear();
  // Unlike a save of the empty locked collection, which succeeds quietly, a save with an entry in
  // it has to fail and tell the user, since the entry would be lost.
  Hasla().Nowy().folder_id = Hasla().folders.FolderNr(0)->id;
  EXPECT_FALSE(ZapiszHasla());
  EXPECT_FALSE(QFileInfo::exists(PlikJawny()));
  ASSERT_EQ(prezenter_.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.contains(QStringLiteral("The passwords are locked.")));
  // Nor is a plain file read in its place.
  TListaHasel podrzucone;
  podrzucone.folders.DodajFolder("x", nullptr);
  podrzucone.Nowy().folder_id = 1;
  podrzucone[0].name = "Podrzucone";
  Zapisz(PlikJawny(), QByteArray::fromStdString(hasla::Dokument(podrzucone, "Zoja")));
  WczytajHasla();
  for (int i = 0; i < Hasla().Count(); ++i) EXPECT_NE(Hasla()[i].name, "Podrzucone");
  // Reading counts as successful although the plain file is ignored; the locked state is not an
  // error.
  EXPECT_EQ(CzytajHasla(kTeraz).ok, true);
  for (int i = 0; i < Hasla().Count(); ++i) EXPECT_NE(Hasla()[i].name, "Podrzucone");
}

TEST_F(Skarbiec_, IdleMinutesLockAndSaveOnTheProgramsClock) {
  WlaczSzyfrowanie();
  Ustawienia().password_lock_minutes = 10;
  profil_.zegar.Przesun(9 * kMinuta);
  EXPECT_FALSE(Skarbiec().SprawdzBezczynnosc());
  // Starts the count again after 9 minutes. The next two moves come to 9:59 and then exactly
  // 10:00, which shows that the limit itself already locks.
  Skarbiec().Aktywnosc();
  Hasla()[1].name = "zmienione, nie zapisane";
  profil_.zegar.Przesun(9 * kMinuta + 59 * kSekunda);
  EXPECT_FALSE(Skarbiec().CzasZablokowac());
  profil_.zegar.Przesun(1 * kSekunda);
  // CzasZablokowac() just answers whether it is time; SprawdzBezczynnosc() does the locking and
  // returns true once, then false because the vault is locked already.
  EXPECT_TRUE(Skarbiec().CzasZablokowac());
  EXPECT_TRUE(Skarbiec().SprawdzBezczynnosc());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Hasla().Count(), 0);
  EXPECT_FALSE(Skarbiec().SprawdzBezczynnosc());
  // The lock saved what was changed.
  ASSERT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Hasla()[1].name, "zmienione, nie zapisane");

  // 0 minutes: never; a clock put back by more than a minute: at once.
  Ustawienia().password_lock_minutes = 0;
  profil_.zegar.Przesun(1000.0);
  EXPECT_FALSE(Skarbiec().CzasZablokowac());
  Ustawienia().password_lock_minutes = 10;
  Skarbiec().Aktywnosc();
  // Half a minute back is tolerated as a small correction of the clock; with the next move it is
  // two and a half minutes back, and the vault asks to be locked.
  profil_.zegar.Przesun(-30 * kSekunda);
  EXPECT_FALSE(Skarbiec().CzasZablokowac());
  profil_.zegar.Przesun(-2 * kMinuta);
  EXPECT_TRUE(Skarbiec().CzasZablokowac());
}

TEST_F(Skarbiec_, ChangingTheMasterPasswordSealsTheFileAndItsBackupsAgain) {
  WlaczSzyfrowanie();
  // Two saves on two new days make two encrypted backups, each holding the file as it was before
  // that save.
  for (int dzien = 6; dzien < 8; ++dzien) {
    profil_.zegar.Ustaw(kTeraz + dzien);
    ASSERT_TRUE(ZapiszHasla());
  }
  // This list has the same name as the namespace. The calls to kopie::KopieDanych below still
  // compile, because a name before :: is looked up among namespaces and types, not variables.
  const QStringList kopie = kopie::KopieDanych(PlikSejfu());
  ASSERT_EQ(kopie.size(), 2);
  // Remembered to show later that sealing a backup again rewrites its bytes but keeps its
  // modification time.
  const QDateTime czas = QFileInfo(kopie[0]).lastModified();
  ASSERT_TRUE(Skarbiec().ZmienHaslo("nowe"));
  // The empty password is refused with a message and must leave "nowe" in force, which the loop
  // below confirms.
  EXPECT_FALSE(Skarbiec().ZmienHaslo(""));
  EXPECT_EQ(prezenter_.pokazane.size(), 1u);  // the empty password
  // Today's backup now holds the file as the old password sealed it.
  EXPECT_EQ(kopie::KopieDanych(PlikSejfu()).size(), 2);
  const QStringList pliki = kopie::KopieDanych(PlikSejfu()) << PlikSejfu();
  for (const QString& plik : pliki) {
    SCOPED_TRACE(plik.toStdString());
    const std::string b = Bajty(plik).toStdString();
    std::optional<sejf::TKlucz> klucz;
    chroniona::TBufor tresc;
    // Both passwords are tried on each file: a backup still sealed under the old one would keep
    // the data open to whoever knows it.
    EXPECT_EQ(sejf::Otworz(b, kGlowne, {}, klucz, tresc), sejf::TBlad::ZleHaslo);
    EXPECT_EQ(sejf::Otworz(b, "nowe", {}, klucz, tresc), sejf::TBlad::Brak);
  }
  EXPECT_EQ(QFileInfo(kopie[0]).lastModified(), czas);
  Skarbiec().Zablokuj();
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::ZleHaslo);
  EXPECT_EQ(Skarbiec().Odblokuj("nowe").rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
}

TEST_F(Skarbiec_, UnlockedSecretsLiveInGuardedMemoryAndTheProcessRefusesDumps) {
  WlaczSzyfrowanie();
  Skarbiec().Zablokuj();
  // Counted while locked, as the base line: unlocking must raise the number of blocks and locking
  // must bring it back exactly.
  const std::size_t bloki = chroniona::ZajeteBloki();
  ASSERT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
  EXPECT_GT(chroniona::ZajeteBloki(), bloki);
  // The pool keeps its memory, so what a password's block holds after the
  // lock can be looked at: nothing but the free list's link.
  const char* haslo = Hasla()[0].pass.data();
  const std::size_t dlugosc = Hasla()[0].pass.size();
  ASSERT_EQ(std::string(haslo, dlugosc), kHaslo);
  Skarbiec().Zablokuj();
  EXPECT_EQ(chroniona::ZajeteBloki(), bloki);
  // The first sizeof(void*) bytes are skipped because the free list writes its link there. With
  // 8-byte pointers and this password of 22 bytes in UTF-8, bytes 8 to 21 must be zero.
  for (std::size_t i = sizeof(void*); i < dlugosc; ++i) EXPECT_EQ(haslo[i], 0) << i;
}

TEST_F(Skarbiec_, TheSessionOpensLockedAndLocksWhenItCloses) {
  // The session needs a view to talk to; this one ignores every call, as the test looks at the
  // vault alone.
  class TWidok : public IWidokSesji {
    void PokazBezProfilu() override {}
    void ZastosujUstawieniaOkna() override {}
    void PokazProfil(const QString&) override {}
    void ZastosujKolorRamek() override {}
    void ZapamietajOkno() override {}
    void OdswiezListeUzytkownikow() override {}
  } widok;
  WlaczSzyfrowanie();
  TSesja sesja(widok);
  sesja.userkoniec();
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Hasla().Count(), 0);
  sesja.userstart();
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Hasla().Count(), 0);
  ASSERT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  // Opening the collections again (a switch to the same profile) locks.
  PrzygotujKolekcje();
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);

  // Renaming the profile keeps the file as it is, and the profile unlocks
  // in its new folder.
  const QByteArray plik = Bajty(PlikSejfu());
  // The folder is renamed on disk first, then the key of the passwords is changed, and last the
  // program is pointed at the new profile.
  ASSERT_TRUE(QDir(Lokalizacje().FolderUzytkownikow())
                  .rename(QStringLiteral("Zoja"), QStringLiteral("Zoja K")));
  EXPECT_TRUE(ZmienKluczHasel(QStringLiteral("Zoja"), QStringLiteral("Zoja K")));
  Lokalizacje().UstawProfil(QStringLiteral("Zoja K"));
  // A missing file would read as empty bytes, so this also shows that the path now leads into the
  // renamed folder. The sealed file does not depend on the profile's name and needs no rewriting.
  EXPECT_EQ(Bajty(PlikSejfu()), plik);
  EXPECT_EQ(Skarbiec().Odblokuj(kGlowne).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  EXPECT_TRUE(prezenter_.pokazane.empty());
}

TEST_F(Skarbiec_, UnlockingInStepsRunsOffTheWindowThreadAndIsDroppedWhenLockedMeanwhile) {
  WlaczSzyfrowanie();
  Skarbiec().Zablokuj();
  // Runs the slow step in another thread and waits for it to end, so the reference stays valid and
  // the result can be read afterwards. Starting and finishing stay on the calling thread, where
  // the vault's state is changed.
  const auto wTle = [](TSkarbiec::TOdblokowanie& o) { std::thread([&o] { o.Otworz(); }).join(); };

  // Locked again (the screen, the idle time) while the key was derived:
  // nothing is done, not even counted as a try.
  TWynikOdblokowania w;
  std::optional<TSkarbiec::TOdblokowanie> o = Skarbiec().ZacznijOdblokowanie(kGlowne, w);
  ASSERT_TRUE(o.has_value());
  wTle(*o);
  Skarbiec().Zablokuj();
  // The vault was locked before and is locked now, so comparing states could not reveal the
  // interruption; the lock in between has to make the started attempt stale by itself, even with
  // the right password.
  EXPECT_EQ(Skarbiec().DokonczOdblokowanie(std::move(*o)).rodzaj, TWynikOdblokowania::Porzucono);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_EQ(Hasla().Count(), 0);
  // The same for a wrong password: no try is counted.
  o = Skarbiec().ZacznijOdblokowanie("zle", w);
  wTle(*o);
  // Opening the collections must drop a pending attempt as well, or its result could be applied to
  // another profile's passwords.
  PrzygotujKolekcje();  // another profile opens
  EXPECT_EQ(Skarbiec().DokonczOdblokowanie(std::move(*o)).rodzaj, TWynikOdblokowania::Porzucono);
  EXPECT_EQ(Skarbiec().ZleProby(), 0);

  // The same wrong password without an interruption: now it is counted, so the zero above came
  // from dropping the attempt.
  o = Skarbiec().ZacznijOdblokowanie("zle", w);
  wTle(*o);
  EXPECT_EQ(Skarbiec().DokonczOdblokowanie(std::move(*o)).rodzaj, TWynikOdblokowania::ZleHaslo);
  EXPECT_EQ(Skarbiec().ZleProby(), 1);
  o = Skarbiec().ZacznijOdblokowanie(kGlowne, w);
  wTle(*o);
  EXPECT_EQ(Skarbiec().DokonczOdblokowanie(std::move(*o)).rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Wpisy(Hasla()), przed_);
  // Unlocked, there is nothing to start.
  EXPECT_FALSE(Skarbiec().ZacznijOdblokowanie(kGlowne, w).has_value());
  EXPECT_EQ(w.rodzaj, TWynikOdblokowania::Odblokowano);
  EXPECT_TRUE(prezenter_.pokazane.empty());
}

TEST_F(Skarbiec_, APasswordTypedAgainIsComparedWithThePresentKey) {
  EXPECT_FALSE(Skarbiec().ParametryKlucza().has_value());
  WlaczSzyfrowanie();
  const std::optional<sejf::TNaglowek> p = Skarbiec().ParametryKlucza();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->koszt, kTani);
  // Derives with the salt and costs of the present key, since the same password gives the same key
  // just with both of them equal.
  const auto klucz = [&p](const char* haslo) {
    return std::move(*sejf::TKlucz::ZSoli(haslo, p->koszt, p->sol));
  };
  EXPECT_TRUE(Skarbiec().TenSamKlucz(klucz(kGlowne)));
  // The space at the end matters: passwords are not trimmed before the key is derived.
  EXPECT_FALSE(Skarbiec().TenSamKlucz(klucz("główne hasło ")));
  // The same password under another salt is another key.
  EXPECT_FALSE(Skarbiec().TenSamKlucz(std::move(*sejf::TKlucz::Nowy(kGlowne, kTani))));
  // A key derived before becomes the new master password.
  ASSERT_TRUE(Skarbiec().ZmienHaslo(std::move(*sejf::TKlucz::Nowy("nowe", kTani))));
  EXPECT_FALSE(Skarbiec().TenSamKlucz(klucz(kGlowne)));
  Skarbiec().Zablokuj();
  // Locking gives up the key and its parameters with it, so a typed password can be compared this
  // way only while unlocked.
  EXPECT_FALSE(Skarbiec().ParametryKlucza().has_value());
  EXPECT_EQ(Skarbiec().Odblokuj("nowe").rodzaj, TWynikOdblokowania::Odblokowano);
}

TEST(SilaHasla, LengthAndMixingCountRepeatsAndRunsDoNot) {
  using skarbiec::TSila;
  // Length alone is not enough: twenty equal letters stay weak, as do fourteen digits in a run.
  // Eight characters with one digit among the letters reach the middle, twelve with capitals, a
  // sign and a digit are strong, and so are long phrases of several words.
  const struct {
    const char* haslo;
    TSila sila;
  } przypadki[] = {
      {"", TSila::Brak},
      {"Ab1!", TSila::Slabe},  // too short whatever it mixes
      {"password", TSila::Slabe},
      {"qwertyuiop", TSila::Slabe},    // a keyboard row
      {"abcdefghijkl", TSila::Slabe},  // a run
      {"aaaaaaaaaaaaaaaaaaaa", TSila::Slabe},
      {"12345678901234", TSila::Slabe},
      {"kotek2ma", TSila::Srednie},
      {"Kot-Mruczek7", TSila::Mocne},
      {"zażółć gęślą jaźń", TSila::Mocne},
      {"correct horse battery staple", TSila::Mocne},
  };
  // Decoded from UTF-8 first, so that letters are judged and not bytes: the Polish phrase has 17
  // characters but takes 26 bytes.
  for (const auto& p : przypadki)
    EXPECT_EQ(skarbiec::SilaHasla(QString::fromUtf8(p.haslo)), p.sila) << p.haslo;
}

TEST(HasloZTekstu, TheSameTextTypedEitherWayGivesTheSameBytes) {
  // The first text has z, o and c followed by combining marks, the second has the composed
  // letters; ł has no such decomposition and is written alike in both. Without bringing them to
  // one form, the same password typed on another system would derive another key and be refused.
  EXPECT_EQ(HasloZTekstu(QStringLiteral("zaz\u0307o\u0301\u0142c\u0301")),
            HasloZTekstu(QStringLiteral("zażółć")));
  // Fixes which form is used: composed letters in UTF-8. Changing it would change the key of
  // existing files whose password has such letters.
  EXPECT_EQ(HasloZTekstu(QStringLiteral("zażółć")), "zażółć");
  EXPECT_TRUE(HasloZTekstu(QString()).empty());
}

}  // namespace
