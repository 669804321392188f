#pragma once
// A page button of the main window: a large picture with a bold caption,
// beside it (list style) or under it (tile style).

#include <QColor>
#include <QPushButton>

class TListaObrazow;

class TGuzikStrony : public QPushButton {
  Q_OBJECT

 public:
  explicit TGuzikStrony(QWidget* parent = nullptr);

  // The picture `indeks` of `lista` (32 or 64 pixels).
  void UstawObraz(const TListaObrazow* lista, int indeks);
  const TListaObrazow* Lista() const { return lista_; }
  int Obraz() const { return obraz_; }
  int RozmiarObrazu() const;

  // Tile style: the picture above the caption, `odstep` pixels apart.
  void UstawKafelek(bool kafelek, int odstep);
  bool Kafelek() const { return kafelek_; }
  void UstawKolorTekstu(const QColor& kolor);
  QColor KolorTekstu() const { return kolorTekstu_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const TListaObrazow* lista_ = nullptr;
  int obraz_ = -1;
  bool kafelek_ = false;
  int odstep_ = 0;
  QColor kolorTekstu_ = Qt::black;
};
