#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "calendar/kalendarz.h"
#include "calendar/rysujkalendarz.h"
#include "controls/czcionki.h"
#include "controls/ikonyprogramu.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"

namespace {

using dt::ZCzesci;

// Today is Tuesday 15 October 2024; an empty reminder table; the first day
// of the week restored afterwards.
class RysujKalendarz : public ::testing::Test {
 protected:
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    tydzien_ = KonfiguracjaGlowna().week_begin;
  }
  void TearDown() override {
    KonfiguracjaGlowna().week_begin = tydzien_;
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
  }

  static TPrzypomnienie& Dodaj(TDateTime od, bool okazja = false, bool swieto = false) {
    TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
    p.fromdate = od;
    p.type = 1;
    p.special_occasion = okazja;
    p.holiday = swieto;
    return p;
  }

  // October 2024 (selected day 3) painted at 300 × 250 at the given scale.
  static QImage Maluj(TKalendarz& k, qreal skala = 1.0) {
    k.Szerokosc = 300;
    k.Wysokosc = 250;
    // A date that is already valid is kept, so a model painted a second time, as at the 2× scale,
    // still shows the same month.
    if (!k.DataPoprawna()) k.UstawDate(2024, 10, 3);
    QImage obraz(QSize(300, 250) * skala, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter goes on working in 300 × 250 units while a scale of 2 gives
    // 600 × 500 real pixels. Code that reads pixels has to multiply by the scale itself.
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    Rysuj(k, p, nullptr, IkonyKalend());
    return obraz;
  }

  // The cell of a day of the shown month.
  static QRect Kratka(const TKalendarz& k, int dzien) {
    // Counts cells from 0 at the top left. With a Przesuniecie of -1, day 6 gives n = 7, which is
    // row 1, column 0.
    const int n = dzien - k.Przesuniecie;
    return k.ProstokatKratki(n / 7, n % 7);
  }

  // Adds up the differences of the three channels. White against 0xFFE8E8 gives 0 + 23 + 23 = 46,
  // just over the default of 40, so plain white does not pass for the pale background of today.
  static bool Blisko(QColor a, QColor b, int tolerancja = 40) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           tolerancja;
  }

  // Whether some pixel of the rectangle is near the colour.
  static bool Zawiera(const QImage& obraz, const QRect& r, QColor kolor) {
    // QRect's bottom and right are the last pixels inside it, hence <=. The rectangle is used as
    // real pixels, so the image must be painted at scale 1.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (Blisko(obraz.pixelColor(x, y), kolor)) return true;
    return false;
  }

  TProfilTestowy profil_{QStringLiteral("test"), ZCzesci(2024, 10, 15, 13, 0)};
  int tydzien_ = 1;
};

TEST_F(RysujKalendarz, TodayIsFramedInOrangeOnePixelOutsideItsCell) {
  TKalendarz k;
  for (const qreal skala : {1.0, 2.0}) {
    const QImage obraz = Maluj(k, skala);
    const QRect r = Kratka(k, 15);
    const int y = int(r.center().y() * skala);
    // The frame covers exactly the column left of the cell, sharp at 2×.
    for (int i = 0; i < int(skala); ++i)
      EXPECT_TRUE(Blisko(obraz.pixelColor(int((r.left() - 1) * skala) + i, y), QColor(0xFF5030), 6))
          << skala;
    EXPECT_TRUE(
        Blisko(obraz.pixelColor(int(r.left() * skala) + int(skala), y).rgb(), QColor(0xFFE8E8)))
        << skala;
    // An ordinary cell has the grey frame on its own first column.
    const QRect inna = Kratka(k, 9);
    EXPECT_TRUE(Blisko(obraz.pixelColor(int(inna.left() * skala), int(inna.center().y() * skala)),
                       QColor(0x889090), 6))
        << skala;
  }
}

TEST_F(RysujKalendarz, SundayNumbersAreRedInTheColumnOfTheWeekBegin) {
  // Sunday 6 and Saturday 5 October 2024, Wednesday 9.
  for (const int pierwszy : {0, 1}) {
    KonfiguracjaGlowna().week_begin = pierwszy;
    TKalendarz k;
    const QImage obraz = Maluj(k);
    EXPECT_EQ(k.KolumnaNiedzieli(), pierwszy == 0 ? 0 : 6);
    const auto numer = [&](int dzien) {
      const QRect r = Kratka(k, dzien);
      // Only the upper left part of the cell, inside its frame, is searched for the number's
      // colour. Saturday's 0x0000E0 and the weekday's 0x000070 differ by 112, far beyond the
      // tolerance.
      return QRect(r.left() + 3, r.top() + 2, r.width() / 2, r.height() / 2);
    };
    EXPECT_EQ((6 - k.Przesuniecie) % 7, k.KolumnaNiedzieli());
    EXPECT_TRUE(Zawiera(obraz, numer(6), QColor(0xCF0000))) << pierwszy;
    EXPECT_TRUE(Zawiera(obraz, numer(5), QColor(0x0000E0))) << pierwszy;
    EXPECT_FALSE(Zawiera(obraz, numer(9), QColor(0xCF0000))) << pierwszy;
    EXPECT_TRUE(Zawiera(obraz, numer(9), QColor(0x000070))) << pierwszy;
  }
}

