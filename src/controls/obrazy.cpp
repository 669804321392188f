/*
 * Scales pictures, builds the reminder icons from them and works out colours for text and frames.
 * TObrazyIkonQt keeps two lists, large and small, filled side by side so that one index means the
 * same picture in both. Files may be read ahead on a worker thread, which handles only QImage; the
 * first picture asked for afterwards collects the whole result, and the pixmaps are made in the
 * calling thread. The colour functions keep no state.
 */
#include "controls/obrazy.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QSaveFile>
#include <QWidget>

#include <cmath>

#include "controls/listaobrazow.h"

// A null picture or a size of zero or less gives a null image. Proportions are not kept here:
// callers that want them take the size from RozmiarMiniatury first.
QImage SkalujObraz(const QImage& obraz, int szerokosc, int wysokosc) {
  if (obraz.isNull() || szerokosc <= 0 || wysokosc <= 0) return {};
  // Premultiplied while resampling, so transparent pixels lend no colour to
  // the edges.
  const QImage zAlfa = obraz.convertToFormat(
      obraz.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  QImage wynik = zAlfa.scaled(szerokosc, wysokosc, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Back to plain alpha, so callers get ARGB32 whatever format the source had.
  if (obraz.hasAlphaChannel()) wynik = wynik.convertToFormat(QImage::Format_ARGB32);
  return wynik;
}

// Compares the proportions of the picture and of the box and shortens the side of the box that is
// too long. For 100 × 50 in 20 × 20 the ratios are 2 and 1, so the height becomes 20 / 2 = 10. A
// small picture is enlarged to fill the box.
QSize RozmiarMiniatury(QSize obraz, int szerokosc, int wysokosc) {
  // Also keeps the divisions below from dividing by a zero height.
  if (obraz.isEmpty()) return {};
  if (szerokosc <= 0) szerokosc = obraz.width();
  if (wysokosc <= 0) wysokosc = obraz.height();
  const double proporcjaObrazu = double(obraz.width()) / obraz.height();
  const double proporcjaCelu = double(szerokosc) / wysokosc;
  if (proporcjaCelu > proporcjaObrazu) szerokosc = int(std::lround(proporcjaObrazu * wysokosc));
  else if (proporcjaCelu < proporcjaObrazu)
    wysokosc = int(std::lround(szerokosc / proporcjaObrazu));
  // A very long picture could round to nothing: 1000 × 10 in 20 × 20 gives a height of 0.2,
  // rounded to 0 and raised to 1.
  return {std::max(szerokosc, 1), std::max(wysokosc, 1)};
}

bool MiniaturaPliku(const QString& zrodlo, const QString& cel, int szerokosc, int wysokosc) {
  QImageReader czytnik(zrodlo);
  const QImage obraz = czytnik.read();
  if (obraz.isNull()) return false;
  const QSize rozmiar = RozmiarMiniatury(obraz.size(), szerokosc, wysokosc);
  const QImage miniatura = SkalujObraz(obraz, rozmiar.width(), rozmiar.height());
  // QSaveFile writes to a temporary file and replaces `cel` only in commit(), so a failure leaves
  // an earlier thumbnail as it was.
  QSaveFile plik(cel);
  if (!plik.open(QIODevice::WriteOnly)) return false;
  if (!miniatura.save(&plik, "PNG")) {
    plik.cancelWriting();
    return false;
  }
  return plik.commit();
}

int DodajPngDoListy(const QString& plik, TListaObrazow& lista) {
  const QImage obraz(plik, "PNG");
  if (obraz.isNull()) return -1;
  return lista.Dodaj(QIcon(QPixmap::fromImage(obraz)));
}

// Every size is square, so a picture that is not square gets stretched. A null picture gives an
// empty icon.
QIcon IkonaZObrazu(const QImage& obraz) {
  QIcon ikona;
  if (obraz.isNull()) return ikona;
  for (int bok : {16, 32, 48, 64})
    ikona.addPixmap(QPixmap::fromImage(SkalujObraz(obraz, bok, bok)));
  return ikona;
}

namespace {
const char* const kWbudowane[] = {"note", "reminder", "birthday", "nameday"};
}

TObrazyIkonQt::TObrazyIkonQt() { Wyczysc(); }

// Refills both lists in the order of kWbudowane, so the built-in pictures hold indices 0 to 3 and
// added ones follow. Pictures read in the background are not dropped.
void TObrazyIkonQt::Wyczysc() {
  duze_.clear();
  male_.clear();
  for (const char* n : kWbudowane) {
    const QString nazwa = QString::fromLatin1(n);
    // The vector picture stays sharp at any screen scale.
    duze_.append(IkonaZPliku(QStringLiteral(":/builtin/%1.svg").arg(nazwa)));
    // Two bitmaps in one icon let QIcon choose by the size it has to draw.
    QIcon maly(QStringLiteral(":/builtin/%1-20.png").arg(nazwa));
    maly.addFile(QStringLiteral(":/builtin/%1.png").arg(nazwa));
    male_.append(maly);
  }
}

bool TObrazyIkonQt::ZrobMiniature(const QString& obraz, const QString& miniatura) {
  return MiniaturaPliku(obraz, miniatura, 20, 20);
}

namespace {
// The list's icon at double scale comes from the full picture.
QImage DoListyPodwojnie(const QImage& obraz) {
  const QSize podwojny = RozmiarMiniatury(obraz.size(), 40, 40);
  return SkalujObraz(obraz, podwojny.width(), podwojny.height());
}
}  // namespace

void TObrazyIkonQt::CzytajWTle(const QString& folder) {
  // A valid future means a reading was started and not yet collected; a second one would replace
  // it.
  if (wTle_.valid()) return;
  // The folder is captured by value, as the task runs on after this call returns.
  wTle_ = std::async(std::launch::async, [folder] {
    TPrzygotowane p;
    const QDir d(folder);
    for (const QString& plik : d.entryList({QStringLiteral("*.png")}, QDir::Files)) {
      const QString sciezka = d.filePath(plik);
      const QImage obraz(sciezka);
      // A file that cannot be read is stored too, as a null image, so Obraz returns that without
      // trying the file again.
      p.obrazy.insert(sciezka, obraz);
      if (!obraz.isNull()) p.podwojne.insert(sciezka, DoListyPodwojnie(obraz));
    }
    return p;
  });
}

QImage TObrazyIkonQt::Obraz(const QString& plik) {
  // get() waits until the whole folder is read and leaves the future invalid, so this happens once
  // per CzytajWTle.
  if (wTle_.valid()) przeczytane_ = wTle_.get();
  if (const auto it = przeczytane_.obrazy.constFind(plik); it != przeczytane_.obrazy.constEnd()) {
    QImage obraz = it.value();
    // Handed out once and removed, which frees the memory; asking again for the same path reads
    // the file. The path must equal the key made by filePath() letter for letter, or the prepared
    // picture is not found.
    przeczytane_.obrazy.erase(it);
    return obraz;
  }
  return QImage(plik);
}

// Looks only at what has been collected already, so Obraz has to be called first, as DodajObraz
// does. `obraz` is scaled only when nothing was prepared.
QImage TObrazyIkonQt::Podwojny(const QString& plik, const QImage& obraz) {
  if (const auto it = przeczytane_.podwojne.constFind(plik);
      it != przeczytane_.podwojne.constEnd()) {
    QImage gotowy = it.value();
    przeczytane_.podwojne.erase(it);
    return gotowy;
  }
  return DoListyPodwojnie(obraz);
}

bool TObrazyIkonQt::DodajObraz(const QString& obraz, const QString& miniatura) {
  QImage duzy = Obraz(obraz);
  QImage maly(miniatura);
  // Checked before either list is touched: appending to one alone would shift the indices of all
  // later pictures.
  if (duzy.isNull() || maly.isNull()) return false;
  QIcon ikona(QPixmap::fromImage(duzy));
  duze_.append(ikona);
  // At higher screen scales the list icon comes from the full picture.
  QIcon ikonaMala(QPixmap::fromImage(maly));
  ikonaMala.addPixmap(QPixmap::fromImage(Podwojny(obraz, duzy)));
  male_.append(ikonaMala);
  return true;
}

// Built at the first call, which loads the built-in icons, so the QGuiApplication must exist by
// then.
TObrazyIkonQt& ObrazyIkon() {
  static TObrazyIkonQt obrazy;
  return obrazy;
}

QColor KolorTekstuNaRamce(const QColor& ramka) {
  return ramka.red() + ramka.green() + ramka.blue() >= 300 ? QColor(Qt::black) : QColor(Qt::white);
}

double Kontrast(const QColor& a, const QColor& b) {
  // Relative luminance of sRGB colours, as the readability guidelines
  // define it.
  const auto skladowa = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const auto jasnosc = [&skladowa](const QColor& k) {
    return 0.2126 * skladowa(k.redF()) + 0.7152 * skladowa(k.greenF()) +
           0.0722 * skladowa(k.blueF());
  };
  const double ja = jasnosc(a), jb = jasnosc(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, equal colours 1.
  return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

void UstawTekstNaRamce(QWidget& w, const QColor& ramka, QPalette::ColorRole rola) {
  const QColor tekst = KolorTekstuNaRamce(ramka);
  QColor wylaczony = tekst;
  wylaczony.setAlphaF(0.5);
  QPalette p = w.palette();
  // Set group by group, because the disabled colour differs from the other two.
  p.setColor(QPalette::Active, rola, tekst);
  p.setColor(QPalette::Inactive, rola, tekst);
  p.setColor(QPalette::Disabled, rola, wylaczony);
  w.setPalette(p);
}

QColor KolorZWindows(int32_t kolor) {
  // Unsigned, so that the high bit can be tested and the shifts bring in no sign bits.
  const uint32_t k = static_cast<uint32_t>(kolor);
  if (k & 0x80000000u) {
    // System colours: the palette's nearest role.
    const QPalette p = QGuiApplication::palette();
    // The low byte is the number of the system colour: 0x8000000F gives 15, the button face.
    // Numbers not listed get the window colour.
    switch (k & 0xFF) {
      case 5: return p.color(QPalette::Base);  // window background
      case 8: return p.color(QPalette::Text);  // window text
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      case 15: return p.color(QPalette::Button);           // button face
      case 16: return p.color(QPalette::Dark);             // button shadow
      case 17: return p.color(QPalette::PlaceholderText);  // grey text
      case 18: return p.color(QPalette::ButtonText);
      case 20: return p.color(QPalette::Light);
      case 23: return p.color(QPalette::ToolTipText);
      case 24: return p.color(QPalette::ToolTipBase);
      default: return p.color(QPalette::Window);
    }
  }
  // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
}
