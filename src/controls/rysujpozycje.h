#pragma once
// The shared painter of owner-drawn list items: an optional picture at the
// left, the text after it, the native selection look.

#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QPainter;
class QWidget;
class TListaObrazow;

// Draws one item into `r`. The colours, font and style come from `opcja`
// (its palette, font, state and widget); `zaznaczony` chooses the selection
// look. With a list, picture `obraz` sits at the left edge, vertically
// centred, and the text starts after it and 4 pixels more; the text itself
// is 2 pixels further right, vertically centred.
void RysujPozycje(QPainter& p, const QStyleOptionViewItem& opcja, const QRect& r, int obraz,
                  const TListaObrazow* lista, bool zaznaczony, const QString& tekst);
// The same for a plain widget (its palette, font and style).
void RysujPozycje(QPainter& p, const QWidget* kontrolka, const QRect& r, int obraz,
                  const TListaObrazow* lista, bool zaznaczony, const QString& tekst);

// An item delegate that draws through RysujPozycje, for list widgets and
// drop-down lists in one line:
//   lista->setItemDelegate(new TDelegatPozycji(&IkonyFlagi(), 22, lista));
// The picture of an item is, in this order: the callback's answer, the
// item's RolaObrazu value, the delegate's fixed picture.
class TDelegatPozycji : public QStyledItemDelegate {
 public:
  static constexpr int RolaObrazu = Qt::UserRole + 0x4F0;

  // `wysokoscWiersza` 0: the row height of the font and the picture.
  TDelegatPozycji(const TListaObrazow* lista, int wysokoscWiersza, QObject* parent = nullptr);

  void UstawObraz(int obraz) { obraz_ = obraz; }
  void UstawWyborObrazu(std::function<int(const QModelIndex&)> wybor) { wybor_ = std::move(wybor); }
  void UstawWysokoscWiersza(int wysokosc) { wysokosc_ = wysokosc; }
  int WysokoscWiersza() const { return wysokosc_; }

  int Obraz(const QModelIndex& indeks) const;

  void paint(QPainter* p, const QStyleOptionViewItem& opcja,
             const QModelIndex& indeks) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;

 private:
  const TListaObrazow* lista_;
  int wysokosc_;
  int obraz_ = 0;
  std::function<int(const QModelIndex&)> wybor_;
};