TEST_F(RysujKalendarz, ReminderIconSitsAtTheBottomLeftOfItsDay) {
  TKalendarz bez;
  const QImage pusty = Maluj(bez);
  Dodaj(ZCzesci(2024, 10, 22, 9, 0));
  TKalendarz k;
  const QImage zIkona = Maluj(k);
  ASSERT_EQ(k.Kratki[21].Przypomnienia, 1);

  // For 300 × 250 this is 250 / 16 = 15, plus 3, so 18 pixels; the upper limit of 20 is not
  // reached.
  const int s = std::min(std::min(300, 250) / 16 + 5 - 2, 20);
  const int n = 22 - k.Przesuniecie, r = n / 7, c = n % 7;
  const QRect ikona(k.X(c) + 2, k.Y(r + 1) - 2 - s, s, s);
  EXPECT_NE(pusty.copy(ikona), zIkona.copy(ikona));
  // Nothing else of the grid changed.
  QImage a = pusty, b = zIkona;
  // Blacking out the icon's square in both copies leaves any other difference to the comparison.
  // Each temporary painter ends with its statement, before the images are compared.
  QPainter(&a).fillRect(ikona, Qt::black);
  QPainter(&b).fillRect(ikona, Qt::black);
  EXPECT_EQ(a, b);
}

// Every kind of mark on one day, at a size for pictures and at the main
// calendar's default size (simple marks), at 1× and 2×: the marks show, and
// no pixel of the day number's place changes for them (the day is an
// occasion in both pictures: that colours the number).
TEST_F(RysujKalendarz, MarksNeverCoverTheDayNumber) {
  const auto maluj = [](TKalendarz& k, QSize rozmiar, qreal skala) {
    k.Szerokosc = rozmiar.width();
    k.Wysokosc = rozmiar.height();
    k.UstawDate(2024, 10, 3);
    QImage obraz(rozmiar * skala, QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    Rysuj(k, p, nullptr, IkonyKalend());
    return obraz;
  };
  for (const QSize rozmiar : {QSize(300, 250), QSize(230, 150)})
    for (const qreal skala : {1.0, 2.0}) {
      Przypomnienia().Wyczysc();
      Kontakty().Wyczysc();
      Dodaj(ZCzesci(2024, 10, 22), true);  // an occasion
      TKalendarz pusty;
      const QImage bez = maluj(pusty, rozmiar, skala);
      Dodaj(ZCzesci(2024, 10, 22, 9, 0));
      Dodaj(ZCzesci(2024, 10, 15, 9, 0)).repeating = 2;  // weekly: on the 22nd too
      Dodaj(ZCzesci(2024, 10, 22, 10, 0)).type = 0;      // a note
      TAdresObj& osoba = Kontakty().Nowy();
      osoba.birthday_enabled = osoba.nameday_enabled = true;
      osoba.birthday = ZCzesci(1990, 10, 22);
      osoba.nameday = ZCzesci(2000, 10, 22);
      TKalendarz k;
      const QImage z = maluj(k, rozmiar, skala);
      ASSERT_EQ(k.Kratki[21].Przypomnienia, 2);
      ASSERT_TRUE(k.Imieniny[21] && k.Urodziny[21] && k.Kratki[21].Okazja);

      const int rozmiarNumeru = std::min(rozmiar.width(), rozmiar.height()) / 16 + 5;
      const QFontMetrics fm(CzcionkaPulpitu(rozmiarNumeru));
      const QRect kratka = Kratka(k, 22);
      const QRect numer(kratka.left() + 2, kratka.top() + 1,
                        fm.horizontalAdvance(QStringLiteral("22")), fm.ascent());
      int zmienione = 0, naNumerze = 0;
      for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x)
          if (z.pixel(x, y) != bez.pixel(x, y)) {
            ++zmienione;
            if (numer.contains(int(x / skala), int(y / skala))) ++naNumerze;
          }
      EXPECT_GT(zmienione, 20) << rozmiar.width() << " " << skala;
      EXPECT_EQ(naNumerze, 0) << rozmiar.width() << " " << skala;
    }
}

TEST_F(RysujKalendarz, InvalidDateIsResetToTodayWhilePainting) {
  TKalendarz k;
  k.Szerokosc = 300;
  k.Wysokosc = 250;
  QImage obraz(300, 250, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&obraz);
  // Rysuj is called directly because Maluj would set a valid date first. The image needs no
  // background, as only the model is checked.
  Rysuj(k, p, nullptr, IkonyKalend());
  EXPECT_EQ(k.Rok, 2024);
  EXPECT_EQ(k.Miesiac, 10);
  EXPECT_EQ(k.Dzien, 15);
}

