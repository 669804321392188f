#include "calendar/rysujkalendarz.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calendar/kalendarz.h"
#include "calendar/znakidnia.h"
#include "controls/czcionki.h"
#include "controls/gradientpanel.h"
#include "controls/listaobrazow.h"
#include "lang/frazy.h"
#include "platform/zegar.h"
#include "reminders/wystapienia.h"

namespace {

// Colours of the grid.
constexpr QRgb kPioroKratki = 0x889090;
constexpr QRgb kPioroDzisiaj = 0xFF5030;
constexpr QRgb kKratkaDzisiaj = 0xFFE8E8;
constexpr QRgb kKratkaWybrana = 0xD8D8FF;
constexpr QRgb kPioroWybranej = 0x0000C0;
constexpr QRgb kTekstDnia = 0x000070;
constexpr QRgb kTekstInnegoDnia = 0x808080;
constexpr QRgb kTekstNumeruTygodnia = 0x505050;
constexpr QRgb kCzerwony = 0xCF0000;
constexpr QRgb kZielony = 0x008000;
constexpr QRgb kNiebieski = 0x0000E0;
constexpr QRgb kTloDzisiaj = 0xDBDCDC;

// The calendar's font size for texts that are not tied to the cells.
constexpr int kRozmiarNapisow = 13;

QColor Kolor(uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

QLinearGradient Gradient(const QRectF& r, const QColor& kolor) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, TGradientPanel::PrzesunKolor(kolor, 20));
  g.setColorAt(1, TGradientPanel::PrzesunKolor(kolor, -20));
  return g;
}

// One picture of the cell-image cache: a cell of one size, fill and frame.
struct TKratkaEl {
  QSize rozmiar;
  QRgb kolor;
  QRgb pioro;
  QPixmap obraz;
};

// The cell images of one paint, made on first use.
class TPamiecKratek {
 public:
  TPamiecKratek(const QColor& tlo, int promien, qreal skala)
      : tlo_(tlo), promien_(promien), skala_(skala) {}

  const QPixmap& Obraz(QSize rozmiar, const QColor& kolor, const QColor& pioro) {
    for (const TKratkaEl& el : elementy_)
      if (el.rozmiar == rozmiar && el.kolor == kolor.rgb() && el.pioro == pioro.rgb())
        return el.obraz;
    elementy_.push_back({rozmiar, kolor.rgb(), pioro.rgb(), Zrob(rozmiar, kolor, pioro)});
    return elementy_.back().obraz;
  }

 private:
  // The background colour around a rounded cell with the gradient inside and
  // the frame on its edge; made at the screen's scale so it stays sharp.
  QPixmap Zrob(QSize rozmiar, const QColor& kolor, const QColor& pioro) const {
    QPixmap obraz((QSizeF(rozmiar) * skala_).toSize());
    obraz.setDevicePixelRatio(skala_);
    obraz.fill(tlo_);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(rozmiar)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath sciezka;
    sciezka.addRoundedRect(r, promien_, promien_);
    p.fillPath(sciezka, Gradient(r, kolor));
    p.strokePath(sciezka, QPen(pioro, 1));
    return obraz;
  }

  QColor tlo_;
  int promien_;
  qreal skala_;
  std::vector<TKratkaEl> elementy_;
};

// Draws a text with its top-left corner at the point.
void Napis(QPainter& p, int x, int y, const QString& tekst) {
  p.drawText(QRect(x, y, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, tekst);
}

}  // namespace

const TMiaraCzcionki& MiaraPulpitu() {
  static const TMiaraCzcionki miara{
      [](int rozmiar, const QString& tekst) {
        return QFontMetrics(CzcionkaPulpitu(rozmiar)).horizontalAdvance(tekst);
      },
      [](int rozmiar) { return QFontMetrics(CzcionkaPulpitu(rozmiar)).height(); }};
  return miara;
}

QString NazwaDnia(int dzienTygodnia, TFormaNazwDni forma) {
  const QString skrot = FrazaNr("dtygs_", dzienTygodnia);
  switch (forma) {
    case TFormaNazwDni::Skroty: return skrot;
    case TFormaNazwDni::Litery: return skrot.left(1);
    default: return {};
  }
}

TNazwyDni NazwyDni(int kolumna, int najwiekszy, const TMiaraCzcionki& miara) {
  const auto najszerszy = [&miara](int rozmiar, TFormaNazwDni forma) {
    int w = 0;
    for (int d = 1; d <= 7; ++d) w = std::max(w, miara.szerokosc(rozmiar, NazwaDnia(d, forma)));
    return w;
  };
  for (const auto& [forma, najmniejszy] :
       {std::pair{TFormaNazwDni::Skroty, 9}, std::pair{TFormaNazwDni::Litery, 8}})
    for (int r = najwiekszy; r >= std::min(najmniejszy, najwiekszy); --r)
      if (najszerszy(r, forma) + 2 <= kolumna) return {forma, r};
  return {TFormaNazwDni::Brak, 0};
}

