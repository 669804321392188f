#pragma once
// The program's typeface and choosing a font size by measuring.

#include <QFont>

#include <functional>

// The desktop's own sans-serif (the application font's family) at a pixel
// size: the painted controls (calendars, the today panel, the clock, the
// page buttons) use it, so that the whole window shows one typeface.
QFont CzcionkaPulpitu(int rozmiar, bool pogrubiona = false);

// A pixel size from `od` down to `najmniejszy` at which `miara(font at that
// size)` is at most `granica`: the largest one, or one pixel below it;
// `najmniejszy` when none fits. Every size tried is a font to load, which
// costs far more than a measurement: the size is estimated from the measure
// at `od` (text metrics grow in proportion to the pixel size) and checked
// with its own font, stepping down while it does not fit. Usually two fonts
// are loaded, the one at `od` and the one returned.
int NajwiekszyRozmiarCzcionki(const QFont& wzor, int od, int najmniejszy, int granica,
                              const std::function<int(const QFont&)>& miara);
