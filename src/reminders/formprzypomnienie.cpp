/*
 * Shows the pop-up window of a due reminder, or of the day's birthdays or name days, and applies
 * the user's answer when it closes. TOtwieraczOkienekQt creates a window, hands it its data
 * through Ustaw and registers it; the first show event then runs FormShow, which picks the look,
 * fills the texts, lays out the controls and starts the animation. Two timers share the state: one
 * computes height and opacity, the other puts them on the window. Closing passes through
 * closeEvent twice when animated, and FormClose then writes deletion or snooze to the reminder
 * table.
 */
#include "reminders/formprzypomnienie.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "controls/gradientpanel.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/sesjaokien.h"
#include "platform/zegar.h"
#include "reminders/odpowiedzalarmu.h"
#include "reminders/opisreguly.h"
#include "reminders/urodziny.h"
#include "reminders/wystapienia.h"
#include "storage/konfiguracja.h"
#include "windows/gospodarz.h"

namespace {

// Automatic colours by kind (Windows colour values).
constexpr int32_t kKolorUrodzin = 0xE0E0FF;
constexpr int32_t kKolorImienin = 0xE0FFE0;
constexpr int32_t kKolorPrzypomnienia = 0xFFF5F1;

// Picture indexes of the reminder image list.
constexpr int kObrazPrzypomnienia = 1;
constexpr int kObrazUrodzin = 2;
constexpr int kObrazImienin = 3;

// Layout of the window, in pixels.
constexpr int kMargines = 10;
constexpr int kRozmiarIkony = 48;
constexpr int kWysokoscGuzika = 26;
constexpr int kWierszOpcji = 30;  // one row of the option panel

// The window's own picture: a 48 × 48 icon drawn at the screen's scale.
class TObrazek : public QWidget {
 public:
  explicit TObrazek(QWidget* parent) : QWidget(parent) {
    setFixedSize(kRozmiarIkony, kRozmiarIkony);
  }
  // The widget holds its own QIcon and paints it anew on each paint event, so a change of icon
  // needs the repaint asked for here.
  void UstawIkone(const QIcon& ikona) {
    ikona_ = ikona;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    ikona_.paint(&p, rect());
  }