QString TytulMiesiaca(int miesiac, TFormaTytulu forma) {
  const QString nazwa = FrazaNr("mies_", miesiac);
  switch (forma) {
    case TFormaTytulu::Pelny: return nazwa;
    case TFormaTytulu::Skrot: return nazwa.left(3);
    default: return {};
  }
}

namespace {

// The title's form and size for the room between the margins and the size
// the height gives (a size of 0 without a title). They are alike for the
// twelve months of a layout and for every paint, so the names are measured
// (at two or three sizes each) once, until the room, the language or the
// typeface changes.
std::pair<TFormaTytulu, int> FormaTytulu(int miejsce, int zWysokosci, const TMiaraCzcionki& miara) {
  struct TZapamietana {
    int miejsce = -1;
    int zWysokosci = -1;
    const TMiaraCzcionki* miara = nullptr;
    QStringList nazwy;
    QFont czcionka;
    std::pair<TFormaTytulu, int> wynik;
  };
  static TZapamietana z;
  QStringList nazwy;
  for (int m = 1; m <= 12; ++m) nazwy << TytulMiesiaca(m, TFormaTytulu::Pelny);
  const QFont czcionka = CzcionkaPulpitu(zWysokosci);
  if (z.miejsce == miejsce && z.zWysokosci == zWysokosci && z.miara == &miara && z.nazwy == nazwy &&
      z.czcionka == czcionka)
    return z.wynik;

  const auto najszerszy = [&](int rozmiar, TFormaTytulu forma) {
    int w = 0;
    for (const QString& nazwa : nazwy)
      w = std::max(w,
                   miara.szerokosc(rozmiar, forma == TFormaTytulu::Skrot ? nazwa.left(3) : nazwa));
    return w;
  };
  std::pair<TFormaTytulu, int> wynik{TFormaTytulu::Brak, 0};
  for (const auto& [forma, najmniejszy] :
       {std::pair{TFormaTytulu::Pelny, 9}, std::pair{TFormaTytulu::Skrot, 8}}) {
    const int r =
        NajwiekszyRozmiarCzcionki(czcionka, zWysokosci, najmniejszy, miejsce,
                                  [&](const QFont& f) { return najszerszy(f.pixelSize(), forma); });
    if (najszerszy(r, forma) <= miejsce) {
      wynik = {forma, r};
      break;
    }
  }
  z = {miejsce, zWysokosci, &miara, nazwy, czcionka, wynik};
  return wynik;
}

}  // namespace

TNaglowekMiesiaca NaglowekMiesiaca(int szerokosc, int wysokosc, int marginesy, bool nazwyDni,
                                   const TMiaraCzcionki& miara) {
  TNaglowekMiesiaca n;
  std::tie(n.forma, n.tytul) =
      FormaTytulu(szerokosc - marginesy, std::max(9, wysokosc / 12 + 1), miara);
  if (n.forma != TFormaTytulu::Brak) n.wysokosc = miara.wysokosc(n.tytul) + 1;
  if (nazwyDni) {
    const int rozmiarKratki = std::min(szerokosc, wysokosc) / 16 + 5;
    n.nazwy =
        NazwyDni((szerokosc - marginesy) / 7, std::min(kRozmiarNapisow, rozmiarKratki), miara);
    n.zNazwami = n.nazwy.forma != TFormaNazwDni::Brak;
    if (n.zNazwami) n.wysokosc += miara.wysokosc(n.nazwy.rozmiar);
  }
  return n;
}

void RysujGradient(QPainter& p, const QRectF& r, const QColor& kolor) {
  p.fillRect(r, Gradient(r, kolor));
}

