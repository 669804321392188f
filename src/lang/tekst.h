#pragma once
// Small rules for the texts a person types: what is cut off before a name
// or a field is kept.

#include <QString>

// Without the spaces (U+0020) at its end; other white space stays.
QString BezSpacjiNaKoncu(QString tekst);
// Without any white space at its end: spaces, tabs, line breaks and the
// other Unicode spaces.
QString BezOdstepowNaKoncu(const QString& tekst);
