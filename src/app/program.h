#pragma once
// The program entry: one copy per user, the main window, the hidden start.

#include <QStringList>

// Whether the arguments ask for a start without the window ("t" or "T").
bool StartUkryty(const QStringList& argumenty);

// Runs the organizer; returns the exit code.
int UruchomProgram(int argc, char** argv);
