/*
 * Builds a settings dialog over two shared stores, the main configuration and the open profile's
 * settings, and writes the values of its controls back when it closes. Two of its pages hold label
 * and control rows kept in vectors; those vectors drive placement, captions and tab order, so a
 * row added there takes part in all three. The third page is a widget of its own that is only
 * asked for its texts, its tab order and to store itself. The constructor creates the controls,
 * registers the rows, sets the texts and then loads the values; closing by button, Escape or close
 * box runs through one handler. A small swatch widget shows a colour and signals when another is
 * wanted, and the dialog answers through a replaceable picker.
 */
#include "windows/frmopcje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

#include "controls/etykietawiersza.h"
#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/obrazy.h"
#include "controls/rysujpozycje.h"
#include "lang/frazy.h"
#include "model/przypomnienia.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "storage/skarbiec.h"
#include "windows/formhasloglowne.h"
#include "windows/stronasynchronizacji.h"

namespace {

// The row grid of the pages.
constexpr int kMargines = 10;
// Row j starts at 10 + 42 * j, so a label 36 high leaves 6 pixels before the next row.
constexpr int kOdstepWierszy = 42;
constexpr int kWysokoscEtykiety = 36;
// Bounds of the half width (label or control) that the window starts from.
constexpr int kMinSzerokoscPolowy = 200;
// DopasujStrony stops widening here even if some label still needs more than two lines.
constexpr int kMaxSzerokoscPolowy = 400;

// The items of cmbRokIleKolumn.
constexpr const char* kKolumny[] = {"1", "2", "3", "4", "6"};

// The picker used until UstawWyborKoloru puts another in its place; its result goes to
// shKolorRamkiClick, where an invalid colour means no change.
QColor DomyslnyWyborKoloru(QWidget* rodzic, const QColor& poczatkowy) {
  return WybranyKolor(rodzic, poczatkowy, Fraza("Op_Colr_Frames"));
}

// One picker for the whole program, made on first use. It is returned by reference so that
// UstawWyborKoloru can assign to it, and the change also reaches windows that are already open.
TfrmOpcje::TWyborKoloru& WyborKoloru() {
  static TfrmOpcje::TWyborKoloru wybor = DomyslnyWyborKoloru;
  return wybor;
}

// A Qt colour as a Windows colour value (0x00BBGGRR).
int32_t DoWindows(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The spin box clamps to this range: a stored value outside it is shown as the nearest bound, and
// that bound is what gets stored when the window closes. With 1 to 120, a stored 0 comes back as
// 1.
QSpinBox* Licznik(QWidget* rodzic, const char* nazwa, int od, int doo) {
  auto* s = new QSpinBox(rodzic);
  s->setObjectName(QString::fromLatin1(nazwa));
  s->setRange(od, doo);
  s->setAccelerated(true);
  return s;
}

QCheckBox* Pole(QWidget* rodzic, const char* nazwa) {
  auto* c = new QCheckBox(rodzic);
  c->setObjectName(QString::fromLatin1(nazwa));
  return c;
}

// The delegate is a child of the combo box, since setItemDelegate does not take ownership, and so
// is deleted with it.
QComboBox* Lista(QWidget* rodzic, const char* nazwa) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(QString::fromLatin1(nazwa));
  // The items are drawn by the shared item painter, without a picture.
  c->setItemDelegate(new TDelegatPozycji(nullptr, 0, c));
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------
// Colour swatch

TPoleKoloru::TPoleKoloru(QWidget* parent) : QWidget(parent) {
  // Focus by Tab as well as by click; without it keyPressEvent would have no keys to answer.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Emits nothing: `wybierz` is only a request for a colour, so setting one from code cannot start
// the picker. The tooltip gives the value as #RRGGBB.
void TPoleKoloru::UstawKolor(const QColor& kolor) {
  kolor_ = kolor;
  setToolTip(kolor.name().toUpper());
  update();
}

// At least 22 pixels high, more with a large font: a font height of 17 gives 25.
QSize TPoleKoloru::sizeHint() const { return QSize(80, std::max(22, fontMetrics().height() + 8)); }

void TPoleKoloru::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette::ColorGroup grupa = isEnabled() ? QPalette::Active : QPalette::Disabled;
  QColor wypelnienie = kolor_;
  if (!isEnabled()) wypelnienie.setAlphaF(0.45);
  // A one pixel pen centred 1.5 pixels in covers exactly the second pixel from the edge, so the
  // antialiased straight sides stay sharp and nothing is cut off at the border.
  const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(palette().color(grupa, QPalette::Dark), 1));
  p.setBrush(wypelnienie);
  p.drawRoundedRect(r, 3, 3);
  // The focus frame lies inside the fill, so the style is told the fill colour as its background
  // and can pick a frame that shows on it.
  if (hasFocus()) {
    QStyleOptionFocusRect opcja;
    opcja.initFrom(this);
    opcja.rect = rect().adjusted(4, 4, -4, -4);
    opcja.backgroundColor = kolor_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcja, &p, this);
  }
}

