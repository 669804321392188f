#include "storage/kopie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/tymczasowy.h"

namespace {

// The day is passed in through the policy, so the tests don't depend on the calendar. The file
// name in kDzisiejsza spells the same day; the two must change together.
const QDate kDzis(2025, 6, 15);
const QString kDzisiejsza = QStringLiteral("reminders_20250615.bak");
constexpr time_t kPoczatek = 1'700'000'000;  // mtimes of the older backups count from here

// An ASSERT in a helper returns from the helper only: the failure is recorded, but the calling
// test goes on.
void UstawCzas(const QString& plik, time_t czas) {
  const timeval t[2] = {{czas, 0}, {czas, 0}};
  ASSERT_EQ(::utimes(QFile::encodeName(plik).constData(), t), 0) << plik.toStdString();
}

// Keeps the permission bits and drops the file type. A file that can't be examined gives 0, which
// never equals the 0600 the tests expect.
mode_t Tryb(const QString& plik) {
  struct stat s {};
  if (::stat(QFile::encodeName(plik).constData(), &s) != 0) return 0;
  return s.st_mode & 07777;
}

// Every file below `folder` (hidden ones too) with its contents.
QMap<QString, QByteArray> Stan(const QString& folder) {
  QMap<QString, QByteArray> stan;
  // Hidden entries are included because a temporary file left by a save has a name starting with a
  // dot and would otherwise go unnoticed.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir baza(folder);
  while (it.hasNext()) {
    const QString sciezka = it.next();
    QFile f(sciezka);
    // Folders get a marker in place of contents, so a Backup folder that appears or vanishes
    // changes the snapshot even when it is empty.
    QByteArray tresc = QByteArrayLiteral("<folder>");
    if (!it.fileInfo().isDir() && f.open(QIODevice::ReadOnly)) tresc = f.readAll();
    // Relative paths let the tests name the keys without knowing where the temporary folder lies.
    stan.insert(baza.relativeFilePath(sciezka), tresc);
  }
  return stan;
}

QStringList Kopie(const TFolderTestowy& folder) {
  return QDir(folder.Plik(QStringLiteral("Backup")))
      .entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Saves `dane` over `plik` in a child process that may write no file beyond
// `granica` bytes (a full disk). The child's exit code: 0 when the save
// failed as it should, 10 when it succeeded, 11 when it threw something
// else; -1 when the child did not end by itself.
int ZapisNaPelnyDysk(const QString& plik, const QByteArray& dane, rlim_t granica,
                     const kopie::TPolitykaKopii& polityka) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const rlimit r{granica, granica};
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::signal(SIGXFSZ, SIG_IGN);
    int kod = 0;
    try {
      kopie::ZapiszBezpiecznie(plik, dane, &polityka);
      kod = 10;
    } catch (const kopie::BladZapisu&) {
      kod = 0;
    } catch (...) {
      kod = 11;
    }
    ::_exit(kod);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
constexpr const char* kKodyZapisu = "10: the save succeeded, 11: another exception, -1: a crash";

class Kopie_ : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("reminders.xml")); }
  void Kopia(const QString& nazwa, const QByteArray& tresc, time_t czas) {
    // mkpath also succeeds when the folder exists, so a test may call Kopia many times.
    QDir().mkpath(folder_.Plik(QStringLiteral("Backup")));
    folder_.Zapisz(QStringLiteral("Backup/") + nazwa, tresc);
    // Must follow the writing, which sets the time to now.
    UstawCzas(folder_.Plik(QStringLiteral("Backup/") + nazwa), czas);
  }
  // The present file, three older backups (more than a count of 2 keeps)
  // and a backup of another file.
  void PrzygotujStan() {
    // These 17 bytes matter to BackupCopyThatFailsThinsNothing, whose limit of 12 has to refuse a
    // copy of them.
    folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray("present contents\n"));
    Kopia(QStringLiteral("reminders_20250101.bak"), "b1", kPoczatek);
    Kopia(QStringLiteral("reminders_20250102.bak"), "b2", kPoczatek + 10);
    Kopia(QStringLiteral("reminders_20250103.bak"), "b3", kPoczatek + 20);
    Kopia(QStringLiteral("notes_20250101.bak"), "n1", kPoczatek);
  }

  TFolderTestowy folder_;
  kopie::TPolitykaKopii polityka_{2, kDzis};
};

