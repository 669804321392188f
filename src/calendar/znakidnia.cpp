#include "calendar/znakidnia.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "controls/listaobrazow.h"

namespace {

// The colours of the simple marks, those of the pictures they stand for.
constexpr QRgb kKolorPrzypomnienia = 0xCC2929;
constexpr QRgb kKolorNotatki = 0x2F80C8;
constexpr QRgb kKolorOkazji = 0xF4B400;
constexpr QRgb kKolorUrodzin = 0xFF6E45;
constexpr QRgb kKolorImienin = 0xEA4E9C;

// Where the number stands in the cell.
QRect Numer(const QRect& kratka, int numer, int wznios) {
  return {kratka.left() + 2, kratka.top() + 1, numer, wznios};
}

// The marks as pictures, right to left from the top-right corner of a wide
// box, else top to bottom along its right edge; squeezed when they don't
// fit.
void RysujObrazki(QPainter& p, const TListaObrazow& ikony, const std::vector<int>& znaki,
                  const QRect& pudelko, int s) {
  const int szer = pudelko.width(), wys = pudelko.height();
  const int dluzszy = std::max(szer, wys);
  const int n = int(znaki.size());
  s = std::min(s, std::min(szer, wys));
  double krok = s;
  if (n * s > dluzszy) {
    krok = double(dluzszy) / n;
    s = int(krok);
  }
  if (s <= 0) return;
  for (int i = 0; i < n; ++i) {
    const int przes = int(std::lround(i * krok));
    const QPoint lg = szer > wys ? QPoint(pudelko.right() + 1 - s - przes, pudelko.top())
                                 : QPoint(pudelko.right() + 1 - s, pudelko.top() + przes);
    ikony.Rysuj(p, QRect(lg, QSize(s, s)), znaki[std::size_t(i)]);
  }
}

// A coloured corner of the cell: a right triangle with legs `t` in the
// bottom-left (lewy) or bottom-right corner.
void RysujRog(QPainter& p, const QRectF& kratka, bool lewy, int t, const QColor& kolor) {
  const qreal x = lewy ? kratka.left() : kratka.right(), y = kratka.bottom();
  const qreal kierunek = lewy ? 1 : -1;
  const QPolygonF trojkat({QPointF(x, y), QPointF(x, y - t), QPointF(x + kierunek * t, y)});
  p.setPen(Qt::NoPen);
  p.setBrush(kolor);
  p.drawPolygon(trojkat);
}

void RysujKropke(QPainter& p, const QRect& miejsce, const QColor& kolor) {
  p.setPen(QPen(kolor.darker(160), 1));
  p.setBrush(kolor);
  p.drawEllipse(QRectF(miejsce).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace

QColor KolorZnaku(int ikona) {
  switch (ikona) {
    case IkonaPrzypomnienia:
    case IkonaPrzypomnieniaPowt: return QColor::fromRgb(kKolorPrzypomnienia);
    case IkonaNotatki:
    case IkonaNotatkiPowt: return QColor::fromRgb(kKolorNotatki);
    case IkonaOkazji: return QColor::fromRgb(kKolorOkazji);
    case IkonaUrodzin: return QColor::fromRgb(kKolorUrodzin);
    default: return QColor::fromRgb(kKolorImienin);
  }
}

TUkladZnakow UkladZnakow(QSize kratka, int wznios, int numer, int obrazek, int znakow) {
  TUkladZnakow u;
  // Reminders and notes stand in a row under the number (the reminders two
  // pixels above the cell's bottom), a pixel apart from it.
  u.liczby = std::min(obrazek, kratka.height() - 4 - wznios);
  u.obrazkiLiczb = u.liczby >= kCzytelnyObrazek;
  // The marks beside the number (a pixel apart), above the notes.
  const int szer = kratka.width() - 4 - numer;
  const int wys = kratka.height() - 2 - (u.obrazkiLiczb ? u.liczby : 0);
  u.znaki = std::min(obrazek, std::min(szer, wys));
  if (znakow > 0 && znakow * u.znaki > std::max(szer, wys)) u.znaki = std::max(szer, wys) / znakow;
  u.obrazkiZnakow = u.znaki >= kCzytelnyObrazek;
  return u;
}

void RysujZnakiDnia(QPainter& p, const TListaObrazow& ikony, const TUkladZnakow& uklad,
                    const QRect& kratka, int promien, int numer, int wznios,
                    const TZnakiDnia& dzien) {
  const QRect nr = Numer(kratka, numer, wznios);
  // The inside of the cell's frame.
  const QRect wnetrze = kratka.adjusted(1, 1, -1, -1);
  int rogLewy = 0, rogPrawy = 0;  // the corners' legs, where drawn

  if (uklad.obrazkiLiczb) {
    const int s = uklad.liczby;
    const int t = ikony.Szerokosc() > 0 ? int(std::lround(3.0 * s / ikony.Szerokosc())) : 0;
    for (int i = 0; i < std::min(dzien.notatki, 5); ++i)
      ikony.Rysuj(p, QRect(kratka.right() - 1 - s - i * t, kratka.bottom() - 1 - s, s, s),
                  i < dzien.notatkiPowt ? IkonaNotatkiPowt : IkonaNotatki);
    for (int i = 0; i < std::min(dzien.przypomnienia, 5); ++i)
      ikony.Rysuj(p, QRect(kratka.left() + 1 + i * t, kratka.bottom() - 2 - s, s, s),
                  i < dzien.przypomnieniaPowt ? IkonaPrzypomnieniaPowt : IkonaPrzypomnienia);
  } else if (dzien.notatki > 0 || dzien.przypomnienia > 0) {
    // Corners whose long side stays clear of the number's lower corners.
    const int zwykly = std::clamp(std::min(kratka.width(), kratka.height()) / 3, 4, 9);
    const int podNumerem = wnetrze.bottom() + 1 - (nr.bottom() + 1);
    if (dzien.przypomnienia > 0)
      rogLewy = std::min(zwykly, podNumerem + (nr.left() - wnetrze.left()));
    if (dzien.notatki > 0) rogPrawy = std::min(zwykly, podNumerem + (wnetrze.right() - nr.right()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ksztalt;
    ksztalt.addRoundedRect(QRectF(kratka).adjusted(0.5, 0.5, -0.5, -0.5), promien, promien);
    p.setClipPath(ksztalt, Qt::IntersectClip);
    const QRectF krawedz(QPointF(wnetrze.left(), wnetrze.top()),
                         QPointF(wnetrze.right() + 1, wnetrze.bottom() + 1));
    if (rogLewy >= 3) RysujRog(p, krawedz, true, rogLewy, KolorZnaku(IkonaPrzypomnienia));
    if (rogPrawy >= 3) RysujRog(p, krawedz, false, rogPrawy, KolorZnaku(IkonaNotatki));
    p.restore();
  }

  if (dzien.znaki.empty()) return;
  if (uklad.obrazkiZnakow) {
    const int dol = wnetrze.bottom() - (uklad.obrazkiLiczb && dzien.notatki > 0 ? uklad.liczby : 0);
    RysujObrazki(p, ikony, dzien.znaki,
                 QRect(QPoint(nr.right() + 2, nr.top()), QPoint(wnetrze.right() - 1, dol)),
                 uklad.znaki);
    return;
  }
  // Dots: down the right edge beside the number, then right to left under
  // it, wherever they touch neither the number nor a corner.
  const int d = std::clamp(std::min(kratka.width(), kratka.height()) / 5, 3, 6);
  const QRect zajety = nr.adjusted(-1, -1, 1, 1);
  const auto wolne = [&](const QRect& m) {
    if (!wnetrze.contains(m) || m.intersects(zajety)) return false;
    if (rogPrawy >= 3 &&
        m.right() + m.bottom() > wnetrze.right() + wnetrze.bottom() + 1 - rogPrawy - 1)
      return false;
    if (rogLewy >= 3 && (m.left() - wnetrze.left()) + (wnetrze.bottom() - m.bottom()) < rogLewy + 1)
      return false;
    return true;
  };
  std::vector<QRect> miejsca;
  for (int y = wnetrze.top() + 1; y + d - 1 <= wnetrze.bottom(); y += d + 1)
    miejsca.emplace_back(wnetrze.right() - d, y, d, d);
  for (int x = wnetrze.right() - d; x >= wnetrze.left(); x -= d + 1)
    miejsca.emplace_back(x, wnetrze.bottom() - d, d, d);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  std::size_t i = 0;
  std::vector<QRect> uzyte;
  for (const QRect& m : miejsca) {
    if (i >= dzien.znaki.size()) break;
    if (!wolne(m)) continue;
    if (std::any_of(uzyte.begin(), uzyte.end(), [&m](const QRect& u) { return u.intersects(m); }))
      continue;
    RysujKropke(p, m, KolorZnaku(dzien.znaki[i++]));
    uzyte.push_back(m);
  }
  p.restore();
}
