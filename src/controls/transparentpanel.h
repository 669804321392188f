#pragma once
// A panel whose painting is handed entirely to its owner. Without a handler
// it paints the window background like any panel.

#include <QWidget>

#include <functional>

class TTransparentPanel : public QWidget {
 public:
  using QWidget::QWidget;

  // When set, it is called for every paint and nothing else is painted, so
  // whatever lies beneath shows where it paints nothing.
  std::function<void(QPainter&, TTransparentPanel&)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