TEST(KopieNazwa, TodaysBackupLivesInBackupAndDropsTheLastExtension) {
  const struct {
    const char* plik;
    const char* kopia;
  } przypadki[] = {
      {"/d/reminders.xml", "/d/Backup/reminders_20250615.bak"},
      {"/d/notes.v2.xml", "/d/Backup/notes.v2_20250615.bak"},
      {"/d/e/plain", "/d/e/Backup/plain_20250615.bak"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(kopie::NazwaKopii(QString::fromUtf8(p.plik), kDzis), QString::fromUtf8(p.kopia))
        << p.plik;
}

// Older backups get mtimes in an order unrelated to their names, so that only
// the times can pick the ones that stay.
struct TPrzerzedzanie {
  const char* opis;
  // Includes today's backup, so at most ileKopii - 1 older ones stay: 30 leaves 29 of 35, and 1
  // leaves none.
  int ileKopii;
  int ileStarszych;
  bool teSameCzasy;  // all older backups share one mtime: the first listed stay
  int ileZostaje;    // older backups that stay
};

// GoogleTest finds this function by its name and uses it in messages; without it the struct would
// be printed as raw bytes.
void PrintTo(const TPrzerzedzanie& p, std::ostream* os) { *os << p.opis; }

class KopiePrzerzedzanie : public Kopie_, public ::testing::WithParamInterface<TPrzerzedzanie> {};

TEST_P(KopiePrzerzedzanie, KeepsTheNewestOlderBackupsAndMakesTodays) {
  const TPrzerzedzanie& p = GetParam();
  folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray("present"));
  std::vector<std::pair<time_t, QString>> starsze;
  for (int i = 0; i < p.ileStarszych; ++i) {
    // Two digits with a leading zero make the name order equal the order of i, which the case with
    // equal times relies on.
    const QString nazwa = QStringLiteral("reminders_old%1.bak").arg(i, 2, 10, QLatin1Char('0'));
    // 17 shares no factor with 35, 5 or 4, so the times within a case are all different, whole
    // hours apart. With 35 files the hours run 0, 17, 34, 16 and so on. A count divisible by 17
    // would bring repeated times.
    const time_t czas = p.teSameCzasy ? kPoczatek : kPoczatek + 3600 * ((i * 17) % p.ileStarszych);
    Kopia(nazwa, QByteArray("old"), czas);
    starsze.emplace_back(czas, nazwa);
  }
  // Older than everything else here, so it would be the first to go if thinning looked at backups
  // of other files.
  Kopia(QStringLiteral("notes_20200101.bak"), "other file", kPoczatek - 100000);
  // Half-made backups that cut-off saves of earlier days left: this file's
  // go, another file's stays for that file's next save.
  Kopia(QStringLiteral("reminders_20200101.bak.new"), "cut off", kPoczatek);
  Kopia(QStringLiteral("notes_20200102.bak.new"), "cut off", kPoczatek);

  const kopie::TPolitykaKopii polityka{p.ileKopii, kDzis};
  kopie::ZrobKopie(Plik(), polityka);

  // Newest first; equal times keep the listing (name) order.
  std::stable_sort(starsze.begin(), starsze.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // These three names are there in every case, which is why the size check below adds 3.
  QStringList oczekiwane{QStringLiteral("notes_20200101.bak"),
                         QStringLiteral("notes_20200102.bak.new"), kDzisiejsza};
  for (int i = 0; i < p.ileZostaje; ++i) oczekiwane << starsze[std::size_t(i)].second;
  oczekiwane.sort();
  EXPECT_EQ(Kopie(folder_).size(), p.ileZostaje + 3);
  EXPECT_EQ(Kopie(folder_), oczekiwane);
  EXPECT_EQ(folder_.Czytaj(QStringLiteral("Backup/") + kDzisiejsza), QByteArray("present"));
  EXPECT_EQ(folder_.Czytaj(QStringLiteral("reminders.xml")), QByteArray("present"));
}

INSTANTIATE_TEST_SUITE_P(Przypadki, KopiePrzerzedzanie,
                         ::testing::Values(TPrzerzedzanie{"Count30With35Older", 30, 35, false, 29},
                                           TPrzerzedzanie{"Count1", 1, 5, false, 0},
                                           TPrzerzedzanie{"FewerThanCount", 30, 4, false, 4},
                                           TPrzerzedzanie{"TiesKeepFirstListed", 3, 5, true, 2}),
                         [](const auto& info) { return std::string(info.param.opis); });

TEST_F(Kopie_, NoDataFileMeansNoBackupAndNothingDeleted) {
  Kopia(QStringLiteral("reminders_20250101.bak"), "b1", kPoczatek);
  Kopia(QStringLiteral("reminders_20250102.bak"), "b2", kPoczatek + 10);
  const auto przed = Stan(folder_.Sciezka());

  // A count of 1 would leave no older backup, yet both stay, because without a data file there is
  // nothing to back up and the thinning is skipped too.
  kopie::ZrobKopie(Plik(), kopie::TPolitykaKopii{1, kDzis});
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);

  kopie::ZapiszBezpiecznie(Plik(), QByteArray("first"), &polityka_);
  auto po = Stan(folder_.Sciezka());
  // Taking the new file out of the map leaves the rest, which must equal the earlier snapshot: a
  // first save has no old contents to keep.
  EXPECT_EQ(po.take(QStringLiteral("reminders.xml")), QByteArray("first"));
  EXPECT_EQ(po, przed);
}

TEST_F(Kopie_, EachSaveBacksUpWhatThePreviousSaveWrote) {
  folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray("from yesterday"));
  const kopie::TPolitykaKopii polityka{30, kDzis};

  kopie::ZapiszBezpiecznie(Plik(), QByteArray("first save"), &polityka);
  EXPECT_EQ(folder_.Czytaj(QStringLiteral("Backup/") + kDzisiejsza), QByteArray("from yesterday"));

  // A second save on the same day replaces today's backup, so it holds what the last save replaced
  // and no longer the contents from yesterday.
  kopie::ZapiszBezpiecznie(Plik(), QByteArray("second save"), &polityka);
  EXPECT_EQ(folder_.Czytaj(QStringLiteral("reminders.xml")), QByteArray("second save"));
  EXPECT_EQ(folder_.Czytaj(QStringLiteral("Backup/") + kDzisiejsza), QByteArray("first save"));
  EXPECT_EQ(Kopie(folder_), QStringList{kDzisiejsza});
}

