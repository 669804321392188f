/*
 * Shows the icons of a list in a grid of small pictures and hands the chosen index to a callback.
 * Otworz builds and places the window; FormCreate fixes the cell sizes that painting and hit
 * testing share, so both have to use the same offsets. Mouse and paint events of the inner box
 * arrive through eventFilter, and the arrow keys feed the same move handler, so wskazana_ alone
 * says which icon is highlighted. Each way of closing ends in Zglos, which lets just the first
 * outcome through.
 */
#include "windows/formwyborikony.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "controls/gradientpanel.h"
#include "controls/ikonyprogramu.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "model/ikony.h"

namespace {

constexpr int kRamka = 3;             // between the window's edge and the paint box
constexpr int kOdsuniecieDymka = 24;  // the hint's place right of and below the cursor
// Qt puts a tip 2 pixels right of and 16 below the point it is given.
const QPoint kPrzesuniecieQt(2, 16);

}  // namespace

// Aims at about six rows, with at least 5 columns once there are more than 4 icons and at most 20.
// The row count is rounded up: 32 icons give 5 columns and 7 rows, 4 icons give one column of 4,
// and none gives 1 column and 0 rows.
QSize TFormWyborIkony::Uklad(int ileIkon) {
  int kolumn = ileIkon / 6;
  if (kolumn < 5 && ileIkon > 4) kolumn = 5;
  kolumn = std::clamp(kolumn, 1, 20);
  const int wierszy = (std::max(ileIkon, 0) + kolumn - 1) / kolumn;
  return QSize(kolumn, wierszy);
}

// Edges are computed as left + width because QRect::right() is one pixel less. The order of the
// checks decides for a window larger than the area: its right edge and its top edge stay inside.
// Without room below, the window moves up and may cover the button.
QPoint TFormWyborIkony::Polozenie(const QRect& guzik, QSize rozmiar, const QRect& obszar) {
  int x = guzik.left() + guzik.width() - rozmiar.width();
  int y = guzik.top() + guzik.height();
  if (x < obszar.left()) x = obszar.left();
  if (x + rozmiar.width() > obszar.left() + obszar.width())
    x = obszar.left() + obszar.width() - rozmiar.width();
  if (y + rozmiar.height() > obszar.top() + obszar.height())
    y = obszar.top() + obszar.height() - rozmiar.height();
  if (y < obszar.top()) y = obszar.top();
  return QPoint(x, y);
}

