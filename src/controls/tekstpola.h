#pragma once
// What the editors read from their text fields, as the user typed it.

#include <QString>

#include "lang/tekst.h"  // BezSpacjiNaKoncu, which the editors use on their fields

class QPlainTextEdit;

// The edit's text exactly as typed (no-break spaces stay), lines ending "\n".
QString TekstEdytora(const QPlainTextEdit& edycja);