void TPoleKoloru::mouseReleaseEvent(QMouseEvent* e) {
  // The choice is made on release and only over the swatch: pressing, dragging off and letting go
  // cancels, as with a button.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    e->accept();
    emit wybierz();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

void TPoleKoloru::keyPressEvent(QKeyEvent* e) {
  // Accepting Return here keeps it from passing on to QDialog, which would press the default
  // button. Keys held with a modifier go the ordinary way.
  if (e->modifiers() == Qt::NoModifier &&
      (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    e->accept();
    emit wybierz();
    return;
  }
  QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// Options window

void TfrmOpcje::UstawWyborKoloru(TWyborKoloru wybor) {
  // An empty function is swapped for the default one, so the stored picker can be called without a
  // check.
  WyborKoloru() = wybor ? std::move(wybor) : TWyborKoloru(DomyslnyWyborKoloru);
}

// The order matters: the controls must exist before their rows, the rows before the tab order, the
// disabling and the texts, and the texts before the final size is taken from the size hint.
TfrmOpcje::TfrmOpcje(std::function<void()> zmienJezyk, bool profil, QWidget* parent)
    : QDialog(parent), zmienJezyk_(std::move(zmienJezyk)), profil_(profil) {
  setObjectName(QStringLiteral("TfrmOpcje"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  strony_ = new QTabWidget(this);
  strony_->setObjectName(QStringLiteral("PageControl1"));
  tabGlowne_ = new QWidget;
  tabGlowne_->setObjectName(QStringLiteral("tabGlowne"));
  tabWyglad_ = new QWidget;
  tabWyglad_->setObjectName(QStringLiteral("tabWyglad"));
  // The titles stay empty here because odswiezwszystkieteksty sets them. addTab makes the tab
  // widget the parent of the pages, which were created without one.
  strony_->addTab(tabGlowne_, QString());
  strony_->addTab(tabWyglad_, QString());
  // The sync: a page of its own, with its own layout and values.
  tabSynchronizacja_ = new TStronaSynchronizacji(profil);
  strony_->addTab(tabSynchronizacja_, QString());

  // Page 1: the installation, then the profile's files.
  btnJezyk_ = new QPushButton(tabGlowne_);
  btnJezyk_->setObjectName(QStringLiteral("btnJezyk"));
  btnJezyk_->setIcon(IkonyFlagi().Ikona(0));
  btnJezyk_->setIconSize(IkonyFlagi().Rozmiar());
  // Push buttons in a dialog are auto-default, so without this Enter could press this one instead
  // of the dialog's default button.
  btnJezyk_->setAutoDefault(false);
  speCzasPierwszPrz_ = Licznik(tabGlowne_, "speCzasPierwszPrz", 1, 120);
  chUruchZSyst_ = Pole(tabGlowne_, "chUruchZSyst");
  edFormatImienia_ = new QLineEdit(tabGlowne_);
  edFormatImienia_->setObjectName(QStringLiteral("edFormatImienia"));
  edFormatDaty_ = new QLineEdit(tabGlowne_);
  edFormatDaty_->setObjectName(QStringLiteral("edFormatDaty"));
  cbPierwszyDzTyg_ = Lista(tabGlowne_, "cbPierwszyDzTyg");
  edFormatGodziny_ = new QLineEdit(tabGlowne_);
  edFormatGodziny_->setObjectName(QStringLiteral("edFormatGodziny"));
  speIloscPlikowBak_ = Licznik(tabGlowne_, "speIloscPlikowBak", 1, 200);
  speAutoCzyszczenieCoIleDni_ = Licznik(tabGlowne_, "speAutoCzyszczenieCoIleDni", 1, 365);

  // The master password: its buttons side by side in the row.
  pnlHasloGlowne_ = new QWidget(tabGlowne_);
  pnlHasloGlowne_->setObjectName(QStringLiteral("pnlHasloGlowne"));
  auto* ukladHasla = new QHBoxLayout(pnlHasloGlowne_);
  ukladHasla->setContentsMargins(0, 0, 0, 0);
  ukladHasla->setSpacing(6);
  // `rodzaj` is captured by value in the inner lambda because the click comes long after this
  // helper has returned. It travels as an int and HasloGlowne casts it back to the dialog's enum.
  const auto guzik = [this, ukladHasla](const char* nazwa, const char* ikona, int rodzaj) {
    auto* b = new QPushButton(IkonaUi(ikona), QString(), pnlHasloGlowne_);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    ukladHasla->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, rodzaj] { HasloGlowne(rodzaj); });
    return b;
  };
  btnUstawHaslo_ = guzik("btnUstawHaslo", "shield-lock", TFormHasloGlowne::Ustaw);
  btnZmienHaslo_ = guzik("btnZmienHaslo", "shield-lock", TFormHasloGlowne::Zmien);
  btnUsunHaslo_ = guzik("btnUsunHaslo", "lock-open", TFormHasloGlowne::Usun);
  ukladHasla->addStretch(1);
  speBlokadaHasel_ =
      Licznik(tabGlowne_, "speBlokadaHasel", 0, TUstawieniaUzytkownika::kNajdluzszaBlokada);
  speBlokadaHasel_->setSuffix(QStringLiteral(" min"));

  // The system's formats, shown for reference only: as the present date
  // and time written in them.
  const QLocale lokalizacja = QLocale::system();
  // The clock is read once, so the date and the time shown belong to the same moment.
  const TDateTime teraz = Zegar().Teraz();
  edFormatDaty_->setText(
      lokalizacja.toString(dt::Data(teraz), lokalizacja.dateFormat(QLocale::ShortFormat)));
  edFormatGodziny_->setText(lokalizacja.toString(dt::DoQDateTime(teraz).time(),
                                                 lokalizacja.timeFormat(QLocale::ShortFormat)));
  // Both fields are samples: nothing reads them back when the window closes.
  edFormatDaty_->setEnabled(false);
  edFormatGodziny_->setEnabled(false);

  // Sunday first, as the setting counts the days (the texts come with
  // the others).
  for (int d = 0; d < 7; ++d) cbPierwszyDzTyg_->addItem(QString());

  // The order of these calls is the order of the rows from top to bottom and also the order of
  // Tab.
  DodajWiersz(wierszeGlowne_, "lbJezyk", "Zmien_jezyk", btnJezyk_);
  DodajWiersz(wierszeGlowne_, "lbCzasPierwszPrz", "Op_CzasPierwszPrz", speCzasPierwszPrz_);
  DodajWiersz(wierszeGlowne_, "lbUruchZSyst", "Uruchamiaj_program_razem_z_systemem", chUruchZSyst_);
  DodajWiersz(wierszeGlowne_, "lbFormatImienia", "Op_FormatImienia", edFormatImienia_);
  DodajWiersz(wierszeGlowne_, "lbFormatDaty", "Op_FormatDaty", edFormatDaty_);
  DodajWiersz(wierszeGlowne_, "lbPierwszyDzTyg", "Op_PierwszyDzTyg", cbPierwszyDzTyg_);
  DodajWiersz(wierszeGlowne_, "lbFormatGodziny", "Op_FormatGodziny", edFormatGodziny_);
  DodajWiersz(wierszeGlowne_, "lbIloscPlikowBak", "Op_IloscPlikowBak", speIloscPlikowBak_);
  DodajWiersz(wierszeGlowne_, "lbAutoCzyszczenieCoIleDni", "Op_AutoCzyszczenieCoIleDni",
              speAutoCzyszczenieCoIleDni_);
  DodajWiersz(wierszeGlowne_, "lbHasloGlowne", "Op_HasloGlowne", pnlHasloGlowne_);
  DodajWiersz(wierszeGlowne_, "lbBlokadaHasel", "Op_BlokadaHasel", speBlokadaHasel_);

  // Page 2: the look.
  cbWygladGuz_ = Lista(tabWyglad_, "cbWygladGuz");
  // The items are made empty here because setItemText only changes items that exist. Their
  // position, not their text, is what is stored.
  cbWygladGuz_->addItem(QString());
  cbWygladGuz_->addItem(QString());
  chUkryjCodzienne_ = Pole(tabWyglad_, "chUkryjCodzienne");
  chZmniejszajPrzyp_ = Pole(tabWyglad_, "chZmniejszajPrzyp");
  cmbRokIleKolumn_ = Lista(tabWyglad_, "cmbRokIleKolumn");
  // These texts are not translated: KolumnyZTekstu reads the number back from them on closing.
  for (const char* k : kKolumny) cmbRokIleKolumn_->addItem(QString::fromLatin1(k));
  chRokPionowo_ = Pole(tabWyglad_, "chRokPionowo");
  shKolorRamki_ = new TPoleKoloru(tabWyglad_);
  shKolorRamki_->setObjectName(QStringLiteral("shKolorRamki"));
  connect(shKolorRamki_, &TPoleKoloru::wybierz, this, &TfrmOpcje::shKolorRamkiClick);
  cbStylAlarmu_ = Lista(tabWyglad_, "cbStylAlarmu");
  // The pop-up, the desktop's notification (the texts come with the others).
  for (int i = 0; i < 2; ++i) cbStylAlarmu_->addItem(QString());

  DodajWiersz(wierszeWyglad_, "lbWygladGuz", "Op_WygladGuz", cbWygladGuz_);
  DodajWiersz(wierszeWyglad_, "lbUkryjCodzienne", "Op_UkryjCodzienne", chUkryjCodzienne_);
  DodajWiersz(wierszeWyglad_, "lbZmniejszajPrzyp", "Zmniejszaj_puste_przypomnienia",
              chZmniejszajPrzyp_);
  DodajWiersz(wierszeWyglad_, "lbRokIleKolumn", "Op_RokIleKolumn", cmbRokIleKolumn_);
  DodajWiersz(wierszeWyglad_, "lbRokPionowo", "Op_RokPionowo", chRokPionowo_);
  DodajWiersz(wierszeWyglad_, "lbKolorRamki", "Op_Colr_Frames", shKolorRamki_);
  DodajWiersz(wierszeWyglad_, "lbStylAlarmu", "Op_StylAlarmu", cbStylAlarmu_);

  btnZamknij_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), QString(), "btnZamknij", true);
  connect(btnZamknij_, &QPushButton::clicked, this, &TfrmOpcje::btnZamknijClick);
  connect(btnJezyk_, &QPushButton::clicked, this, &TfrmOpcje::btnJezykClick);

  // Tab follows the rows, page by page, then the close button.
  QWidget* poprzedni = strony_;
  // Each call links one widget after the previous one, so `poprzedni` must move on every time or
  // the chain would break.
  for (const auto* strona : {&wierszeGlowne_, &wierszeWyglad_})
    for (const TWiersz& w : *strona) {
      // The panel is only a holder, so its three buttons take its place in the chain. All of them
      // are linked, hidden ones too, as Qt skips those; OdswiezHasloGlowne can then swap them
      // without a new order.
      if (w.kontrolka == pnlHasloGlowne_) {
        for (QWidget* b : {btnUstawHaslo_, btnZmienHaslo_, btnUsunHaslo_}) {
          setTabOrder(poprzedni, b);
          poprzedni = b;
        }
        continue;
      }
      setTabOrder(poprzedni, w.kontrolka);
      poprzedni = w.kontrolka;
    }
  for (QWidget* w : tabSynchronizacja_->Kolejnosc()) {
    setTabOrder(poprzedni, w);
    poprzedni = w;
  }
  setTabOrder(poprzedni, btnZamknij_);
  // The two pages have no layout of their own; eventFilter places their rows again whenever they
  // are resized.
  for (QWidget* strona : {tabGlowne_, tabWyglad_}) strona->installEventFilter(this);

  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(btnZamknij_);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(strony_, 1);
  uklad->addLayout(dol);

  // The profile's settings only mean something while a profile is open.
  if (!profil) {
    // Etykieta finds a label only for a control already added as a row, so this has to follow the
    // DodajWiersz calls. The casts give the list a single element type.
    for (QWidget* w :
         {static_cast<QWidget*>(speIloscPlikowBak_),
          static_cast<QWidget*>(speAutoCzyszczenieCoIleDni_),
          static_cast<QWidget*>(pnlHasloGlowne_), static_cast<QWidget*>(speBlokadaHasel_)}) {
      w->setEnabled(false);
      Etykieta(w)->setEnabled(false);
    }
    // Every row of this page belongs to the profile, so the page is disabled as a whole.
    tabWyglad_->setEnabled(false);
  }

  // The texts come first because they decide the minimum page sizes, which the size hint below
  // depends on.
  odswiezwszystkieteksty();
  Wczytaj();
  strony_->setCurrentWidget(tabGlowne_);
  resize(std::max(sizeHint().width(), 640), sizeHint().height());
}

// Runs from the constructor and again after a language change. Only texts are replaced, so choices
// and values not yet stored stay as they are.
void TfrmOpcje::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Opcje"));
  strony_->setTabText(strony_->indexOf(tabGlowne_), Fraza("Tab_Main"));
  strony_->setTabText(strony_->indexOf(tabWyglad_), Fraza("Tab_Look_and_feel"));
  strony_->setTabText(strony_->indexOf(tabSynchronizacja_), Fraza("Tab_Sync"));
  tabSynchronizacja_->OdswiezTeksty();
  btnUstawHaslo_->setText(Fraza("passwd_master_set_short"));
  btnZmienHaslo_->setText(Fraza("passwd_master_change_short"));
  btnUsunHaslo_->setText(Fraza("passwd_master_remove_short"));
  // The tooltip drops the ellipsis of the caption and adds the subject: a caption "Change…" with
  // the phrase "master password" would give "Change: master password".
  for (QPushButton* b : {btnUstawHaslo_, btnZmienHaslo_, btnUsunHaslo_})
    b->setToolTip(QString(b->text()).remove(QChar(0x2026)).trimmed() + QStringLiteral(": ") +
                  Fraza("passwd_master"));
  // A spin box shows this text in place of its minimum, so it stands for 0 only as long as the
  // range starts at 0.
  speBlokadaHasel_->setSpecialValueText(Fraza("Op_BlokadaHasel_nigdy"));
  for (const auto* strona : {&wierszeGlowne_, &wierszeWyglad_})
    for (const TWiersz& w : *strona) {
      w.etykieta->setText(Fraza(w.klucz));
      // The control is read by the label's words.
      w.kontrolka->setAccessibleName(Fraza(w.klucz));
    }
  btnJezyk_->setToolTip(Fraza("Zmien_jezyk"));
  // Phrase number 7 goes to item 0 and numbers 1 to 6 to the items of the same number, so that the
  // item's position equals the stored day.
  cbPierwszyDzTyg_->setItemText(0, FrazaNr("dtyg_", 7));
  for (int d = 1; d <= 6; ++d) cbPierwszyDzTyg_->setItemText(d, FrazaNr("dtyg_", d));
  cbWygladGuz_->setItemText(0, FrazaNr("Op_WygladGuz", 1));
  cbWygladGuz_->setItemText(1, FrazaNr("Op_WygladGuz", 2));
  cbStylAlarmu_->setItemText(0, FrazaNr("Op_StylAlarmu", 1));
  cbStylAlarmu_->setItemText(1, FrazaNr("Op_StylAlarmu", 2));
  cbStylAlarmu_->setToolTip(Fraza("Op_StylAlarmu_hint"));
  shKolorRamki_->setAccessibleName(Fraza("Op_Colr_Frames"));
  btnZamknij_->setText(Fraza("Zamknij"));
  PokazJezyk();
  // Measures the labels, so it must follow their new texts. FormResize is then called directly,
  // since a page whose size did not change gets no resize event.
  DopasujStrony();
  FormResize();
}