void Rysuj(TKalendarz& k, QPainter& p, const QWidget* kontrolka, const TListaObrazow& ikony) {
  if (kontrolka && (k.Gora >= kontrolka->height() || k.Gora + k.Wysokosc <= 0)) return;
  k.PoliczGeometrieZUstawien();  // also brings an invalid date back to today

  const QRect obszar(k.Lewo, k.Gora, k.Szerokosc, k.Wysokosc);
  const QColor tlo = Kolor(k.KolorTla);
  p.save();
  p.setClipRect(obszar, Qt::IntersectClip);
  p.fillRect(obszar, tlo);
  p.setPen(Qt::black);
  p.setFont(CzcionkaPulpitu(kRozmiarNapisow));
  if (k.SzerokoscKratki <= 0 || k.WysokoscKratki <= 0) {
    p.restore();
    return;
  }

  const int rozmiarKratki = std::min(k.Szerokosc, k.Wysokosc) / 16 + 5;

  // Month name in the top margin (the year view), in the height its layout
  // keeps for it; the header also sizes its day names. A month without a
  // title sizes them by its cells.
  TNazwyDni nazwy;
  if (k.PokazNazweMiesiaca) {
    const TNaglowekMiesiaca naglowek = NaglowekMiesiaca(
        k.Szerokosc, k.Wysokosc, k.MarginesLewy + k.MarginesPrawy, k.PokazNazwyDni);
    nazwy = naglowek.nazwy;
    if (naglowek.forma != TFormaTytulu::Brak) {
      p.setFont(CzcionkaPulpitu(naglowek.tytul));
      Napis(p, k.Lewo + k.MarginesLewy, k.Gora, TytulMiesiaca(k.Miesiac, naglowek.forma));
    }
  } else {
    nazwy = NazwyDni(k.SzerokoscKratki, std::min(kRozmiarNapisow, rozmiarKratki));
  }

  // Day names over the columns, standing on the grid. A margin lower than
  // the text lets the baseline sink towards the grid so the letters stay
  // whole.
  if (k.PokazNazwyDni && nazwy.forma != TFormaNazwDni::Brak) {
    const QFont f = CzcionkaPulpitu(nazwy.rozmiar);
    const QFontMetrics fm(f);
    int linia = k.Y(0) - fm.descent();
    if (const int brak = k.Gora - (linia - fm.capHeight()); brak > 0)
      linia = std::min(k.Y(0) - 1, linia + brak);
    p.setFont(f);
    for (int c = 0; c < 7; ++c) {
      const QString nazwa = NazwaDnia((k.PierwszyDzienTygodnia + c + 6) % 7 + 1, nazwy.forma);
      p.drawText(k.X(c) + (k.SzerokoscKratki - fm.horizontalAdvance(nazwa)) / 2, linia, nazwa);
    }
  }

  // The cells.
  const int dlugosc = TKalendarz::DniWMiesiacu(k.Rok, k.Miesiac);
  const int dlugoscPoprzedniego = TKalendarz::DniWMiesiacu(k.Miesiac == 1 ? k.Rok - 1 : k.Rok,
                                                           k.Miesiac == 1 ? 12 : k.Miesiac - 1);
  const QDate dzis = Zegar().Dzis();
  const int dzisiaj = dzis.year() == k.Rok && dzis.month() == k.Miesiac ? dzis.day() : 0;
  const int wierszDzisiaj = k.WierszDzisiaj();
  const int promien = k.PromienRogu();
  const qreal skala = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  TPamiecKratek pamiec(tlo, promien, skala);

  // The day numbers: the size the area gives, made smaller where the widest
  // of them would run out of its cell.
  const auto szerokoscNumeru = [](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(QStringLiteral("28"));
  };
  const auto wzniosNumeru = [](const QFont& f) { return QFontMetrics(f).ascent(); };
  const int rozmiarNumeru =
      std::min(NajwiekszyRozmiarCzcionki(CzcionkaPulpitu(rozmiarKratki, true), rozmiarKratki, 1,
                                         k.SzerokoscKratki - 4, szerokoscNumeru),
               NajwiekszyRozmiarCzcionki(CzcionkaPulpitu(rozmiarKratki, true), rozmiarKratki, 1,
                                         k.WysokoscKratki - 2, wzniosNumeru));
  const QFont zwykla = CzcionkaPulpitu(rozmiarNumeru);
  const QFont gruba = CzcionkaPulpitu(rozmiarNumeru, true);
  // The two fonts' metrics, measured once for all the cells.
  const QFontMetrics miaraZwyklej(zwykla);
  const QFontMetrics miaraGrubej(gruba);
  const int wznios = miaraGrubej.ascent();

  // Week numbers in the left margin, made smaller when the widest of them
  // would not fit there.
  // Never larger than the day numbers (made smaller in small cells).
  QFont fTygodnia = CzcionkaPulpitu(std::min({rozmiarKratki, 20, rozmiarNumeru}));
  const int miejsce = k.X(0) - 3 - k.Lewo;
  if (const int szer = QFontMetrics(fTygodnia).horizontalAdvance(QStringLiteral("53"));
      szer > miejsce && miejsce > 0)
    fTygodnia.setPixelSize(std::max(1, fTygodnia.pixelSize() * miejsce / szer));
  p.setFont(fTygodnia);
  p.setPen(Kolor(kTekstNumeruTygodnia));
  const std::vector<int> tygodnie = k.NumeryTygodni();
  for (int r = 0; r < k.Wiersze; ++r) {
    if (tygodnie[std::size_t(r)] <= 0) continue;
    const QRect pole(QPoint(k.Lewo, k.Y(r)), QPoint(k.X(0) - 4, k.Y(r + 1) - 1));
    p.drawText(pole, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
               QString::number(tygodnie[std::size_t(r)]));
  }

  // Pictures or simple marks, alike for the whole grid: by the cell size
  // and the most marks any day of the month has.
  int najwiecejZnakow = 0;
  for (int d = 0; d < dlugosc; ++d) {
    const int z = int(k.Kratki[std::size_t(d)].Okazja) + int(k.Urodziny[std::size_t(d)]) +
                  int(k.Imieniny[std::size_t(d)]);
    najwiecejZnakow = std::max(najwiecejZnakow, z);
  }
  const TUkladZnakow uklad =
      UkladZnakow(QSize(k.SzerokoscKratki, k.WysokoscKratki), wznios,
                  miaraGrubej.horizontalAdvance(QStringLiteral("00")),
                  std::min(rozmiarKratki - 2, ikony.Szerokosc()), najwiecejZnakow);

  struct TKomorka {
    int wiersz, kolumna, n, dzien;
    QRect prostokat;
    QColor kolor, pioro, tekst;
    bool pogrubiona;
  };
  std::vector<TKomorka> komorki;
  komorki.reserve(std::size_t(7 * std::max(0, k.Wiersze)));
  for (int r = 0; r < k.Wiersze; ++r) {
    for (int c = 0; c < 7; ++c) {
      const int n = k.NumerDnia(r, c);
      const bool poprzedni = n <= 0, nastepny = n > dlugosc;
      if ((poprzedni && !k.PoprzedniWidoczny) || (nastepny && !k.NastepnyWidoczny)) continue;
      TKomorka kom{r, c, n, n, k.ProstokatKratki(r, c), {}, Kolor(kPioroKratki), {}, false};
      if (poprzedni || nastepny) {
        kom.dzien = poprzedni ? n + dlugoscPoprzedniego : n - dlugosc;
        kom.kolor = Kolor(k.KolorInnegoDnia);
        kom.tekst = Kolor(kTekstInnegoDnia);
      } else {
        const TKratka& kratka = k.Kratki[std::size_t(n - 1)];
        kom.kolor = Kolor(k.KolorDnia);
        kom.pogrubiona = n == dzisiaj || n == k.Dzien;
        if (c == k.KolumnaNiedzieli() || kratka.Swieto) kom.tekst = Kolor(kCzerwony);
        else if (kratka.Okazja) kom.tekst = Kolor(kZielony);
        else if (c == k.KolumnaSoboty()) kom.tekst = Kolor(kNiebieski);
        else kom.tekst = Kolor(kTekstDnia);
        if (r == wierszDzisiaj) kom.kolor.setRed(std::min(kom.kolor.red() + 20, 254));
        if (n == dzisiaj) {
          kom.pioro = Kolor(kPioroDzisiaj);
          kom.kolor = Kolor(kKratkaDzisiaj);
          kom.prostokat.adjust(-1, -1, 1, 1);
        }
        if (n == k.Dzien) kom.kolor = Kolor(kKratkaWybrana);
      }
      komorki.push_back(kom);
    }
  }

  // Backgrounds first, today's (one pixel larger than the others) last, so
  // that its frame is not covered by its neighbours.
  const auto tloKomorki = [&](const TKomorka& kom) {
    p.drawPixmap(kom.prostokat.topLeft(), pamiec.Obraz(kom.prostokat.size(), kom.kolor, kom.pioro));
  };
  for (const TKomorka& kom : komorki)
    if (kom.n != dzisiaj) tloKomorki(kom);
  for (const TKomorka& kom : komorki)
    if (kom.n == dzisiaj) tloKomorki(kom);

  for (const TKomorka& kom : komorki) {
    const int r = kom.wiersz, c = kom.kolumna, n = kom.n;
    const bool wMiesiacu = n >= 1 && n <= dlugosc;
    const QFont& czcionka = kom.pogrubiona ? gruba : zwykla;
    const QFontMetrics& miara = kom.pogrubiona ? miaraGrubej : miaraZwyklej;
    const QString numer = QString::number(kom.dzien);

    if (wMiesiacu) {
      const TKratka& kratka = k.Kratki[std::size_t(n - 1)];
      if (n == k.Dzien) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Kolor(kPioroWybranej), 1));
        p.setBrush(Kolor(kKratkaWybrana));
        p.drawRoundedRect(QRectF(k.ProstokatKratki(r, c)).adjusted(0.5, 0.5, -0.5, -0.5), promien,
                          promien);
        p.restore();
      }
      TZnakiDnia znaki;
      znaki.przypomnienia = kratka.Przypomnienia;
      znaki.przypomnieniaPowt = kratka.Przypomnienia - kratka.PrzypomnieniaWlasne;
      znaki.notatki = kratka.Notatki;
      znaki.notatkiPowt = kratka.Notatki - kratka.NotatkiWlasne;
      if (kratka.Okazja) znaki.znaki.push_back(IkonaOkazji);
      if (k.Urodziny[std::size_t(n - 1)]) znaki.znaki.push_back(IkonaUrodzin);
      if (k.Imieniny[std::size_t(n - 1)]) znaki.znaki.push_back(IkonaImienin);
      RysujZnakiDnia(p, ikony, uklad, k.ProstokatKratki(r, c), promien,
                     miara.horizontalAdvance(numer), wznios, znaki);
    }

    p.setFont(czcionka);
    p.setPen(kom.tekst);
    Napis(p, k.X(c) + 3, k.Y(r) + 2, numer);
  }
  p.restore();
}

