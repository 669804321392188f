#pragma once
// Qt's own texts (the standard buttons, the file and colour dialogs) in the
// interface language: the language file's name is matched to a locale and
// Qt's translation catalogue of that locale is installed.

#include <QLocale>
#include <QString>

// The locale of a language file's name: the language's own name ("Polski",
// "Deutsch") or its English one ("Polish"), in any letter case. The C
// locale when nothing matches.
QLocale LokalizacjaJezyka(const QString& nazwaJezyka);

// Installs Qt's catalogue for that language in the application, replacing
// the one installed before; nothing for English or an unknown language.
// False when a catalogue was wanted but could not be read.
bool ZaladujTlumaczeniaQt(const QString& nazwaJezyka);
