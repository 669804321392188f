#pragma once
// Who makes the program, what it is called and where to reach its makers;
// every window, file and line of output that names them takes them from
// here. The addresses are settings of the build (ORGANIZER_WEB_PAGE,
// ORGANIZER_EMAIL, ORGANIZER_SUPPORT_EMAIL); an empty one is left out
// everywhere and its command hidden. The copyright runs from the first
// year to the year of the build.

#include <QString>

namespace oprogramie {
inline constexpr char kTytulProgramu[] = "Velmar's Personal Organizer";
inline constexpr char kAutor[] = "Velmar's Personal Organizer developers";
inline constexpr int kRokPowstania = 2014;
int RokKompilacji();
// "2014–<year of the build>", or the one year.
QString LataPraw();
QString StronaProgramu();
QString EmailAutora();
QString EmailWsparcia();
}  // namespace oprogramie
