/*
 * Keeps the interface texts in one program-wide table, filled from a language file of key=text
 * lines, and composes numbered phrases, ordinals and dates from it. The free look-up functions go
 * through Frazy(), which first loads a language that WczytajJezykPrzyPotrzebie left waiting;
 * WczytajJezyk loads at once. Both ways end in WczytajTeraz, which reads from the folder of
 * UstawFolderJezykow, so another folder has to be set before the load. The mutex covers the
 * waiting request and its load, not a direct load, so WczytajJezyk must not overlap look-ups in
 * other threads.
 */
#include "lang/frazy.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>

#include "lang/tekst.h"
#include "platform/zasoby.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

QString TPhraseList::Fraza(std::string_view klucz) const {
  const auto it = frazy_.constFind(QByteArray::fromRawData(klucz.data(), qsizetype(klucz.size())));
  return it == frazy_.cend() ? QString() : *it;
}

// A key stored with an empty text counts as present here, while Fraza gives an empty string for
// both cases.
bool TPhraseList::Ma(std::string_view klucz) const {
  return frazy_.contains(QByteArray::fromRawData(klucz.data(), qsizetype(klucz.size())));
}

void TPhraseList::DodajFraze(std::string_view klucz, std::string_view tekst) {
  QString t = QString::fromUtf8(tekst.data(), qsizetype(tekst.size()));
  if (tekst.find("\\n") != std::string_view::npos)
    t.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
  // The key is copied because klucz may point into the file buffer of WczytajPlikJezyka, which is
  // freed after the load. A repeated key replaces the earlier text.
  frazy_.insert(QByteArray(klucz.data(), qsizetype(klucz.size())), t);
}

void TPhraseList::Wyczysc() { frazy_.clear(); }

namespace {

// Length of a byte-order mark at the start of the data, if any. The UTF-32
// marks are tested before UTF-8 and UTF-16 because FF FE 00 00 starts with
// the UTF-16 mark.
int DlugoscZnacznikaBom(const QByteArray& d) {
  auto zaczyna = [&d](std::initializer_list<unsigned char> b) {
    if (d.size() < qsizetype(b.size())) return false;
    int i = 0;
    for (unsigned char c : b)
      if (static_cast<unsigned char>(d[i++]) != c) return false;
    return true;
  };
  if (zaczyna({0x00, 0x00, 0xFE, 0xFF}) || zaczyna({0xFF, 0xFE, 0x00, 0x00}) ||
      zaczyna({0x00, 0x00, 0xFF, 0xFE}) || zaczyna({0xFE, 0xFF, 0x00, 0x00}))
    return 4;
  if (zaczyna({0xEF, 0xBB, 0xBF})) return 3;
  if (zaczyna({0xFE, 0xFF}) || zaczyna({0xFF, 0xFE})) return 2;
  return 0;
}

}  // namespace

void TPhraseList::WczytajPlikJezyka(const QString& sciezka) {
  Wyczysc();
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) throw std::runtime_error(plik.errorString().toStdString());
  const QByteArray dane = plik.readAll();
  // readAll() does not report a failure by its result, so the error state is checked before any
  // line is stored.
  if (plik.error() != QFileDevice::NoError)
    throw std::runtime_error(plik.errorString().toStdString());
  frazy_.reserve(dane.count('\n') + 1);

  qsizetype poz = DlugoscZnacznikaBom(dane);
  const qsizetype n = dane.size();
  while (poz < n) {
    // A line ends with CR LF, LF or CR alone.
    qsizetype koniec = poz;
    while (koniec < n && dane[koniec] != '\n' && dane[koniec] != '\r') ++koniec;
    const std::string_view linia(dane.constData() + poz, size_t(koniec - poz));
    if (koniec < n && dane[koniec] == '\r' && koniec + 1 < n && dane[koniec + 1] == '\n')
      poz = koniec + 2;
    else poz = koniec + 1;

    // The first "=" splits the line, so "a=b=c" stores "b=c" under "a"; a line without one is
    // skipped.
    const auto rowna = linia.find('=');
    if (rowna == std::string_view::npos) continue;
    std::string_view tekst = linia.substr(rowna + 1);
    // One pair of enclosing quotes is dropped; the size test keeps a lone quote as text.
    if (tekst.size() >= 2 && tekst.front() == '"' && tekst.back() == '"')
      tekst = tekst.substr(1, tekst.size() - 2);
    DodajFraze(linia.substr(0, rowna), tekst);
  }
}

namespace {

// A language named for loading on the first look-up (the command line's).
struct TJezykPrzyPotrzebie {
  std::atomic<bool> czeka{false};
  std::mutex zamek;
  QString nazwa, zapasowy;
};
TJezykPrzyPotrzebie& PrzyPotrzebie() {
  static TJezykPrzyPotrzebie j;
  return j;
}
bool WczytajTeraz(TPhraseList& lista, const QString& nazwa);

}  // namespace

TPhraseList& Frazy() {
  static TPhraseList lista;
  TJezykPrzyPotrzebie& j = PrzyPotrzebie();
  // Pairs with the release store below: a thread that sees false here also sees the filled table,
  // without taking the lock.
  if (j.czeka.load(std::memory_order_acquire)) [[unlikely]] {
    std::lock_guard<std::mutex> z(j.zamek);
    // Another thread that looks a phrase up meanwhile waits here.
    if (j.czeka.load(std::memory_order_relaxed)) {
      if (!WczytajTeraz(lista, j.nazwa) && !j.zapasowy.isEmpty()) WczytajTeraz(lista, j.zapasowy);
      // Lowered only after the load, so no other thread gets past the check to a half-filled
      // table, and lowered after a failure too, so the file is not tried again on each look-up.
      j.czeka.store(false, std::memory_order_release);
    }
  }
  return lista;
}

