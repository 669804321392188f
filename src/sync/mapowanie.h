#pragma once
// How the organizer's entries travel as the server's items: a reminder (an
// alarm or a dated note) as a calendar object with one event, through the
// iCalendar mapping of storage/ical.h; a contact as one vCard through
// storage/vcard.h, its folder in CATEGORIES (the root folder gives none).
// Birthdays and name days are part of the card, never events of their own.
//
// Both sides are compared by a hash of the entry as the organizer would
// write it (its event or card, the changing DTSTAMP left out), computed the
// same way for what was read from the server: a server that rewrites what
// it was sent (reordering, adding stamps) is no change.
//
// Everything here touches no program-wide state but the phrase list and
// the icon list (both only read), so it runs on the sync's worker thread.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "model/ikony.h"
#include "model/przypomnienia.h"
#include "model/rekordy.h"

namespace synchro {

// The calendar object of one reminder (its `deleted` flag does not travel).
std::string TekstWydarzenia(const TPrzypomnienie& p);
// The hash of a calendar object or card text (DTSTAMP lines left out).
std::string Skrot(const std::string& tekst);

// The reminder of a calendar object: one event, or a recurring one with its
// exceptions (RECURRENCE-ID; only the series itself is taken). False, with
// the reason in `powod`, for an object the organizer cannot hold as one
// reminder. An icon `ikony` does not know is repaired as a reading of the
// reminders file would (when `ikony` is given).
bool CzytajWydarzenie(const std::string& tekst, const TListaIkon* ikony, TPrzypomnienie& p,
                      QString* powod);

// A contact with the folder it is in (empty: the root folder).
struct TKontaktWFolderze {
  TAdresObj kontakt;
  std::string folder;
};

std::string TekstKarty(const TAdresObj& k, const std::string& folder);

// The contact of a card. Its folder: the first category naming one of
// `foldery` (the profile's folders, the root aside), else for the
// organizer's own cards the first category (a folder to be made), else
// none. False when the text holds no named card; a card without a UID gets
// one made from `href`, the same on every run.
bool CzytajKarte(const std::string& tekst, const std::string& href,
                 const std::vector<std::string>& foldery, TKontaktWFolderze& wynik, QString* powod);

// The name of the server item of an entry, from its UID: the UID itself
// (without "urn:uuid:") where it is safe in a path, else a hash of it;
// with ".ics" or ".vcf".
std::string NazwaZasobu(const std::string& uid, bool kalendarz);

// A new UID for a reminder that has none or must become a copy of its own.
std::string NowyUidPrzypomnienia();

}  // namespace synchro
