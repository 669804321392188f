/*
 * Builds the main window's widget tree once and afterwards only rearranges it: nested splitters
 * hold the left and right sides, and member pointers to their parts are what the other methods
 * work on. Sizes, colour and button style come from the shared settings object. Resizes arrive
 * through the event filter and lead to UlozGuziki, which asks the pure function UkladGuzikow for
 * rectangles, or to OdswiezPanelGorny. Clicks leave as stronaWybrana, and the owner answers
 * through ZaznaczStrone and PokazStrone. The constructor sets no translated texts, so
 * OdswiezTeksty has to be called before the captions can be read.
 */
#include "app/ukladokna.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "app/numerystron.h"
#include "calendar/paneldzisiaj.h"
#include "calendar/panelkalendarza.h"
#include "controls/guzikstrony.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/podzial.h"
#include "controls/transparentpanel.h"
#include "controls/zegar.h"
#include "lang/frazy.h"
#include "storage/konfiguracja.h"

namespace {

// Colours of the painted backgrounds (0xRRGGBB).
constexpr QRgb kWnetrzeTla = 0xF1F5FF;
// Text colour of the current page's button (the Windows value 0xF04000).
constexpr int32_t kKolorBiezacejStrony = 0xF04000;
// How far the inside of the pages' frame starts below its top, under the
// page's tool bar.
constexpr int kNaglowekWysoki = 41;
constexpr int kNaglowek = 33;

// Phrase keys of the page buttons and the hints of their counts.
constexpr const char* kNapisyStron[6] = {"Przypomnienia", "Ksika_adresowa", "Notatnik",
                                         "Hasa",          "Baza_imienin",   "Kosz"};
// Runs parallel to kNapisyStron: OdswiezTeksty reads both with the same index, so the order of the
// pages must match in the two arrays.
constexpr const char* kPodpowiedziLicznikow[6] = {
    "Ilo_przypomnie", "Ilo_osb_w_ksice", "Ilo_notatek", "Ilo_hase", "Ilo_imion", "Ilo_elementw"};

}  // namespace

// Reads the settings on each call and keeps no copy, so a plain repaint is enough for the frames
// drawn by RysujTlo to take a new colour.
QColor KolorRamek() { return KolorZWindows(Ustawienia().frames); }

