/*
 * Keeps the state of the open profile's password store (plain, locked or unlocked) and carries out
 * the moves between them. Unlocking has three steps: ZacznijOdblokowanie copies what is needed,
 * TOdblokowanie::Otworz reads the file and derives the key from those copies, and
 * DokonczOdblokowanie takes the result into the list, unless `pokolenie_` shows a lock in between.
 * A held key counts only while the open profile folder is the one it was unlocked for. Switching
 * between the plain and the encrypted form writes the new file, reads it back, and only then
 * deletes the old one.
 */
#include "storage/skarbiec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/kopie.h"
#include "storage/lokalizacje.h"
#include "storage/xmlkonw.h"

namespace skarbiec {

// Failures below kProbBezZwloki cost nothing, the one that reaches it costs kPierwszaZwloka, and
// each further one doubles that. The loop stops at kNajdluzszaZwloka, so a large count cannot
// overflow the product.
int Zwloka(int zleProby) {
  if (zleProby < TSkarbiec::kProbBezZwloki) return 0;
  int zwloka = TSkarbiec::kPierwszaZwloka;
  for (int i = TSkarbiec::kProbBezZwloki; i < zleProby && zwloka < TSkarbiec::kNajdluzszaZwloka;
       ++i)
    zwloka *= 2;
  return std::min(zwloka, TSkarbiec::kNajdluzszaZwloka);
}

// Multiplies the characters that count by log2 of the alphabet. "abc12345" has an alphabet of 26 +
// 10 = 36 and counts 1 + 0.25 + 0.25 + 1 + 4 × 0.25 = 3.5 characters, so about 18 bits: Slabe.
TSila SilaHasla(const QString& haslo) {
  const QList<uint> znaki = haslo.toUcs4();
  if (znaki.isEmpty()) return TSila::Brak;
  // The alphabet a guesser must try: the kinds of characters mixed.
  bool male = false, duze = false, cyfry = false, inne = false, obce = false;
  for (const uint z : znaki) {
    if (z >= 'a' && z <= 'z') male = true;
    else if (z >= 'A' && z <= 'Z') duze = true;
    else if (z >= '0' && z <= '9') cyfry = true;
    else if (z < 128) inne = true;
    else obce = true;
  }
  const int alfabet = 26 * male + 26 * duze + 10 * cyfry + 33 * inne + 64 * obce;
  // A character that repeats the one before it, or goes on a run (abc,
  // 321) or a keyboard row (qwerty, asdf), adds little to guess.
  static const QString kRzedy = QStringLiteral("qwertyuiop asdfghjkl zxcvbnm 1234567890");
  double znaczace = 1;
  for (qsizetype i = 1; i < znaki.size(); ++i) {
    const uint a = QChar::toLower(znaki[i - 1]), b = QChar::toLower(znaki[i]);
    // Finds neighbours from left to right, "qw" but not "wq". The tests against 128 keep larger
    // code points from being cut by char16_t.
    const bool rzad =
        a < 128 && b < 128 && kRzedy.contains(QString(QChar(char16_t(a))) + QChar(char16_t(b)));
    if (a == b) znaczace += 0.1;
    else if (b == a + 1 || a == b + 1 || rzad) znaczace += 0.25;
    else znaczace += 1;
  }
  const double bity = znaczace * std::log2(double(std::max(alfabet, 2)));
  // Unrelated lower-case letters bring 4.7 bits each: eight give under 38 and stay Slabe, nine
  // give 42 and are Srednie, fourteen pass 64 and are Mocne.
  if (znaki.size() < 8 || bity < 40) return TSila::Slabe;
  return bity < 64 ? TSila::Srednie : TSila::Mocne;
}

}  // namespace skarbiec

