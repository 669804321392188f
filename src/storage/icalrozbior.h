#pragma once
// Another program's iCalendar text made ready for libical, which refuses a
// whole file for a piece it cannot place: the text is split into its
// calendars and each calendar into its components, and only the complete
// components go on. What is left out (an entry the file ends inside, one
// whose inner parts are not closed, lines that are no iCalendar at all) is
// named so that the import can say so. Every line comes out as valid UTF-8
// (see storage/tekstobcy.h) and unfolded.

#include <string>
#include <string_view>
#include <vector>

namespace ical {

struct TPominiety {
  enum TRodzaj { Urwany, Niedomkniety, Smieci } rodzaj;
  int linia = 0;      // the first line (1-based) of the piece
  int doLinii = 0;    // its last line
  std::string tytul;  // the SUMMARY of an entry, as written (escapes in place)
};

struct TRozbior {
  std::vector<std::string> kalendarze;  // each a whole VCALENDAR of complete components
  std::vector<TPominiety> pominiete;
};

TRozbior Rozbierz(std::string_view tekst);

}  // namespace ical
