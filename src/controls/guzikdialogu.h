#pragma once
// The push buttons at the foot of the dialogs: a 20 × 20 picture before the
// text, a name for the tests, and only the OK button takes Enter. The foot
// itself, OK and Cancel at the right of a gradient panel.

#include <QIcon>
#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;
class TGradientPanel;

QPushButton* GuzikDialogu(QWidget* rodzic, const QIcon& ikona, const QString& napis,
                          const char* nazwa, bool domyslny = false);

// A row of the given buttons pushed to its right end, as dialogs end.
QHBoxLayout* RzadGuzikow(std::initializer_list<QPushButton*> guziki);

struct TStopkaDialogu {
  TGradientPanel* panel;  // named "pnlDol"
  QPushButton* ok;        // "ok", takes Enter
  QPushButton* anuluj;
};
// The captions are the caller's (they follow the language).
TStopkaDialogu StopkaDialogu(QWidget* okno, const char* nazwaAnuluj);
