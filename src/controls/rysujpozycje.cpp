/*
 * Paints list rows with an optional picture, shortened text and the style's selection look. Both
 * RysujPozycje overloads end in the same code: the one for a plain widget first builds a style
 * option from it, or from the application when there is no widget. TDelegatPozycji fills its
 * option from the model, picks the picture, draws through the same painter and adds the focus
 * frame on top. Its size hint repeats the painter's offsets, so the two must change together.
 */
#include "controls/rysujpozycje.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "controls/listaobrazow.h"

namespace {

// Disabled is tested first, so a disabled row in an active window still gets the disabled colours.
QPalette::ColorGroup Grupa(const QStyleOptionViewItem& o) {
  if (!(o.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return (o.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

}  // namespace

void RysujPozycje(QPainter& p, const QStyleOptionViewItem& opcja, const QRect& r, int obraz,
                  const TListaObrazow* lista, bool zaznaczony, const QString& tekst) {
  const QPalette::ColorGroup grupa = Grupa(opcja);
  const QWidget* kontrolka = opcja.widget;
  const QStyle* styl = kontrolka ? kontrolka->style() : QApplication::style();

  p.save();
  p.fillRect(r, opcja.palette.brush(grupa, QPalette::Base));
  QColor kolorTekstu = opcja.palette.color(grupa, QPalette::Text);
  if (zaznaczony) {
    // The style's own selected-item background.
    QStyleOptionViewItem tlo = opcja;
    // The background follows the rectangle passed in, which need not be the one in the option.
    tlo.rect = r;
    tlo.state |= QStyle::State_Selected;
    tlo.showDecorationSelected = true;
    styl->drawPrimitive(QStyle::PE_PanelItemViewItem, &tlo, &p, kontrolka);
    kolorTekstu = opcja.palette.color(grupa, QPalette::HighlightedText);
  }

  int x = r.left();
  if (lista) {
    // A 20-pixel picture in a 22-pixel row starts 1 pixel below the top.
    lista->Rysuj(p, r.left(), r.top() + (r.height() - lista->Wysokosc()) / 2, obraz);
    // The picture's column is reserved even when the index has no picture, so texts stay aligned
    // from row to row.
    x += lista->Szerokosc() + 4;
  }
  x += 2;
  p.setFont(opcja.font);
  p.setPen(kolorTekstu);
  // QRect::right() is the last column inside, hence the + 1. With a 20-pixel list and a row of
  // width 100 from 0, the text starts at 26 and has 74 pixels; a row too narrow gets width 0.
  const QRect obszarTekstu(x, r.top(), std::max(0, r.right() + 1 - x), r.height());
  const QString widoczny =
      QFontMetrics(opcja.font).elidedText(tekst, Qt::ElideRight, obszarTekstu.width());
  p.drawText(obszarTekstu, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, widoczny);
  p.restore();
}

void RysujPozycje(QPainter& p, const QWidget* kontrolka, const QRect& r, int obraz,
                  const TListaObrazow* lista, bool zaznaczony, const QString& tekst) {
  QStyleOptionViewItem opcja;
  if (kontrolka) {
    opcja.initFrom(kontrolka);
    opcja.widget = kontrolka;
  } else {
    opcja.palette = QApplication::palette();
    opcja.font = QApplication::font();
    opcja.state = QStyle::State_Enabled | QStyle::State_Active;
  }
  RysujPozycje(p, opcja, r, obraz, lista, zaznaczony, tekst);
}

TDelegatPozycji::TDelegatPozycji(const TListaObrazow* lista, int wysokoscWiersza, QObject* parent)
    : QStyledItemDelegate(parent), lista_(lista), wysokosc_(wysokoscWiersza) {}

int TDelegatPozycji::Obraz(const QModelIndex& indeks) const {
  // Once a callback is set its answer is final; the item's own value and the fixed picture are not
  // consulted.
  if (wybor_) return wybor_(indeks);
  const QVariant v = indeks.data(RolaObrazu);
  return v.isValid() ? v.toInt() : obraz_;
}

void TDelegatPozycji::paint(QPainter* p, const QStyleOptionViewItem& opcja,
                            const QModelIndex& indeks) const {
  QStyleOptionViewItem o = opcja;
  // Fills in the text, font and colours the model gives for this item; the option passed in does
  // not carry them yet.
  initStyleOption(&o, indeks);
  const bool zaznaczony = o.state & QStyle::State_Selected;
  RysujPozycje(*p, o, o.rect, Obraz(indeks), lista_, zaznaczony, o.text);
  if (o.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect ramka;
    // Copies only the common part (rectangle, state, palette), leaving the frame option's own type
    // and version intact.
    ramka.QStyleOption::operator=(o);
    ramka.backgroundColor = o.palette.color(zaznaczony ? QPalette::Highlight : QPalette::Base);
    const QStyle* styl = o.widget ? o.widget->style() : QApplication::style();
    styl->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, p, o.widget);
  }
}

QSize TDelegatPozycji::sizeHint(const QStyleOptionViewItem& opcja,
                                const QModelIndex& indeks) const {
  QStyleOptionViewItem o = opcja;
  initStyleOption(&o, indeks);
  const QFontMetrics fm(o.font);
  const int obrazek = lista_ ? lista_->Szerokosc() + 4 : 0;
  // Picture and 4-pixel gap, 2 before the text, 4 spare after it: a 20-pixel picture and 50 pixels
  // of text need 80.
  const int szerokosc = obrazek + 2 + fm.horizontalAdvance(o.text) + 4;
  const int wysokosc =
      wysokosc_ > 0 ? wysokosc_ : std::max(fm.height() + 2, lista_ ? lista_->Wysokosc() + 2 : 0);
  return {szerokosc, wysokosc};
}
