#pragma once
// "Fill when shown" for the pages of the main window: a page out of sight
// does not write its rows. A fill asked for meanwhile is owed, and made when
// the page is next shown, before the page's own show handling.

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

class TWypelnijGdyWidoczna : public QObject {
 public:
  // `wypelnij` writes the page's contents; it is called when a page that is
  // owed a fill is shown.
  TWypelnijGdyWidoczna(QWidget& strona, std::function<void()> wypelnij);

  // True when the page is on screen and can be filled now; otherwise the
  // fill is owed to the next showing.
  bool Teraz();
  // The page was filled: nothing is owed.
  void Wypelniona() { zalegla_ = false; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  QWidget& strona_;
  std::function<void()> wypelnij_;
  bool zalegla_ = false;
};
