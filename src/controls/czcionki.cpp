/*
 * Gives the desktop font at a pixel size and finds a size that fits by measuring once, guessing in
 * proportion and stepping down.
 */
#include "controls/czcionki.h"

#include <QApplication>

#include <algorithm>

QFont CzcionkaPulpitu(int rozmiar, bool pogrubiona) {
  QFont f = QApplication::font();
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, rozmiar));
  f.setBold(pogrubiona);
  return f;
}

int NajwiekszyRozmiarCzcionki(const QFont& wzor, int od, int najmniejszy, int granica,
                              const std::function<int(const QFont&)>& miara) {
  if (od <= najmniejszy) return od;
  QFont f = wzor;
  const auto miesciSie = [&](int rozmiar) {
    f.setPixelSize(rozmiar);
    return miara(f) <= granica;
  };
  f.setPixelSize(od);
  const int przyNajwiekszym = miara(f);
  if (przyNajwiekszym <= granica) return od;
  // With a measure of 100 at size 20 and a limit of 70, the guess is 20 * 70 / 100 = 14.
  int rozmiar = najmniejszy;
  if (granica > 0 && przyNajwiekszym > 0)
    rozmiar = std::clamp(int(qint64(od) * granica / przyNajwiekszym), najmniejszy, od - 1);
  while (rozmiar > najmniejszy && !miesciSie(rozmiar)) --rozmiar;
  return rozmiar;
}