QColor KolorRodzajuDnia(const QDate& dzien) {
  switch (RodzajDnia(dzien.year(), dzien.month(), dzien.day())) {
    case DzienSwiateczny: return Kolor(kCzerwony);
    case DzienOkazji: return Kolor(kZielony);
    case DzienSobota: return Kolor(kNiebieski);
    default: return QColor(Qt::black);
  }
}

void RysujTloDzisiaj(QPainter& p, const QRect& panel, const QColor& ramka) {
  // Open to the right: the frame runs on under the clock beside the panel.
  QRectF r = QRectF(panel).adjusted(2, 2, -2 + 10, -2);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath zewn;
  zewn.addRoundedRect(r, 14, 14);
  p.fillPath(zewn, ramka);
  r.setRight(r.right() - 5);
  const QRectF wewn = r.adjusted(3, 3, -2, -2);
  QPainterPath sciezka;
  sciezka.addRoundedRect(wewn, 10, 10);
  p.fillPath(sciezka, Gradient(wewn, Kolor(kTloDzisiaj)));
  p.restore();
}

QString TekstImienin(const QStringList& imiona, int linie) {
  linie = std::max(1, linie);
  const int ile = int(imiona.size());
  const int wLinii = ile > linie ? (ile + linie - 1) / linie : 1;
  QString tekst = Fraza("Imieniny_obchodz_") + QLatin1Char('\n');
  for (int i = 0; i < ile; ++i) {
    if (i > 0) tekst += i % wLinii == 0 ? QStringLiteral(",\n") : QStringLiteral(", ");
    tekst += imiona[i];
  }
  return tekst;
}

