/*
 * Makes the flat tool bar buttons and recolours their pictures on a dark frame. UstawIkonyNaRamce
 * gives the tool buttons, tool bars and separators of a band one shared style; that style swaps a
 * button's icon for one from IkonaWKolorze while drawing, so the button's own icon is never
 * changed. The recolouring itself is done by an icon engine, which renders the source picture at
 * the size asked for and fills its shape with the colour. Call it again when the frame colour
 * changes.
 */
#include "controls/guziktulbara.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include "controls/obrazy.h"

QToolButton* GuzikTulbara(QWidget* rodzic, const char* nazwa, int bok, int ikona,
                          Qt::ToolButtonStyle styl) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setAutoRaise(true);
  b->setToolButtonStyle(styl);
  b->setIconSize(QSize(ikona, ikona));
  b->setFixedHeight(bok);
  if (styl == Qt::ToolButtonIconOnly) b->setFixedWidth(bok);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

namespace {

constexpr double kPrzezroczystoscWylaczonej = 0.45;

// Draws the source picture's shape in one colour, at any scale the
// painter asks for.
class TSilnikKoloru : public QIconEngine {
 public:
  TSilnikKoloru(const QIcon& zrodlo, const QColor& kolor) : zrodlo_(zrodlo), kolor_(kolor) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode tryb, QIcon::State stan) override {
    // The engine works in device pixels: a 24 × 24 rectangle on a screen of scale 2 asks for a
    // picture of 48 × 48.
    const qreal skala = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    p->drawPixmap(r, scaledPixmap(r.size() * skala, tryb, stan, skala));
  }
  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return scaledPixmap(rozmiar, tryb, stan, 1.0);
  }
  // `rozmiar` in the device's pixels (the logical size times the scale).
  QPixmap scaledPixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan,
                       qreal skala) override {
    // The ratio is 1.0 because `rozmiar` is already scaled; the real scale is set below, so that
    // 48 pixels again cover 24. The mode is Normal even for a disabled button, so the fading is
    // applied once, here.
    QPixmap wzor = zrodlo_.pixmap(rozmiar, 1.0, QIcon::Normal, stan);
    if (wzor.isNull()) return wzor;
    wzor.setDevicePixelRatio(skala);
    QImage obraz = wzor.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QColor kolor = kolor_;
    if (tryb == QIcon::Disabled) kolor.setAlphaF(kolor.alphaF() * kPrzezroczystoscWylaczonej);
    {
      // SourceIn multiplies the colour by the opacity already in the picture: clear pixels stay
      // clear and soft edges stay soft. The block ends the painter before the image is turned into
      // a pixmap.
      QPainter p(&obraz);
      p.setCompositionMode(QPainter::CompositionMode_SourceIn);
      p.fillRect(obraz.rect(), kolor);
    }
    QPixmap wynik = QPixmap::fromImage(obraz);
    wynik.setDevicePixelRatio(wzor.devicePixelRatio());
    return wynik;
  }
  QSize actualSize(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return zrodlo_.actualSize(rozmiar, tryb, stan);
  }
  QIconEngine* clone() const override { return new TSilnikKoloru(zrodlo_, kolor_); }

 private:
  QIcon zrodlo_;
  QColor kolor_;
};

// The style of a tool bar on a dark frame: the buttons' pictures and the
// separators in the frame's text colour; anything else as the desktop's
// style draws it. An invalid colour changes nothing.
class TStylNaRamce : public QProxyStyle {
 public:
  void UstawKolor(const QColor& kolor) { kolor_ = kolor; }

  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* opcja, QPainter* p,
                          const QWidget* w) const override {
    const auto* guzik = qstyleoption_cast<const QStyleOptionToolButton*>(opcja);
    if (element == CC_ToolButton && guzik && kolor_.isValid() && !guzik->icon.isNull()) {
      // The option belongs to the caller and is const, so the icon is replaced in a copy.
      QStyleOptionToolButton kopia(*guzik);
      kopia.icon = IkonaWKolorze(guzik->icon, kolor_);
      QProxyStyle::drawComplexControl(element, &kopia, p, w);
      return;
    }
    QProxyStyle::drawComplexControl(element, opcja, p, w);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* p,
                     const QWidget* w) const override {
    if (element == PE_IndicatorToolBarSeparator && kolor_.isValid()) {
      QColor kolor = kolor_;
      kolor.setAlphaF(kPrzezroczystoscWylaczonej);
      const QRect r = opcja->rect;
      p->save();
      p->setPen(kolor);
      if (opcja->state & State_Horizontal)
        p->drawLine(r.center().x(), r.top() + 3, r.center().x(), r.bottom() - 3);
      else p->drawLine(r.left() + 3, r.center().y(), r.right() - 3, r.center().y());
      p->restore();
      return;
    }
    QProxyStyle::drawPrimitive(element, opcja, p, w);
  }

 private:
  QColor kolor_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon IkonaWKolorze(const QIcon& ikona, const QColor& kolor) {
  return QIcon(new TSilnikKoloru(ikona, kolor));
}

void UstawIkonyNaRamce(QWidget& pasek, const QColor& ramka) {
  const bool ciemna = KolorTekstuNaRamce(ramka) == QColor(Qt::white);
  auto* styl = pasek.findChild<TStylNaRamce*>(QString(), Qt::FindDirectChildrenOnly);
  if (!styl) {
    if (!ciemna) return;  // the desktop's look as it is
    styl = new TStylNaRamce;
    // setStyle does not take ownership, so the band, as parent, deletes the style.
    styl->setParent(&pasek);
  }
  // Back on a light frame the style stays in place, but an invalid colour makes it pass everything
  // to the base style.
  styl->UstawKolor(ciemna ? QColor(Qt::white) : QColor());
  // The tool bars and their buttons alone: a search field or a list on the
  // band keeps its own colours.
  for (QWidget* w : pasek.findChildren<QWidget*>()) {
    // The separator is a private class of Qt, so it can be recognised by its class name alone.
    if (!qobject_cast<QToolButton*>(w) && !qobject_cast<QToolBar*>(w) &&
        !w->inherits("QToolBarSeparator"))
      continue;
    // A widget's style does not pass to its children, so each is set separately, and buttons added
    // later need another call. The update is needed because a new colour in the same style
    // repaints nothing by itself.
    if (w->style() != styl) w->setStyle(styl);
    w->update();
  }
}
