#pragma once
// The lock of the open profile's password store.
//
// Without a master password the passwords live in "passwords.xml" exactly as
// always (storage/hasla.h) and the store is Jawne. With one they live only
// in the encrypted file (storage/sejf.h): when the profile opens they are
// Zablokowane, the passwords collection holds just its root folder and
// nothing is written; Odblokuj() reads the file into the collection
// (Odblokowane), and every save of the passwords then writes the encrypted
// file. Zablokuj() saves, wipes the key and the entries and empties the
// collection again.
//
// How the program uses it:
//   - the passwords page shows the list when Stan() is Odblokowane or
//     Jawne, the unlock field when it is Zablokowane; poZmianieStanu tells
//     it when that changes;
//   - the unlock field passes HasloZTekstu(its text) to Odblokuj() and shows
//     the result's komunikat (a wrong password, or the wait after five wrong
//     tries in a row); file failures are also shown in the read-error box.
//     The window derives the key on another thread: ZacznijOdblokowanie(),
//     then TOdblokowanie::Otworz() there, then DokonczOdblokowanie();
//   - user input anywhere in the main window calls Aktywnosc(); a timer
//     (the minute timer will do) calls SprawdzBezczynnosc(), which locks
//     after password_lock_minutes idle minutes;
//   - the session locks on sign-off, profile switch and whenever it empties
//     the collections (Zablokuj), as does the screen locking;
//   - the options and the passwords page switch the encryption on and off
//     and change the master password (asking for confirmation first).
//
// While unlocked (from the first unlock on, for the rest of the run) the
// process may not be dumped: copies of the secrets that the window toolkit
// made (edits, the grid, the clipboard) can linger in freed memory.

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

#include "model/dataczas.h"
#include "model/sekret.h"
#include "storage/sejf.h"

enum class TStanHasel { Jawne, Zablokowane, Odblokowane };

struct TWynikOdblokowania {
  enum TRodzaj {
    Odblokowano,      // also when the store was unlocked already
    ZleHaslo,         // nothing changed
    Czekaj,           // too soon after too many wrong tries: not even tried
    BladPliku,        // the file is missing, damaged or refused (also shown in a box)
    Niezaszyfrowane,  // there is nothing to unlock
    Porzucono         // locked again or another profile opened while the key was
                      // derived: nothing done, nothing to say
  };
  TRodzaj rodzaj = Odblokowano;
  // Czekaj: seconds still to wait; ZleHaslo: the wait before the next try
  // (0 while fewer than five tries in a row were wrong).
  int sekund = 0;
  // A translated text for the unlock field; empty when unlocked.
  QString komunikat;
};

class TSkarbiec {
 public:
  // Wrong tries in a row that cost nothing; each further one doubles a wait
  // that starts at kPierwszaZwloka seconds, up to kNajdluzszaZwloka.
  static constexpr int kProbBezZwloki = 5;
  static constexpr int kPierwszaZwloka = 10;
  static constexpr int kNajdluzszaZwloka = 15 * 60;

  TSkarbiec();
  ~TSkarbiec();
  TSkarbiec(const TSkarbiec&) = delete;
  TSkarbiec& operator=(const TSkarbiec&) = delete;

  // The state of the open profile's store (Jawne without a profile).
  TStanHasel Stan() const;

  TWynikOdblokowania Odblokuj(std::string_view haslo);

  // Odblokuj() in three steps, so that the slow key derivation (about half
  // a second) can run off the window thread: ZacznijOdblokowanie() and
  // DokonczOdblokowanie() on the window thread, TOdblokowanie::Otworz() in
  // between on any thread.
  class TOdblokowanie {
   public:
    // Reads the file, derives its key and unseals the document; touches
    // nothing else, so it may run on any thread.
    void Otworz();

   private:
    friend class TSkarbiec;
    TOdblokowanie() = default;
    QString plik_;
    TSekret haslo_;
    sejf::TGranice granice_;
    uint64_t pokolenie_ = 0;
    sejf::TBlad blad_ = sejf::TBlad::Brak;
    QString powod_;
    std::optional<sejf::TKlucz> klucz_;
    chroniona::TBufor dokument_;
  };
  // Nothing when the result is known at once (already unlocked, nothing to
  // unlock, still waiting after wrong tries): then it is in `wynik`.
  std::optional<TOdblokowanie> ZacznijOdblokowanie(std::string_view haslo,
                                                   TWynikOdblokowania& wynik);
  // Porzucono when the store was locked or the profile changed since the
  // start (Pokolenie() moved on); otherwise as Odblokuj().
  TWynikOdblokowania DokonczOdblokowanie(TOdblokowanie odblokowanie);
  // Counts locks (every Zablokuj(), also of a locked store, and so every
  // opening and closing of a profile): work begun at another count belongs
  // to a store that is gone.
  uint64_t Pokolenie() const { return pokolenie_; }
  // Seconds the next try must still wait after wrong tries (0: none).
  int CzekajSekund();
  // Saves the entries first (unless `zapisz` is false: the caller has just
  // saved them, or they are being thrown away), then wipes the key and the
  // entries. Nothing happens when the store is not unlocked.
  void Zablokuj(bool zapisz = true);