TFormWyborIkony::TFormWyborIkony(QWidget* wlasciciel)
    : QWidget(wlasciciel, Qt::Popup | Qt::FramelessWindowHint),
      male_(ListaIkonPrzypgridMale()),
      duze_(ListaIkonPrzypomnienia()) {
  setObjectName(QStringLiteral("TFormWyborIkony"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);

  pnlTlo_ = new TGradientPanel(this);
  pnlTlo_->setObjectName(QStringLiteral("pnlTlo"));
  ikony_ = new QWidget(pnlTlo_);
  ikony_->setObjectName(QStringLiteral("ikony"));
  ikony_->setMouseTracking(true);
  ikony_->installEventFilter(this);
  // Last, because it sizes both child widgets.
  FormCreate();
}

void TFormWyborIkony::FormCreate() {
  ileIkon_ = duze_.Ile();
  const QSize uklad = Uklad(ileIkon_);
  kolumn_ = uklad.width();
  wierszy_ = uklad.height();
  szerKomorki_ = male_.Szerokosc() + odstepX_;
  wysKomorki_ = male_.Wysokosc() + odstepY_;
  szerDuzej_ = duze_.Szerokosc();
  wysDuzej_ = duze_.Wysokosc();
  // Room around the grid so that an enlarged icon over an edge cell is not cut off. With 16-pixel
  // small and 32-pixel large icons a cell is 24 wide and this is 5; the first column's centre is
  // then 18, the large icon starts at 2 and its frame at 1.
  przesX_ = (szerDuzej_ - szerKomorki_) / 2 + 1;
  przesY_ = (wysDuzej_ - wysKomorki_) / 2 + 1;

  const QSize pole(kolumn_ * szerKomorki_ + 2 * przesX_ + 2,
                   wierszy_ * wysKomorki_ + 2 * przesY_ + 2 * marginesY_);
  ikony_->setGeometry(QRect(QPoint(kRamka, kRamka), pole));
  setFixedSize(pole + QSize(2 * kRamka, 2 * kRamka));
  pnlTlo_->setGeometry(rect());
}

// The window's size is already fixed by the constructor, so it can be placed before it is shown.
// The returned pointer must not be kept past closing.
TFormWyborIkony* TFormWyborIkony::Otworz(QWidget* wlasciciel, QWidget* guzik,
                                         std::function<void(int)> wybrano) {
  auto* okno = new TFormWyborIkony(wlasciciel);
  okno->wybrano_ = std::move(wybrano);
  if (guzik) {
    const QScreen* ekran = guzik->screen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    const QRect naEkranie(guzik->mapToGlobal(QPoint(0, 0)), guzik->size());
    const QRect obszar = ekran ? ekran->availableGeometry() : naEkranie;
    okno->move(Polozenie(naEkranie, okno->size(), obszar));
  } else {
    WysrodkujNaEkranie(*okno);
  }
  okno->show();
  okno->activateWindow();
  okno->setFocus(Qt::PopupFocusReason);
  return okno;
}

int TFormWyborIkony::IkonaPod(const QPoint& punkt) const {
  const int x = punkt.x() - (przesX_ + marginesX_);
  const int y = punkt.y() - (przesY_ + marginesY_);
  // Needed before dividing: integer division rounds towards zero, so a point just left of the grid
  // would count as column 0.
  if (x < 0 || y < 0) return -1;
  const int kolumna = x / szerKomorki_;
  const int wiersz = y / wysKomorki_;
  if (kolumna >= kolumn_ || wiersz >= wierszy_) return -1;
  const int indeks = wiersz * kolumn_ + kolumna;
  // The last row may be partly filled: with 32 icons in 5 columns, row 6 and column 3 give 33,
  // which is no icon.
  return indeks < ileIkon_ ? indeks : -1;
}

// The reverse of IkonaPod: the point returned maps back to the same index, which the keyboard
// handling relies on.
QPoint TFormWyborIkony::SrodekKomorki(int indeks) const {
  return QPoint(szerKomorki_ * (indeks % kolumn_) + marginesX_ + przesX_ + szerKomorki_ / 2,
                wysKomorki_ * (indeks / kolumn_) + marginesY_ + przesY_ + wysKomorki_ / 2);
}

QString OpisIkony(int indeks) {
  static constexpr const char* kWbudowane[] = {"ikona_notki", "ikona_przypomnienia",
                                               "ikona_urodzin", "ikona_imienin"};
  if (indeks >= 0 && indeks < int(std::size(kWbudowane))) return Fraza(kWbudowane[indeks]);
  const std::string nazwa = ListaIkon().NazwaIkony(indeks, false);
  if (nazwa.empty()) return {};
  const std::string klucz = "ikona_" + nazwa;
  return Frazy().Ma(klucz) ? Fraza(klucz) : QString();
}

void TFormWyborIkony::ikonyPaint() {
  QPainter p(ikony_);
  for (int j = 0; j < ileIkon_; ++j) {
    const int x = szerKomorki_ * (j % kolumn_) + marginesX_ + przesX_ + odstepX_ / 2;
    const int y = wysKomorki_ * (j / kolumn_) + marginesY_ + przesY_ + odstepY_ / 2;
    male_.Rysuj(p, x, y, kPierwszaMalaIkona + j);
  }
  if (wskazana_ < 0) return;

  // The hovered icon enlarged over the grid, centred on its cell.
  const QPoint srodek = SrodekKomorki(wskazana_);
  const QRect duza(srodek.x() - szerDuzej_ / 2, srodek.y() - wysDuzej_ / 2, szerDuzej_, wysDuzej_);
  // Filling a rectangle one pixel larger first leaves a red frame around the white one.
  p.fillRect(duza.adjusted(-1, -1, 1, 1), QColor(255, 0, 0));
  p.fillRect(duza, Qt::white);
  duze_.Rysuj(p, duza.left(), duza.top(), wskazana_);
}

// The hint changes only when the highlighted icon does, so it stays where it first appeared while
// the mouse moves within a cell.
void TFormWyborIkony::ikonyMouseMove(const QPoint& punkt) {
  const int indeks = IkonaPod(punkt);
  if (indeks != wskazana_) {
    wskazana_ = indeks;
    if (indeks < 0) {
      ikony_->setToolTip(QString());
      QToolTip::hideText();
    } else {
      const QString nazwa = OpisIkony(indeks);
      ikony_->setToolTip(nazwa);
      const QPoint kursor = ikony_->mapToGlobal(punkt);
      // The cursor offset becomes 24 - 2 = 22 across and 24 - 16 = 8 down; Qt adds its own shift,
      // so the hint lands 24 pixels away both ways.
      QToolTip::showText(kursor + QPoint(kOdsuniecieDymka, kOdsuniecieDymka) - kPrzesuniecieQt,
                         nazwa, ikony_);
    }
  }
  ikony_->update();
}

// Releasing any button closes the window; a button other than the left one, or a spot without an
// icon, reports -1.
void TFormWyborIkony::ikonyMouseUp(Qt::MouseButton przycisk, const QPoint& punkt) {
  Zglos(przycisk == Qt::LeftButton ? IkonaPod(punkt) : -1);
  close();
}

void TFormWyborIkony::Zglos(int indeks) {
  if (zgloszone_) return;
  // Set before the callback runs, so the -1 that closeEvent sends after a choice is dropped.
  zgloszone_ = true;
  QToolTip::hideText();
  if (wybrano_) wybrano_(indeks);
}

bool TFormWyborIkony::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt != ikony_) return QWidget::eventFilter(obiekt, e);
  switch (e->type()) {
    // The painter may be opened on the box here because the filter runs during that widget's own
    // paint event; returning true skips its default painting.
    case QEvent::Paint: ikonyPaint(); return true;
    case QEvent::MouseMove:
      ikonyMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* m = static_cast<QMouseEvent*>(e);
      ikonyMouseUp(m->button(), m->position().toPoint());
      return true;
    }
    // A point outside the grid clears the highlight and the hint.
    case QEvent::Leave: ikonyMouseMove(QPoint(-1, -1)); return false;
    case QEvent::ToolTip:
      // The hint follows the mouse from the move handler.
      return true;
    default: return QWidget::eventFilter(obiekt, e);
  }
}

