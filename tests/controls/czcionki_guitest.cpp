// Choosing a font size by measuring gives what trying every size gives, or
// one pixel less.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calendar/rysujkalendarz.h"
#include "controls/czcionki.h"

namespace {

int Szerokosc(const QFont& f, const QString& t) { return QFontMetrics(f).horizontalAdvance(t); }

// Every size from `od` down, as a plain loop would.
int KazdyRozmiar(const QFont& wzor, int od, int najmniejszy, int granica,
                 const std::function<int(const QFont&)>& miara) {
  QFont f = wzor;
  int rozmiar = od;
  for (f.setPixelSize(rozmiar); rozmiar > najmniejszy && miara(f) > granica;
       f.setPixelSize(rozmiar))
    --rozmiar;
  return rozmiar;
}

// The size chosen fits (unless nothing does) and is at most one pixel below
// the largest that fits.
void Sprawdz(const QFont& wzor, int od, int najmniejszy, int granica,
             const std::function<int(const QFont&)>& miara) {
  const int wynik = NajwiekszyRozmiarCzcionki(wzor, od, najmniejszy, granica, miara);
  const int najlepszy = KazdyRozmiar(wzor, od, najmniejszy, granica, miara);
  EXPECT_LE(wynik, najlepszy);
  EXPECT_GE(wynik, std::max(najmniejszy, najlepszy - 1));
  QFont f = wzor;
  f.setPixelSize(wynik);
  if (wynik > najmniejszy) {
    EXPECT_LE(miara(f), granica);
  }
}

TEST(NajwiekszyRozmiarCzcionki, FitsAndIsAtMostOnePixelBelowTryingEverySize) {
  const QString teksty[] = {QStringLiteral("Przypomnienia"), QStringLiteral("Książka adresowa"),
                            QStringLiteral("Wąż 1234567890 ŻÓŁW"), QStringLiteral("iiii")};
  for (const QString& t : teksty) {
    const auto szer = [&t](const QFont& f) { return Szerokosc(f, t); };
    for (int od : {9, 17, 40, 85}) {
      // From roomy to far too narrow, and an impossible zero.
      for (int granica : {400, 200, 120, 90, 60, 30, 0}) {
        SCOPED_TRACE(t.toStdString() + " od " + std::to_string(od) + " w " +
                     std::to_string(granica));
        Sprawdz(CzcionkaPulpitu(od), od, 9, granica, szer);
      }
    }
  }
  // Any measure: the ascent of the day number fitting a box.
  const auto wznios = [](const QFont& f) { return QFontMetrics(f).ascent() - 3; };
  for (int h : {10, 30, 64}) {
    Sprawdz(CzcionkaPulpitu(h + 3), h + 3, 12, h - 2, wznios);
  }
}

// The painted controls draw in the typeface the rest of the window shows:
// the desktop's, whatever family it is.
TEST(CzcionkaPulpitu, IsTheApplicationFontsTypefaceAtAPixelSize) {
  const QFont przed = QApplication::font();
  for (const QString& kroj : {przed.family(), QStringLiteral("DejaVu Serif")}) {
    QApplication::setFont(QFont(kroj, 11));
    const QFont f = CzcionkaPulpitu(23, true);
    EXPECT_EQ(f.pixelSize(), 23);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(QFontInfo(f).family(), QFontInfo(QApplication::font()).family())
        << kroj.toStdString();
  }
  QApplication::setFont(przed);
}

}  // namespace