namespace {

constexpr double kSekundDoby = 86400.0;

QString Sciezka(const QString& plik) { return QDir::toNativeSeparators(plik); }

// The phrase of `klucz` with the file's path for "%s".
QString ZPlikiem(const char* klucz, const QString& plik) {
  return Fraza(klucz).replace(QStringLiteral("%s"), Sciezka(plik));
}

QString TekstCzekania(int sekund) {
  return Fraza("passwd_vault_wait").replace(QStringLiteral("%s"), QString::number(sekund));
}

QString OpisBledu(sejf::TBlad blad, const QString& plik) {
  switch (blad) {
    case sejf::TBlad::NieTenFormat: return ZPlikiem("passwd_vault_not_vault", plik);
    case sejf::TBlad::NowszaWersja: return ZPlikiem("passwd_vault_newer", plik);
    case sejf::TBlad::ZbytKosztowny: return ZPlikiem("passwd_vault_costly", plik);
    case sejf::TBlad::Uciety: return ZPlikiem("passwd_vault_truncated", plik);
    case sejf::TBlad::ZaDuzy: return ZPlikiem("passwd_vault_too_large", plik);
    case sejf::TBlad::BrakPamieci: return ZPlikiem("passwd_vault_no_memory", plik);
    case sejf::TBlad::Nieczytelny:
      return QFileInfo::exists(plik) ? ZPlikiem("passwd_vault_unreadable", plik)
                                     : ZPlikiem("passwd_vault_missing", plik);
    case sejf::TBlad::ZleHaslo: return Fraza("passwd_vault_wrong");
    case sejf::TBlad::Uszkodzony:
    case sejf::TBlad::Brak: break;
  }
  return ZPlikiem("passwd_vault_damaged", plik);
}

QString PlikSejfu() { return sejf::Plik(Lokalizacje().FolderUzytkownika()); }
QString PlikJawny() { return Lokalizacje().FolderUzytkownika() + QStringLiteral("passwords.xml"); }

// Removes the file and every copy of it for good. False (with the
// write-error box) when one of them could not be removed.
bool UsunZKopiami(const QString& plik) {
  QStringList pliki = kopie::KopieDanych(plik);
  pliki.prepend(plik);
  bool ok = true;
  // One failed removal does not stop the others, so as few copies as possible are left.
  for (const QString& p : pliki) {
    try {
      kopie::UsunBezpiecznie(p);
    } catch (const std::exception& e) {
      BladZapisuPliku(QString::fromUtf8(e.what()));
      ok = false;
    }
  }
  return ok;
}

bool JestJawnaKopia(const QString& plik) {
  return QFileInfo::exists(plik) || !kopie::KopieDanych(plik).isEmpty();
}

// The secrets can be copied into the toolkit's memory once they have been
// shown, and a core dump would carry them to the disk: from the first
// unlock on, the process refuses to be dumped (for the rest of the run,
// since freed copies are not wiped).
void BezZrzutow() { ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0); }

// The file as it is on the disk opens with the key and holds `dokument`.
bool CzytaSieZPowrotem(const QString& plik, const sejf::TKlucz& klucz,
                       const sejf::TGranice& granice, std::string_view dokument) {
  std::string bajty;
  chroniona::TBufor odczytany;
  return sejf::CzytajPlik(plik, granice, bajty) == sejf::TBlad::Brak &&
         sejf::Otworz(bajty, klucz, granice, odczytany) == sejf::TBlad::Brak &&
         odczytany.Widok() == dokument;
}

bool BrakPamieci() {
  BladZapisuPliku(ZPlikiem("passwd_vault_no_memory", PlikSejfu()));
  return false;
}

}  // namespace

// The session makes the lock before it reads a profile's passwords, so the
// entries of plain stores too are held in guarded memory from then on.
TSkarbiec::TSkarbiec() { chroniona::Inicjuj(); }
TSkarbiec::~TSkarbiec() = default;

// The folder is known by device and inode rather than by path, so another folder put under the
// same path is not taken for the unlocked one.
std::optional<TSkarbiec::TTozsamosc> TSkarbiec::TozsamoscProfilu() {
  if (!Lokalizacje().ProfilOtwarty() || !BezpiecznaNazwaProfilu(Lokalizacje().Profil()))
    return std::nullopt;
  struct stat s {};
  if (::stat(QFile::encodeName(Lokalizacje().FolderUzytkownika()).constData(), &s) != 0)
    return std::nullopt;
  return TTozsamosc{static_cast<unsigned long long>(s.st_dev),
                    static_cast<unsigned long long>(s.st_ino)};
}

bool TSkarbiec::OdblokowanyDlaOtwartego() const {
  if (!klucz_) return false;
  const auto t = TozsamoscProfilu();
  return t && *t == profil_;
}