// Tries half widths from 200 in steps of 10 until every label of both pages fits or 400 is
// reached. Both pages get the same half width, so their columns line up.
void TfrmOpcje::DopasujStrony() {
  int polowa = kMinSzerokoscPolowy;
  // The height at width 10000 stands for a single line, top margin included; one more line spacing
  // allows a second. With a margin of 4 and lines of 17 the limit is 38, and a third line, at 55,
  // fails.
  const auto miesciSie = [this](int w) {
    for (const auto* strona : {&wierszeGlowne_, &wierszeWyglad_})
      for (const TWiersz& r : *strona)
        if (r.etykieta->heightForWidth(w) >
            r.etykieta->heightForWidth(10000) + r.etykieta->fontMetrics().lineSpacing())
          return false;
    return true;
  };
  while (polowa < kMaxSzerokoscPolowy && !miesciSie(polowa)) polowa += 10;
  for (auto [strona, wiersze] :
       {std::pair{tabGlowne_, &wierszeGlowne_}, std::pair{tabWyglad_, &wierszeWyglad_}}) {
    const int n = int(wiersze->size());
    // The 30 is the left margin, the gap and the right margin, 10 each, matching UlozStrone.
    // Eleven rows need 10 + 10 * 42 + 36 + 10 = 476 pixels of height.
    strona->setMinimumSize(2 * polowa + 30,
                           kMargines + (n - 1) * kOdstepWierszy + kWysokoscEtykiety + kMargines);
  }
}

