#pragma once
// The DAV client of the sync: finds the user's calendars and address books
// from the server address (RFC 6764 discovery: /.well-known/caldav and
// carddav, the principal, its home sets and the collections there), makes
// a calendar or an address book when there is none, and gives each chosen
// collection as an IKolekcjaDav that speaks HTTP.

#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

#include "sync/kolekcjadav.h"
#include "sync/polaczenie.h"

namespace synchro {

struct TKolekcjaNaSerwerze {
  QUrl adres;              // ends with "/"
  QString nazwa;           // displayname, else the last part of the path
  bool kalendarz = false;  // a calendar (else an address book)
  bool zdarzenia = false;  // a calendar that takes events (VEVENT)
  bool tokeny = false;     // offers sync-collection
};

struct TKonto {
  QUrl principal;
  QUrl domKalendarzy, domKsiazek;  // empty when the server has none of that kind
  std::vector<TKolekcjaNaSerwerze> kalendarze, ksiazki;
};

class TKlientDav {
 public:
  explicit TKlientDav(TPolaczenie& polaczenie) : p_(polaczenie) {}

  TStatus Odkryj(TKonto& konto);
  // A new calendar (for events) or address book named `nazwa` in the home set.
  TStatus Utworz(bool kalendarz, const QUrl& dom, const QString& nazwa, TKolekcjaNaSerwerze& nowa);
  // What one collection is (after it was chosen before): Brak when gone.
  TStatus Opisz(const QUrl& adres, TKolekcjaNaSerwerze& opis);

  // `wPaczce`: hrefs per multiget.
  std::unique_ptr<IKolekcjaDav> Kolekcja(const TKolekcjaNaSerwerze& k, int wPaczce = 100);

 private:
  TStatus Principal(const QUrl& adres, QUrl& principal);
  TStatus Kolekcje(const QUrl& dom, TKonto& konto);

  TPolaczenie& p_;
};

// The collection of that name (its displayname or its path's last part),
// or null.
const TKolekcjaNaSerwerze* WybierzKolekcje(const std::vector<TKolekcjaNaSerwerze>& lista,
                                           const QString& nazwa);

// The status of an answer: Ok for 2xx, the codes of TKod otherwise.
TStatus StatusOdpowiedzi(const TOdpowiedz& o);

// An href of an answer (a path, percent-encoded as the server likes, or a
// whole address) as the path in one spelling, so that the same item always
// has the same key.
std::string NormalizujHref(const QUrl& baza, const std::string& href);

}  // namespace synchro
