#pragma once
// The window program lives in a module of its own ("organizer-okno.so"),
// loaded by the program's entry only when the window starts: a command on
// the command line then never loads Qt Widgets, Qt Gui, the fonts and the
// display libraries, which it does not use.

// What the module exports: the window program's entry (UruchomProgram),
// returning the exit code.
using TWejscieOkna = int (*)(int argc, char** argv);
inline constexpr char kWejscieOkna[] = "organizer_uruchom_okno";
inline constexpr char kPlikModuluOkna[] = "organizer-okno.so";

// Loads the module (beside the program, else where it is installed) and
// runs the window program; without the module it says so on standard error
// and returns 1.
int UruchomOknoProgramu(int argc, char** argv);