// The control must already have its page as parent, since the label is created there. `klucz` is
// kept as a bare pointer and read at every language change, so it must outlive the window, as a
// string literal does.
void TfrmOpcje::DodajWiersz(std::vector<TWiersz>& strona, const char* nazwa, const char* klucz,
                            QWidget* kontrolka) {
  auto* l = new QLabel(Fraza(klucz), kontrolka->parentWidget());
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setBuddy(kontrolka);
  // The label's first line sits level with the control's text.
  const int wysokosc = kontrolka->sizeHint().height();
  // A control 26 high with text 16 high gives a top margin of 5; a control lower than the text
  // gives 0, not a negative margin.
  l->setContentsMargins(0, std::max(0, (wysokosc - l->fontMetrics().height()) / 2), 0, 0);
  // Lets eventFilter offer the label's events to KlikEtykietyWiersza.
  l->installEventFilter(this);
  strona.push_back({l, kontrolka, klucz});
}

// Compares addresses over both pages. Returns null for a widget that is not itself a row's
// control, such as a button inside pnlHasloGlowne.
QLabel* TfrmOpcje::Etykieta(const QWidget* kontrolka) const {
  for (const auto* strona : {&wierszeGlowne_, &wierszeWyglad_})
    for (const TWiersz& w : *strona)
      if (w.kontrolka == kontrolka) return w.etykieta;
  return nullptr;
}

