#pragma once
// Placing a window in the middle of its screen.

class QWidget;

// Moves the window, frame included, to the middle of the free area of its
// parent's screen (of its own screen without a parent).
void WysrodkujNaEkranie(QWidget& okno);