// Without a usable profile folder the answer is Jawne too, which is why WlaczSzyfrowanie tests
// TozsamoscProfilu as well.
TStanHasel TSkarbiec::Stan() const {
  if (!TozsamoscProfilu()) return TStanHasel::Jawne;
  if (OdblokowanyDlaOtwartego()) return TStanHasel::Odblokowane;
  return HaslaOtwartegoZaszyfrowane() ? TStanHasel::Zablokowane : TStanHasel::Jawne;
}

// Gives the rest of the delay, rounded up: of 30 seconds with 12.4 gone, 18 are left. The 1e-6
// keeps rounding noise in the day fractions from adding a second.
int TSkarbiec::Zwloka(TDateTime teraz) {
  const int zwloka = skarbiec::Zwloka(zleProby_);
  if (zwloka == 0) return 0;
  // A clock put back would stretch the wait without end: it counts from now.
  if (teraz < ostatniaZlaProba_) ostatniaZlaProba_ = teraz;
  const double minelo = (teraz - ostatniaZlaProba_) * kSekundDoby;
  return std::max(0, int(std::ceil(zwloka - minelo - 1e-6)));
}

TWynikOdblokowania TSkarbiec::Odblokuj(std::string_view haslo) {
  TWynikOdblokowania w;
  std::optional<TOdblokowanie> o = ZacznijOdblokowanie(haslo, w);
  if (!o) return w;
  o->Otworz();
  return DokonczOdblokowanie(std::move(*o));
}

// Returns nothing when there is nothing to try, with the reason in `w`; for a store already
// unlocked `w` keeps its default values. A refused try costs no derivation.
std::optional<TSkarbiec::TOdblokowanie> TSkarbiec::ZacznijOdblokowanie(std::string_view haslo,
                                                                       TWynikOdblokowania& w) {
  w = TWynikOdblokowania{};
  const TStanHasel stan = Stan();
  if (stan == TStanHasel::Odblokowane) return std::nullopt;
  if (stan == TStanHasel::Jawne) {
    w.rodzaj = TWynikOdblokowania::Niezaszyfrowane;
    return std::nullopt;
  }
  if (const int czekaj = CzekajSekund(); czekaj > 0) {
    w.rodzaj = TWynikOdblokowania::Czekaj;
    w.sekund = czekaj;
    w.komunikat = TekstCzekania(czekaj);
    return std::nullopt;
  }
  TOdblokowanie o;
  o.plik_ = PlikSejfu();
  o.haslo_ = haslo;
  o.granice_ = granice_;
  o.pokolenie_ = pokolenie_;
  return o;
}

// Works on its own members and not on the vault's, so the vault may change state during the slow
// derivation. The password is dropped afterwards, whatever the result.
void TSkarbiec::TOdblokowanie::Otworz() {
  std::string bajty;
  blad_ = sejf::CzytajPlik(plik_, granice_, bajty, &powod_);
  if (blad_ == sejf::TBlad::Brak)
    blad_ = sejf::Otworz(bajty, haslo_.Widok(), granice_, klucz_, dokument_);
  haslo_.clear();
}

