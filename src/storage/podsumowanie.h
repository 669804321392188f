#pragma once
// The reasons under the summary of an import (calendar or cards), the same
// on the command line and in the window: at most the first ten, then how
// many more there are, so that a file of ten thousand broken entries still
// gives a message that fits on the screen.

#include <QString>
#include <QStringList>

constexpr int kNajwiecejPowodow = 10;

// Each listed reason preceded by `nowaLinia`; empty for no reasons.
QString PowodyPodsumowania(const QStringList& powody, const QString& nowaLinia);

// The phrase with %1, %2, … replaced by the values in turn; a placeholder
// the phrase lacks (a language file of an older version) is no failure.
QString Wstaw(QString fraza, const QStringList& wartosci);
