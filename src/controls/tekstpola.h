#pragma once
// What the editors read from their text fields, as the user typed it.

#include <QString>

class QPlainTextEdit;

// The edit's text exactly as typed (no-break spaces stay), lines ending "\n".
QString TekstEdytora(const QPlainTextEdit& edycja);

// The text without the spaces at its end; those at its start stay.
QString BezSpacjiNaKoncu(QString s);
