#pragma once
// A page button of the main window: a large picture with a bold caption,
// beside it (list style) or under it (tile style). The six buttons show
// their captions in one font size, the largest at which every caption of
// the current language fits its button (RozmiarNapisow); buttons too small
// for any caption show their pictures alone, the caption in the tool tip.
// The current page's button has the caption's colour of its own; without a
// caption it is drawn pressed instead, so the page shown is still marked.

#include <QColor>
#include <QPushButton>
#include <QStringList>

class QFontMetrics;
class TListaObrazow;

// The caption as it goes into a text area `szerokosc` pixels wide at that
// font: one line when it fits; else, with `dwieLinie`, two lines broken at
// a space (the first line as long as fits); empty when it fits neither way.
QStringList LinieNapisu(const QFontMetrics& fm, const QString& napis, int szerokosc,
                        bool dwieLinie);

// The one pixel size of the buttons' captions: the largest from `od` down
// to `najmniejszy` at which every caption fits a text area of `miejsce`,
// on one line or (where two lines of the font fit its height) on two; 0
// when none does (the buttons then show their pictures alone).
int RozmiarNapisow(const QFont& wzor, const QStringList& napisy, QSize miejsce, int od,
                   int najmniejszy);

class TGuzikStrony : public QPushButton {
  Q_OBJECT

 public:
  // The caption's font at its largest and smallest, in pixels (Verdana 13
  // points at 96 dpi).
  static constexpr int kCzcionka = 17;
  static constexpr int kNajmniejszaCzcionka = 9;

  explicit TGuzikStrony(QWidget* parent = nullptr);

  // The picture `indeks` of `lista` (32 or 64 pixels).
  void UstawObraz(const TListaObrazow* lista, int indeks);
  const TListaObrazow* Lista() const { return lista_; }
  int Obraz() const { return obraz_; }
  int RozmiarObrazu() const;

  // Tile style: the picture above the caption, `odstep` pixels apart.
  void UstawKafelek(bool kafelek, int odstep);
  bool Kafelek() const { return kafelek_; }
  void UstawKolorTekstu(const QColor& kolor);
  QColor KolorTekstu() const { return kolorTekstu_; }
  // Whether this is the current page's button.
  void UstawBiezacy(bool biezacy);

  // Where the caption goes at the button's present size and picture: the
  // width beside (list) or under (tile) the picture and the height left to
  // the text.
  QSize MiejsceNapisu() const;
  // The caption's pixel size, the same for all the buttons; 0 shows no
  // caption.
  void UstawRozmiarNapisu(int piksele);
  int RozmiarNapisu() const { return rozmiarNapisu_; }
  // The caption's lines as painted: one or two, none without a caption
  // size (or, narrower than at the sizes' computing, one cut with "…").
  QStringList LinieNapisu() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QFont CzcionkaNapisu() const;

  const TListaObrazow* lista_ = nullptr;
  int obraz_ = -1;
  bool kafelek_ = false;
  bool biezacy_ = false;
  int odstep_ = 0;
  int rozmiarNapisu_ = kCzcionka;
  QColor kolorTekstu_ = Qt::black;
};
