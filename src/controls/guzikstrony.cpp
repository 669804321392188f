#include "controls/guzikstrony.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/czcionki.h"
#include "controls/listaobrazow.h"

namespace {
constexpr int kNajmniejszaCzcionka = 9;   // pixels
constexpr int kCzcionka = 17;             // 13 pt at 96 dpi
}  // namespace

TGuzikStrony::TGuzikStrony(QWidget* parent) : QPushButton(parent) {
  setFont(CzcionkaPulpitu(kCzcionka, true));
  setFocusPolicy(Qt::StrongFocus);
}

void TGuzikStrony::UstawObraz(const TListaObrazow* lista, int indeks) {
  lista_ = lista;
  obraz_ = indeks;
  update();
}

int TGuzikStrony::RozmiarObrazu() const { return lista_ ? lista_->Wysokosc() : 0; }

void TGuzikStrony::UstawKafelek(bool kafelek, int odstep) {
  kafelek_ = kafelek;
  odstep_ = odstep;
  update();
}

void TGuzikStrony::UstawKolorTekstu(const QColor& kolor) {
  kolorTekstu_ = kolor;
  update();
}

QSize TGuzikStrony::sizeHint() const {
  const int obraz = RozmiarObrazu();
  const QFontMetrics fm(font());
  if (kafelek_) return {std::max(obraz, fm.horizontalAdvance(text())) + 16, obraz + fm.height() + 16};
  return {obraz + fm.horizontalAdvance(text()) + 24, std::max(obraz, fm.height()) + 10};
}

void TGuzikStrony::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opcja;
  initStyleOption(&opcja);
  opcja.text.clear();
  opcja.icon = QIcon();
  p.drawControl(QStyle::CE_PushButtonBevel, opcja);

  const QRect wnetrze = style()->subElementRect(QStyle::SE_PushButtonContents, &opcja, this);
  // The picture shrinks with a small button; the caption's font shrinks
  // until it fits the width.
  int obraz = RozmiarObrazu();
  QFont f = font();
  const int szerokoscTekstu = kafelek_ ? wnetrze.width() - 2 : wnetrze.width() - obraz - 10;
  if (f.pixelSize() > kNajmniejszaCzcionka)
    f.setPixelSize(NajwiekszyRozmiarCzcionki(
        f, f.pixelSize(), kNajmniejszaCzcionka, szerokoscTekstu,
        [this](const QFont& x) { return QFontMetrics(x).horizontalAdvance(text()); }));
  const QFontMetrics fm(f);
  const QString napis = fm.elidedText(text(), Qt::ElideRight, std::max(0, szerokoscTekstu));

  QRect rObraz, rTekst;
  if (kafelek_) {
    obraz = std::max(0, std::min(obraz, wnetrze.height() - fm.height() - odstep_));
    const int wysokosc = obraz + odstep_ + fm.height();
    const int gora = wnetrze.top() + (wnetrze.height() - wysokosc) / 2;
    rObraz = QRect(wnetrze.left() + (wnetrze.width() - obraz) / 2, gora, obraz, obraz);
    rTekst = QRect(wnetrze.left(), gora + obraz + odstep_, wnetrze.width(), fm.height());
  } else {
    obraz = std::max(0, std::min(obraz, wnetrze.height()));
    const int szerokosc = obraz + 8 + fm.horizontalAdvance(napis);
    const int lewo = wnetrze.left() + std::max(0, (wnetrze.width() - szerokosc) / 2);
    rObraz = QRect(lewo, wnetrze.top() + (wnetrze.height() - obraz) / 2, obraz, obraz);
    rTekst = QRect(lewo + obraz + 8, wnetrze.top(), wnetrze.right() - lewo - obraz - 8 + 1,
                   wnetrze.height());
  }
  if (isDown()) {
    const int przes = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcja, this);
    rObraz.translate(przes, przes);
    rTekst.translate(przes, przes);
  }
  if (lista_ && obraz > 0)
    lista_->Rysuj(p, rObraz, obraz_, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  p.setFont(f);
  p.setPen(isEnabled() ? kolorTekstu_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
  p.drawText(rTekst, (kafelek_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, napis);
}