namespace {

// --- the day header: the texts, measuring, choosing the sizes, drawing -----

// The texts of a day header.
struct TTekstyDnia {
  explicit TTekstyDnia(const QDate& dzien)
      : numer(QString::number(dzien.day())),
        miesiac(FrazaNr("miesd_", dzien.month()).toUpper()),
        rok(QString::number(dzien.year())),
        tydzien(FrazaNr("dtyg_", dzien.dayOfWeek())),
        dzienRoku(QString::number(dzien.dayOfYear()) + Fraza("_dzie_roku")) {}
  QString numer, miesiac, rok, tydzien, dzienRoku;
};

// How wide a text stands and how far apart its lines are at a pixel size.
class TMiaraTekstu {
 public:
  virtual ~TMiaraTekstu() = default;
  virtual int Szerokosc(int rozmiar, const QString& tekst) const = 0;
  virtual int OdstepLinii(int rozmiar) const = 0;
};

// With the font of each size: what the drawing takes.
class TMiaraDokladna final : public TMiaraTekstu {
 public:
  int Szerokosc(int rozmiar, const QString& tekst) const override {
    return QFontMetrics(CzcionkaPulpitu(rozmiar)).horizontalAdvance(tekst);
  }
  int OdstepLinii(int rozmiar) const override {
    return QFontMetrics(CzcionkaPulpitu(rozmiar)).lineSpacing();
  }
};

// Scaled (and rounded up) from one font. Every pixel size tried is a font
// to load, which costs far more than the drawing, and text metrics grow in
// proportion to the pixel size: the search for the sizes works on these
// first, and only the sizes it settles on are measured with their own fonts.
class TMiaraSzacowana final : public TMiaraTekstu {
 public:
  int Szerokosc(int rozmiar, const QString& tekst) const override {
    return (wzorzec_.horizontalAdvance(tekst) * std::max(1, rozmiar) + kWzorzec - 1) / kWzorzec;
  }
  int OdstepLinii(int rozmiar) const override {
    return (wzorzec_.lineSpacing() * rozmiar + kWzorzec - 1) / kWzorzec;
  }

