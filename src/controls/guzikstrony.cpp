/*
 * Fits captions to page buttons and paints the buttons. The free LinieNapisu breaks one caption
 * for a given width, and RozmiarNapisow tries it at falling font sizes until every caption fits.
 * The caller measures with MiejsceNapisu, so picture and style must be set before, and hands the
 * result to UstawRozmiarNapisu. Painting breaks the caption again for the button's present size,
 * so a later resize changes the lines but not the font.
 */
#include "controls/guzikstrony.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include "controls/czcionki.h"
#include "controls/listaobrazow.h"

namespace {
// Between the picture and the caption of a list-style button, and the
// caption's room at the right.
constexpr int kOdstepObrazu = 8;
constexpr int kMarginesNapisu = 2;
}  // namespace

QStringList LinieNapisu(const QFontMetrics& fm, const QString& napis, int szerokosc,
                        bool dwieLinie) {
  // An empty caption has no width and gives one empty line, not an empty list, so RozmiarNapisow
  // counts it as fitting.
  if (fm.horizontalAdvance(napis) <= szerokosc) return {napis};
  if (!dwieLinie) return {};
  // The longest first line that fits, with the rest fitting under it.
  for (qsizetype i = napis.lastIndexOf(QLatin1Char(' ')); i > 0;
       i = napis.lastIndexOf(QLatin1Char(' '), i - 1)) {
    // With room for six characters of equal width, "aa bb cc dd" fails at its last space, as "aa
    // bb cc" takes eight; the space before it gives "aa bb" and "cc dd".
    const QString pierwsza = napis.left(i).trimmed();
    const QString druga = napis.mid(i + 1).trimmed();
    // A space at the end of the caption leaves nothing for the second line; such a break is passed
    // over.
    if (pierwsza.isEmpty() || druga.isEmpty()) continue;
    if (fm.horizontalAdvance(pierwsza) <= szerokosc && fm.horizontalAdvance(druga) <= szerokosc)
      return {pierwsza, druga};
  }
  return {};
}

int RozmiarNapisow(const QFont& wzor, const QStringList& napisy, QSize miejsce, int od,
                   int najmniejszy) {
  QFont f = wzor;
  for (int rozmiar = od; rozmiar >= najmniejszy; --rozmiar) {
    f.setPixelSize(rozmiar);
    const QFontMetrics fm(f);
    // Smaller fonts can gain a second line: in a height of 36 a font 20 high gets one line (40 >
    // 36), a font 18 high gets two.
    const bool dwieLinie = 2 * fm.height() <= miejsce.height();
    if (std::all_of(napisy.begin(), napisy.end(), [&](const QString& n) {
          return !LinieNapisu(fm, n, miejsce.width(), dwieLinie).isEmpty();
        }))
      return rozmiar;
  }
  return 0;
}

TGuzikStrony::TGuzikStrony(QWidget* parent) : QPushButton(parent) {
  setFont(CzcionkaPulpitu(kCzcionka, true));
  setFocusPolicy(Qt::StrongFocus);
}

// Keeps the pointer, not a copy, so the list must live as long as the button uses it. With null
// the picture size is 0 and no picture is drawn.
void TGuzikStrony::UstawObraz(const TListaObrazow* lista, int indeks) {
  lista_ = lista;
  obraz_ = indeks;
  update();
}

int TGuzikStrony::RozmiarObrazu() const { return lista_ ? lista_->Wysokosc() : 0; }

void TGuzikStrony::UstawKafelek(bool kafelek, int odstep) {
  kafelek_ = kafelek;
  odstep_ = odstep;
  update();
}

void TGuzikStrony::UstawKolorTekstu(const QColor& kolor) {
  kolorTekstu_ = kolor;
  update();
}

void TGuzikStrony::UstawBiezacy(bool biezacy) {
  if (biezacy == biezacy_) return;
  biezacy_ = biezacy;
  update();
}

void TGuzikStrony::UstawRozmiarNapisu(int piksele) {
  // Zero or less becomes 0, no caption; other sizes are held to the allowed range, so 5 gives 9
  // and 20 gives 17.
  piksele = piksele <= 0 ? 0 : std::clamp(piksele, kNajmniejszaCzcionka, kCzcionka);
  if (piksele == rozmiarNapisu_) return;
  rozmiarNapisu_ = piksele;
  update();
}

QFont TGuzikStrony::CzcionkaNapisu() const {
  QFont f = font();
  // The size may be 0, which setPixelSize does not accept; painting asks for this font even when
  // there is no caption.
  f.setPixelSize(std::max(rozmiarNapisu_, kNajmniejszaCzcionka));
  return f;
}