TUkladOkna::TUkladOkna(TKalendarz& kalendarz, QAction* pokazDzisiaj, QAction* uzytkownicy,
                       QWidget* parent)
    : QWidget(parent) {
  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(3, 3, 3, 3);
  uklad->setSpacing(0);

  splitterSrodkowyPion_ = new TPodzial(Qt::Horizontal, this);
  splitterSrodkowyPion_->setObjectName(QStringLiteral("SplitterSrodkowyPion"));
  splitterSrodkowyPion_->zaokraglij = &TUkladOkna::SzerokoscLewegoPanelu;
  uklad->addWidget(splitterSrodkowyPion_);

  // Left: the calendar above the page buttons.
  panelLewy_ = new QWidget(splitterSrodkowyPion_);
  panelLewy_->setObjectName(QStringLiteral("PanelLewy"));
  panelLewy_->setMinimumWidth(130);
  auto* ukladLewy = new QVBoxLayout(panelLewy_);
  ukladLewy->setContentsMargins(0, 0, 0, 0);
  splitterLewyPoz_ = new TPodzial(Qt::Vertical, panelLewy_);
  splitterLewyPoz_->setObjectName(QStringLiteral("SplitterLewyPoz"));
  splitterLewyPoz_->zaokraglij = &TUkladOkna::WysokoscKalendarza;
  ukladLewy->addWidget(splitterLewyPoz_);

  tloKalend_ = new TTransparentPanel(splitterLewyPoz_);
  tloKalend_->setObjectName(QStringLiteral("TloKalend"));
  tloKalend_->setMinimumHeight(100);
  tloKalend_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  auto* ukladKalend = new QVBoxLayout(tloKalend_);
  ukladKalend->setContentsMargins(7, 7, 7, 6);
  panelKalendarza_ = new TPanelKalendarza(kalendarz, tloKalend_);
  panelKalendarza_->UstawAkcjePokazDzisiaj(pokazDzisiaj);
  ukladKalend->addWidget(panelKalendarza_);

  tloLewe_ = new TTransparentPanel(splitterLewyPoz_);
  tloLewe_->setObjectName(QStringLiteral("TloLewe"));
  tloLewe_->setMinimumHeight(100);
  tloLewe_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  // These filters feed eventFilter: a resize of tloLewe_ places the buttons again, and a press on
  // either of the two panels may move the window.
  tloLewe_->installEventFilter(this);
  panelLewy_->installEventFilter(this);
  for (int i = 0; i < 6; ++i) {
    auto* g = new TGuzikStrony(tloLewe_);
    g->setObjectName(QStringLiteral("pokramke%1").arg(i + 1));
    // The index is captured by value, and the signal carries page numbers: the arrays run from 0
    // to 5, the pages from 1 to 6.
    connect(g, &QPushButton::clicked, this, [this, i] { emit stronaWybrana(i + 1); });
    guziki_[std::size_t(i)] = g;
    auto* l = new QLabel(QStringLiteral("(0)"), tloLewe_);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    liczniki_[std::size_t(i)] = l;
  }
  liczniki_[0]->setObjectName(QStringLiteral("IlePrzypomnien"));
  liczniki_[1]->setObjectName(QStringLiteral("IleAdresow"));
  liczniki_[2]->setObjectName(QStringLiteral("IleNotek"));
  liczniki_[3]->setObjectName(QStringLiteral("IleHasel"));
  liczniki_[4]->setObjectName(QStringLiteral("IleImion"));
  liczniki_[5]->setObjectName(QStringLiteral("IleKosz"));
  // The calendar keeps its height when the window grows; the extra room goes to the page buttons.
  splitterLewyPoz_->setStretchFactor(0, 0);
  splitterLewyPoz_->setStretchFactor(1, 1);

  // Right: the curtain, or today's panel above the content area.
  prawa_ = new QStackedWidget(splitterSrodkowyPion_);
  prawa_->setMinimumWidth(130);
  panelPrawy_ = new QWidget(prawa_);
  panelPrawy_->setObjectName(QStringLiteral("PanelPrawy"));
  auto* ukladPrawy = new QVBoxLayout(panelPrawy_);
  ukladPrawy->setContentsMargins(0, 0, 0, 0);
  splitter1_ = new TPodzial(Qt::Vertical, panelPrawy_);
  splitter1_->setObjectName(QStringLiteral("Splitter1"));
  ukladPrawy->addWidget(splitter1_);

  panelGorny_ = new QWidget(splitter1_);
  panelGorny_->setObjectName(QStringLiteral("PanelGorny"));
  panelGorny_->setMinimumHeight(50);
  // The limits 50 and 150 are repeated in ZastosujRozmiaryPaneli, which clamps the stored height
  // to them; change them in both places.
  panelGorny_->setMaximumHeight(150);
  auto* ukladGorny = new QHBoxLayout(panelGorny_);
  ukladGorny->setContentsMargins(0, 0, 0, 0);
  ukladGorny->setSpacing(2);
  tloPodImieninami_ = new TPanelDzisiaj(panelGorny_);
  tloPodImieninami_->setObjectName(QStringLiteral("TloPodImieninami"));
  zegar_ = new TZegar(panelGorny_);
  zegar_->setObjectName(QStringLiteral("ozegar"));
  zegar_->setFixedSize(55, 57);
  ukladGorny->addWidget(tloPodImieninami_, 1);
  ukladGorny->addWidget(zegar_, 0);
  panelGorny_->installEventFilter(this);

  tlo_ = new TTransparentPanel(splitter1_);
  tlo_->setObjectName(QStringLiteral("Tlo"));
  tlo_->setMinimumHeight(50);
  // The flag is read at paint time, so PokazStrone only has to set it and ask for a repaint.
  tlo_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) {
    RysujTlo(p, panel, wysokiNaglowek_ ? kNaglowekWysoki : kNaglowek);
  };
  auto* ukladTla = new QVBoxLayout(tlo_);
  ukladTla->setContentsMargins(5, 5, 5, 5);
  strony_ = new QStackedWidget(tlo_);
  // The stack stays hidden until PokazStrone gets a window to show.
  strony_->hide();
  ukladTla->addWidget(strony_);
  splitter1_->setStretchFactor(0, 0);
  splitter1_->setStretchFactor(1, 1);
  connect(splitter1_, &QSplitter::splitterMoved, this, [this] { OdswiezPanelGorny(); });

  // The curtain covers the window while no profile is open.
  zaslona_ = new TTransparentPanel(prawa_);
  zaslona_->setObjectName(QStringLiteral("zaslona"));
  zaslona_->OnPaint = [this](QPainter& p, TTransparentPanel& panel) { RysujTlo(p, panel, 0); };
  auto* ukladZaslony = new QVBoxLayout(zaslona_);
  pnlZaslonaGuzik_ = new QWidget(zaslona_);
  pnlZaslonaGuzik_->setObjectName(QStringLiteral("pnlZaslonaGuzik"));
  pnlZaslonaGuzik_->setMaximumWidth(440);
  auto* ukladPanelu = new QVBoxLayout(pnlZaslonaGuzik_);
  ukladPanelu->setSpacing(16);
  lbZaslonaTekst_ = new QLabel(pnlZaslonaGuzik_);
  lbZaslonaTekst_->setObjectName(QStringLiteral("lbZaslonaTekst"));
  lbZaslonaTekst_->setAlignment(Qt::AlignCenter);
  lbZaslonaTekst_->setWordWrap(true);
  QFont fz = lbZaslonaTekst_->font();
  fz.setPointSizeF(fz.pointSizeF() * 1.25);
  lbZaslonaTekst_->setFont(fz);
  btnZaslona_ = new QPushButton(pnlZaslonaGuzik_);
  btnZaslona_->setObjectName(QStringLiteral("BitBtn1"));
  btnZaslona_->setIconSize(QSize(24, 24));
  ukladPanelu->addWidget(lbZaslonaTekst_);
  ukladPanelu->addWidget(btnZaslona_, 0, Qt::AlignHCenter);
  auto* wiersz = new QHBoxLayout;
  wiersz->addStretch(1);
  // The large stretch gives the panel nearly the whole row until it reaches its maximum of 440;
  // beyond that the rest is shared by the two sides and keeps it centred. A row of 640 leaves
  // about 100 on each side.
  wiersz->addWidget(pnlZaslonaGuzik_, 100);
  wiersz->addStretch(1);
  ukladZaslony->addStretch();
  ukladZaslony->addLayout(wiersz);
  ukladZaslony->addStretch();
  // The button follows its action: caption, picture and availability.
  auto przepiszAkcje = [this, uzytkownicy] {
    btnZaslona_->setText(uzytkownicy->text());
    btnZaslona_->setIcon(uzytkownicy->icon());
    btnZaslona_->setEnabled(uzytkownicy->isEnabled());
  };
  // The signal reports later changes only, so the direct call below is needed to copy the action's
  // present state.
  connect(uzytkownicy, &QAction::changed, this, przepiszAkcje);
  connect(btnZaslona_, &QPushButton::clicked, uzytkownicy, &QAction::trigger);
  przepiszAkcje();

  prawa_->addWidget(zaslona_);
  prawa_->addWidget(panelPrawy_);
  // Only the right side starts on the curtain here; hiding the left panel as well is done by
  // PokazZaslone.
  prawa_->setCurrentWidget(zaslona_);

  splitterSrodkowyPion_->setStretchFactor(0, 0);
  splitterSrodkowyPion_->setStretchFactor(1, 1);
  // QSplitter shares its real size out in proportion to these numbers, so 600, 300 and 400 merely
  // stand for the remaining part until the window has its size.
  splitterSrodkowyPion_->setSizes({Ustawienia().panelLeft_width, 600});
  splitterLewyPoz_->setSizes({Ustawienia().calendar_height, 300});
  splitter1_->setSizes({Ustawienia().paneltop_height, 400});
  // ostatniaWysokoscGuzika_ starts at -1 and a button is at least 1 high, so this first call is
  // sure to give every button its picture.
  UlozGuziki();
}