 private:
  static constexpr int kWzorzec = 100;
  QFontMetrics wzorzec_{CzcionkaPulpitu(kWzorzec)};
};

// The sizes of a day header.
struct TRozmiaryDnia {
  int naturalny = 0;    // the day number's size when nothing presses it
  int duzy = 0;         // the day number's size
  int imion = 0;        // the names' size
  int liniiImion = 0;   // the lines of names, at the names' font
  bool tydzien = true;  // the weekday and the day of the year are shown
  // Month over year (and weekday over day of the year) beside the number:
  // the upper line's top half the number's height above the lower one's.
  int Pol() const { return duzy / 2; }
  int Gorny() const { return duzy / 2 * 75 / 100; }
  int Dolny() const { return (duzy - duzy / 2) * 80 / 100; }
  // The gaps between the parts of the date shrink with it.
  int Odstep() const { return naturalny > 0 ? 30 * duzy / naturalny : 30; }
};

// The width of the date (number, month over year and, when shown, weekday
// over day of the year) at the sizes, with the margin before it.
int SzerokoscDaty(const TMiaraTekstu& m, const TTekstyDnia& t, const TRozmiaryDnia& r) {
  const int g = r.Gorny(), l = r.Dolny();
  int w = 5 + m.Szerokosc(r.duzy, t.numer) + r.Odstep() +
          std::max(m.Szerokosc(g, t.miesiac), m.Szerokosc(l, t.rok));
  if (r.tydzien) w += r.Odstep() + std::max(m.Szerokosc(g, t.tydzien), m.Szerokosc(l, t.dzienRoku));
  return w;
}

// The names block, by one measure, in a box `wysokosc` high: as many lines
// as the box holds at the font's line spacing, and the block's width with
// the gap before it. Each width is measured once: the search tries the same
// sizes for every size of the date.
class TBlokImion {
 public:
  TBlokImion(const TMiaraTekstu& miara, const QStringList& imiona, int wysokosc)
      : miara_(miara), imiona_(imiona), wysokosc_(wysokosc) {}

  int Linie(int rozmiar) const {
    return std::max(1, wysokosc_ / std::max(rozmiar, miara_.OdstepLinii(rozmiar)) - 1);
  }

  int Szerokosc(int rozmiar) {
    if (const auto it = zmierzone_.find(rozmiar); it != zmierzone_.end()) return it->second;
    int w = miara_.Szerokosc(rozmiar, Fraza("Imieniny_obchodz_").simplified());
    for (const QString& wiersz : TekstImienin(imiona_, Linie(rozmiar)).split(QLatin1Char('\n')))
      w = std::max(w, miara_.Szerokosc(rozmiar, wiersz));
    return zmierzone_[rozmiar] = w + 20 + 5;
  }

 private:
  const TMiaraTekstu& miara_;
  const QStringList& imiona_;
  int wysokosc_;
  std::map<int, int> zmierzone_;
};

// Chooses the sizes of a header with names for a box `szerokosc` wide. A
// narrow box keeps the names whole: their font gets smaller first (down to
// 12 pixels), then the date (down to half its size); in a very narrow one
// the weekday and the day of the year make room for the names too.
class TDoborRozmiarow {
 public:
  TDoborRozmiarow(const TTekstyDnia& teksty, const QStringList& imiona, int szerokosc, int wysokosc)
      : teksty_(teksty),
        szerokosc_(szerokosc),
        szacowane_(szacunek_, imiona, wysokosc),
        dokladne_(dokladna_, imiona, wysokosc) {}

  // `r` holds the natural sizes (the date's and the names' largest).
  TRozmiaryDnia Dobierz(TRozmiaryDnia r) {
    const int najwiekszy = r.imion;
    if (!Zmiesc(r, najwiekszy)) {
      r.tydzien = false;
      if (!Zmiesc(r, najwiekszy)) {
        // No fit at all: the day, month and year at half size and smaller
        // names (down to 9 pixels, which gives them more lines); they wrap
        // in what is left, and a taller panel shows more of them.
        r.duzy = std::max(1, r.naturalny / 2);
        for (r.imion = 11; r.imion > 9; --r.imion)
          if (SzerokoscDaty(dokladna_, teksty_, r) + dokladne_.Szerokosc(r.imion) <= szerokosc_)
            break;
      }
    }
    r.liniiImion = dokladne_.Linie(r.imion);
    return r;
  }

