#include "storage/kopie.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace kopie {
namespace {

// Gives a line such as "Cannot write file /data/a.xml: No space left on device". The system text
// comes in the local encoding and leaves here as UTF-8.
std::string Opis(const QString& co, const QString& sciezka, int blad) {
  return (co + QStringLiteral(" ") + QDir::toNativeSeparators(sciezka) + QStringLiteral(": ") +
          QString::fromLocal8Bit(std::strerror(blad)))
      .toStdString();
}

// The default argument reads errno at each call, so nothing that may change it can run between the
// failing call and this one; otherwise the caller saves it and passes it in.
[[noreturn]] void Rzuc(const char* co, const QString& sciezka, int blad = errno) {
  throw BladZapisu(Opis(QString::fromLatin1(co), sciezka, blad));
}

QByteArray Lokalnie(const QString& s) { return QFile::encodeName(s); }

// Flushing the folder makes a rename in it last through a power cut. Failures are ignored because
// the file is already in place by then.
void SynchronizujFolder(const QString& folder) {
  const int fd = ::open(Lokalnie(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Borrows the descriptor: whoever opened it closes it. The path is used only in error texts.
class TZapisDoDeskryptora : public TZapis {
 public:
  TZapisDoDeskryptora(int fd, const QString& sciezka) : fd_(fd), sciezka_(sciezka) {}
  void Pisz(const char* dane, std::size_t ile) override {
    while (ile > 0) {
      // write may take less than asked: if 4096 of 65536 bytes are accepted, the loop goes on with
      // the remaining 61440. An interrupted call is repeated.
      const ssize_t n = ::write(fd_, dane, ile);
      if (n < 0) {
        if (errno == EINTR) continue;
        Rzuc("Cannot write file", sciezka_);
      }
      dane += n;
      ile -= std::size_t(n);
    }
  }

 private:
  int fd_;
  QString sciezka_;
};

// Copies `z` to the new file `do_` with owner-only permissions (for file
// systems that have no hard links). A file already there is never written
// into: a half-made backup left behind may be a second name of the data
// file itself, which truncating would empty.
void Skopiuj(const QString& z, const QString& do_) {
  const int we = ::open(Lokalnie(z).constData(), O_RDONLY | O_CLOEXEC);
  if (we < 0) Rzuc("Cannot read file", z);
  const int wy =
      ::open(Lokalnie(do_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (wy < 0) {
    const int e = errno;
    ::close(we);
    Rzuc("Cannot create file", do_, e);
  }
  char bufor[1 << 16];
  try {
    TZapisDoDeskryptora zapis(wy, do_);
    for (;;) {
      const ssize_t n = ::read(we, bufor, sizeof bufor);
      if (n < 0) {
        if (errno == EINTR) continue;
        Rzuc("Cannot read file", z);
      }
      if (n == 0) break;
      zapis.Pisz(bufor, std::size_t(n));
    }
    if (::fsync(wy) != 0) Rzuc("Cannot write file", do_);
  } catch (...) {
    ::close(we);
    ::close(wy);
    ::unlink(Lokalnie(do_).constData());
    throw;
  }
  ::close(we);
  if (::close(wy) != 0) Rzuc("Cannot write file", do_);
}

// Temporary files are ".<name>.tmp-XXXXXX" beside the data file; one left by
// a save that was cut off is removed by the next save of the same file.
QString PrzedrostekTymczasowego(const QFileInfo& info) {
  return QStringLiteral(".") + info.fileName() + QStringLiteral(".tmp-");
}

// The length test matches the six characters mkostemp puts in place of XXXXXX, and Hidden is
// needed because the names begin with a dot. The temporary file of a save still running would
// match too, so two saves of the same file must not overlap.
void UsunPorzuconeTymczasowe(const QFileInfo& info) {
  QDir folder = info.absoluteDir();
  const QString przedrostek = PrzedrostekTymczasowego(info);
  const auto nazwy = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& n : nazwy)
    if (n.startsWith(przedrostek) && n.size() == przedrostek.size() + 6) folder.remove(n);
}

}  // namespace

// The date is the only variable part, so a file has one backup a day and a later save replaces it.
// Only the last suffix is dropped: "a.b.xml" gives "a.b_yyyyMMdd.bak".
QString NazwaKopii(const QString& plik, const QDate& dzien) {
  const QFileInfo info(plik);
  return info.absolutePath() + QStringLiteral("/Backup/") + info.completeBaseName() +
         QStringLiteral("_") + dzien.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".bak");
}

void ZrobKopie(const QString& plik, const TPolitykaKopii& polityka) {
  const QFileInfo info(plik);
  const QString folderKopii = info.absolutePath() + QStringLiteral("/Backup");
  if (!QDir().mkpath(folderKopii)) Rzuc("Cannot create folder", folderKopii, EACCES);
  if (!info.exists()) return;

  // The backups of this file, and the half-made ones that cut-off saves left
  // (of any day, today's too). Those go before today's is begun: removed only
  // after it, each save cut off in between would leave one more of them.
  const QString baza = info.completeBaseName() + QStringLiteral("_");
  struct TKopia {
    QString nazwa;
    qint64 czas;
  };
  std::vector<TKopia> kopie;
  QDir folder(folderKopii);
  const auto wpisy = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& w : wpisy) {
    const QString n = w.fileName();
    if (!n.startsWith(baza)) continue;
    if (n.size() >= baza.size() + 4 && n.endsWith(QStringLiteral(".bak")))
      kopie.push_back({n, w.lastModified().toMSecsSinceEpoch()});
    else if (n.endsWith(QStringLiteral(".bak.new"))) folder.remove(n);  // failures ignored
  }

  // Today's backup: a second name for the present file, put in place in one step.
  // A file that others may read (not written by us) is copied instead, so
  // that the backup is owner-only all the same.
  const QString dzisiejsza = NazwaKopii(plik, polityka.dzis);
  const QString robocza = dzisiejsza + QStringLiteral(".new");
  struct stat stan {};
  const bool tylkoWlasciciel = ::stat(Lokalnie(info.absoluteFilePath()).constData(), &stan) == 0 &&
                               (stan.st_mode & 07777) == 0600;
  if (!tylkoWlasciciel ||
      ::link(Lokalnie(info.absoluteFilePath()).constData(), Lokalnie(robocza).constData()) != 0)
    Skopiuj(info.absoluteFilePath(), robocza);
  // Only now, with the new backup made, are the older ones thinned to the
  // newest ileKopii - 1: a backup that cannot be made (a full disk) costs
  // none of them.
  const std::size_t zostaw = std::size_t(std::max(polityka.ileKopii, 1) - 1);
  if (kopie.size() > zostaw) {
    // Newest first; among equal times the one listed first stays first.
    std::stable_sort(kopie.begin(), kopie.end(),
                     [](const TKopia& a, const TKopia& b) { return a.czas > b.czas; });
    for (std::size_t i = zostaw; i < kopie.size(); ++i)
      folder.remove(kopie[i].nazwa);  // failures ignored
  }

  if (::rename(Lokalnie(robocza).constData(), Lokalnie(dzisiejsza).constData()) != 0) {
    const int e = errno;
    ::unlink(Lokalnie(robocza).constData());
    Rzuc("Cannot create backup", dzisiejsza, e);
  }
  SynchronizujFolder(folderKopii);
}

// The callback may throw: its exception is passed on after the temporary file is removed, and the
// data file is untouched.
void ZapiszBezpiecznie(const QString& plik, const std::function<void(TZapis&)>& tresc,
                       const TPolitykaKopii* polityka) {
  const QFileInfo info(plik);
  const QString folder = info.absolutePath();
  UsunPorzuconeTymczasowe(info);

  // Placed in the folder of the data file because rename works only within one file system.
  // mkostemp writes the chosen name into this buffer, so later uses of wzor refer to the real
  // file.
  QByteArray wzor = Lokalnie(folder + QStringLiteral("/") + PrzedrostekTymczasowego(info) +
                             QStringLiteral("XXXXXX"));
  const int fd = ::mkostemp(wzor.data(), O_CLOEXEC);  // created with mode 0600
  if (fd < 0) Rzuc("Cannot create file", plik);
  try {
    TZapisDoDeskryptora zapis(fd, plik);
    tresc(zapis);
    // Has to come before the rename; otherwise a crash could leave the data file's name on
    // contents not yet written.
    if (::fsync(fd) != 0) Rzuc("Cannot write file", plik);
    if (::close(fd) != 0) {
      const int e = errno;
      ::unlink(wzor.constData());
      Rzuc("Cannot write file", plik, e);
    }
  } catch (...) {
    ::close(fd);
    ::unlink(wzor.constData());
    throw;
  }

  try {
    // Runs once the new content is complete but before the old file is replaced. If the backup
    // fails, the save stops and the old file stays.
    if (polityka) ZrobKopie(plik, *polityka);
    if (::rename(wzor.constData(), Lokalnie(info.absoluteFilePath()).constData()) != 0)
      Rzuc("Cannot replace file", plik);
  } catch (...) {
    ::unlink(wzor.constData());
    throw;
  }
  SynchronizujFolder(folder);
}

// Lists without deleting: finished and half-made backups, copies of damaged files and abandoned
// temporary files, as full paths. The data file itself is not included.
QStringList KopieDanych(const QString& plik) {
  const QFileInfo info(plik);
  QStringList wynik;
  const QString baza = info.completeBaseName() + QStringLiteral("_");
  const QString uszkodzona = info.fileName() + QStringLiteral(".damaged-");
  const QDir kopie(info.absolutePath() + QStringLiteral("/Backup"));
  for (const QString& n : kopie.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    const bool kopia = n.startsWith(baza) && (n.endsWith(QStringLiteral(".bak")) ||
                                              n.endsWith(QStringLiteral(".bak.new")));
    if (kopia || n.startsWith(uszkodzona)) wynik.append(kopie.filePath(n));
  }
  const QString przedrostek = PrzedrostekTymczasowego(info);
  const QDir folder = info.absoluteDir();
  for (const QString& n : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    if (n.startsWith(przedrostek) && n.size() == przedrostek.size() + 6)
      wynik.append(folder.filePath(n));
  return wynik;
}

// Overwrites the contents in place with zeros before removing the name. A missing file counts as
// done.
void UsunBezpiecznie(const QString& plik) {
  const QByteArray sciezka = Lokalnie(plik);
  // O_NOFOLLOW keeps the zeros out of a link's target, O_NONBLOCK keeps a pipe without a reader
  // from blocking the open, and no O_TRUNC is given because the old blocks have to be written
  // over, not released first.
  const int fd = ::open(sciezka.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return;
    // A symbolic link (ELOOP) is only removed; anything else that cannot
    // be opened for writing cannot be overwritten either.
    if (errno != ELOOP) Rzuc("Cannot overwrite file", plik);
  } else {
    struct stat stan {};
    try {
      if (::fstat(fd, &stan) != 0) Rzuc("Cannot overwrite file", plik);
      if (S_ISREG(stan.st_mode)) {
        static const char kZera[1 << 16] = {};
        TZapisDoDeskryptora zapis(fd, plik);
        // Covers the size found by fstat: 100000 bytes take one piece of 65536 and one of 34464.
        // An empty file skips the loop.
        for (off_t zostalo = stan.st_size; zostalo > 0;) {
          const std::size_t n = std::size_t(std::min<off_t>(zostalo, off_t(sizeof kZera)));
          zapis.Pisz(kZera, n);
          zostalo -= off_t(n);
        }
        // Without this flush the file could be unlinked before the zeros reach the disk.
        if (::fsync(fd) != 0) Rzuc("Cannot overwrite file", plik);
      }
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
  }
  if (::unlink(sciezka.constData()) != 0 && errno != ENOENT) Rzuc("Cannot delete file", plik);
  SynchronizujFolder(QFileInfo(plik).absolutePath());
}

void ZapiszBezpiecznie(const QString& plik, const QByteArray& dane,
                       const TPolitykaKopii* polityka) {
  ZapiszBezpiecznie(
      plik, [&dane](TZapis& z) { z.Pisz(dane.constData(), std::size_t(dane.size())); }, polityka);
}

}  // namespace kopie