 private:
  QIcon ikona_;
};

// The phrases' line breaks as the widgets want them, without the last ones.
QString DoWyswietlenia(QString tekst) {
  // The pairs go first: were a lone "\r" replaced before them, each "\r\n" would turn into two
  // breaks. "a\r\nb\rc\r\n" comes out as "a\nb\nc".
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  while (tekst.endsWith(QLatin1Char('\n'))) tekst.chop(1);
  return tekst;
}

// Only the end is trimmed and breaks inside the text stay as they are. FormClose uses it when the
// texts of a contact window become the name and content of a new reminder.
QString BezKoncowychLinii(QString tekst) {
  while (tekst.endsWith(QLatin1Char('\n')) || tekst.endsWith(QLatin1Char('\r'))) tekst.chop(1);
  return tekst;
}

// "jutro", "pojutrze", "za tydzień" or "za N dni".
QString Kiedy(int dni) {
  // Only 1, 2 and 7 have phrases of their own; any other number goes between the two halves of the
  // general phrase.
  if (dni == 1) return Fraza("jutro");
  if (dni == 2) return Fraza("pojutrze");
  if (dni == 7) return Fraza("za_tydzie");
  return Fraza("za_") + QString::number(dni) + Fraza("_dni");
}

// Lines of the text edit's text wrapped at its present width.
int LiczbaLinii(QTextEdit& edycja) {
  QTextDocument* dok = edycja.document();
  // The document must wrap at the width the widget offers, less the frame on both sides, or the
  // line count would belong to another width. The caller therefore sets the widget's geometry
  // first.
  dok->setTextWidth(edycja.width() - 2 * edycja.frameWidth());
  dok->size();  // lays the document out
  int linie = 0;
  // A block is a paragraph and may wrap into several lines. One without laid-out lines still
  // counts as one, so an empty paragraph keeps its room.
  for (QTextBlock b = dok->begin(); b.isValid(); b = b.next())
    linie += b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineCount() : 1;
  return std::max(1, linie);
}

// Black or white, whichever reads better on the colour.
QColor KolorTekstuNa(const QColor& tlo) {
  return tlo.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// A value out of range is replaced, not clamped: 5 in the range 0 to 2 with the default 1 gives 1,
// not 2.
int WZakresie(int wartosc, int najmniej, int najwiecej, int domyslna) {
  return wartosc < najmniej || wartosc > najwiecej ? domyslna : wartosc;
}

// The look fields of a reminder or of the user's defaults; a value outside
// its range takes the default look's.
template <typename T>
TWygladOkienka WygladZPol(const T& z) {
  // One template serves both sources because the settings and a reminder name these fields alike.
  // The checks matter later: positions and animation are compared with fixed numbers in Kotwica
  // and the timers. The colour is taken over unchecked.
  TWygladOkienka w;
  w.rozmiar = WZakresie(z.window_width, 0, 2, 1);
  w.pionowo = WZakresie(z.vertical_position, 0, 2, 1);
  w.poziomo = WZakresie(z.horizontal_position, 0, 2, 1);
  w.animacja = WZakresie(z.animation_type, 0, 4, 1);
  w.autoKolor = z.auto_background_color;
  w.kolor = z.background_color;
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Arithmetic

double TFormPrzypomnienie::Krok(double v, double cel, int f) { return (f * v + cel) / (f + 1); }

// Widths in pixels. Size 1 and any unknown size share the middle width.
int TFormPrzypomnienie::SzerokoscOkna(int rozmiar) {
  switch (rozmiar) {
    case 0: return 367;
    case 2: return 540;
    default: return 420;
  }
}

// Finds the top left corner for a window of the given size: first the chosen edge or centre on
// each axis, then a cascade away from windows already there, then a clamp to the area. In an 800 ×
// 600 area at 0,0 a 420 × 200 window lands at 190,200 when centred on both axes, and at 380,398 in
// the bottom right corner, where 2 pixels stay free below.
QPoint TFormPrzypomnienie::Kotwica(const QRect& obszar, int szerokosc, int wysokosc, int pionowo,
                                   int poziomo, const TListaPrzypomnien& lista,
                                   const IOknoPrzypomnienia* pomin) {
  // Edges as the system gives them: right and bottom just outside the area.
  const int lewa = obszar.x();
  const int gora = obszar.y();
  const int prawa = obszar.x() + obszar.width();
  const int dol = obszar.y() + obszar.height();

  int x = lewa;
  if (poziomo == 1) x = lewa + obszar.width() / 2 - szerokosc / 2;
  else if (poziomo == 2) x = prawa - szerokosc;
  int y = gora;
  if (pionowo == 1) y = gora + obszar.height() / 2 - wysokosc / 2;
  else if (pionowo == 2) y = dol - wysokosc - 2;

  // The cascade runs inwards: leftwards from the right edge, upwards from the bottom edge,
  // otherwise right and down. Stepping the other way would leave the area at once.
  const int dx = poziomo == 2 ? -kKrokKaskadyPoziom : kKrokKaskadyPoziom;
  const int dy = pionowo == 2 ? -kKrokKaskadyPion : kKrokKaskadyPion;
  // `pomin` is the window being placed. It is already in the register at that time and must not
  // count as its own neighbour.
  while (lista.IleBlisko(x, y, szerokosc, wysokosc, pomin) > 0) {
    const int nx = x + dx;
    const int ny = y + dy;
    // A step that would cross an edge is not taken, so the last position inside is kept even if
    // another window is near it. This also ends the loop when the area is crowded.
    if (nx < lewa || ny < gora || nx + szerokosc > prawa || ny + wysokosc > dol) break;
    x = nx;
    y = ny;
  }
  // Inside on every side; the left and top edges win for a window larger
  // than the area.
  x = std::max(lewa, std::min(x, prawa - szerokosc));
  y = std::max(gora, std::min(y, dol - wysokosc));
  return {x, y};
}

TWygladOkienka TFormPrzypomnienie::WygladDomyslny() { return WygladZPol(Ustawienia()); }

TWygladOkienka TFormPrzypomnienie::WygladPrzypomnienia(int indeks) {
  // An index that is not in the table, like an entry marked for the default style, takes the
  // user's default look.
  const TTabelaPrzypomnien& t = Przypomnienia();
  if (!t.Poprawny(indeks) || t[indeks].defaultStyle) return WygladDomyslny();
  return WygladZPol(t[indeks]);
}

QColor TFormPrzypomnienie::KolorTla(uint8_t rodzaj, const TWygladOkienka& wyglad) {
  // The entry's own colour counts only with the automatic colour off. Otherwise the kind of window
  // decides, and an unknown kind gets the reminder colour.
  if (!wyglad.autoKolor) return KolorZWindows(wyglad.kolor);
  switch (rodzaj) {
    case OkienkoUrodzin: return KolorZWindows(kKolorUrodzin);
    case OkienkoImienin: return KolorZWindows(kKolorImienin);
    default: return KolorZWindows(kKolorPrzypomnienia);
  }
}

QString TFormPrzypomnienie::TekstDaty(TDateTime t) {
  return DataDnia(dt::Dzien(t), dt::Miesiac(t), dt::Rok(t));
}

TTrescKontaktow TFormPrzypomnienie::TrescKontaktow(uint8_t rodzaj, const QDate& dzis) {
  // Collects two texts in one pass over the contacts: those whose day is today go to `nazwa`, the
  // window's title line, and those still ahead go to `tresc`, its body. Nothing is put between two
  // contacts, so whatever separates them must come from the closing phrases. Both texts stay empty
  // when no contact has a reason. Any kind other than OkienkoUrodzin is treated as name days.
  TTrescKontaktow wynik;
  const TListaKontaktow& kontakty = Kontakty();
  const bool urodziny = rodzaj == OkienkoUrodzin;
  for (int i = 0; i < kontakty.Count(); ++i) {
    const TAdresObj& k = kontakty[i];
    const TStanPrzypomnieniaKontaktu stan =
        urodziny ? SprawdzUrodziny(k, dzis) : SprawdzImieniny(k, dzis);
    if (stan.powod == TPowodPrzypomnienia::Brak) continue;
    const QString kto = QString::fromStdString(NazwaKontaktu(k));
    // The age reached on the day itself, also across the turn of the year;
    // none when the birth year is not known.
    const QString lata = k.birthday_no_year ? QString() : LiczbaPorzadkowa(stan.lata);
    if (stan.powod == TPowodPrzypomnienia::Dzis) {
      const QString maDzis = Fraza("_ma_dzi_");
      QString koniec = Fraza("_urodzinyn");
      // Without the age the two phrases meet: one space between them.
      if (lata.isEmpty() && maDzis.endsWith(QLatin1Char(' ')))
        while (koniec.startsWith(QLatin1Char(' '))) koniec.remove(0, 1);
      wynik.nazwa += urodziny ? kto + maDzis + lata + koniec : kto + Fraza("_ma_dzi_imieninyn");
    } else {
      const QString kiedy = kto + Fraza("_ma_") + Kiedy(stan.dniDo);
      wynik.tresc += urodziny ? kiedy + (lata.isEmpty() ? QString() : QLatin1Char(' ') + lata) +
                                    Fraza("_urodzinyn")
                              : kiedy + Fraza("_imieninyn");
    }
  }
  return wynik;
}

// ---------------------------------------------------------------------------
// The window

TFormPrzypomnienie::TFormPrzypomnienie(TListaPrzypomnien& lista, IGospodarzOkien& gospodarz,
                                       platform::IOdtwarzaczDzwieku& dzwiek, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lista_(lista),
      gospodarz_(gospodarz),
      dzwiek_(dzwiek) {
  setObjectName(QStringLiteral("TFormPrzypomnienie"));
  // Qt deletes the window once a close event is accepted, so nothing may hold on to its pointer
  // after that. FormClose takes it off the register for this reason.
  setAttribute(Qt::WA_DeleteOnClose);
  // A pop-up closing while the main window sits in the tray must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Provisional size only; FormShow sets the width from the look and the height from the texts.
  resize(367, 298);

  pnlTlo = new TGradientPanel(this);
  pnlTlo->setObjectName(QStringLiteral("pnlTlo"));
  pnlTlo->SetFrame(false);

  auto* obrazek = new TObrazek(pnlTlo);
  ikona = obrazek;
  ikona->setObjectName(QStringLiteral("ikona"));
  ikona->move(kMargines, kMargines);

  nazwa = new QLabel(pnlTlo);
  nazwa->setObjectName(QStringLiteral("nazwa"));
  nazwa->setTextFormat(Qt::PlainText);
  nazwa->setWordWrap(true);
  nazwa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont pogrubiona = nazwa->font();
  pogrubiona.setBold(true);
  pogrubiona.setPointSizeF(pogrubiona.pointSizeF() * 1.1);
  nazwa->setFont(pogrubiona);

  data = new QLabel(pnlTlo);
  data->setObjectName(QStringLiteral("data"));
  data->setTextFormat(Qt::PlainText);
  godzina = new QLabel(pnlTlo);
  godzina->setObjectName(QStringLiteral("godzina"));
  godzina->setTextFormat(Qt::PlainText);
  godzina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  memTresc = new QTextEdit(pnlTlo);
  memTresc->setObjectName(QStringLiteral("memTresc"));
  // Read-only, yet the text can be selected and copied. Click focus keeps it out of the Tab order,
  // so the keyboard moves straight between the buttons and the options.
  memTresc->setReadOnly(true);
  memTresc->setAcceptRichText(false);
  memTresc->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memTresc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memTresc->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memTresc->setFocusPolicy(Qt::ClickFocus);

  ok = new QToolButton(pnlTlo);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setAutoRaise(true);
  ok->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ok->setIcon(IkonyGuziki().Ikona(0));
  ok->setIconSize(IkonyGuziki().Rozmiar());
  ok->setFocusPolicy(Qt::StrongFocus);
  connect(ok, &QToolButton::clicked, this, &TFormPrzypomnienie::okClick);

  // Picture 0 is shown while the option panel is closed, picture 1 while it is open;
  // btnRozwinClick relies on this order.
  imglRozwijacz[0] = IkonaUi("fold");
  imglRozwijacz[1] = IkonaUi("unfold");
  btnRozwin = new QToolButton(pnlTlo);
  btnRozwin->setObjectName(QStringLiteral("btnRozwin"));
  btnRozwin->setAutoRaise(true);
  btnRozwin->setIcon(imglRozwijacz[0]);
  btnRozwin->setIconSize(QSize(16, 16));
  btnRozwin->setFocusPolicy(Qt::StrongFocus);
  connect(btnRozwin, &QToolButton::clicked, this, &TFormPrzypomnienie::btnRozwinClick);

  pnlDol = new TGradientPanel(this);
  pnlDol->setObjectName(QStringLiteral("pnlDol"));
  pnlDol->SetFrame(false);
  // Hidden explicitly, or it would appear together with its parent. Its height is worked out all
  // the same while it is hidden, since the layout needs it before the panel is opened.
  pnlDol->hide();

  PrzypJeszczeRaz = new QCheckBox(pnlDol);
  PrzypJeszczeRaz->setObjectName(QStringLiteral("PrzypJeszczeRaz"));
  connect(PrzypJeszczeRaz, &QCheckBox::toggled, this, &TFormPrzypomnienie::PrzypJeszczeRazClick);
  chUsunTeraz = new QCheckBox(pnlDol);
  chUsunTeraz->setObjectName(QStringLiteral("chUsunTeraz"));
  chUsunTo = new QCheckBox(pnlDol);
  chUsunTo->setObjectName(QStringLiteral("chUsunTo"));
  chUsunTo->hide();
  // Deleting one occurrence and deleting them all exclude each other.
  connect(chUsunTo, &QCheckBox::toggled, this, [this](bool w) {
    // Unticking the other box fires its own handler with false, which does nothing, so the two
    // cannot call each other in a circle. Both boxes may be off together.
    if (w) chUsunTeraz->setChecked(false);
  });
  connect(chUsunTeraz, &QCheckBox::toggled, this, [this](bool w) {
    if (w) chUsunTo->setChecked(false);
  });

  // The spin edits start disabled; PrzypJeszczeRazClick enables them together with their labels
  // once the snooze box is ticked. With the values below, the delay offered first is 0 days, 0
  // hours and 10 minutes.
  const auto spin = [this](const char* nazwaObiektu, int najwiecej, int wartosc) {
    auto* s = new QSpinBox(pnlDol);
    s->setObjectName(QString::fromLatin1(nazwaObiektu));
    s->setRange(0, najwiecej);
    s->setValue(wartosc);
    s->setAlignment(Qt::AlignRight);
    s->setEnabled(false);
    return s;
  };
  const auto etykieta = [this](const char* nazwaObiektu) {
    auto* l = new QLabel(pnlDol);
    l->setObjectName(QString::fromLatin1(nazwaObiektu));
    l->setEnabled(false);
    return l;
  };
  spZaDni = spin("spZaDni", 999, 0);
  lbZaDni = etykieta("lbZaDni");
  spZaGodzin = spin("spZaGodzin", 23, 0);
  lbZaGodzin = etykieta("lbZaGodzin");
  spZaMinut = spin("spZaMinut", 59, 10);
  lbZaMinut = etykieta("lbZaMinut");
  lbZaDni->setBuddy(spZaDni);
  lbZaGodzin->setBuddy(spZaGodzin);
  lbZaMinut->setBuddy(spZaMinut);

  // TimerRozsun works out the next height or opacity and TimerOdswiez shows it. Both are started
  // and stopped by FormShow and the closing methods, never here.
  TimerRozsun = new QTimer(this);
  TimerRozsun->setObjectName(QStringLiteral("TimerRozsun"));
  TimerRozsun->setInterval(kInterwal);
  connect(TimerRozsun, &QTimer::timeout, this, &TFormPrzypomnienie::TimerRozsunTimer);
  TimerOdswiez = new QTimer(this);
  TimerOdswiez->setObjectName(QStringLiteral("TimerOdswiez"));
  TimerOdswiez->setInterval(kInterwal);
  connect(TimerOdswiez, &QTimer::timeout, this, &TFormPrzypomnienie::TimerOdswiezTimer);

  // Return, keypad Enter and Escape all end in the same slot. The actions are fields because
  // ZacznijZamykanie disables them for the length of the closing animation.
  AkcjaPrzypZamknij = new QAction(this);
  AkcjaPrzypZamknij->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  AkcjaPrzypZamknij2 = new QAction(this);
  AkcjaPrzypZamknij2->setShortcut(QKeySequence(Qt::Key_Escape));
  for (QAction* a : {AkcjaPrzypZamknij, AkcjaPrzypZamknij2}) {
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, &TFormPrzypomnienie::AkcjaPrzypZamknijExecute);
    addAction(a);
  }

  UstawNapisy();

  setTabOrder(ok, btnRozwin);
  setTabOrder(btnRozwin, PrzypJeszczeRaz);
  setTabOrder(PrzypJeszczeRaz, spZaDni);
  setTabOrder(spZaDni, spZaGodzin);
  setTabOrder(spZaGodzin, spZaMinut);
  setTabOrder(spZaMinut, chUsunTo);
  setTabOrder(chUsunTo, chUsunTeraz);
}

// Captions (FormCreate).
void TFormPrzypomnienie::UstawNapisy() {
  ok->setText(Fraza("OK"));
  PrzypJeszczeRaz->setText(Fraza("Przypomnij_znowu"));
  // Of a series, one occurrence can go alone; "delete" then means them all.
  chUsunTeraz->setText(Fraza(Seria() ? "remd_usun_wszystkie" : "Usun_teraz_przyp"));
  chUsunTo->setText(Fraza("remd_usun_to_wystapienie"));
  lbZaMinut->setText(Fraza("minut"));
  lbZaGodzin->setText(Fraza("godzin"));
  lbZaDni->setText(Fraza("dni"));
}

void TFormPrzypomnienie::OdswiezTekstyWszystkich(TListaPrzypomnien& lista) {
  // The register holds windows by their interface, so an entry that is not a TFormPrzypomnienie is
  // passed over.
  for (int i = 0; i < lista.Ile(); ++i)
    if (auto* o = dynamic_cast<TFormPrzypomnienie*>(lista[i].okno)) o->OdswiezTeksty();
}

void TFormPrzypomnienie::OdswiezTeksty() {
  UstawNapisy();
  // Before the first show the captions are enough, because FormShow fills in the rest. During
  // closing a new layout would change wysokoscBazowa_, from which the closing animation reckons
  // its positions.
  if (!pokazane_ || zamyka_) return;
  if (rodzaj_ == OkienkoPrzypomnienia) WypelnijNaglowek();
  else TekstyKontaktow();
  // The new texts may take other room: laid out again, the window as high
  // as they need (an opening animation grows to it by itself).
  UlozTresc();
  if (animuje_) return;
  if (rozwiniete_) {
    pnlDol->move(0, wysokoscBazowa_);
    resize(szerokosc_, wysokoscBazowa_ + pnlDol->height());
  } else {
    resize(szerokosc_, wysokoscBazowa_);
  }
}

TFormPrzypomnienie::~TFormPrzypomnienie() {
  // After an ordinary close FormClose has already taken the window off the register and cleared
  // the flag. Only a window deleted without closing, as by Porzuc, is removed here.
  if (wRejestrze_) lista_.Usun(this);
}

// Must run before the window is shown, since FormShow reads all of this. A contact window has no
// table entry, so its index is -1. For a reminder a copy of the entry is kept for use when the
// entry has vanished from the table, and its identity serves to find it after indexes have moved.
// A moment of 0 means none was given: reminders then show their start date, contacts the present
// day.
void TFormPrzypomnienie::Ustaw(uint8_t rodzaj, int indeks, const TAlert& alert, bool testowy) {
  rodzaj_ = rodzaj;
  indeks_ = rodzaj == OkienkoPrzypomnienia ? indeks : -1;
  if (Przypomnienia().Poprawny(indeks_)) wpis_ = Przypomnienia()[indeks_];
  tozsamosc_ = Przypomnienia().Tozsamosc(indeks_);
  alert_ = alert;
  maMoment_ = alert.wystapienie.moment != 0;
  moment_ = alert.wystapienie.moment;
  testowy_ = testowy;
}

void TFormPrzypomnienie::NowyAlert(const TAlert& alert) {
  // A reminder window already open takes over a later alert instead of a second window being
  // needed. Contact windows and test windows ignore it. Before the first show storing the values
  // is enough.
  if (rodzaj_ != OkienkoPrzypomnienia || testowy_) return;
  alert_ = alert;
  maMoment_ = alert.wystapienie.moment != 0;
  moment_ = alert.wystapienie.moment;
  if (!pokazane_) return;
  WypelnijNaglowek();
  // The title may take another line: laid out again unless it is moving.
  if (!animuje_) {
    UlozTresc();
    resize(szerokosc_, wysokoscBazowa_ + (rozwiniete_ ? pnlDol->height() : 0));
    if (rozwiniete_) pnlDol->move(0, wysokoscBazowa_);
  }
}

bool TFormPrzypomnienie::Seria() const {
  // Judged by the copy made in Ustaw, not by the live table, so the captions and the
  // single-occurrence box keep their meaning while the window is open, even if the entry changes
  // or goes.
  return rodzaj_ == OkienkoPrzypomnienia && WieleWystapien(wpis_);
}

QRect TFormPrzypomnienie::Prostokat() const { return frameGeometry(); }

void TFormPrzypomnienie::NaWierzch() {
  if (!isVisible()) show();
  raise();
  activateWindow();
}

namespace {
// Holds the forced answer for KompozytorUklada. Empty means nothing is forced and the platform's
// name decides.
std::optional<bool>& KompozytorWymuszony() {
  static std::optional<bool> uklada;
  return uklada;
}
}  // namespace

bool TFormPrzypomnienie::KompozytorUklada() {
  return KompozytorWymuszony().value_or(
      platform::KompozytorUklada(QGuiApplication::platformName()));
}

void TFormPrzypomnienie::UstawKompozytor(std::optional<bool> uklada) {
  // FormShow asks for the value once and keeps it in stalyRozmiar_, so a change here affects only
  // windows shown afterwards. Passing nullopt returns to asking the platform.
  KompozytorWymuszony() = uklada;
}

int TFormPrzypomnienie::Odszukaj(int indeks) {
  // Contact windows have no table entry and hand the index back unchanged. A reminder window looks
  // its entry up again and remembers where it now lies.
  if (rodzaj_ != OkienkoPrzypomnienia) return indeks;
  indeks_ = BiezacyIndeks();
  return indeks_;
}

// Deletes the window at once, without its closeEvent and FormClose: ticked options are not applied
// and no snooze is made. The destructor takes it off the register. The caller must not touch the
// pointer afterwards.
void TFormPrzypomnienie::Porzuc() { delete this; }

void TFormPrzypomnienie::ZamknijWszystkie(TListaPrzypomnien& lista) { lista.PorzucWszystkie(); }

void TFormPrzypomnienie::OdszukajWszystkie(TListaPrzypomnien& lista) { lista.OdszukajWszystkie(); }

TDateTime TFormPrzypomnienie::Teraz() const { return Zegar().Teraz(); }

QRect TFormPrzypomnienie::ObszarRoboczy() const {
  // The available geometry leaves out task bars and docks. Without any screen a fixed area keeps
  // the arithmetic of Kotwica meaningful.
  QScreen* ekran = QGuiApplication::primaryScreen();
  return ekran ? ekran->availableGeometry() : QRect(0, 0, 800, 600);
}

// ---------------------------------------------------------------------------
// Showing

void TFormPrzypomnienie::showEvent(QShowEvent* e) {
  // Only the first show made by the program fills the window. Spontaneous events come from the
  // window system, for instance on restoring a minimised window, and must not restart the
  // animation or the sound.
  if (!pokazane_ && !e->spontaneous()) FormShow();
  QWidget::showEvent(e);
}

void TFormPrzypomnienie::FormShow() {
  pokazane_ = true;
  // Settled before UlozTresc, which places the option panel and the buttons differently in this
  // mode.
  stalyRozmiar_ = KompozytorUklada();
  animuje_ = true;
  TimerRozsun->stop();
  TimerOdswiez->stop();
  TimerRozsun->setInterval(kInterwal);
  TimerOdswiez->setInterval(kInterwal);
  wysokosc_ = 0;

  // The look comes first: the text wraps at the window's width.
  wyglad_ = rodzaj_ == OkienkoPrzypomnienia ? WygladPrzypomnienia(indeks_) : WygladDomyslny();
  szerokosc_ = SzerokoscOkna(wyglad_.rozmiar);
  resize(szerokosc_, 1);

  if (rodzaj_ == OkienkoPrzypomnienia) WypelnijPrzypomnienie();
  else WypelnijKontakty();
  UlozTresc();

  zamyka_ = false;
  AkcjaPrzypZamknij->setEnabled(true);
  AkcjaPrzypZamknij2->setEnabled(true);

  // Look and position.
  if (wyglad_.animacja == 4) {
    // Animation 4 fades in, so the window starts fully transparent. The others change its height
    // and keep it opaque throughout.
    przezroczystosc_ = 0;
    setWindowOpacity(0);
  } else {
    przezroczystosc_ = docelowaPrzezroczystosc_;
    setWindowOpacity(1);
  }
  // Needs the base height from UlozTresc, so it cannot move up. The place is reckoned for the
  // finished window, not for the single pixel it starts with.
  kotwica_ = Kotwica(ObszarRoboczy(), szerokosc_, wysokoscBazowa_, wyglad_.pionowo, wyglad_.poziomo,
                     lista_, this);
  btnRozwin->setIcon(imglRozwijacz[0]);
  ok->setFocus();
  if (stalyRozmiar_) {
    // The compositor places the window where it fits: no growing, no
    // fading, and room for the option panel from the first frame, so that
    // no control ever ends below the output's edge.
    wysokosc_ = wysokoscBazowa_;
    przezroczystosc_ = docelowaPrzezroczystosc_;
    setWindowOpacity(1);
    resize(szerokosc_, wysokoscBazowa_ + pnlDol->height());
    // No timer runs in this mode, so the flag is cleared here; left set, it would block the option
    // button and dragging for good.
    animuje_ = false;
    return;
  }
  // The controls already have their final places. The window starts one pixel high and uncovers
  // them as it grows.
  setGeometry(kotwica_.x(), kotwica_.y(), szerokosc_, 1);

  TimerRozsun->start();
  TimerOdswiez->start();
}

void TFormPrzypomnienie::UstawKolor(const QColor& kolor) {
  pnlTlo->SetColor(kolor);
  pnlDol->SetColor(kolor);
  // The text colour follows the background, so a dark colour chosen by the user stays readable.
  // Labels draw with WindowText, the text edit with Base and Text, hence the two ways of setting
  // it. Each palette is copied first to keep its other roles.
  const QColor tekst = KolorTekstuNa(kolor);
  for (QWidget* w : {static_cast<QWidget*>(nazwa), static_cast<QWidget*>(data),
                     static_cast<QWidget*>(godzina)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, tekst);
    w->setPalette(p);
  }
  QPalette p = memTresc->palette();
  p.setColor(QPalette::Base, kolor);
  p.setColor(QPalette::Text, tekst);
  memTresc->setPalette(p);
}

void TFormPrzypomnienie::WypelnijPrzypomnienie() {
  const TTabelaPrzypomnien& t = Przypomnienia();
  const bool jest = t.Poprawny(indeks_);
  // Takes the place of the entry when the index is not valid, so the steps below need no separate
  // branch.
  const TPrzypomnienie pusty;
  const TPrzypomnienie& p = jest ? t[indeks_] : pusty;
  const TDateTime r = maMoment_ ? moment_ : p.fromdate;

  UstawKolor(KolorTla(OkienkoPrzypomnienia, wyglad_));
  int obraz = ListaIkon().IndeksIkony(p.icon);
  const TListaObrazow obrazy = ListaIkonPrzypomnienia();
  // An icon index the picture list does not have falls back to the plain reminder picture.
  if (!obrazy.Jest(obraz)) obraz = kObrazPrzypomnienia;
  // The constructor creates `ikona` as a TObrazek, which is what makes this cast valid. Another
  // widget type there would need a change here and in WypelnijKontakty.
  static_cast<TObrazek*>(ikona)->UstawIkone(obrazy.Ikona(obraz));
  setWindowIcon(obrazy.Ikona(obraz));

  // "%1" is the anniversary number at the moment shown.
  QString tresc = QString::fromStdString(TrescWystapienia(p, alert_.wystapienie));
  // With the anniversary off, a "%1" in the text stays as written.
  if (p.anniversary_enabled)
    tresc.replace(QStringLiteral("%1"),
                  QString::number(NumerRocznicy(p.anniversary, p.fromdate, r)));
  memTresc->setPlainText(DoWyswietlenia(tresc));
  WypelnijNaglowek();

  const QString dzwiek = QString::fromStdString(p.defaultStyle ? Ustawienia().sound : p.soundfile);
  // The file is checked for at the moment of showing; an empty path or a missing file leaves the
  // window silent. The default style also decides which sound is used, as it does for the look.
  if (jest && !dzwiek.isEmpty() && QFileInfo::exists(dzwiek)) dzwiek_.Odtworz(dzwiek);

  // The entry can ask for its own deletion, which only pre-ticks the box: the user may still
  // untick it before closing. A test window never starts ticked.
  chUsunTeraz->setChecked(p.deleteaftershow && !testowy_);
  chUsunTeraz->setEnabled(!testowy_);
  UstawNapisy();  // "delete" of a series means them all
  chUsunTo->setChecked(false);
}

void TFormPrzypomnienie::WypelnijNaglowek() {
  const TTabelaPrzypomnien& t = Przypomnienia();
  // Runs again while the window is open, after a new alert or a change of language, so the entry
  // is looked up afresh. If it has gone from the table, the copy from Ustaw keeps the title
  // readable.
  const int i = BiezacyIndeks();
  const TPrzypomnienie& p = t.Poprawny(i) ? t[i] : wpis_;
  const TDateTime r = maMoment_ ? moment_ : p.fromdate;
  const QString tytul = QString::fromStdString(NazwaWystapieniaZRocznica(p, alert_.wystapienie, r));
  // An advance alert says how long until the moment.
  QString naglowek = tytul;
  // Only an alert given ahead of time gets the announcement. When Zapowiedz returns nothing the
  // plain title stays, and the check also protects the access to the first character.
  if (alert_.minut > 0 && !testowy_) {
    QString kiedy = Zapowiedz(Teraz(), r);
    if (!kiedy.isEmpty()) {
      kiedy[0] = kiedy[0].toUpper();
      // The form of arg with two values fills both places in one pass, so a "%1" or "%2" inside
      // the user's title is not taken for a place to fill.
      naglowek = Fraza("remd_zapowiedz").arg(kiedy, tytul);
    }
  }
  nazwa->setText(naglowek);
  data->setText(TekstDaty(r));
  // An entry marked special_occasion shows no time. Otherwise the hour is unpadded, the minutes
  // have two digits and the seconds are fixed: five past nine reads "9:05:00".
  godzina->setText(p.special_occasion
                       ? QString()
                       : QString::number(dt::Godzina(r)) + QLatin1Char(':') +
                             QStringLiteral("%1").arg(dt::Minuta(r), 2, 10, QLatin1Char('0')) +
                             QStringLiteral(":00"));
  setWindowTitle(Fraza("Przypomnienie_") + tytul);
}

void TFormPrzypomnienie::WypelnijKontakty() {
  const bool urodziny = rodzaj_ == OkienkoUrodzin;

  UstawKolor(KolorTla(rodzaj_, wyglad_));
  const TListaObrazow obrazy = ListaIkonPrzypomnienia();
  const QIcon obraz = obrazy.Ikona(urodziny ? kObrazUrodzin : kObrazImienin);
  static_cast<TObrazek*>(ikona)->UstawIkone(obraz);
  setWindowIcon(obraz);
  // Birthdays and name days have no time of day. The empty label also leaves its width to the
  // date.
  godzina->clear();
  TekstyKontaktow();
  chUsunTeraz->setChecked(false);
  chUsunTeraz->setEnabled(false);
}

// Kept apart from WypelnijKontakty so that OdswiezTeksty can rebuild the phrases in a new language
// without touching colours, pictures or boxes.
void TFormPrzypomnienie::TekstyKontaktow() {
  const bool urodziny = rodzaj_ == OkienkoUrodzin;
  const char* klucz = urodziny ? "Urodziny" : "Imieniny";
  const TDateTime teraz = maMoment_ ? moment_ : Teraz();
  setWindowTitle(Fraza(klucz));
  data->setText(TekstDaty(teraz));
  const TTrescKontaktow tresc = TrescKontaktow(rodzaj_, dt::Data(teraz));
  (urodziny ? maUrodziny_ : maImieniny_) = !tresc.nazwa.isEmpty() || !tresc.tresc.isEmpty();
  // When all the days found lie ahead, the title line would be empty, so it shows the name of the
  // kind instead and the contacts stand in the body.
  nazwa->setText(tresc.nazwa.isEmpty() ? Fraza(klucz) : DoWyswietlenia(tresc.nazwa));
  memTresc->setPlainText(DoWyswietlenia(tresc.tresc));
}

// Places the controls at the window's width and works out the base height.
void TFormPrzypomnienie::UlozTresc() {
  // Needs szerokosc_, the finished texts and stalyRozmiar_. Its main result is wysokoscBazowa_,
  // the height without the option panel, which the animation, the placing and the later resizes
  // use as their target. At a width of 420 the title starts at 10 + 48 + 10 = 68 and is 420 − 68 −
  // 10 = 342 pixels wide.
  const int w = szerokosc_;
  const int lewaTekstu = kMargines + kRozmiarIkony + 10;
  const int szerTekstu = w - lewaTekstu - kMargines;

  nazwa->setFixedWidth(szerTekstu);
  const int wysNazwy = std::max(nazwa->heightForWidth(szerTekstu), nazwa->sizeHint().height());
  nazwa->setGeometry(lewaTekstu, kMargines, szerTekstu, wysNazwy);
  const int wysDaty = data->sizeHint().height();
  const int gDaty = kMargines + wysNazwy + 4;
  const int szerGodziny = godzina->sizeHint().width();
  data->setGeometry(lewaTekstu, gDaty, szerTekstu - szerGodziny - 6, wysDaty);
  godzina->setGeometry(w - kMargines - szerGodziny, gDaty, szerGodziny, wysDaty);
  // The body starts under the picture or under the date row, whichever reaches lower. With a
  // one-line title the picture may decide, with a longer one the date.
  const int dolNaglowka = std::max(kMargines + kRozmiarIkony, gDaty + wysDaty);

  const int gTresci = dolNaglowka + 8;
  int dolTresci = gTresci;
  const QString tekst = memTresc->toPlainText();
  // The height of 40 is provisional. The width has to be in place before LiczbaLinii wraps the
  // text by it.
  memTresc->setGeometry(kMargines, gTresci, w - 2 * kMargines, 40);
  if (!tekst.isEmpty()) {
    const QFontMetrics fm(memTresc->font());
    const int linia = std::max(QFontInfo(memTresc->font()).pixelSize() + 2, fm.lineSpacing());
    // The 16 extra pixels leave room around the lines: three lines of 18 pixels ask for 54 + 16 =
    // 70. Text beyond the maximum height is reached with the scroll bar.
    const int wys = std::min(linia * LiczbaLinii(*memTresc) + 16, kMaksWysokoscTresci);
    memTresc->setGeometry(kMargines, gTresci, w - 2 * kMargines, wys);
    memTresc->show();
    dolTresci = gTresci + wys;
    // Of the 10 extra pixels 6 lie between text and buttons and 4 below the buttons. Without a
    // body the buttons move up to gTresci and all 10 lie below them.
    wysokoscBazowa_ = dolTresci + kWysokoscGuzika + 10;
  } else {
    memTresc->hide();
    wysokoscBazowa_ = gTresci + kWysokoscGuzika + 10;
  }
  docelowaPrzezroczystosc_ = 255;

  // The order matters: the mode decides which boxes are hidden, UlozPanelDolny gives room only to
  // the others, and the panel height that results is used for the buttons just below.
  UstawTrybOpcji();
  UlozPanelDolny();

  // The buttons 6 pixels under the text, or where it would begin.
  int gGuzikow = tekst.isEmpty() ? gTresci : dolTresci + 6;
  if (stalyRozmiar_) {
    // The option panel opens above the buttons, in room kept for it.
    pnlDol->move(0, gGuzikow - 2);
    gGuzikow += pnlDol->height();
  }
  const int szerOk = std::max(ok->sizeHint().width() + 8, 80);
  ok->setGeometry(w - kMargines - szerOk, gGuzikow, szerOk, kWysokoscGuzika);
  btnRozwin->setGeometry(kMargines, gGuzikow, kWysokoscGuzika, kWysokoscGuzika);
  pnlTlo->setGeometry(0, 0, w, wysokoscBazowa_ + (stalyRozmiar_ ? pnlDol->height() : 0));
  PokazGuziki();
}

void TFormPrzypomnienie::UstawTrybOpcji() {
  // Three cases: a test window shows the options but disables them, a contact window offers only
  // the snooze because it has no entry to delete, and a reminder window offers both. Called from
  // UlozTresc, so it also runs on each new layout and overrides the enabled states set while
  // filling.
  if (testowy_) {
    PrzypJeszczeRaz->setEnabled(false);
    chUsunTeraz->setEnabled(false);
    chUsunTeraz->show();
  } else if (rodzaj_ != OkienkoPrzypomnienia) {
    PrzypJeszczeRaz->setEnabled(true);
    chUsunTeraz->setEnabled(false);
    chUsunTeraz->hide();
  } else {
    PrzypJeszczeRaz->setEnabled(true);
    chUsunTeraz->setEnabled(true);
    chUsunTeraz->show();
  }
  chUsunTo->setVisible(!testowy_ && Seria());
  chUsunTo->setEnabled(!testowy_);
  // Brings the spin edits and their labels in line with the present state of the snooze box.
  PrzypJeszczeRazClick();
}

// One row: the snooze check box, then each spin edit with its unit. When the
// row is wider than the window the spin edits take a row of their own.
void TFormPrzypomnienie::UlozPanelDolny() {
  const int w = szerokosc_;
  const QFontMetrics fm(PrzypJeszczeRaz->font());
  const int szerPola = PrzypJeszczeRaz->sizeHint().height();
  const int szerCheck = fm.horizontalAdvance(PrzypJeszczeRaz->text()) + 30;
  const int wysSpin = std::min(spZaMinut->sizeHint().height(), kWierszOpcji - 4);
  const int szerSpin = spZaDni->sizeHint().width();

  QSpinBox* spiny[3] = {spZaDni, spZaGodzin, spZaMinut};
  QLabel* etykiety[3] = {lbZaDni, lbZaGodzin, lbZaMinut};
  int szerJednostek = 0;
  // Each unit takes its spin edit, 3 pixels, its label and 8 pixels of space after it.
  for (QLabel* l : etykiety) szerJednostek += l->sizeHint().width() + 3 + szerSpin + 8;

  // The 8 on the right side allows for the space counted after the last label, which may run into
  // the margin. At a width of 420 the limit is 418: a check box of 150 and units of 210 together
  // need 10 + 150 + 4 + 210 = 374 and stay in one row.
  const bool jedenWiersz = kMargines + szerCheck + 4 + szerJednostek <= w - kMargines + 8;
  PrzypJeszczeRaz->setGeometry(kMargines, (kWierszOpcji - szerPola) / 2, szerCheck, szerPola);
  int x = jedenWiersz ? kMargines + szerCheck + 4 : kMargines + 20;
  const int wiersz = jedenWiersz ? 0 : kWierszOpcji;
  for (int i = 0; i < 3; ++i) {
    spiny[i]->setGeometry(x, wiersz + (kWierszOpcji - wysSpin) / 2, szerSpin, wysSpin);
    x += szerSpin + 3;
    const int szerEt = etykiety[i]->sizeHint().width();
    etykiety[i]->setGeometry(x, wiersz, szerEt, kWierszOpcji);
    x += szerEt + 8;
  }
  int wys = wiersz + kWierszOpcji;
  // isHidden tells whether the box itself was hidden. isVisible would be false for every control
  // here while the panel is closed, and the rows would get no room.
  if (!chUsunTo->isHidden()) {
    chUsunTo->setGeometry(kMargines, wys + (kWierszOpcji - szerPola) / 2 - 4,
                          std::min(chUsunTo->sizeHint().width() + 4, w - 2 * kMargines), szerPola);
    wys += kWierszOpcji - 4;
  }
  if (!chUsunTeraz->isHidden()) {
    chUsunTeraz->setGeometry(kMargines, wys + (kWierszOpcji - szerPola) / 2 - 4,
                             std::min(chUsunTeraz->sizeHint().width() + 4, w - 2 * kMargines),
                             szerPola);
    wys += kWierszOpcji - 4;
  }
  // The place directly under the base height suits a window that grows for its options; in the
  // fixed-size mode UlozTresc moves the panel above the buttons afterwards. The height matters in
  // both.
  pnlDol->setGeometry(0, wysokoscBazowa_, w, wys);
}

void TFormPrzypomnienie::PokazGuziki() {
  ok->show();
  btnRozwin->show();
}

// ---------------------------------------------------------------------------
// Animation

void TFormPrzypomnienie::TimerRozsunTimer() {
  // Krok goes a fraction 1 / (f + 1) of the way left, so movement starts fast and slows down. With
  // f = 3 and a target of 200 the values run 0, 50, 87.5 and so on.
  const int f = WspolczynnikKroku(wyglad_.animacja);
  const bool przenikanie = wyglad_.animacja == 4;
  if (!zamyka_) {
    if (przenikanie) {
      // The steps only approach the target, so the rounded value is compared: 254.5 already counts
      // as 255. An exact comparison would keep the timer running long after the picture stopped
      // changing.
      if (std::lround(przezroczystosc_) < docelowaPrzezroczystosc_) {
        przezroczystosc_ = Krok(przezroczystosc_, docelowaPrzezroczystosc_, f);
        // A fading window has its full height from the first step; only the opacity changes after
        // that.
        wysokosc_ = wysokoscBazowa_;
      }
      if (std::lround(przezroczystosc_) >= docelowaPrzezroczystosc_) {
        TimerRozsun->stop();
        PokazGuziki();
      }
    } else {
      if (std::lround(wysokosc_) < wysokoscBazowa_) wysokosc_ = Krok(wysokosc_, wysokoscBazowa_, f);
      if (std::lround(wysokosc_) >= wysokoscBazowa_) {
        TimerRozsun->stop();
        PokazGuziki();
      }
    }
    return;
  }
  if (przenikanie) {
    przezroczystosc_ = Krok(przezroczystosc_, 0, f);
    // The fade ends at 10 of 255, where the window can hardly be seen, instead of waiting through
    // the ever smaller last steps.
    if (przezroczystosc_ <= 10) ZakonczZamykanie();
  } else {
    wysokosc_ = Krok(wysokosc_, 0, f);
    if (std::lround(wysokosc_) <= 0) ZakonczZamykanie();
  }
}

void TFormPrzypomnienie::TimerOdswiezTimer() {
  // Shows what TimerRozsunTimer has computed. The cap keeps the height at the base even if a new
  // layout has lowered that base during the animation.
  const int s = std::min(int(std::lround(wysokosc_)), wysokoscBazowa_);
  const int animacja = wyglad_.animacja;
  if (!zamyka_) {
    const bool koniec = animacja == 4 ? std::lround(przezroczystosc_) >= docelowaPrzezroczystosc_
                                      : s >= wysokoscBazowa_;
    // The opening counts as finished only here, when the last height or opacity is about to be
    // shown, not when it was computed. The code below still runs in this tick and puts the final
    // values on the window.
    if (koniec) {
      TimerOdswiez->stop();
      animuje_ = false;
    }
  }
  int gora = kotwica_.y();
  // Animation 1 opens from the middle, 3 from the bottom edge; the others keep the top in place.
  // With a base height of 200 and 50 pixels shown, the top lies 100 − 25 = 75 or 200 − 50 = 150
  // pixels below the anchor.
  if (animacja == 1) gora = kotwica_.y() + wysokoscBazowa_ / 2 - s / 2;
  else if (animacja == 3) gora = kotwica_.y() + wysokoscBazowa_ - s;
  setGeometry(kotwica_.x(), gora, szerokosc_, std::max(1, s));
  if (animacja == 4) UstawPrzezroczystosc(przezroczystosc_);
}

void TFormPrzypomnienie::UstawPrzezroczystosc(double wartosc) {
  const long v = std::lround(wartosc);
  setWindowOpacity(v >= 255 ? 1.0 : std::clamp(wartosc, 0.0, 255.0) / 255.0);
}

// ---------------------------------------------------------------------------
// Options

void TFormPrzypomnienie::btnRozwinClick() {
  // While a timer runs it sets the geometry on each tick and would undo the change of height made
  // here.
  if (animuje_) return;
  rozwiniete_ = !rozwiniete_;
  if (stalyRozmiar_) {
    pnlDol->setVisible(rozwiniete_);  // its room is kept
  } else if (rozwiniete_) {
    const int wys = wysokoscBazowa_ + pnlDol->height();
    pnlDol->move(0, wysokoscBazowa_);
    pnlDol->show();
    QRect r(pos(), QSize(szerokosc_, wys));
    const QRect obszar = ObszarRoboczy();
    const int dol = obszar.y() + obszar.height();
    // If the panel would reach below the work area the window moves up, though not above the
    // area's top. In an area 600 high a window at 400 that grows to 300 moves to 300. Closing the
    // panel does not move it back.
    if (r.y() + wys > dol) r.moveTop(std::max(obszar.y(), dol - wys));
    setGeometry(r);
  } else {
    pnlDol->hide();
    resize(szerokosc_, wysokoscBazowa_);
  }
  btnRozwin->setIcon(imglRozwijacz[rozwiniete_ ? 1 : 0]);
}

void TFormPrzypomnienie::PrzypJeszczeRazClick() {
  const bool wlaczone = PrzypJeszczeRaz->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{spZaDni, spZaGodzin, spZaMinut, lbZaDni,
                                                    lbZaGodzin, lbZaMinut})
    w->setEnabled(wlaczone);
}

// ---------------------------------------------------------------------------
// Closing

void TFormPrzypomnienie::okClick() { close(); }

void TFormPrzypomnienie::AkcjaPrzypZamknijExecute() { close(); }

// An animated window gets here twice. The first close is refused and starts the animation;
// ZakonczZamykanie closes again with zamknieto_ set, and only then is the event accepted and the
// answer applied.
void TFormPrzypomnienie::closeEvent(QCloseEvent* e) {
  // A window that was never shown, whose closing animation has ended or
  // that has no animation (the compositor places it), closes at once.
  if (zamknieto_ || !pokazane_ || stalyRozmiar_) {
    e->accept();
    FormClose();
    return;
  }
  e->ignore();
  ZacznijZamykanie();
}

void TFormPrzypomnienie::ZacznijZamykanie() {
  AkcjaPrzypZamknij->setEnabled(false);
  AkcjaPrzypZamknij2->setEnabled(false);
  // A repeated close during the animation must not start it again from full height.
  if (zamyka_) return;
  wysokosc_ = wysokoscBazowa_;
  przezroczystosc_ = docelowaPrzezroczystosc_;
  // The user may have dragged the window, so it closes where it stands now and not at the place
  // computed on opening. The height restarts from the base, so an opened option panel disappears
  // with the first tick.
  kotwica_ = pos();
  ciagniety_ = false;
  TimerRozsun->setInterval(kInterwal);
  TimerOdswiez->setInterval(kInterwal);
  TimerRozsun->start();
  TimerOdswiez->start();
  zamyka_ = true;
  animuje_ = true;
}

void TFormPrzypomnienie::ZakonczZamykanie() {
  if (zamknieto_) return;
  TimerRozsun->stop();
  TimerOdswiez->stop();
  // Set before close(), because closeEvent looks at it to decide between accepting and starting
  // another animation.
  zamknieto_ = true;
  close();
}

int TFormPrzypomnienie::BiezacyIndeks() const {
  // Indexes are not lasting: removing an entry can move another one into its place. The identity
  // taken in Ustaw is what ties the window to its entry.
  return Przypomnienia().Znajdz(tozsamosc_, indeks_);
}

void TFormPrzypomnienie::FormClose() {
  // The register flag doubles as the mark that the answer is still to be applied, so a second call
  // changes nothing.
  if (!wRejestrze_) return;
  TimerRozsun->stop();
  TimerOdswiez->stop();
  TTabelaPrzypomnien& t = Przypomnienia();
  bool zmiana = false;
  const bool drzemka = !testowy_ && PrzypJeszczeRaz->isChecked();

  if (rodzaj_ == OkienkoPrzypomnienia) {
    TOdpowiedzAlarmu odpowiedz;
    odpowiedz.usun = chUsunTeraz->isChecked() && !testowy_;
    // The box counts only where it was offered. It is again the box's own hidden state that is
    // asked, since a tick must hold even when the panel has been folded away.
    odpowiedz.usunTo = chUsunTo->isChecked() && !testowy_ && !chUsunTo->isHidden();
    odpowiedz.drzemka = drzemka;
    odpowiedz.dni = spZaDni->value();
    odpowiedz.godziny = spZaGodzin->value();
    odpowiedz.minuty = spZaMinut->value();
    odpowiedz.alert = alert_;
    zmiana = ZastosujOdpowiedz(t, tozsamosc_, indeks_, wpis_, odpowiedz, Teraz());
  } else if (drzemka) {
    const bool urodziny = rodzaj_ == OkienkoUrodzin;
    // A contact has no entry to postpone, so the snooze becomes a new reminder that carries the
    // texts as shown in the window. Without a tick nothing is stored for contacts.
    const int nowy = t.NowyWpis();
    TPrzypomnienie& p = t[nowy];
    QString tytul = BezKoncowychLinii(nazwa->text());
    if (tytul.isEmpty()) tytul = Fraza(urodziny ? "Urodziny" : "Imieniny");
    p.name = tytul.toStdString();
    p.content = BezKoncowychLinii(memTresc->toPlainText()).toStdString();
    p.icon = urodziny ? "*birthday*" : "*nameday*";
    p.priority = 4;
    p.anniversary = 1;
    UstawJakoDrzemke(
        p, MomentDrzemki(Teraz(), spZaDni->value(), spZaGodzin->value(), spZaMinut->value()));
    zmiana = true;
  }

  // The register first: the refresh may look for open pop-ups.
  wRejestrze_ = false;
  lista_.Usun(this);
  if (zmiana) gospodarz_.PrzypomnieniaZmienione(true);
  // Closing a pop-up never brings the main window back from the tray.
  if (gospodarz_.GlowneUkryte()) gospodarz_.UkryjGlowne();
}

// ---------------------------------------------------------------------------
// Moving: a press on the background, the picture, the title or the option
// panel reaches the window (those controls take no presses) and drags it.

void TFormPrzypomnienie::mousePressEvent(QMouseEvent* e) {
  // No dragging during an animation: the timer places the window from kotwica_ on each tick and
  // would pull it back.
  if (e->button() != Qt::LeftButton || animuje_) {
    QWidget::mousePressEvent(e);
    return;
  }
  // Where the platform supports it, the window system does the whole move and no tracking is
  // needed here. Otherwise the lines below follow the mouse themselves.
  if (windowHandle() && windowHandle()->startSystemMove()) {
    e->accept();
    return;
  }
  ciagniety_ = true;
  // The distance from the window's corner to the cursor, kept constant while dragging. A press at
  // 500,300 on a window at 450,280 gives 50,20; with the cursor at 510,310 the window moves to
  // 460,290.
  chwyt_ = e->globalPosition().toPoint() - pos();
  e->accept();
}

void TFormPrzypomnienie::mouseMoveEvent(QMouseEvent* e) {
  if (ciagniety_ && (e->buttons() & Qt::LeftButton)) {
    move(e->globalPosition().toPoint() - chwyt_);
    e->accept();
    return;
  }
  QWidget::mouseMoveEvent(e);
}

void TFormPrzypomnienie::mouseReleaseEvent(QMouseEvent* e) {
  ciagniety_ = false;
  QWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------------------

IOknoPrzypomnienia* TOtwieraczOkienekQt::Utworz(uint8_t rodzaj, int indeks, const TAlert& alert,
                                                bool testowy) {
  // The window has no parent and lives until it is closed or dropped. Ustaw comes before Dodaj,
  // which asks the window for its index. Nothing is visible yet; Pokaz does that in a separate
  // step.
  auto* okno = new TFormPrzypomnienie(lista_, gospodarz_, dzwiek_);
  okno->Ustaw(rodzaj, indeks, alert, testowy);
  lista_.Dodaj(okno, rodzaj, okno->Indeks());
  return okno;
}

void TOtwieraczOkienekQt::Pokaz(IOknoPrzypomnienia* okno) {
  // The show event started here runs FormShow. A null pointer or a window of another class is
  // ignored.
  if (auto* o = dynamic_cast<TFormPrzypomnienie*>(okno)) o->show();
}
