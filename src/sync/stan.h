#pragma once
// What the sync remembers between runs, per profile, in "syncstate.xml" of
// the profile folder (never one of the data files): for each collection
// the server path and the sync token, and for each item the UID, the href,
// the ETag and the hash of the content both sides last agreed on; and the
// outcome of the last run.
//
//   <sync_state version="1">
//     <collection kind="events" path="/ola/cal/" token="http://…/sync/42">
//       <item uid="…" href="/ola/cal/….ics" etag="&quot;…&quot;" hash="…"/>
//       <item href="/ola/cal/x.ics" etag="…" foreign="why it is left alone"/>
//     </collection>
//     <collection kind="contacts" …>…</collection>
//     <auth>https://dav.example.org:443&#10;Basic realm="…"</auth>
//     <last time="2026-03-14T07:30:00Z" ok="true" sent="1" received="2" trashed="0"
//           deleted="0" conflicts="0" skipped="0">message</last>
//   </sync_state>
//
// The state is only a memory of the last agreement: losing it costs a full
// comparison on the next run (items already on both sides are matched by
// UID and content), never data. It is written after the data files, so a
// run cut off in between leaves the old state, from which the next run
// converges.

#include <QDateTime>
#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace synchro {

enum class TRodzajKolekcji { Zdarzenia, Kontakty };

struct TWpisStanu {
  std::string uid;
  std::string href;
  std::string etag;
  std::string skrot;  // hash of the agreed content
  std::string obcy;   // not empty: a server item the organizer cannot take (why)
  bool operator==(const TWpisStanu&) const = default;
};

class TStanKolekcji {
 public:
  std::string sciezka;  // the collection's path on the server
  std::string token;

  const std::vector<TWpisStanu>& Wpisy() const { return wpisy_; }
  const TWpisStanu* PoHref(const std::string& href) const;
  const TWpisStanu* PoUid(const std::string& uid) const;
  // Adds or replaces the entry of its href (an entry of the same UID under
  // another href goes).
  void Ustaw(const TWpisStanu& wpis);
  void UsunHref(const std::string& href);
  void UsunUid(const std::string& uid);
  void Wyczysc();
  bool operator==(const TStanKolekcji& o) const {
    return sciezka == o.sciezka && token == o.token && wpisy_ == o.wpisy_;
  }

 private:
  std::vector<TWpisStanu> wpisy_;
  std::unordered_map<std::string, std::size_t> poHref_, poUid_;
};

struct TOstatniWynik {
  QDateTime czas;  // UTC; invalid: never ran
  bool ok = false;
  int wyslane = 0, pobrane = 0, doKosza = 0, usuniete = 0, konflikty = 0, pominiete = 0;
  QString komunikat;  // the error or the remarks, translated
  // Of the run just ended only (not kept in the file): the server refused
  // the password; the fingerprint of a certificate the user may accept.
  bool zleHaslo = false;
  QString odcisk;
};

struct TStan {
  TStanKolekcji zdarzenia, kontakty;
  TOstatniWynik ostatni;
  // The server's last challenge ("origin\nchallenge…"), so that the next
  // run answers it at once (to that origin only).
  std::string wyzwanie;
  TStanKolekcji& Kolekcja(TRodzajKolekcji r) {
    return r == TRodzajKolekcji::Zdarzenia ? zdarzenia : kontakty;
  }
};

namespace stan {
std::string Dokument(const TStan& stan);
// False (and `blad`) for a file that is no state file; `stan` is then empty.
bool Czytaj(const std::string& tekst, TStan& stan, QString* blad);
}  // namespace stan

// "syncstate.xml" of a profile folder (with its trailing "/"). A missing or
// unreadable file gives an empty state (the next run compares everything).
QString PlikStanu(const QString& folderProfilu);
TStan WczytajStan(const QString& folderProfilu);
// Only the outcome of the last run (what WczytajStan gives as `ostatni`),
// without taking in the entries of every item.
TOstatniWynik WczytajOstatniWynik(const QString& folderProfilu);
// Atomic (a temporary file renamed into place). Throws kopie::BladZapisu.
void ZapiszStan(const QString& folderProfilu, const TStan& stan);

}  // namespace synchro