// A rounded frame in the user's frame colour around the light inside; the
// inside starts `przesuniecie` pixels lower, under a page's header.
void TUkladOkna::RysujTlo(QPainter& p, const QWidget& panel, int przesuniecie) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF zewn = QRectF(panel.rect()).adjusted(2, 2, -2, -2);
  p.setBrush(KolorRamek());
  p.drawRoundedRect(zewn, 7, 7);
  QRectF wewn = zewn.adjusted(3, 3, -3, -3);
  // The top may not pass the bottom. In a panel 60 high the inside spans 5 to 55 and a shift of 33
  // starts it at 38; in one 30 high it spans 5 to 25, and 38 is cut to 25, which leaves an empty
  // inside instead of a negative height.
  wewn.setTop(std::min(wewn.bottom(), wewn.top() + przesuniecie));
  p.setBrush(QColor::fromRgb(kWnetrzeTla));
  p.drawRoundedRect(wewn, 4.5, 4.5);
}

// Integer division drops the part beyond a whole multiple of 7, then 2 is added: 200 gives 28 * 7
// + 2 = 198. A result put in again stays the same, but it can exceed the proposal by up to 2, as
// 203 gives 205.
int TUkladOkna::SzerokoscLewegoPanelu(int proponowana) { return proponowana / 7 * 7 + 2; }

