#pragma once
// vCard (RFC 6350) export and import of the address book: 4.0 is written,
// 2.1, 3.0 and 4.0 are read. Fields without a standard home go into
// X-VELMAR-* properties, so that exporting and importing again loses
// nothing. Every contact is written with its UID; the import adds no card
// twice: a card whose UID a contact has, or (without a UID) whose name,
// birthday and first phone number or e-mail address a contact has, is
// skipped.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

#include "model/rekordy.h"

namespace vcard {

// Every contact that is not in the trash; the folder's name goes into
// CATEGORIES.
std::string Eksportuj(const TListaKontaktow& kontakty);

struct TPodsumowanie {
  int zaimportowane = 0;
  int uproszczone = 0;  // imported without some of their data (see powody)
  int pominiete = 0;
  QStringList powody;  // translated, one line per simplified or skipped card
};

// Appends the cards as contacts into folder `folderId` of the list; the
// cities and countries read are offered to the contact editor's lists
// (PodpowiedziAdresow). False (and `blad`) when the text holds no vCard.
bool Importuj(const std::string& tekst, TListaKontaktow& kontakty, int32_t folderId,
              TPodsumowanie& podsumowanie, QString* blad);

QString TekstPodsumowania(const TPodsumowanie& podsumowanie);

}  // namespace vcard

// One card of a contact, for the sync of an address book on a server: the
// card Eksportuj writes for it, with `folder` in CATEGORIES (empty: none).
namespace vcard {
std::string Karta(const TAdresObj& kontakt, const std::string& folder);
// The first card of the text read into `kontakt` (which keeps what the card
// does not set; no suggestions are touched, so it runs on any thread),
// its CATEGORIES in `kategorie`. False when the text holds no named card.
bool CzytajKarte(const std::string& tekst, TAdresObj& kontakt, QStringList* kategorie);
}  // namespace vcard