QString Fraza(std::string_view klucz) { return Frazy().Fraza(klucz); }

namespace {
QString& folderJezykow() {
  static QString folder = QStringLiteral("Lng/");
  return folder;
}
}  // namespace

void UstawFolderJezykow(const QString& folder) { folderJezykow() = platform::ZUkosnikiem(folder); }

QString FolderJezykow() { return folderJezykow(); }

QString FrazaLub(std::string_view klucz, const QString& zapas) {
  const QString tekst = Fraza(klucz);
  return tekst.isEmpty() ? zapas : tekst;
}

QString FrazaNr(std::string_view prefiks, int nr) {
  char klucz[64];
  const int n =
      std::snprintf(klucz, sizeof klucz, "%.*s%02d", int(prefiks.size()), prefiks.data(), nr);
  // snprintf returns the length it needed, so a key of 64 characters or more gives an empty text
  // instead of a look-up of its cut-off form.
  return n > 0 && n < int(sizeof klucz) ? Fraza(std::string_view(klucz, std::size_t(n)))
                                        : QString();
}

QString WstawWartosci(QString tekst, std::initializer_list<QString> wartosci) {
  qsizetype od = 0;
  for (const QString& w : wartosci) {
    const qsizetype i = tekst.indexOf(QLatin1String("%s"), od);
    if (i < 0) break;
    tekst.replace(i, 2, w);
    // The search goes on behind the inserted value: "%s. %s" with "16" becomes "16. %s", and the
    // next search starts at 2 and finds the place at 4.
    od = i + w.size();
  }
  return tekst;
}

QString LiczbaPorzadkowa(int n) {
  // For 112 the keys tried are "porzadkowa_12", "porzadkowa_2" and "porzadkowa", so a language can
  // give 12 another ending than 2. The sign is dropped for the keys only.
  const int reszta = std::abs(n) % 100;
  const std::string dwie =
      "porzadkowa_" + std::to_string(reszta / 10) + std::to_string(reszta % 10);
  const std::string jedna = "porzadkowa_" + std::to_string(reszta % 10);
  const TPhraseList& frazy = Frazy();
  for (const std::string& klucz : {dwie, jedna, std::string("porzadkowa")})
    if (frazy.Ma(klucz)) return WstawWartosci(frazy.Fraza(klucz), {QString::number(n)});
  return QString::number(n) + QLatin1Char('.');
}

QString DataDnia(int dzien, int miesiac) {
  return WstawWartosci(FrazaLub("data_dzien_miesiac", QStringLiteral("%s. %s")),
                       {QString::number(dzien), FrazaNr("miesd_", miesiac)});
}

// "_r" is joined directly to the year, so the phrase must bring its own leading space; a missing
// one adds nothing.
QString DataDnia(int dzien, int miesiac, int rok) {
  // A language whose year needs no word after it gives "_r" as a space.
  return BezSpacjiNaKoncu(DataDnia(dzien, miesiac) + QLatin1Char(' ') + QString::number(rok) +
                          Fraza("_r"));
}

namespace {
QString& ZaladowanyJezykRef() {
  static QString nazwa;
  return nazwa;
}
}  // namespace

QString ZaladowanyJezyk() {
  Frazy();  // a language that waits for its first look-up is loaded now
  return ZaladowanyJezykRef();
}

QString JezykDomyslny() { return QStringLiteral("Polski"); }

bool WczytajJezyk(const QString& nazwa) {
  {
    TJezykPrzyPotrzebie& j = PrzyPotrzebie();
    std::lock_guard<std::mutex> z(j.zamek);
    // Lowered before Frazy() is called below, which would otherwise first read the waiting
    // language just to have it replaced.
    j.czeka.store(false, std::memory_order_release);
  }
  return WczytajTeraz(Frazy(), nazwa);
}

void WczytajJezykPrzyPotrzebie(const QString& nazwa, const QString& zapasowy) {
  TJezykPrzyPotrzebie& j = PrzyPotrzebie();
  std::lock_guard<std::mutex> z(j.zamek);
  j.nazwa = nazwa;
  j.zapasowy = zapasowy;
  j.czeka.store(true, std::memory_order_release);
}

// Waits for a load already running in Frazy(); that language then stays loaded.
void ZapomnijJezykPrzyPotrzebie() {
  TJezykPrzyPotrzebie& j = PrzyPotrzebie();
  std::lock_guard<std::mutex> z(j.zamek);
  j.czeka.store(false, std::memory_order_release);
}

namespace {
// May run while Frazy() holds the lock, hence the list as a parameter: calling Frazy() or
// ZaladowanyJezyk() from here would lock the same mutex twice in one thread.
bool WczytajTeraz(TPhraseList& lista, const QString& nazwa) {
  // The chooser lists "Name.LNG" as "Name" too: find the file in any letter
  // case of its ending when the lower-case one is not there.
  QString plik = FolderJezykow() + nazwa + QStringLiteral(".lng");
  if (!QFileInfo::exists(plik)) {
    const QString szukany = nazwa + QStringLiteral(".lng");
    const QStringList pliki = QDir(FolderJezykow()).entryList(QDir::Files);
    for (const QString& p : pliki)
      if (p.compare(szukany, Qt::CaseInsensitive) == 0 && p.startsWith(nazwa)) {
        // Only the ending may differ in case: for "Polski", "Polski.LNG" matches and "POLSKI.lng"
        // does not. Without a match the lower-case path stays and its opening fails.
        plik = FolderJezykow() + p;
        break;
      }
  }
  try {
    lista.WczytajPlikJezyka(plik);
    ZaladowanyJezykRef() = nazwa;
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace
