#pragma once
// Placing a window on its screen.

class QWidget;

// Moves the window, frame included, to the middle of the free area of its
// parent's screen (of its own screen without a parent).
void WysrodkujNaEkranie(QWidget& okno);

// Gives the window a client height of `wysokosc`, cut to the free area of
// its screen (its frame included), and lifts it when its frame then runs
// below that area.
void UstawWysokoscNaEkranie(QWidget& okno, int wysokosc);