// Reckons with the full picture size, though painting may shrink it. In list style, contents of
// 200 × 40 with a picture of 32 leave 200 - 32 - 8 - 2 = 158 by 40.
QSize TGuzikStrony::MiejsceNapisu() const {
  QStyleOptionButton opcja;
  initStyleOption(&opcja);
  const QRect wnetrze = style()->subElementRect(QStyle::SE_PushButtonContents, &opcja, this);
  if (kafelek_)
    return {std::max(0, wnetrze.width() - 2 * kMarginesNapisu),
            std::max(0, wnetrze.height() - RozmiarObrazu() - odstep_)};
  const int obraz = std::clamp(RozmiarObrazu(), 0, std::max(0, wnetrze.height()));
  return {std::max(0, wnetrze.width() - obraz - kOdstepObrazu - kMarginesNapisu), wnetrze.height()};
}

QStringList TGuzikStrony::LinieNapisu() const {
  if (rozmiarNapisu_ <= 0 || text().isEmpty()) return {};
  const QFontMetrics fm(CzcionkaNapisu());
  const QSize miejsce = MiejsceNapisu();
  // The :: is needed, since inside the class the plain name finds this member and hides the free
  // function.
  QStringList linie =
      ::LinieNapisu(fm, text(), miejsce.width(), 2 * fm.height() <= miejsce.height());
  // Narrower than the smallest font allows: one line, cut.
  if (linie.isEmpty()) linie = {fm.elidedText(text(), Qt::ElideRight, miejsce.width())};
  return linie;
}

QSize TGuzikStrony::sizeHint() const {
  const int obraz = RozmiarObrazu();
  // Measures with the button's own font, not the size from UstawRozmiarNapisu, so the hint does
  // not shrink with the caption.
  const QFontMetrics fm(font());
  if (kafelek_)
    return {std::max(obraz, fm.horizontalAdvance(text())) + 16, obraz + fm.height() + 16};
  return {obraz + fm.horizontalAdvance(text()) + 24, std::max(obraz, fm.height()) + 10};
}

void TGuzikStrony::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opcja;
  initStyleOption(&opcja);
  opcja.text.clear();
  opcja.icon = QIcon();
  // Worked out before the bevel, because whether there are lines decides if the current button is
  // drawn pressed.
  const QStringList linie = LinieNapisu();
  if (biezacy_ && linie.isEmpty()) opcja.state |= QStyle::State_On;
  p.drawControl(QStyle::CE_PushButtonBevel, opcja);

  const QRect wnetrze = style()->subElementRect(QStyle::SE_PushButtonContents, &opcja, this);
  const QFont f = CzcionkaNapisu();
  const QFontMetrics fm(f);
  const int wysokoscTekstu = linie.isEmpty() ? 0 : fm.height() * int(linie.size());
  int szerokoscTekstu = 0;
  for (const QString& l : linie)
    szerokoscTekstu = std::max(szerokoscTekstu, fm.horizontalAdvance(l));

  // The picture shrinks with a small button.
  int obraz = RozmiarObrazu();
  QRect rObraz, rTekst;
  if (kafelek_) {
    const int odstep = linie.isEmpty() ? 0 : odstep_;
    // The text has priority over the picture: in a height of 60, with 20 of text and a gap of 4, a
    // picture of 64 shrinks to 36.
    obraz = std::max(0, std::min(obraz, wnetrze.height() - wysokoscTekstu - odstep));
    const int wysokosc = obraz + odstep + wysokoscTekstu;
    const int gora = wnetrze.top() + (wnetrze.height() - wysokosc) / 2;
    rObraz = QRect(wnetrze.left() + (wnetrze.width() - obraz) / 2, gora, obraz, obraz);
    rTekst = QRect(wnetrze.left(), gora + obraz + odstep, wnetrze.width(), wysokoscTekstu);
  } else {
    obraz = std::max(0, std::min(obraz, wnetrze.height()));
    const int szerokosc = obraz + (linie.isEmpty() ? 0 : kOdstepObrazu + szerokoscTekstu);
    const int lewo = wnetrze.left() + std::max(0, (wnetrze.width() - szerokosc) / 2);
    rObraz = QRect(lewo, wnetrze.top() + (wnetrze.height() - obraz) / 2, obraz, obraz);
    // QRect::right() is the last pixel inside, hence the + 1 in the width.
    rTekst = QRect(lewo + obraz + kOdstepObrazu, wnetrze.top(),
                   wnetrze.right() - lewo - obraz - kOdstepObrazu + 1, wnetrze.height());
  }
  if (isDown()) {
    const int przes = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcja, this);
    rObraz.translate(przes, przes);
    rTekst.translate(przes, przes);
  }
  if (lista_ && obraz > 0)
    lista_->Rysuj(p, rObraz, obraz_, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  if (linie.isEmpty()) return;
  p.setFont(f);
  p.setPen(isEnabled() ? kolorTekstu_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
  // drawText breaks at the newline, and the alignment then applies to both lines as one block.
  p.drawText(rTekst, (kafelek_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
             linie.join(QLatin1Char('\n')));
}