// Rounds down to a multiple of 6 and takes 1 off: 200 gives 33 * 6 - 1 = 197. Unlike the width
// rule, a result put in again shrinks by another step, as 197 gives 191.
int TUkladOkna::WysokoscKalendarza(int proponowana) { return proponowana / 6 * 6 - 1; }

TGuzikStrony* TUkladOkna::GuzikStrony(int strona) const {
  // A page without a button here gives nullptr, so callers that pass other page numbers have to
  // check the result.
  return strona >= 1 && strona <= 6 ? guziki_[std::size_t(strona - 1)] : nullptr;
}

QLabel* TUkladOkna::LicznikStrony(int strona) const {
  return strona >= 1 && strona <= 6 ? liczniki_[std::size_t(strona - 1)] : nullptr;
}

void TUkladOkna::PokazZaslone(bool zaslona) {
  // The cast gives both branches one common type, which the conditional operator needs.
  prawa_->setCurrentWidget(zaslona ? static_cast<QWidget*>(zaslona_) : panelPrawy_);
  panelLewy_->setVisible(!zaslona);
}

// Asks relative to the window, so the answer stays true while the window itself is hidden;
// isVisible would then say false.
bool TUkladOkna::ZaslonaWidoczna() const { return zaslona_->isVisibleTo(window()); }

// Clears the mark on every button before setting one, so no more than one is current. A page
// outside 1 to 6 leaves all of them unmarked. The function is called without a check and must not
// be empty.
void TUkladOkna::ZaznaczStrone(int strona, const std::function<bool(int)>& jest) {
  for (TGuzikStrony* g : guziki_) {
    g->UstawKolorTekstu(Qt::black);
    g->UstawBiezacy(false);
  }
  for (int i = 1; i <= 6; ++i) guziki_[std::size_t(i - 1)]->setEnabled(jest(i));
  panelKalendarza_->btnCalyRok()->setEnabled(jest(StronaRoku));
  if (strona >= 1 && strona <= 6) {
    guziki_[std::size_t(strona - 1)]->UstawKolorTekstu(KolorZWindows(kKolorBiezacejStrony));
    guziki_[std::size_t(strona - 1)]->UstawBiezacy(true);
  }
}

// The window must already be in the stack returned by Strony(), since setCurrentWidget does not
// add it. With nullptr the stack is hidden but keeps its current widget.
void TUkladOkna::PokazStrone(QWidget* okno, bool wysokiNaglowek) {
  wysokiNaglowek_ = wysokiNaglowek;
  if (okno) strony_->setCurrentWidget(okno);
  strony_->setVisible(okno != nullptr);
  // The keys of the page work at once.
  if (okno && window()->isVisible()) okno->setFocus();
  tlo_->update();
}

