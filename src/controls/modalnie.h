#pragma once
// Dialogs modal to the window that opened them, never to the whole program:
// a reminder pop-up is a window of its own and must take clicks and keys
// whatever dialog is open. Every dialog is shown through these, the
// desktop's file and colour dialogs too (their static helpers would block
// the whole program).

#include <QColor>
#include <QString>

class QDialog;
class QWidget;

// exec() of the dialog, modal to its parent's window; a dialog without a
// parent blocks the whole program, as there is no window to tie it to.
int PokazModalnie(QDialog& dialog);

// The desktop's file dialog: an existing file to open, or a file to write
// (an existing one only after the dialog's question). It opens in the
// folder given, or beside the file given with that file chosen. Empty when
// cancelled.
QString PlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& folder,
                       const QString& filtr);
QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& plik,
                     const QString& filtr);
// An existing folder; empty when cancelled.
QString WybranyFolder(QWidget* rodzic, const QString& tytul, const QString& poczatek);
// The desktop's colour dialog; an invalid colour when cancelled.
QColor WybranyKolor(QWidget* rodzic, const QColor& poczatkowy, const QString& tytul = QString());