// Splits the page into two equal halves. At a width of 430 each is 200: the label runs from 10 to
// 210 and the control from 220 to 420, leaving 10 on the right.
void TfrmOpcje::UlozStrone(QWidget* strona, const std::vector<TWiersz>& wiersze) {
  const int w = (strona->width() - 30) / 2;
  for (std::size_t j = 0; j < wiersze.size(); ++j) {
    const int gora = kMargines + kOdstepWierszy * int(j);
    wiersze[j].etykieta->setGeometry(kMargines, gora, w, kWysokoscEtykiety);
    wiersze[j].kontrolka->setGeometry(w + 20, gora, w, wiersze[j].kontrolka->sizeHint().height());
  }
}

void TfrmOpcje::FormResize() {
  UlozStrone(tabGlowne_, wierszeGlowne_);
  UlozStrone(tabWyglad_, wierszeWyglad_);
}

// A resize is acted on but not consumed, so the page still handles it itself. Only an event that
// KlikEtykietyWiersza has taken is stopped here.
bool TfrmOpcje::eventFilter(QObject* obiekt, QEvent* e) {
  if (e->type() == QEvent::Resize) {
    if (obiekt == tabGlowne_) UlozStrone(tabGlowne_, wierszeGlowne_);
    else if (obiekt == tabWyglad_) UlozStrone(tabWyglad_, wierszeWyglad_);
  } else if (KlikEtykietyWiersza(obiekt, e)) {
    return true;
  }
  return QDialog::eventFilter(obiekt, e);
}