TUkladGuzikow TUkladOkna::UkladGuzikow(int w, int h, int styl) {
  TUkladGuzikow u;
  if (styl != 1) {
    // The 85 is the left margin 16, the gap 5, the count's 48 and the right margin 16; the 48 is
    // 14 above, 14 below and five gaps of 4. A panel of 200 by 300 gives buttons of 115 by 42, one
    // every 46 pixels, the last ending at 286.
    const int szer = std::max(1, w - 85), wys = std::max(1, (h - 48) / 6);
    for (int i = 0; i < 6; ++i) {
      const int gora = 14 + i * (wys + 4);
      u.guziki[std::size_t(i)] = QRect(16, gora, szer, wys);
      u.liczniki[std::size_t(i)] = QRect(16 + szer + 5, gora, 48, wys);
    }
    return u;
  }
  u.kafelki = true;
  // A panel taller than wide gets 2 columns and 3 rows, any other 3 columns and 2 rows.
  const int c = w < h ? 2 : 3, r = 6 / c;
  const int szer = std::max(1, (w - 32 - c * 4 + 4) / c);
  // Each row takes 22 beyond its tile: 2 to the count, 16 for it and 4 to the next row, with the
  // last 4 given back. For 200 by 300 the tiles are 82 by 68, with tops at 16, 106 and 196.
  const int wys = std::max(1, (h - 32 - r * 22 + 4) / r);
  for (int i = 0; i < 6; ++i) {
    const int lewo = 16 + (i % c) * (szer + 4), gora = 16 + (i / c) * (wys + 4 + 16 + 2);
    u.guziki[std::size_t(i)] = QRect(lewo, gora, szer, wys);
    u.liczniki[std::size_t(i)] = QRect(lewo, gora + wys + 2, szer, 16);
  }
  return u;
}

void TUkladOkna::UlozGuziki() {
  const TUkladGuzikow u =
      UkladGuzikow(tloLewe_->width(), tloLewe_->height(), Ustawienia().main_buttons_type);
  // UkladGuzikow gives all six the same height, so the first one decides the picture size for all.
  const int wysokosc = u.guziki[0].height();
  for (int i = 0; i < 6; ++i) {
    TGuzikStrony* g = guziki_[std::size_t(i)];
    g->setGeometry(u.guziki[std::size_t(i)]);
    const int obraz = wysokosc < 64 ? 32 : 64;
    // The spacing is a tenth of the height the picture leaves free, at most 8: a tile 100 high
    // with a 64 picture gets 3.
    g->UstawKafelek(u.kafelki, u.kafelki ? std::clamp((wysokosc - obraz) / 10, 0, 8) : 0);
    liczniki_[std::size_t(i)]->setGeometry(u.liczniki[std::size_t(i)]);
    liczniki_[std::size_t(i)]->setAlignment(u.kafelki ? Qt::AlignHCenter | Qt::AlignTop
                                                      : Qt::AlignRight | Qt::AlignVCenter);
  }
  // Pictures are picked again only when the height changed.
  if (wysokosc != ostatniaWysokoscGuzika_) {
    ostatniaWysokoscGuzika_ = wysokosc;
    const TListaObrazow& lista = wysokosc < 64 ? IkonyPanelLewy32() : IkonyPanelLewy64();
    for (int i = 0; i < 5; ++i) guziki_[std::size_t(i)]->UstawObraz(&lista, i);
    // The trash has two pictures, at 5 and 6, and the remembered state picks between them, so it
    // survives a change of list.
    guziki_[5]->UstawObraz(&lista, 5 + stanKosza_);
  }
  // Measuring the captions costs a few fonts per caption: a resize step
  // that leaves their room (and the font) as it was keeps their size.
  const QSize miejsce = guziki_[0]->MiejsceNapisu();
  if (miejsce == ostatnieMiejsceNapisow_ && u.kafelki == ostatnieKafelki_ &&
      guziki_[0]->font() == ostatniaCzcionkaNapisow_)
    return;
  DopasujNapisy();
}

void TUkladOkna::DopasujNapisy() {
  // One size for every caption: the buttons are alike, so the first one's
  // text area stands for all of them.
  QStringList napisy;
  for (const TGuzikStrony* g : guziki_) napisy << g->text();
  const int rozmiar = RozmiarNapisow(guziki_[0]->font(), napisy, guziki_[0]->MiejsceNapisu(),
                                     TGuzikStrony::kCzcionka, TGuzikStrony::kNajmniejszaCzcionka);
  for (TGuzikStrony* g : guziki_) g->UstawRozmiarNapisu(rozmiar);
  // Remembered for the early return in UlozGuziki. The texts are not part of this record, so
  // whoever changes them must call this method directly, as OdswiezTeksty does.
  ostatnieMiejsceNapisow_ = guziki_[0]->MiejsceNapisu();
  ostatnieKafelki_ = guziki_[0]->Kafelek();
  ostatniaCzcionkaNapisow_ = guziki_[0]->font();
}