TWynikOdblokowania TSkarbiec::DokonczOdblokowanie(TOdblokowanie o) {
  TWynikOdblokowania w;
  // Locked meanwhile (the screen, the idle time, another profile): what the
  // file held belongs to a store that is gone.
  if (o.pokolenie_ != pokolenie_ || Stan() != TStanHasel::Zablokowane) {
    // An attempt that finishes after another one has unlocked the same store still reports
    // success; otherwise it is Porzucono and its result is thrown away.
    w.rodzaj = Stan() == TStanHasel::Odblokowane && o.pokolenie_ == pokolenie_
                   ? TWynikOdblokowania::Odblokowano
                   : TWynikOdblokowania::Porzucono;
    return w;
  }
  const QString& plik = o.plik_;
  const sejf::TBlad blad = o.blad_;
  if (blad == sejf::TBlad::ZleHaslo) {
    ++zleProby_;
    ostatniaZlaProba_ = Zegar().TerazUtc();
    w.rodzaj = TWynikOdblokowania::ZleHaslo;
    w.sekund = skarbiec::Zwloka(zleProby_);
    w.komunikat = Fraza("passwd_vault_wrong");
    if (w.sekund > 0) w.komunikat += QStringLiteral(" ") + TekstCzekania(w.sekund);
    return w;
  }
  if (blad == sejf::TBlad::Brak) {
    // Authentic contents that do not read as a passwords document could
    // only come from a faulty writer; the store stays locked all the same.
    QString bladOdczytu;
    if (!hasla::WczytajJawny(o.dokument_.Znaki(), o.dokument_.size(), Hasla(),
                             Fraza("passwd_root").toStdString(), Zegar().Teraz(), &bladOdczytu)) {
      // A failed reading may have left some entries in the list. The key has not been taken over
      // yet, so Stan still says locked.
      WyczyscHasla();
      w.rodzaj = TWynikOdblokowania::BladPliku;
      w.komunikat = ZPlikiem("passwd_vault_damaged", plik);
      BladOdczytuPliku(w.komunikat + QStringLiteral("\r\n") + bladOdczytu);
      return w;
    }
    Odblokowano(std::move(*o.klucz_));
    Hasla().Zmieniono(1);
    // What an interrupted switch left of the plain file goes now.
    if (JestJawnaKopia(PlikJawny())) UsunZKopiami(PlikJawny());
    Zglos();
    return w;
  }
  w.rodzaj = TWynikOdblokowania::BladPliku;
  w.komunikat = OpisBledu(blad, plik);
  BladOdczytuPliku(o.powod_.isEmpty() ? w.komunikat
                                      : w.komunikat + QStringLiteral("\r\n") + o.powod_);
  return w;
}

int TSkarbiec::CzekajSekund() { return Zwloka(Zegar().TerazUtc()); }

// Takes the key over and binds it to the folder open now. It does not call Zglos: the callers do
// that once their own changes are finished.
void TSkarbiec::Odblokowano(sejf::TKlucz klucz) {
  klucz_ = std::move(klucz);
  profil_ = TozsamoscProfilu().value_or(TTozsamosc{});
  zleProby_ = 0;
  ostatniaAktywnosc_ = Zegar().TerazUtc();
  BezZrzutow();
}

void TSkarbiec::WyczyscHasla() {
  TListaHasel& lista = Hasla();
  lista.UsunElementy();  // each entry wipes itself
  lista.folders.Wyczysc();
  lista.folders.DodajFolder(Fraza("passwd_root").toStdString(), nullptr);
  lista.Zmieniono(1);
}

// Call it after the changes: the listener gets the state worked out at this moment from the key,
// the setting and the file.
void TSkarbiec::Zglos() {
  if (poZmianieStanu) poZmianieStanu(Stan());
}

// The generation rises even when no key is held, which makes an unlocking under way give up in
// DokonczOdblokowanie.
void TSkarbiec::Zablokuj(bool zapisz) {
  ++pokolenie_;
  if (!klucz_) return;
  // Saving needs both the key and the entries, so it comes before they go. The test keeps one
  // profile's entries out of another's file.
  if (zapisz && OdblokowanyDlaOtwartego()) Zapisz();
  klucz_.reset();  // guarded memory: wiped as it is freed
  profil_ = {};
  WyczyscHasla();
  Zglos();
}

void TSkarbiec::Aktywnosc() { ostatniaAktywnosc_ = Zegar().TerazUtc(); }

// A clock put back by more than a minute locks at once, while smaller corrections are ignored.
// With a setting of 5 and the last activity at 12:00 this turns true at 12:05; zero or less means
// no locking by time.
bool TSkarbiec::CzasZablokowac() const {
  if (!klucz_) return false;
  const int32_t minut = Ustawienia().password_lock_minutes;
  if (minut <= 0) return false;
  const TDateTime teraz = Zegar().TerazUtc();
  const double minelo = (teraz - ostatniaAktywnosc_) * 1440.0;
  return minelo < -1.0 || minelo >= minut - 1e-6;
}

bool TSkarbiec::SprawdzBezczynnosc() {
  if (!CzasZablokowac()) return false;
  Zablokuj();
  return true;
}

bool TSkarbiec::Zapisz() { return OdblokowanyDlaOtwartego() && ZapiszKluczem(*klucz_, false); }

