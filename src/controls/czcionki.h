#pragma once
// Choosing a font size by measuring.

#include <QFont>

#include <functional>

// The largest pixel size from `od` down to `najmniejszy` at which
// `miara(font at that size)` is at most `granica`; `najmniejszy` when none
// is. Every size tried is a font to load, which costs far more than a
// measurement: the size is estimated from the measure at `od` (text metrics
// grow in proportion to the pixel size) and then checked with the fonts of
// that size and its neighbours, so that the answer is the one a search
// through every size would give.
int NajwiekszyRozmiarCzcionki(const QFont& wzor, int od, int najmniejszy, int granica,
                              const std::function<int(const QFont&)>& miara);
