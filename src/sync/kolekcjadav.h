#pragma once
// One collection on the server (a calendar or an address book) as the sync
// engine uses it: what changed since a sync token, the members with their
// ETags, the items themselves in batches, and conditional writes. The real
// one speaks HTTP (sync/klientdav.h); the engine's tests use one in memory.

#include <QString>

#include <string>
#include <vector>

#include <QtGlobal>

namespace synchro {

enum class TKod {
  Ok,
  Konflikt,       // 412: the item is not (or no longer) what the condition said
  Brak,           // 404: no such item
  TokenNiewazny,  // the sync token is no longer valid: list everything
  Siec,           // no answer: server unreachable, gone or too slow
  Autoryzacja,    // the user name or password was refused
  Certyfikat,     // the server's certificate is not trusted
  Niedozwolony,   // plain HTTP or another server, which the rules forbid
  Serwer,         // any other answer the server should not have given
  Przerwane,      // stopped on request
};

struct TStatus {
  TKod kod = TKod::Ok;
  int http = 0;
  QString opis;    // for the user, never with the password
  QString odcisk;  // Certyfikat: the fingerprint the user may accept
  bool Ok() const { return kod == TKod::Ok; }
  // The sync cannot go on with this server at all (as opposed to one item).
  bool Krytyczny() const {
    return kod == TKod::Siec || kod == TKod::Autoryzacja || kod == TKod::Certyfikat ||
           kod == TKod::Niedozwolony || kod == TKod::Przerwane;
  }
};

struct TCzlonek {
  std::string href;  // the path on the server, percent-encoded as the server sends it
  std::string etag;
};

struct TZmiany {
  std::vector<TCzlonek> zmienione;  // new or changed since the token
  std::vector<std::string> usuniete;
  std::string token;       // the token to ask from next time
  bool wszystkie = false;  // `zmienione` lists every member (first sync or a new start)
};

struct TZasob {
  std::string href;
  std::string etag;
  std::string tresc;
  // When the server last changed it, in seconds since 1970 (UTC) on our
  // clock (the server's clock difference taken off); 0: not known.
  qint64 zmieniony = 0;
};

class IKolekcjaDav {
 public:
  virtual ~IKolekcjaDav() = default;
  // The collection's own path (with the trailing "/").
  virtual std::string Sciezka() const = 0;
  virtual bool ObslugujeTokeny() const = 0;
  // Changes since `token` (empty: every member). TokenNiewazny when the
  // server no longer knows the token.
  virtual TStatus Zmiany(const std::string& token, TZmiany& zmiany) = 0;
  // Every member with its ETag (for servers without sync tokens).
  virtual TStatus Czlonkowie(std::vector<TCzlonek>& czlonkowie) = 0;
  // The items of these hrefs; those the server no longer has go to `brak`.
  virtual TStatus Pobierz(const std::vector<std::string>& hrefy, std::vector<TZasob>& zasoby,
                          std::vector<std::string>& brak) = 0;
  // PUT: with `etag` empty only when nothing is there yet (If-None-Match),
  // otherwise only when the item still has that ETag (If-Match). `nowyEtag`
  // gets the item's ETag afterwards ("" when the server did not say).
  virtual TStatus Zapisz(const std::string& href, const std::string& tresc, const std::string& etag,
                         std::string& nowyEtag) = 0;
  // DELETE when the item still has that ETag; Brak when it is gone already.
  virtual TStatus Usun(const std::string& href, const std::string& etag) = 0;
  // When the server last changed the item (as TZasob::zmieniony), asked
  // only when a conflict must be decided and Pobierz did not say; 0 when
  // the server does not tell.
  virtual qint64 CzasZmiany(const std::string& href) = 0;
};

}  // namespace synchro