// `klucz` is a parameter because a new key must reach the disk before it replaces `klucz_`. With
// `sprawdz`, a file that does not read back is removed, since its mere presence makes the store
// count as encrypted.
bool TSkarbiec::ZapiszKluczem(const sejf::TKlucz& klucz, bool sprawdz) const {
  const QString plik = PlikSejfu();
  try {
    const TTekstChroniony dokument = hasla::DokumentJawny(Hasla());
    if (!ZapiszPlikDanych(plik, sejf::Zapieczetuj(dokument, klucz))) return false;
    if (sprawdz && !CzytaSieZPowrotem(plik, klucz, granice_, dokument)) {
      kopie::UsunBezpiecznie(plik);
      BladZapisuPliku(ZPlikiem("passwd_vault_damaged", plik));
      return false;
    }
  } catch (const std::bad_alloc&) {
    // bad_alloc is a std::exception too, so it has to be caught first to get its own message.
    return BrakPamieci();
  } catch (const std::exception& e) {
    BladZapisuPliku(QString::fromUtf8(e.what()));
    return false;
  }
  return true;
}

std::optional<sejf::TKlucz> TSkarbiec::NowyKlucz(std::string_view haslo) const {
  if (haslo.empty()) {
    Komunikat(komunikat::Blad, Fraza("passwd_vault_empty_password"));
    return std::nullopt;
  }
  std::optional<sejf::TKlucz> klucz = sejf::TKlucz::Nowy(haslo, koszt_);
  if (!klucz) BrakPamieci();
  return klucz;
}

// The state is tested before the derivation to spare its time and memory, and again in the other
// form, which can be called with a ready key.
bool TSkarbiec::WlaczSzyfrowanie(std::string_view haslo) {
  if (Stan() != TStanHasel::Jawne || !TozsamoscProfilu()) return false;
  std::optional<sejf::TKlucz> klucz = NowyKlucz(haslo);
  return klucz && WlaczSzyfrowanie(std::move(*klucz));
}

bool TSkarbiec::WlaczSzyfrowanie(sejf::TKlucz klucz) {
  if (Stan() != TStanHasel::Jawne || !TozsamoscProfilu()) return false;
  // The plain copies go only once the encrypted file is known to hold
  // every entry.
  if (!ZapiszKluczem(klucz, true)) return false;
  Odblokowano(std::move(klucz));
  // If the run ends between here and the deletion, the next successful unlock removes the plain
  // files.
  Ustawienia().password_store_encrypted = true;
  ZapiszUstawienia();
  UsunZKopiami(PlikJawny());
  Zglos();
  return true;
}

bool TSkarbiec::ZmienHaslo(std::string_view noweHaslo) {
  if (!OdblokowanyDlaOtwartego()) return false;
  std::optional<sejf::TKlucz> nowy = NowyKlucz(noweHaslo);
  return nowy && ZmienHaslo(std::move(*nowy));
}

// With these values and the password, TKlucz::ZSoli derives the same key again, which TenSamKlucz
// can then confirm.
std::optional<sejf::TNaglowek> TSkarbiec::ParametryKlucza() const {
  if (!OdblokowanyDlaOtwartego()) return std::nullopt;
  sejf::TNaglowek n;
  n.wersja = sejf::kWersja;
  n.koszt = klucz_->Koszt();
  n.sol = klucz_->Sol();
  return n;
}

// sodium_memcmp takes the same time wherever the bytes differ, so its timing does not show how
// much of the key matched.
bool TSkarbiec::TenSamKlucz(const sejf::TKlucz& klucz) const {
  return OdblokowanyDlaOtwartego() && klucz.Koszt() == klucz_->Koszt() &&
         klucz.Sol() == klucz_->Sol() &&
         sodium_memcmp(klucz.Szyfrujacy(), klucz_->Szyfrujacy(), 32) == 0 &&
         sodium_memcmp(klucz.Sprawdzajacy(), klucz_->Sprawdzajacy(), 32) == 0;
}