 private:
  // The estimates find the sizes, then the fonts of those sizes confirm
  // them (stepping down while they do not fit, as hinting rounds some sizes
  // up).
  bool Zmiesc(TRozmiaryDnia& r, int najwiekszy) {
    return ZmiescOd(r, szacunek_, szacowane_, r.naturalny, najwiekszy, najwiekszy) &&
           ZmiescOd(r, dokladna_, dokladne_, r.duzy, r.imion, najwiekszy);
  }

  // The sizes from (odDuzy, odImion) down, the names' first: the first at
  // which the date and the names fit side by side.
  bool ZmiescOd(TRozmiaryDnia& r, const TMiaraTekstu& miara, TBlokImion& imiona, int odDuzy,
                int odImion, int najwiekszy) const {
    for (r.duzy = odDuzy; r.duzy >= std::max(1, r.naturalny / 2); --r.duzy) {
      const int data = SzerokoscDaty(miara, teksty_, r);
      for (r.imion = r.duzy == odDuzy ? odImion : najwiekszy; r.imion >= 12; --r.imion)
        if (data + imiona.Szerokosc(r.imion) <= szerokosc_) return true;
    }
    return false;
  }

  const TTekstyDnia& teksty_;
  int szerokosc_;
  TMiaraSzacowana szacunek_;
  TMiaraDokladna dokladna_;
  TBlokImion szacowane_, dokladne_;
};

// A date without names in a box `szerokosc` wide: the weekday and the day
// of the year make way first, then the date shrinks (down to half its
// size), found by the estimate and confirmed by the fonts.
TRozmiaryDnia ZmiescDate(const TTekstyDnia& t, TRozmiaryDnia r, int szerokosc) {
  const TMiaraSzacowana szacunek;
  const TMiaraDokladna dokladna;
  if (SzerokoscDaty(dokladna, t, r) <= szerokosc) return r;
  r.tydzien = false;
  const int najmniejszy = std::max(1, r.naturalny / 2);
  while (r.duzy > najmniejszy && SzerokoscDaty(szacunek, t, r) > szerokosc) --r.duzy;
  while (r.duzy > najmniejszy && SzerokoscDaty(dokladna, t, r) > szerokosc) --r.duzy;
  return r;
}

// Draws the date at the box's top left: the day number in the colour of the
// kind of day, then month over year and weekday over day of the year.
// Returns where the date ends on the right.
int RysujDate(QPainter& p, const QRect& b, const QDate& dzien, const TTekstyDnia& t,
              const TRozmiaryDnia& r) {
  const auto pisz = [&p](const QFont& f, int x, int y, const QString& tekst) {
    p.setFont(f);
    Napis(p, x, y, tekst);
  };
  const QFont fDuzy = CzcionkaPulpitu(r.duzy), fGorny = CzcionkaPulpitu(r.Gorny()),
              fDolny = CzcionkaPulpitu(r.Dolny());
  const auto szerszy = [&](const QString& gora, const QString& dol) {
    return std::max(QFontMetrics(fGorny).horizontalAdvance(gora),
                    QFontMetrics(fDolny).horizontalAdvance(dol));
  };
  int x = b.left() + 5;
  p.setPen(KolorRodzajuDnia(dzien));
  pisz(fDuzy, x, b.top(), t.numer);
  x += QFontMetrics(fDuzy).horizontalAdvance(t.numer) + r.Odstep();

  p.setPen(Qt::black);
  pisz(fGorny, x, b.top() + r.Pol() - r.Gorny(), t.miesiac);
  pisz(fDolny, x, b.top() + r.Pol(), t.rok);
  int koniec = x + szerszy(t.miesiac, t.rok);
  if (r.tydzien) {
    x = koniec + r.Odstep();
    pisz(fGorny, x, b.top() + r.Pol() - r.Gorny(), t.tydzien);
    pisz(fDolny, x, b.top() + r.Pol(), t.dzienRoku);
    koniec = x + szerszy(t.tydzien, t.dzienRoku);
  }
  return koniec;
}

// Draws the names right-aligned in `pole`; with `podpis` below the date,
// the box shrinks to the names so that the caption may run up to them.
// Returns the names' left edge.
int RysujImiona(QPainter& p, const QRect& b, QRect pole, const QStringList& imiona,
                const TRozmiaryDnia& r, bool podpis) {
  const QString tekst = TekstImienin(imiona, r.liniiImion);
  const int flagi = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
  p.setFont(CzcionkaPulpitu(r.imion));
  if (podpis) {
    const QRect zmierzony = p.boundingRect(pole, flagi, tekst);
    pole = QRect(QPoint(pole.right() - zmierzony.width() + 1, pole.top()), zmierzony.size());
  }
  // A narrow box keeps its names to itself rather than writing over the date.
  p.save();
  p.setClipRect(QRect(pole.left(), b.top(), pole.width(), b.height()), Qt::IntersectClip);
  p.drawText(pole, flagi, tekst);
  p.restore();
  return pole.left();
}

// The space between the day number's digits and the caption under them.
int OdstepPodpisu(int rozmiarPodpisu) { return std::max(2, rozmiarPodpisu / 4); }

// How far down the date reaches from the box's top at the day number's
// size: the number is drawn with its line's top at the box's top, so its
// digits end at the font's ascent (a round digit a little lower, one pixel
// more at a higher screen scale); the year and the day of the year stand
// from half its size down.
int DolDaty(const QFont& duzy, const QString& numer) {
  const QFontMetrics fm(duzy);
  const int g = duzy.pixelSize();
  const QFont dolny = CzcionkaPulpitu((g - g / 2) * 80 / 100);
  return std::max(fm.ascent() + std::max(0, fm.tightBoundingRect(numer).bottom() + 2),
                  g / 2 + QFontMetrics(dolny).height());
}

// The largest size up to `rozmiar` at which the date and the caption's line
// under the number stand in a box `wysokosc` high. Fonts differ in how far
// their ascent reaches, so the date is measured, not taken to end at its
// pixel size.
int RozmiarNumeruWPudelku(int rozmiar, int wysokosc, int rozmiarPodpisu, const QString& numer) {
  const int podpis = rozmiarPodpisu > 0 ? OdstepPodpisu(rozmiarPodpisu) +
                                              QFontMetrics(CzcionkaPulpitu(rozmiarPodpisu)).height()
                                        : 0;
  return NajwiekszyRozmiarCzcionki(CzcionkaPulpitu(rozmiar), rozmiar, 1, wysokosc - podpis,
                                   [&numer](const QFont& f) { return DolDaty(f, numer); });
}

// Draws the caption under the day number's digits, from the left of the box
// up to `prawa`.
void RysujPodpis(QPainter& p, const QRect& b, const QString& podpis, int rozmiar,
                 const TRozmiaryDnia& r, int prawa) {
  p.setFont(CzcionkaPulpitu(rozmiar));
  const int gora =
      b.top() + QFontMetrics(CzcionkaPulpitu(r.duzy)).ascent() + OdstepPodpisu(rozmiar);
  const QRect pole(QPoint(b.left() + 7, gora), QPoint(prawa, b.bottom()));
  const int flagi = Qt::AlignLeft | Qt::AlignTop;
  const QFontMetrics fm(p.font());
  // Wrapped where the lines fit; else one line that ends in an ellipsis,
  // never a line cut in half by the frame.
  if (fm.boundingRect(pole, flagi | Qt::TextWordWrap, podpis).height() <= pole.height())
    p.drawText(pole, flagi | Qt::TextWordWrap, podpis);
  else p.drawText(pole, flagi, fm.elidedText(podpis.simplified(), Qt::ElideRight, pole.width()));
}

}  // namespace

