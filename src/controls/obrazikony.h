#pragma once
// A picture drawn from its icon at the screen's scale, so that it stays
// sharp on any display: the large pictures of the about window and of the
// locked passwords page and the master password's dialogs.

#include <QIcon>
#include <QWidget>

class TObrazIkony : public QWidget {
 public:
  TObrazIkony(const QIcon& ikona, int bok, QWidget* rodzic = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QIcon ikona_;
};
