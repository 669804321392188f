#pragma once
// The push buttons at the foot of the dialogs: a 20 × 20 picture before the
// text, a name for the tests, and only the OK button takes Enter.

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

QPushButton* GuzikDialogu(QWidget* rodzic, const QIcon& ikona, const QString& napis,
                          const char* nazwa, bool domyslny = false);
