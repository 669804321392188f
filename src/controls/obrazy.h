#pragma once
// Picture routines: smooth resizing that keeps transparency, thumbnails, and
// the two image lists of reminder pictures (48 × 48 and the 20 × 20 list icons).

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QSize>
#include <QString>

#include <future>

#include "model/ikony.h"

// The picture resampled smoothly to the given size as a 32-bit image,
// transparency kept.
QImage SkalujObraz(const QImage& obraz, int szerokosc, int wysokosc);
// The size a picture takes inside a target box keeping its proportions: a
// width or height of 0 means the picture's own.
QSize RozmiarMiniatury(QSize obraz, int szerokosc, int wysokosc);
// Writes a PNG thumbnail of `zrodlo` under `cel`; true on success.
bool MiniaturaPliku(const QString& zrodlo, const QString& cel, int szerokosc, int wysokosc);

class QWidget;

class TListaObrazow;
// Loads a PNG and appends it to the list; its index, or -1 when the file
// cannot be read.
int DodajPngDoListy(const QString& plik, TListaObrazow& lista);
// A window icon: the picture resampled to 16 × 16 and 32 × 32 (and to 48 and
// 64 for high-density screens).
QIcon IkonaZObrazu(const QImage& obraz);

class TObrazyIkonQt : public IObrazyIkon {
 public:
  TObrazyIkonQt();
  bool ZrobMiniature(const QString& obraz, const QString& miniatura) override;
  bool DodajObraz(const QString& obraz, const QString& miniatura) override;

  // Back to the four built-in pictures.
  void Wyczysc();
  const QList<QIcon>& IkonyPrzypomnienia() const { return duze_; }
  const QList<QIcon>& IkonyPrzypgridMale() const { return male_; }

  // Starts reading every PNG picture of the folder on another thread while
  // the program starts, where they are also scaled for the list at double
  // scale; DodajObraz then takes what was prepared there instead of doing it
  // itself (the same images).
  void CzytajWTle(const QString& folder);

 private:
  struct TPrzygotowane {
    QHash<QString, QImage> obrazy;    // by path
    QHash<QString, QImage> podwojne;  // by path: scaled for the list at 2x
  };
  // The picture of the file: read in the background, else now.
  QImage Obraz(const QString& plik);
  // The picture scaled for the list at double scale.
  QImage Podwojny(const QString& plik, const QImage& obraz);

  QList<QIcon> duze_;
  QList<QIcon> male_;
  std::future<TPrzygotowane> wTle_;
  TPrzygotowane przeczytane_;
};

// The program-wide reminder pictures, in step with ListaIkon().
TObrazyIkonQt& ObrazyIkon();

// A Windows colour value (0x00BBGGRR; with the high bit set, a system
// colour) as a Qt colour.
QColor KolorZWindows(int32_t kolor);

// The text colour on a tool bar of the frame colour: black when red + green
// + blue is at least 300, else white.
QColor KolorTekstuNaRamce(const QColor& ramka);
// The contrast ratio of two colours (1 … 21, as for readable text: 4.5 and
// more reads well at normal sizes).
double Kontrast(const QColor& a, const QColor& b);
// Gives `w` that text colour in colour role `rola` (half transparent while
// disabled).
void UstawTekstNaRamce(QWidget& w, const QColor& ramka,
                       QPalette::ColorRole rola = QPalette::WindowText);