TEST_F(Kopie_, FileAndBackupsAreOwnerOnlyAndNoTemporaryFileStays) {
  // The present file was made by someone else, readable by all.
  folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray("old"));
  ASSERT_EQ(::chmod(QFile::encodeName(Plik()).constData(), 0644), 0);
  // A save that was killed left its temporary file behind.
  const QString porzucony = QStringLiteral(".reminders.xml.tmp-Ab3dE9");
  folder_.Zapisz(porzucony, QByteArray("half"));

  kopie::ZapiszBezpiecznie(Plik(), QByteArray("new"), &polityka_);

  const QMap<QString, QByteArray> oczekiwany{
      {QStringLiteral("reminders.xml"), QByteArray("new")},
      {QStringLiteral("Backup"), QByteArray("<folder>")},
      {QStringLiteral("Backup/") + kDzisiejsza, QByteArray("old")}};
  // Comparing the complete listing also shows that the abandoned temporary file is gone and that
  // this save left none of its own.
  EXPECT_EQ(Stan(folder_.Sciezka()), oczekiwany);
  EXPECT_EQ(Tryb(Plik()), mode_t(0600));
  // The old file was 0644, so the backup does not simply take over its mode.
  EXPECT_EQ(Tryb(folder_.Plik(QStringLiteral("Backup/") + kDzisiejsza)), mode_t(0600));
}

