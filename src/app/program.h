#pragma once
// The program entry: one copy per user, the main window, the hidden start.

#include <QStringList>

#include <optional>

#include "platform/powiadomienie.h"

// Whether the arguments ask for a start without the window ("t" or "T").
bool StartUkryty(const QStringList& argumenty);

// What the launcher's actions of the desktop entry ask for: the first
// argument "--new-reminder" or "--show-today"; nothing for any other.
std::optional<platform::TProsba> ProsbaStartu(const QStringList& argumenty);

// Makes the built-in pictures available (a static library drops them
// otherwise); called once before any window is made.
void InicjujZasoby();

class TFormGlowny;
// After the start routine: shows the window, or leaves only the tray icon
// for a hidden start (minimised where there is no notification area).
void PokazPoStarcie(TFormGlowny& okno, const QStringList& argumenty);
// A request of a start (this one's, or a second start's over the channel)
// run by the window's own commands: show it; a new reminder as from the
// notification area's menu (the window, when no profile is open); the
// window on today's day.
void WykonajProsbe(TFormGlowny& okno, platform::TProsba prosba);

// Runs the organizer; returns the exit code.
int UruchomProgram(int argc, char** argv);