// ---------------------------------------------------------------------------
// Values

int TfrmOpcje::WierszKolumn(int ileKolumn) {
  // Starts at 1 because row 0 is also the answer for no match: 3 gives row 2, 6 gives row 4, while
  // 1 and the unlisted 5 both give 0.
  for (int i = 1; i < int(std::size(kKolumny)); ++i)
    if (QString::fromLatin1(kKolumny[i]) == QString::number(ileKolumn)) return i;
  return 0;
}

// Spaces around the number are ignored: " 4 " gives 4, while an empty text or "abc" gives 1.
int TfrmOpcje::KolumnyZTekstu(const QString& tekst) {
  bool liczba = false;
  const int n = tekst.trimmed().toInt(&liczba);
  return liczba ? n : 1;
}

// Copies the stored settings into the controls. Ustawienia() is read whether or not a profile is
// open, so it has to be usable in both cases.
void TfrmOpcje::Wczytaj() {
  const TKonfiguracjaGlowna& k = KonfiguracjaGlowna();
  TUstawieniaUzytkownika& u = Ustawienia();
  PokazJezyk();
  speCzasPierwszPrz_->setValue(k.first_reminders_delay);
  chUruchZSyst_->setChecked(k.start_with_windows);
  edFormatImienia_->setText(QString::fromStdString(k.user_full_name));
  // Shows a long text from its beginning instead of its end.
  edFormatImienia_->setCursorPosition(0);
  // An index outside the list would leave the box with no choice, and -1 would be stored on
  // closing. A stored 9 becomes 6.
  cbPierwszyDzTyg_->setCurrentIndex(std::clamp(k.week_begin, 0, 6));
  speIloscPlikowBak_->setValue(u.bak_files_count);
  speAutoCzyszczenieCoIleDni_->setValue(u.every_days);
  speBlokadaHasel_->setValue(u.password_lock_minutes);
  OdswiezHasloGlowne();
  cbWygladGuz_->setCurrentIndex(std::clamp(u.main_buttons_type, 0, 1));
  chUkryjCodzienne_->setChecked(u.hide_daily_reminders);
  chZmniejszajPrzyp_->setChecked(u.shrink_empty_rows);
  const int wiersz = WierszKolumn(u.column_count);
  cmbRokIleKolumn_->setCurrentIndex(wiersz);
  // Row 0 may stand for an unlisted count such as 5, so the setting is brought into line with the
  // box at once, before the window closes.
  if (wiersz == 0) u.column_count = 1;
  chRokPionowo_->setChecked(u.vertical);
  shKolorRamki_->UstawKolor(KolorZWindows(u.frames));
  // Any style other than AlarmPulpit is shown as the first item, and closing then stores it as
  // AlarmOkienko.
  cbStylAlarmu_->setCurrentIndex(u.alarm_style == AlarmPulpit ? 1 : 0);
}

