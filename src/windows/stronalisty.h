#pragma once
// What the list pages of the main window (reminders, folders, name days,
// trash) share: the band above the grid where the page's tool bar lies on
// the frame colour, the grid's header and lines, the popup menu at the grid,
// and the page's layout.

class QMenu;
class QObject;
class QVBoxLayout;
class QWidget;
class TVelmarGrid;

// The height of the grids' header row.
inline constexpr int kWysokoscNaglowkaStrony = 14;

// The band of `wysokosc` pixels for the page's tool bar.
QWidget* PanelTulbaraStrony(QWidget& strona, int wysokosc);
// The grid's name, its columns, the header height and the line colour; its
// keys reach `filtr` (the page) first.
void PrzygotujSiatkeStrony(TVelmarGrid& siatka, const char* nazwa, int kolumny, QObject& filtr);
// The menu opens where the grid is right-clicked.
void PodlaczMenuSiatki(TVelmarGrid& siatka, QMenu& menu);
// The band above the grid, which takes the page's focus; what goes below
// the grid is added to the layout returned.
QVBoxLayout* UlozStrone(QWidget& strona, QWidget& panel, TVelmarGrid& siatka);