void TFormWyborIkony::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // With no icons the moves below would produce indexes that do not exist.
  if (ileIkon_ == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  // The arrows walk the grid, Enter or Space chooses.
  int indeks = wskazana_;
  // The first arrow key highlights icon 0. Left and Right run on across row ends, while Up and
  // Down stay put when no icon lies there: with 32 icons in 5 columns, Down from 28 would reach 33
  // and is ignored.
  switch (e->key()) {
    case Qt::Key_Left: indeks = indeks < 0 ? 0 : std::max(indeks - 1, 0); break;
    case Qt::Key_Right: indeks = indeks < 0 ? 0 : std::min(indeks + 1, ileIkon_ - 1); break;
    case Qt::Key_Up:
      indeks = indeks < 0 ? 0 : (indeks >= kolumn_ ? indeks - kolumn_ : indeks);
      break;
    case Qt::Key_Down:
      indeks = indeks < 0 ? 0 : (indeks + kolumn_ < ileIkon_ ? indeks + kolumn_ : indeks);
      break;
    case Qt::Key_Home: indeks = 0; break;
    case Qt::Key_End: indeks = ileIkon_ - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (wskazana_ >= 0) {
        Zglos(wskazana_);
        close();
      }
      return;
    default: QWidget::keyPressEvent(e); return;
  }
  // Shown as if the mouse rested on the cell's middle.
  if (indeks != wskazana_) ikonyMouseMove(SrodekKomorki(indeks));
}

// Reports -1 for Escape or a click outside the pop-up.
void TFormWyborIkony::closeEvent(QCloseEvent* e) {
  Zglos(-1);
  QWidget::closeEvent(e);
}