// The main file goes first: if it cannot be written, the old key stays in use and no backup is
// touched. Later a backup that cannot be opened or resealed is passed over.
bool TSkarbiec::ZmienHaslo(sejf::TKlucz nowyKlucz) {
  if (!OdblokowanyDlaOtwartego() || !ZapiszKluczem(nowyKlucz, false)) return false;
  const QString plik = PlikSejfu();
  sejf::TKlucz stary = std::move(*klucz_);
  klucz_ = std::move(nowyKlucz);

  // Backups that the old password opens are sealed under the new one, each
  // keeping its time (the thinning of backups goes by it).
  for (const QString& kopia : kopie::KopieDanych(plik)) {
    if (!kopia.endsWith(QStringLiteral(".bak"))) continue;
    std::string bajty;
    chroniona::TBufor tresc;
    if (sejf::CzytajPlik(kopia, granice_, bajty) != sejf::TBlad::Brak ||
        sejf::Otworz(bajty, stary, granice_, tresc) != sejf::TBlad::Brak)
      continue;
    struct stat s {};
    const QByteArray sciezka = QFile::encodeName(kopia);
    // The times are taken before the rewrite, which would give the file new ones.
    const bool czas = ::stat(sciezka.constData(), &s) == 0;
    try {
      const std::string nowa = sejf::Zapieczetuj(tresc.Widok(), *klucz_);
      kopie::ZapiszBezpiecznie(
          kopia, [&nowa](kopie::TZapis& z) { z.Pisz(nowa.data(), nowa.size()); }, nullptr);
    } catch (const std::exception& e) {
      BladZapisuPliku(QString::fromUtf8(e.what()));
      continue;
    }
    if (czas) {
      const timespec czasy[2] = {s.st_atim, s.st_mtim};
      ::utimensat(AT_FDCWD, sciezka.constData(), czasy, 0);
    }
  }
  return true;
}

bool TSkarbiec::WylaczSzyfrowanie() {
  if (!OdblokowanyDlaOtwartego()) return false;
  const QString jawny = PlikJawny();
  const std::string nazwa = Lokalizacje().Profil().toUtf8().toStdString();
  if (!ZapiszPlikDanych(jawny, hasla::Dokument(Hasla(), nazwa))) return false;
  // The encrypted file goes only once the plain one reads back whole;
  // otherwise the plain one goes again.
  TListaHasel sprawdzenie;
  QString blad;
  if (!hasla::Wczytaj(jawny, sprawdzenie, "x", nazwa, 0, &blad) ||
      sprawdzenie.Count() != hasla::LiczbaZapisywanych(Hasla())) {
    BladOdczytuPliku(Sciezka(jawny) + QStringLiteral("\r\n") + blad);
    UsunZKopiami(jawny);
    return false;
  }
  // Until the encrypted file is deleted it still decides: a run that ends before that leaves the
  // store encrypted, and the next unlock removes the plain copy.
  Ustawienia().password_store_encrypted = false;
  ZapiszUstawienia();
  // Only the key goes; unlike in Zablokuj the entries stay in the list, because the store is now a
  // plain one.
  klucz_.reset();
  profil_ = {};
  UsunZKopiami(PlikSejfu());
  Zglos();
  return true;
}

TSkarbiec& Skarbiec() {
  static TSkarbiec s;
  return s;
}

// Works for a profile that is not open. The encrypted file alone is enough; without it the saved
// setting decides, and a missing or unreadable one counts as plain.
bool HaslaZaszyfrowane(const QString& folderProfilu) {
  if (QFileInfo::exists(sejf::Plik(folderProfilu))) return true;
  TUstawieniaUzytkownika u;
  QString blad;
  return QFileInfo::exists(folderProfilu + QStringLiteral("userconfig.xml")) &&
         konfiguracja::Wczytaj(folderProfilu + QStringLiteral("userconfig.xml"), u, 0, &blad) &&
         u.password_store_encrypted;
}

// Either sign is enough. The file covers a switch that ended before the setting was saved; the
// setting covers a missing file, which unlocking then reports as missing.
bool HaslaOtwartegoZaszyfrowane() {
  return Ustawienia().password_store_encrypted || QFileInfo::exists(PlikSejfu());
}

// The key depends on the exact bytes, so an accented letter typed as one character or as letter
// and accent must give the same ones; form C sees to that. The UTF-8 buffer is wiped once `haslo`
// has been made from it.
TSekret HasloZTekstu(const QString& tekst) {
  QByteArray utf8 = tekst.normalized(QString::NormalizationForm_C).toUtf8();
  TSekret haslo(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  sekret::Wymaz(utf8.data(), std::size_t(utf8.size()));
  return haslo;
}