void RysujDzien(QPainter& p, const QRect& pudelko, const QDate& dzien, const QString& podpis,
                bool imiona, const QStringList& dzisiejszeImiona) {
  if (!dzien.isValid() || pudelko.isEmpty()) return;
  const QRect& b = pudelko;
  const TTekstyDnia teksty(dzien);
  const int rozmiarPodpisu = podpis.isEmpty() ? 0 : std::clamp(b.height() / 5, 12, 18);
  const int wysokosc = b.height() - rozmiarPodpisu;  // what the date and the names stand in

  TRozmiaryDnia r;
  r.naturalny = r.duzy = std::min(wysokosc, 85);
  r.imion = std::clamp(wysokosc / 6, 14, 18);
  if (imiona) r = TDoborRozmiarow(teksty, dzisiejszeImiona, b.width(), wysokosc).Dobierz(r);
  else r = ZmiescDate(teksty, r, b.width());
  // The number and the caption under it stay inside the box.
  r.duzy =
      std::min(r.duzy, RozmiarNumeruWPudelku(r.duzy, b.height(), rozmiarPodpisu, teksty.numer));
  if (r.duzy <= 0) return;

  p.save();
  const int koniecDaty = RysujDate(p, b, dzien, teksty, r);
  int prawaPodpisu = b.right();
  const QRect pole(QPoint(koniecDaty + 20, b.top()), QPoint(b.right() - 5, b.bottom()));
  if (imiona && pole.width() > 0)
    prawaPodpisu = RysujImiona(p, b, pole, dzisiejszeImiona, r, !podpis.isEmpty()) - 1;
  if (!podpis.isEmpty()) RysujPodpis(p, b, podpis, rozmiarPodpisu, r, prawaPodpisu);
  p.restore();
}