TEST_F(Kopie_, ContentThatFailsMidwayChangesNothing) {
  struct TInnyBlad {};
  PrzygotujStan();
  const auto przed = Stan(folder_.Sciezka());

  // Builds a content writer that puts out 500 bytes and then throws, so the failure comes when
  // writing has already begun. The error is captured by value with its own type, which lets
  // EXPECT_THROW tell BladZapisu from TInnyBlad.
  const auto przerwij = [](auto blad) {
    return [blad](kopie::TZapis& z) {
      z.Pisz(std::string(500, 'x').data(), 500);
      throw blad;
    };
  };
  EXPECT_THROW(kopie::ZapiszBezpiecznie(Plik(), przerwij(kopie::BladZapisu("refused")), &polityka_),
               kopie::BladZapisu);
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
  // Whatever else the content throws is passed on as it is.
  EXPECT_THROW(kopie::ZapiszBezpiecznie(Plik(), przerwij(TInnyBlad{}), &polityka_), TInnyBlad);
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
}

TEST_F(Kopie_, DiskThatRefusesBytesChangesNothing) {
  PrzygotujStan();
  const auto przed = Stan(folder_.Sciezka());

  EXPECT_EQ(ZapisNaPelnyDysk(Plik(), QByteArray(10000, 'x'), 1000, polityka_), 0) << kKodyZapisu;
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
}

// The backup of a file others may read is a copy, which a full disk can
// refuse: the older backups must not have been thinned for it.
TEST_F(Kopie_, BackupCopyThatFailsThinsNothing) {
  PrzygotujStan();
  ASSERT_EQ(::chmod(QFile::encodeName(Plik()).constData(), 0644), 0);
  const auto przed = Stan(folder_.Sciezka());

  // The new file (10 bytes) fits, the copy of the present one (17) does not.
  EXPECT_EQ(ZapisNaPelnyDysk(Plik(), QByteArray(10, 'x'), 12, polityka_), 0) << kKodyZapisu;
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
}

// Half-made backups that cut-off saves left go before today's is begun:
// removed only once it is made, every save cut off in between would leave
// one more. Here today's copy meets a full disk, and none of them stays.
TEST_F(Kopie_, HalfMadeBackupsGoBeforeTodaysIsBegun) {
  PrzygotujStan();
  ASSERT_EQ(::chmod(QFile::encodeName(Plik()).constData(), 0644), 0);
  const auto przed = Stan(folder_.Sciezka());
  Kopia(QStringLiteral("reminders_20250614.bak.new"), "cut off yesterday", kPoczatek);
  Kopia(kDzisiejsza + QStringLiteral(".new"), "cut off today", kPoczatek);

  EXPECT_EQ(ZapisNaPelnyDysk(Plik(), QByteArray(10, 'x'), 12, polityka_), 0) << kKodyZapisu;
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
}

TEST_F(Kopie_, BackupFolderThatCannotBeMadeChangesNothing) {
  folder_.Zapisz(QStringLiteral("reminders.xml"), QByteArray("present"));
  folder_.Zapisz(QStringLiteral("Backup"), QByteArray("a file in the way"));
  const auto przed = Stan(folder_.Sciezka());

  // A save that can't keep the old contents is refused as a whole; the file is not replaced
  // without a backup.
  EXPECT_THROW(kopie::ZapiszBezpiecznie(Plik(), QByteArray("new"), &polityka_), kopie::BladZapisu);
  EXPECT_EQ(Stan(folder_.Sciezka()), przed);
}

}  // namespace
