#pragma once
// An image list: numbered pictures of one logical size. Pictures are kept as
// icons (vector pictures where there are any), so they are drawn sharp at
// every screen scale.

#include <QIcon>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The icon of a file or resource (SVG or bitmap), read when it is first
// drawn or measured: a vector picture is parsed then, not while the windows
// are built.
QIcon IkonaZPliku(const QString& plik);

class TListaObrazow {
 public:
  explicit TListaObrazow(QSize rozmiar = QSize(16, 16)) : rozmiar_(rozmiar) {}

  QSize Rozmiar() const { return rozmiar_; }
  int Szerokosc() const { return rozmiar_.width(); }
  int Wysokosc() const { return rozmiar_.height(); }
  int Ile() const { return static_cast<int>(obrazy_.size()); }
  bool Jest(int indeks) const { return indeks >= 0 && indeks < Ile(); }

  // Appends a picture; returns its index.
  int Dodaj(const QIcon& ikona);
  // Appends the picture of a file or resource (SVG or bitmap).
  int Dodaj(const QString& plik) { return Dodaj(IkonaZPliku(plik)); }
  void Wyczysc() { obrazy_.clear(); }

  // An empty icon for an index out of range.
  QIcon Ikona(int indeks) const;

  // Picture `indeks` with its top-left corner at (x, y), at the list's size.
  void Rysuj(QPainter& p, int x, int y, int indeks) const;
  // Picture `indeks` scaled into the rectangle; QIcon::Disabled greys it.
  void Rysuj(QPainter& p, const QRect& r, int indeks, QIcon::Mode tryb = QIcon::Normal) const;

 private:
  QSize rozmiar_;
  QList<QIcon> obrazy_;
};