// An empty setting means no language was chosen, so the default one is named.
void TfrmOpcje::PokazJezyk() {
  QString jezyk = QString::fromStdString(KonfiguracjaGlowna().selected_language);
  if (jezyk.isEmpty()) jezyk = JezykDomyslny();
  btnJezyk_->setText(jezyk);
}

void TfrmOpcje::btnJezykClick() {
  // An empty callback is allowed; the texts are then just set again.
  if (zmienJezyk_) zmienJezyk_();
  // This window is open while the language changes: its texts now.
  odswiezwszystkieteksty();
}

// The dialog's result is not needed: the refresh asks the store for its state, so a cancelled
// dialog leaves the buttons as they were.
void TfrmOpcje::HasloGlowne(int rodzaj) {
  TFormHasloGlowne::Wykonaj(TFormHasloGlowne::TRodzaj(rodzaj), this);
  OdswiezHasloGlowne();
}

// `profil_` is tested first, so the store is not asked when no profile is open; the set button is
// then the one shown, disabled with its panel.
void TfrmOpcje::OdswiezHasloGlowne() {
  // Without a master password it can be set; with one, changed or removed.
  const bool jest = profil_ && Skarbiec().Stan() != TStanHasel::Jawne;
  btnUstawHaslo_->setVisible(!jest);
  btnZmienHaslo_->setVisible(jest);
  btnUsunHaslo_->setVisible(jest);
}