TEST_F(RysujKalendarz, KindOfDayGivesTheNumberColour) {
  Dodaj(ZCzesci(2024, 10, 16), true, true);                 // Wednesday, a public holiday
  Dodaj(ZCzesci(2024, 10, 17), true);                       // Thursday, an occasion
  Dodaj(ZCzesci(2024, 10, 19), true);                       // Saturday, an occasion
  Dodaj(ZCzesci(2024, 10, 21), false);                      // Monday, an ordinary reminder
  Dodaj(ZCzesci(2024, 10, 22), true, true).deleted = true;  // in the trash
  // An occasion outranks Saturday's blue (the 19th), a holiday turns a weekday red like a Sunday,
  // and ordinary or deleted reminders change nothing.
  const struct {
    int dzien;
    QRgb kolor;
  } przypadki[] = {{14, 0x000000}, {16, 0xCF0000}, {17, 0x008000}, {19, 0x008000},
                   {20, 0xCF0000}, {12, 0x0000E0}, {21, 0x000000}, {22, 0x000000}};
  for (const auto& p : przypadki)
    EXPECT_EQ(KolorRodzajuDnia(QDate(2024, 10, p.dzien)).rgb() & 0xFFFFFF, p.kolor) << p.dzien;
}

TEST_F(RysujKalendarz, NamesAreSpreadOverTheLines) {
  Frazy().DodajFraze("Imieniny_obchodz_", "Name days:");
  const QStringList piec = {"Ala", "Ola", "Ewa", "Jan", "Piotr"};
  // The results match the names divided by the lines, rounded up: 5 names on 4 lines make 2 a line
  // and fill only 3 lines. An empty list still gives the heading and its line break.
  const struct {
    QStringList imiona;
    int linie;
    QString tekst;
  } przypadki[] = {
      {{}, 3, "Name days:\n"},
      {{"Ala", "Ola", "Ewa"}, 5, "Name days:\nAla,\nOla,\nEwa"},
      {piec, 2, "Name days:\nAla, Ola, Ewa,\nJan, Piotr"},
      {piec, 0, "Name days:\nAla, Ola, Ewa, Jan, Piotr"},  // at least one line
      {piec, 4, "Name days:\nAla, Ola,\nEwa, Jan,\nPiotr"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstImienin(p.imiona, p.linie), p.tekst) << p.linie;
}

// The day header stays inside its box: the day number, the caption under
// it and the names, at the heights the top panel takes (50 … 150 pixels
// less its frame), narrow and wide, at 1× and 2×, in both languages and in
// whichever of a few desktop typefaces is installed (their ascents differ).
TEST_F(RysujKalendarz, DayHeaderStaysInsideItsBox) {
  const QString folder = FolderJezykow();
  const QFont czcionka = QApplication::font();
  UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
  const QStringList imiona = {"Celina", "Ireneusz", "Maksymin", "Mścigniewa", "Nina", "Walerian"};
  QStringList kroje = {czcionka.family()};
  for (const QString& k : {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Noto Sans")})
    if (QFontDatabase::hasFamily(k)) kroje << k;
  for (const QString& kroj : kroje)
    for (const char* jezyk : {"Polski", "English"}) {
      QApplication::setFont(QFont(kroj, czcionka.pointSize()));
      ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(jezyk)));
      for (const qreal skala : {1.0, 2.0})
        for (const int wysokosc : {34, 50, 74, 100, 134})
          for (const int szerokosc : {260, 700})
            for (const QString& podpis :
                 {QString(), QStringLiteral("Narodowe Święto Niepodległości")}) {
              const QRect pudelko(10, 10, szerokosc, wysokosc);
              QImage obraz(QSize(szerokosc + 20, wysokosc + 20) * skala, QImage::Format_RGB32);
              obraz.setDevicePixelRatio(skala);
              obraz.fill(Qt::white);
              {
                QPainter p(&obraz);
                RysujDzien(p, pudelko, QDate(2026, 12, 15), podpis, true, imiona);
              }
              const QRect wnetrze(
                  QPoint(pudelko.topLeft()) * skala,
                  QPoint(pudelko.bottomRight() + QPoint(1, 1)) * skala - QPoint(1, 1));
              int poza = 0;
              for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                  if (!wnetrze.contains(x, y) && obraz.pixel(x, y) != qRgb(255, 255, 255)) ++poza;
              EXPECT_EQ(poza, 0) << kroj.toStdString() << " " << jezyk << " " << skala << "x "
                                 << szerokosc << "×" << wysokosc << " " << podpis.toStdString();
            }
    }
  QApplication::setFont(czcionka);
  Frazy().Wyczysc();
  UstawFolderJezykow(folder);
}

}  // namespace
