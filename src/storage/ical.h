#pragma once
// iCalendar (RFC 5545) export and import of the reminder table, so that
// reminders move to and from other calendar programs. Built on libical.
//
// Export writes every reminder that is not in the trash as a VEVENT with a
// floating local start; fields without a standard home go into X-VELMAR-*
// properties, so that exporting and importing again loses nothing. Import
// takes VEVENTs (and VTODOs with a due date) of any program; a UID already
// in the table is not imported again.

#include <QString>
#include <QStringList>

#include <string>

#include "model/przypomnienia.h"
#include "model/rekordy.h"

namespace ical {

struct TOpcjeEksportu {
  // Contacts' birthdays and name days as yearly all-day events.
  bool zUrodzinami = false;
};

// The calendar text; the table is not changed. `kontakty` may be null when
// no birthdays are asked.
std::string Eksportuj(const TTabelaPrzypomnien& tabela, const TListaKontaktow* kontakty,
                      const TOpcjeEksportu& opcje);

// One reminder alone as a calendar text: its VEVENT and the VEVENTs of the
// occurrences it moves or changes (one resource of a calendar server holds
// this). Importuj reads such a text back.
std::string KalendarzWpisu(const TPrzypomnienie& p);

// The UID a reminder is exported with: its own, or one made from its title,
// start, kind and repetition (stable while they stay the same).
std::string UidPrzypomnienia(const TPrzypomnienie& p);

struct TPodsumowanie {
  int zaimportowane = 0;
  int uproszczone = 0;  // imported with their first occurrence or a simpler rule
  int pominiete = 0;    // not imported (see powody)
  QStringList powody;   // one line per simplified or skipped entry, translated
};

// Appends the calendar's entries to the table. False (and `blad`) when the
// text is no iCalendar at all; nothing is added then.
bool Importuj(const std::string& tekst, TTabelaPrzypomnien& tabela, TPodsumowanie& podsumowanie,
              QString* blad);

// The summary as a translated message.
QString TekstPodsumowania(const TPodsumowanie& podsumowanie);

}  // namespace ical