// Changes only the swatch; the setting follows in btnZamknijClick.
void TfrmOpcje::shKolorRamkiClick() {
  const QColor kolor = WyborKoloru()(this, shKolorRamki_->Kolor());
  if (kolor.isValid()) shKolorRamki_->UstawKolor(kolor);
}

// Fills the settings in memory only. The master password has no line here because its dialogs do
// their work at once.
void TfrmOpcje::btnZamknijClick() {
  TKonfiguracjaGlowna& k = KonfiguracjaGlowna();
  k.first_reminders_delay = speCzasPierwszPrz_->value();
  k.start_with_windows = chUruchZSyst_->isChecked();
  k.user_full_name = edFormatImienia_->text().toStdString();
  k.week_begin = cbPierwszyDzTyg_->currentIndex();
  TUstawieniaUzytkownika& u = Ustawienia();
  u.bak_files_count = speIloscPlikowBak_->value();
  u.every_days = speAutoCzyszczenieCoIleDni_->value();
  u.password_lock_minutes = speBlokadaHasel_->value();
  u.main_buttons_type = cbWygladGuz_->currentIndex();
  u.hide_daily_reminders = chUkryjCodzienne_->isChecked();
  u.shrink_empty_rows = chZmniejszajPrzyp_->isChecked();
  // Goes by the item's text, as the position differs from the count: the fifth item means 6
  // columns.
  u.column_count = KolumnyZTekstu(cmbRokIleKolumn_->currentText());
  u.vertical = chRokPionowo_->isChecked();
  u.alarm_style = cbStylAlarmu_->currentIndex() == 1 ? AlarmPulpit : AlarmOkienko;
  // A colour left as it was keeps its stored form (a system colour stays one).
  if (shKolorRamki_->Kolor() != KolorZWindows(u.frames))
    u.frames = DoWindows(shKolorRamki_->Kolor());
  tabSynchronizacja_->Zapisz();
  // QDialog's own accept closes the window; calling reject() here would come straight back to this
  // method.
  QDialog::accept();
}

// QDialog comes here for Escape and for the close box, so the result is Accepted in every case and
// a caller cannot tell the ways of closing apart.
void TfrmOpcje::reject() { btnZamknijClick(); }
