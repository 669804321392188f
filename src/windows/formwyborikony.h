#pragma once
// The icon chooser: a borderless pop-up with every reminder icon in a grid.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

#include "controls/listaobrazow.h"

class TGradientPanel;

// What the icon `indeks` of the icon list shows, in the current language:
// the built-in ones by their phrases ("Default alarm icon"), a picture
// file by the phrase "ikona_" + its name when the language has one; empty
// otherwise (a file name is not shown as a description).
QString OpisIkony(int indeks);

class TFormWyborIkony : public QWidget {
  Q_OBJECT

 public:
  // Columns (width) and rows (height) for a count of icons.
  static QSize Uklad(int ileIkon);
  // Opens the chooser owned by `wlasciciel`, right-aligned under `guzik` and
  // kept inside the work area, not modal and focused. `wybrano` gets the
  // chosen icon-list index, or -1 when it closed without a choice. The
  // chooser frees itself when it closes.
  static TFormWyborIkony* Otworz(QWidget* wlasciciel, QWidget* guzik,
                                 std::function<void(int)> wybrano);

  // Top-left corner of a window of size `rozmiar` placed under the button
  // (screen rectangle `guzik`) with the right edges aligned, then moved into
  // the work area.
  static QPoint Polozenie(const QRect& guzik, QSize rozmiar, const QRect& obszar);

  // The icon under a point of the paint box; -1 for none.
  int IkonaPod(const QPoint& punkt) const;
  // The icon under the mouse; -1 for none.
  int Wskazana() const { return wskazana_; }
  // The paint box with the icons.
  QWidget* Ikony() const { return ikony_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  explicit TFormWyborIkony(QWidget* wlasciciel);

  void FormCreate();
  void ikonyPaint();
  void ikonyMouseMove(const QPoint& punkt);
  void ikonyMouseUp(Qt::MouseButton przycisk, const QPoint& punkt);
  // The middle of icon `indeks`'s cell in the paint box.
  QPoint SrodekKomorki(int indeks) const;
  // Tells the owner the outcome once.
  void Zglos(int indeks);

  TListaObrazow male_;
  TListaObrazow duze_;
  TGradientPanel* pnlTlo_;
  QWidget* ikony_;
  std::function<void(int)> wybrano_;
  bool zgloszone_ = false;

  int ileIkon_ = 0;
  int kolumn_ = 1;
  int wierszy_ = 0;
  int szerKomorki_ = 0;
  int wysKomorki_ = 0;
  int odstepX_ = 8;
  int odstepY_ = 8;
  int marginesX_ = 1;
  int marginesY_ = 1;
  int szerDuzej_ = 0;
  int wysDuzej_ = 0;
  int przesX_ = 0;
  int przesY_ = 0;
  int wskazana_ = -1;
};
