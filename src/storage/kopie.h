#pragma once
// Saving a data file so that it is never missing or half-written, with the
// day's backup copy of the file it replaces.
//
// A save writes the new contents to a temporary file in the same folder and
// flushes it to disk. Only then is today's backup made from the present file
// ("Backup/<name>_yyyymmdd.bak", older backups thinned to the configured
// count), and the temporary file atomically takes the data file's place.
// A failure at any step leaves the present file and the backups as they were.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <stdexcept>

namespace kopie {

class BladZapisu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TPolitykaKopii {
  int ileKopii = 30;  // backups kept per data file (at least 1)
  QDate dzis;         // names today's backup
};

// Makes today's backup of `plik` (which stays in place) after thinning the
// older backups to ileKopii - 1. Nothing is done when `plik` does not exist.
// Throws BladZapisu.
void ZrobKopie(const QString& plik, const TPolitykaKopii& polityka);

// Output of a save in progress. Throws BladZapisu when the disk refuses bytes.
class TZapis {
 public:
  virtual ~TZapis() = default;
  virtual void Pisz(const char* dane, std::size_t ile) = 0;
};

// Writes `plik` through `tresc`. With `polityka`, today's backup of the
// present file is made just before the new file takes its place. The file
// is readable and writable by its owner only. Throws BladZapisu; whatever
// `tresc` throws is passed on after the temporary file is removed.
void ZapiszBezpiecznie(const QString& plik, const std::function<void(TZapis&)>& tresc,
                       const TPolitykaKopii* polityka);
void ZapiszBezpiecznie(const QString& plik, const QByteArray& dane, const TPolitykaKopii* polityka);

// Name of today's backup of `plik`.
QString NazwaKopii(const QString& plik, const QDate& dzien);

// Every other copy of a data file the saves leave behind: its backups
// ("Backup/<name>_*.bak", also half-made ones ending ".bak.new"), the copies
// of it kept when it was found damaged ("Backup/<file>.damaged-*") and the
// temporary files of saves that were cut off. Full paths, sorted.
QStringList KopieDanych(const QString& plik);

// Removes a file whose contents must not stay on the disk: its bytes are
// overwritten with zeros and flushed before its name goes (and the
// folder's entry is flushed too). A symbolic link is removed, never
// followed. A missing file is no error. Throws BladZapisu.
// The overwriting reaches the blocks the file occupies now; a file system
// that writes elsewhere (copy-on-write, journals of data, SSD wear
// levelling) may still keep older blocks.
void UsunBezpiecznie(const QString& plik);

}  // namespace kopie
