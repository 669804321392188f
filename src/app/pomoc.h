#pragma once
// The commands of the Help menu: the help windows, each made for one showing
// and freed when it closes, and the program's web page.

class QAction;
class QWidget;

namespace pomoc {

// `odwiedzStrone` and `wsparcie`: the commands the about window offers.
void OProgramie(QWidget* rodzic, QAction* odwiedzStrone, QAction* wsparcie);
void Informacje(QWidget* rodzic);
void Wsparcie(QWidget* rodzic);
// The program's web page in the desktop's browser.
void OdwiedzStrone();

}  // namespace pomoc
