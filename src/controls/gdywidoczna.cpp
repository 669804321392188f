/*
 * Postpones the filling of a page that is out of sight: Teraz notes the debt, the page's Show
 * event calls wypelnij_, and a visible Teraz or Wypelniona clears it.
 */
#include "controls/gdywidoczna.h"

#include <QEvent>
#include <QWidget>

#include <utility>

TWypelnijGdyWidoczna::TWypelnijGdyWidoczna(QWidget& strona, std::function<void()> wypelnij)
    : strona_(strona), wypelnij_(std::move(wypelnij)) {
  strona_.installEventFilter(this);
}

bool TWypelnijGdyWidoczna::Teraz() {
  zalegla_ = !strona_.isVisible();
  return !zalegla_;
}

bool TWypelnijGdyWidoczna::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == &strona_ && e->type() == QEvent::Show && zalegla_) wypelnij_();
  return QObject::eventFilter(obiekt, e);
}