void TUkladOkna::UstawStanKosza(int stan) {
  stanKosza_ = stan ? 1 : 0;
  // Keeps the list UlozGuziki chose for the present height and changes only the index.
  guziki_[5]->UstawObraz(guziki_[5]->Lista(), 5 + stanKosza_);
}

void TUkladOkna::OdswiezPanelGorny() {
  // The clock is a square of the top panel's height.
  const int bok = std::max(20, panelGorny_->height());
  if (zegar_->width() != bok) zegar_->setFixedSize(bok, bok);
  emit panelGornyZmieniony();
}

void TUkladOkna::ZastosujRozmiaryPaneli() {
  const auto& u = Ustawienia();
  splitterSrodkowyPion_->UstawRozmiarPierwszego(
      SzerokoscLewegoPanelu(std::max(130, u.panelLeft_width)));
  splitterLewyPoz_->UstawRozmiarPierwszego(std::max(100, u.calendar_height));
  splitter1_->UstawRozmiarPierwszego(std::clamp(u.paneltop_height, 50, 150));
  // A changed button style alone causes no resize event, so the buttons are placed here
  // explicitly.
  UlozGuziki();
}

void TUkladOkna::ZapamietajRozmiaryPaneli() {
  // While the curtain is up the left panel is hidden and the stored sizes stay untouched. A hidden
  // main window does not count, because visibility is asked relative to it.
  if (!panelLewy_->isVisibleTo(window())) return;
  auto& u = Ustawienia();
  u.panelLeft_width = splitterSrodkowyPion_->RozmiarPierwszego();
  u.calendar_height = splitterLewyPoz_->RozmiarPierwszego();
  u.paneltop_height = splitter1_->RozmiarPierwszego();
}

void TUkladOkna::ZastosujKolorRamek() {
  const QColor kolor = KolorRamek();
  tloPodImieninami_->UstawKolorRamki(kolor);
  zegar_->UstawKolory(window()->palette().color(QPalette::Window), kolor);
  // These four read the colour while painting and only need a repaint; today's panel and the clock
  // above are handed it.
  for (QWidget* w : {static_cast<QWidget*>(tlo_), static_cast<QWidget*>(tloLewe_),
                     static_cast<QWidget*>(tloKalend_), static_cast<QWidget*>(zaslona_)})
    w->update();
}

void TUkladOkna::OdswiezTeksty() {
  lbZaslonaTekst_->setText(Fraza("Stwrz_nowego_uytkownika_lub_wybierz_is"));
  for (int i = 0; i < 6; ++i) {
    guziki_[std::size_t(i)]->setText(Fraza(kNapisyStron[i]));
    guziki_[std::size_t(i)]->setToolTip(Fraza(kNapisyStron[i]));
    liczniki_[std::size_t(i)]->setToolTip(Fraza(kPodpowiedziLicznikow[i]));
  }
  // Must follow the new captions, because it measures the texts the buttons hold now.
  DopasujNapisy();
  panelKalendarza_->OdswiezTeksty();
}

bool TUkladOkna::TloPrzesuwaOkno(const QWidget* panel, QPoint punkt) const {
  // The button area is itself a child of the left panel, so a point over it is refused when asked
  // of the left panel and accepted only when asked of the button area.
  return (panel == tloLewe_ || panel == panelLewy_) && panel->rect().contains(punkt) &&
         panel->childAt(punkt) == nullptr;
}

bool TUkladOkna::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == tloLewe_ && e->type() == QEvent::Resize) UlozGuziki();
  if (obiekt == panelGorny_ && e->type() == QEvent::Resize) OdswiezPanelGorny();
  // A press on the left panel's own background moves the window. A press
  // that a control let pass (the calendar, a label) reaches the panel too:
  // that one never starts a move.
  if ((obiekt == tloLewe_ || obiekt == panelLewy_) && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Null until the native window exists, hence the check before the move is started.
    QWindow* okno = window()->windowHandle();
    if (m->button() == Qt::LeftButton &&
        TloPrzesuwaOkno(static_cast<QWidget*>(obiekt), m->position().toPoint()) && okno &&
        okno->startSystemMove())
      return true;
  }
  // Resizes always go on to here. A press is swallowed only when the system really began the move;
  // if startSystemMove returns false, it is handled as usual.
  return QWidget::eventFilter(obiekt, e);
}