  // Idle tracking on the program's clock (UTC, so that a change of the
  // clocks does not count). A clock that went back by more than a minute
  // counts as having been idle long enough.
  void Aktywnosc();
  bool CzasZablokowac() const;
  // Locks when it is time to; true when it did.
  bool SprawdzBezczynnosc();

  // Jawne → Odblokowane: writes the encrypted file from the collection,
  // checks that it reads back, then removes "passwords.xml" and every copy
  // of it for good (kopie::UsunBezpiecznie). False (with a message) when
  // the password is empty or the file could not be written; nothing changed.
  bool WlaczSzyfrowanie(std::string_view haslo);
  // The same with a key derived before (of the present costs, Koszt()).
  bool WlaczSzyfrowanie(sejf::TKlucz klucz);
  // Odblokowane: a new key (new salt, the present costs); the file and the
  // backups the old password opens are sealed again under it. Backups from
  // before an earlier change keep the password they were written with.
  bool ZmienHaslo(std::string_view noweHaslo);
  bool ZmienHaslo(sejf::TKlucz nowy);
  // The salt and costs of the present key (Odblokowane), so that a master
  // password typed again can be derived with them on any thread and
  // compared with TenSamKlucz() (changing or removing the master password
  // asks for the present one).
  std::optional<sejf::TNaglowek> ParametryKlucza() const;
  bool TenSamKlucz(const sejf::TKlucz& klucz) const;
  // Odblokowane → Jawne, once the caller has confirmed: "passwords.xml" is
  // written back, then the encrypted file and its copies are removed.
  bool WylaczSzyfrowanie();

  // The encrypted file from the collection (used by ZapiszHasla while
  // unlocked). False, with the write-error box, on failure.
  bool Zapisz();

  // The state is shown differently (the passwords page).
  std::function<void(TStanHasel)> poZmianieStanu;

  // The costs of new keys and the limits of files read (tests and the
  // benchmark use cheaper ones).
  void UstawKoszt(sejf::TKoszt koszt) { koszt_ = koszt; }
  sejf::TKoszt Koszt() const { return koszt_; }
  void UstawGranice(const sejf::TGranice& granice) { granice_ = granice; }
  // Wrong tries in a row so far.
  int ZleProby() const { return zleProby_; }

 private:
  struct TTozsamosc {
    unsigned long long urzadzenie = 0, wezel = 0;
    bool operator==(const TTozsamosc&) const = default;
  };
  static std::optional<TTozsamosc> TozsamoscProfilu();
  bool OdblokowanyDlaOtwartego() const;
  void Odblokowano(sejf::TKlucz klucz);
  // A key of the present costs; nothing (after a message) for an empty
  // password or when memory runs out.
  std::optional<sejf::TKlucz> NowyKlucz(std::string_view haslo) const;
  // The collection sealed under `klucz` into the encrypted file; with
  // `sprawdz` it must also read back as written (else it is removed).
  // False after the write-error box.
  bool ZapiszKluczem(const sejf::TKlucz& klucz, bool sprawdz) const;
  void WyczyscHasla();
  void Zglos();
  // Seconds a try must still wait (0: none).
  int Zwloka(TDateTime teraz);

  std::optional<sejf::TKlucz> klucz_;
  TTozsamosc profil_;  // the folder the key belongs to (a rename keeps it)
  sejf::TKoszt koszt_ = sejf::kKosztDomyslny;
  sejf::TGranice granice_;
  int zleProby_ = 0;
  TDateTime ostatniaZlaProba_ = 0;   // UTC
  TDateTime ostatniaAktywnosc_ = 0;  // UTC
  uint64_t pokolenie_ = 0;
};

// The program-wide store lock.
TSkarbiec& Skarbiec();

// Whether a profile's passwords are encrypted: its encrypted file exists,
// or its settings say so (a file that went missing must not turn the store
// into a plain one silently). Reads only files; any thread.
bool HaslaZaszyfrowane(const QString& folderProfilu);
// The same for the open profile, with its settings in memory.
bool HaslaOtwartegoZaszyfrowane();

// What a master password edit holds, as the bytes the key is derived from
// (UTF-8 of the NFC form), in secret memory.
TSekret HasloZTekstu(const QString& tekst);

namespace skarbiec {
// The wait after `zleProby` wrong tries in a row, in seconds.
int Zwloka(int zleProby);

// A rough strength of a new master password, for a hint beside it: its
// length and the kinds of characters it mixes, less for repeats and runs
// (aaaa, 1234, qwerty). Slabe: far too easy to guess even at the costs of
// the key derivation; Srednie: would hold for a while; Mocne: long or mixed
// enough.
enum class TSila { Brak, Slabe, Srednie, Mocne };
TSila SilaHasla(const QString& haslo);
}  // namespace skarbiec
