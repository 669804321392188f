#pragma once
// A panel filled with a vertical two-colour gradient, derived by default from
// its own colour, with an optional frame. Every editor section and button bar
// is one.

#include <QColor>
#include <QWidget>

#include <functional>

enum TFrameStyle { fstDobuleOpaque, fstLighter };

class TGradientPanel : public QWidget {
 public:
  explicit TGradientPanel(QWidget* parent = nullptr);

  // Each channel plus `zmiana`, held between 0 and 254.
  static QColor PrzesunKolor(const QColor& kolor, int zmiana);

  // The panel's own colour; the automatic gradient is derived from it.
  QColor Color() const { return color_; }
  void SetColor(const QColor& kolor);

  QColor GradientStartColor() const { return startColor_; }
  QColor GradientEndColor() const { return endColor_; }
  bool GradientAutoColor() const { return autoColor_; }
  int GradientStartColorChange() const { return startChange_; }
  int GradientEndColorChange() const { return endChange_; }
  // The fixed colours switch the automatic colours off.
  void SetGradientStartColor(const QColor& kolor);
  void SetGradientEndColor(const QColor& kolor);
  void SetGradientAutoColor(bool wlaczony);
  // Held between -255 and 255; they switch the automatic colours on.
  void SetGradientStartColorChange(int zmiana);
  void SetGradientEndColorChange(int zmiana);

  bool Frame() const { return frame_; }
  int FrameSpace() const { return frameSpace_; }
  TFrameStyle FrameStyle() const { return frameStyle_; }
  int FrameLightenLevel() const { return frameLightenLevel_; }
  void SetFrame(bool wlaczona);
  void SetFrameSpace(int odstep);
  void SetFrameStyle(TFrameStyle styl);
  void SetFrameLightenLevel(int zmiana);

  // Clicks pass through to what lies under the panel.
  bool TransparentForMouse() const { return testAttribute(Qt::WA_TransparentForMouseEvents); }
  void SetTransparentForMouse(bool wlaczone);

  // The two colours in use: top and bottom row.
  QColor KolorGorny() const { return kolorGorny_; }
  QColor KolorDolny() const { return kolorDolny_; }

  // Called after the gradient and the frame are painted.
  std::function<void(QPainter&)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Przelicz();

  QColor color_;
  bool colorWlasny_ = false;  // false: the colour follows the palette's button face
  QColor startColor_ = Qt::black;
  QColor endColor_ = Qt::black;
  bool autoColor_ = true;
  int startChange_ = 50;
  int endChange_ = -50;
  bool frame_ = true;
  int frameSpace_ = 1;
  TFrameStyle frameStyle_ = fstDobuleOpaque;
  int frameLightenLevel_ = -20;
  QColor kolorGorny_;
  QColor kolorDolny_;
};
