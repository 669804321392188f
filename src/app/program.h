#pragma once
// The program entry: one copy per user, the main window, the hidden start.

#include <QStringList>

// Whether the arguments ask for a start without the window ("t" or "T").
bool StartUkryty(const QStringList& argumenty);

// Makes the built-in pictures available (a static library drops them
// otherwise); called once before any window is made.
void InicjujZasoby();

class TFormGlowny;
// After the start routine: shows the window, or leaves only the tray icon
// for a hidden start (minimised where there is no notification area).
void PokazPoStarcie(TFormGlowny& okno, const QStringList& argumenty);

// Runs the organizer; returns the exit code.
int UruchomProgram(int argc, char** argv);
