/*
 * Edits one reminder, new or existing, in a modal dialog of five stacked sections. WypelnijNowe or
 * WypelnijEdycje loads the controls while wypelnianie_ is set, so that handlers do not take the
 * loading for user input, and PoWypelnieniu then derives the dependent states. On OK the start is
 * worked out, the fields and the repetition rule are checked, and wstawdanedotablicy writes the
 * record to the shared table before the host is told. The record is found again by its identity at
 * that point, since the table may change while the window is open.
 */
#include "windows/formedycja.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "controls/gradientpanel.h"
#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/nazwany.h"
#include "controls/obrazy.h"
#include "controls/rollbutton.h"
#include "controls/rysujpozycje.h"
#include "controls/tekstpola.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "windows/formedycjaregula.h"
#include "windows/formwyborikony.h"
#include "windows/gospodarz.h"

// A painted picture box: one picture of an image list, centred, optionally on
// the window colour inside a button-shadow frame. A left click calls OnClick.
class TPoleObrazu : public QWidget {
 public:
  // The size is fixed here for good; the picture comes later through Ustaw.
  TPoleObrazu(QSize rozmiar, bool ramka, QWidget* parent) : QWidget(parent), ramka_(ramka) {
    setFixedSize(rozmiar);
  }

  // Keeps the pointer and does not copy the list, so the list must outlive the box. TFormEdycja
  // passes its own member ikonyDuze_.
  void Ustaw(const TListaObrazow* lista, int indeks) {
    lista_ = lista;
    indeks_ = indeks;
    update();
  }

  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    if (ramka_) {
      p.fillRect(r, palette().color(QPalette::Base));
      p.setPen(palette().color(QPalette::Dark));
      // A one-pixel outline reaches one pixel further right and down than its rectangle, so that
      // much is taken off to keep it inside the widget. The picture area then shrinks by the frame
      // on each side, from 52 by 52 to 50 by 50 for the ikonka box.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      r.adjust(1, 1, -1, -1);
    }
    // Without a list, or without a picture at this index, the box stays empty.
    if (!lista_ || !lista_->Jest(indeks_)) return;
    // At the list's own size when it fits, else as large as the box allows.
    QSize s = lista_->Rozmiar().scaled(r.size(), Qt::KeepAspectRatio);
    // In an area of 50 by 50 a picture of 48 by 48 keeps its size and one of 64 by 64 is drawn at
    // 50 by 50. Small pictures are not enlarged.
    if (lista_->Szerokosc() <= r.width() && lista_->Wysokosc() <= r.height()) s = lista_->Rozmiar();
    QRect cel(QPoint(0, 0), s);
    cel.moveCenter(r.center());
    lista_->Rysuj(p, cel, indeks_, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    // Only a release inside the box counts, so a press can be taken back by dragging off it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
      OnClick();
  }

 private:
  bool ramka_;
  const TListaObrazow* lista_ = nullptr;
  int indeks_ = -1;
};

// The colour swatch: filled solid, or hatched with backward diagonal lines
// when the colour is chosen automatically. A left click calls OnClick.
class TProbkaKoloru : public QWidget {
 public:
  explicit TProbkaKoloru(QWidget* parent) : QWidget(parent) { setFixedSize(56, 22); }

  // The cursor is chosen from the enabled state at this moment, so setEnabled has to come before
  // this call, as it does in OdswiezProbke.
  void Ustaw(const QColor& kolor, bool kreskowana) {
    kolor_ = kolor;
    kreskowana_ = kreskowana;
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
  }
  bool Kreskowana() const { return kreskowana_; }

  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor linia =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    // The hatch leaves the space between its lines unpainted, so the base colour is laid under it
    // first.
    p.fillRect(rect(), kreskowana_ ? palette().color(QPalette::Base) : kolor_);
    if (kreskowana_) {
      QBrush kreski(palette().color(QPalette::Mid), Qt::BDiagPattern);
      p.fillRect(rect(), kreski);
    }
    p.setPen(linia);
    p.drawRect(r);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
      OnClick();
  }

 private:
  QColor kolor_ = Qt::white;
  bool kreskowana_ = false;
};

namespace {

// Windows colour values; these two read the same with red or blue in the lowest byte.
constexpr int kSzary = 0x808080;
constexpr int kBialy = 0xFFFFFF;

// A Qt colour as a Windows colour value (0x00BBGGRR).
int DoWindows(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The time of day of a moment in whole minutes.
QTime BezSekund(TDateTime t) {
  // The seconds are dropped, not rounded: 14:30:59 gives 14:30. A moment without a valid time
  // gives midnight.
  const QTime c = dt::Czas(t);
  return c.isValid() ? QTime(c.hour(), c.minute()) : QTime(0, 0);
}

// A day and a time of day (whole minutes) as one moment.
TDateTime Moment(const QDate& d, const QTime& t) {
  return dt::ZCzesci(d.year(), d.month(), d.day(), t.hour(), t.minute());
}

// An index of the list kept inside its items.
void UstawIndeks(QComboBox* lista, int indeks) {
  // In a list of three, a stored 7 selects 2 and a stored -1 selects 0. The list must have items,
  // or the upper limit would lie below the lower one.
  lista->setCurrentIndex(std::clamp(indeks, 0, lista->count() - 1));
}

// "Description|*.a;*.b|…" as a file dialog filter ("Description (*.a *.b);;…").
QString FiltrPlikow(const QString& filtr) {
  // The parts come in pairs of description and patterns: "Sounds|*.wav;*.mp3" gives "Sounds (*.wav
  // *.mp3)". A description that already contains the patterns is kept as it is, and a last part
  // without a partner is dropped.
  const QStringList czesci = filtr.split(QLatin1Char('|'));
  QStringList wynik;
  for (int i = 0; i + 1 < czesci.size(); i += 2) {
    QString wzorce = czesci.at(i + 1);
    wzorce.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString opis = czesci.at(i);
    wynik.append(opis.contains(wzorce) ? opis
                                       : QString(opis + QStringLiteral(" (") + wzorce + u')'));
  }
  // A text without a single pair is passed on unchanged.
  return wynik.isEmpty() ? filtr : wynik.join(QStringLiteral(";;"));
}

using poleedycji::Guzik;

}  // namespace

// The controls of all sections are built first, then the signals are connected, and the texts and
// first states come last, because the methods that set them reach into several sections at once.
TFormEdycja::TFormEdycja(IGospodarzOkien& gospodarz, QWidget* parent)
    : QDialog(parent),
      gospodarz_(gospodarz),
      ikonyMale_(ListaIkonPrzypgridMale()),
      ikonyDuze_(ListaIkonPrzypomnienia()) {
  setObjectName(QStringLiteral("TFormEdycja"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  stos_ = new TStosSekcji(this);
  // Built in the order of the stack, which is also the order of the Tab key.
  ZbudujPodstawowe();
  ZbudujRozszerzone();
  ZbudujRegule();
  ZbudujDodatkowe();
  ZbudujWyglad();
  stos_->Zamknij();

  const TStopkaDialogu stopka = StopkaDialogu(this, "anul");
  pnlDol_ = stopka.panel;
  ok_ = stopka.ok;
  anul_ = stopka.anuluj;
  stos_->UlozOkno(pnlDol_);

  PolaczZdarzenia();
  odswiezwszystkieteksty();
  UstawIkone(ListaIkon().IndeksIkony("*reminder*"));
  UstawKolorOkna(kBialy);
  chAutoKolorTla_->setChecked(true);
  // Derived by direct calls, since checking a box or button that is already checked emits no
  // signal.
  OdswiezWyglad();
  OdswiezRodzaj();
  // Comes after the texts, because they decide how wide the sections want to be.
  resize(stos_->widget()->sizeHint().width(), height());
  UstawPoczatkowyUklad();
}

TFormEdycja::~TFormEdycja() = default;

QWidget* TFormEdycja::ikonka() const { return ikonka_; }
QWidget* TFormEdycja::shKolorOkna() const { return shKolorOkna_; }

void TFormEdycja::ZbudujPodstawowe() {
  const TSekcja s = stos_->Dodaj("pnlPodstawowe", "rollbPodstawowe", 177);
  s.ZawszeOtwarta();
  QWidget* w = s.wnetrze;

  rodzajikona_ = Nazwany(new TPoleObrazu(QSize(32, 32), false, w), "rodzajikona");
  rodzaj2_ = Nazwany(new QRadioButton(w), "rodzaj2");
  rodzaj1_ = Nazwany(new QRadioButton(w), "rodzaj1");
  // Checked before the signals are connected, so no handler runs on a half-built window.
  rodzaj2_->setChecked(true);
  // Both pairs of radio buttons share one parent, where Qt would make all four exclusive; a group
  // for each pair keeps the kind and the start independent.
  auto* rodzaje = new QButtonGroup(w);
  rodzaje->addButton(rodzaj2_);
  rodzaje->addButton(rodzaj1_);
  btnIkonkaWybierz_ = Guzik(w, "btnIkonkaWybierz");
  btnIkonkaWybierz_->setText(QStringLiteral("..."));
  // Measured from the font, three times the letter M and 12 pixels, so the button grows with the
  // text size.
  btnIkonkaWybierz_->setFixedWidth(btnIkonkaWybierz_->fontMetrics().horizontalAdvance(u'M') * 3 +
                                   12);
  ikonka_ = Nazwany(new TPoleObrazu(QSize(52, 52), true, w), "ikonka");
  ikonka_->setCursor(Qt::PointingHandCursor);
  lbIkonaNazwa_ = Nazwany(new QLabel(w), "lbIkonaNazwa");
  lbIkonaNazwa_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbIkonaNazwa_->setMinimumWidth(20);
  gnazwa_ = Nazwany(new QLabel(w), "Gnazwa");
  nazwa_ = Nazwany(new QLineEdit(w), "nazwa");
  gnazwa_->setBuddy(nazwa_);
  lbCzasPoczatkowy_ = Nazwany(new QLabel(w), "lbCzasPoczatkowy");
  rbOCzasie_ = Nazwany(new QRadioButton(w), "rbOCzasie");
  data_ = poleedycji::Data(w, "data");
  czas_ = poleedycji::Czas(w, "czas");
  rbZaIleCzasu_ = Nazwany(new QRadioButton(w), "rbZaIleCzasu");
  // Hours stop at 23 and minutes at 59, as the next unit carries the rest: 30 hours are entered as
  // 1 day and 6 hours.
  spZaDni_ = poleedycji::Liczba(w, "spZaDni", 0, 9999);
  lbZaDni_ = Nazwany(new QLabel(w), "lbZaDni");
  spZaGodzin_ = poleedycji::Liczba(w, "spZaGodzin", 0, 23);
  lbZaGodzin_ = Nazwany(new QLabel(w), "lbZaGodzin");
  spZaMinut_ = poleedycji::Liczba(w, "spZaMinut", 0, 59);
  lbZaMinut_ = Nazwany(new QLabel(w), "lbZaMinut");
  lbZaDni_->setBuddy(spZaDni_);
  lbZaGodzin_->setBuddy(spZaGodzin_);
  lbZaMinut_->setBuddy(spZaMinut_);
  rbOCzasie_->setChecked(true);
  auto* start = new QButtonGroup(w);
  start->addButton(rbOCzasie_);
  start->addButton(rbZaIleCzasu_);

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);

  // Kind and icon.
  auto* kolumnaRodzaju = new QVBoxLayout;
  kolumnaRodzaju->setSpacing(2);
  kolumnaRodzaju->addWidget(rodzaj2_);
  kolumnaRodzaju->addWidget(rodzaj1_);
  auto* wyborIkony = new QVBoxLayout;
  wyborIkony->setSpacing(2);
  wyborIkony->addWidget(btnIkonkaWybierz_, 0, Qt::AlignRight);
  wyborIkony->addWidget(lbIkonaNazwa_);
  auto* gora = new QHBoxLayout;
  gora->setSpacing(6);
  gora->addWidget(rodzajikona_, 0, Qt::AlignVCenter);
  gora->addLayout(kolumnaRodzaju);
  gora->addStretch(1);
  gora->addLayout(wyborIkony);
  gora->addWidget(ikonka_, 0, Qt::AlignVCenter);
  siatka->addLayout(gora, 0, 0, 1, 3);
  siatka->setRowMinimumHeight(1, 2);

  siatka->addWidget(gnazwa_, 2, 0);
  siatka->addWidget(nazwa_, 2, 1, 1, 2);

  auto* oCzasie = new QHBoxLayout;
  oCzasie->addWidget(data_);
  oCzasie->addWidget(czas_);
  oCzasie->addStretch(1);
  auto* zaIle = new QHBoxLayout;
  zaIle->setSpacing(4);
  // Each number is followed by its unit; the order of the pairs is the order on the row.
  for (auto [pole, opis] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
           {spZaDni_, lbZaDni_}, {spZaGodzin_, lbZaGodzin_}, {spZaMinut_, lbZaMinut_}}) {
    zaIle->addWidget(pole);
    zaIle->addWidget(opis);
    zaIle->addSpacing(4);
  }
  zaIle->addStretch(1);
  siatka->addWidget(lbCzasPoczatkowy_, 3, 0);
  siatka->addWidget(rbOCzasie_, 3, 1);
  siatka->addLayout(oCzasie, 3, 2);
  siatka->addWidget(rbZaIleCzasu_, 4, 1);
  siatka->addLayout(zaIle, 4, 2);
  siatka->setColumnStretch(2, 1);
  // An empty last row takes the spare height, so the fields stay together at the top.
  siatka->setRowStretch(5, 1);
}

void TFormEdycja::ZbudujRozszerzone() {
  const TSekcja s = stos_->Dodaj("pnlRozszerzone", "rollbRozszerzone", 270);
  QWidget* w = s.wnetrze;

  gtresc_ = Nazwany(new QLabel(w), "Gtresc");
  tresc_ = Nazwany(new QPlainTextEdit(w), "tresc");
  tresc_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next field instead of typing a tab into the text.
  tresc_->setTabChangesFocus(true);
  tresc_->setFixedHeight(tresc_->fontMetrics().lineSpacing() * 4 + 12);
  gtresc_->setBuddy(tresc_);
  lbRocznicaHint_ = Nazwany(new QLabel(w), "lbRocznicaHint");
  lbRocznicaHint_->setWordWrap(true);
  lbRocznicaHint_->setForegroundRole(QPalette::PlaceholderText);
  gwaznosc_ = Nazwany(new QLabel(w), "Gwaznosc");
  wazn_ = Nazwany(new QComboBox(w), "wazn");
  gwaznosc_->setBuddy(wazn_);
  auto* delegat = new TDelegatPozycji(&ikonyMale_, 0, wazn_);
  // Row 0 shows picture 1 and row 4 picture 5, the same shift as for the icons of the items added
  // below; picture 0 is not used here.
  delegat->UstawWyborObrazu([](const QModelIndex& i) { return i.row() + 1; });
  wazn_->setItemDelegate(delegat);
  wazn_->setMaxVisibleItems(7);
  wazn_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  wazn_->setIconSize(QSize(16, 16));
  for (int i = 0; i < 5; ++i) wazn_->addItem(ikonyMale_.Ikona(i + 1), QString());
  gpowtarzanie_ = Nazwany(new QLabel(w), "Gpowtarzanie");
  powtarzanie_ = Nazwany(new QComboBox(w), "powtarzanie");
  gpowtarzanie_->setBuddy(powtarzanie_);
  powtarzanie_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The index of the item is what is stored as the kind of repetition, so the order of the items
  // must stay. The texts are set in odswiezwszystkieteksty.
  for (int i = 0; i < 5; ++i) powtarzanie_->addItem(QString());
  // Beside the repetition, as high as its list: the row stays as it was.
  btnRegula_ = Guzik(w, "btnRegula");
  btnRegula_->setMaximumHeight(powtarzanie_->sizeHint().height());
  czasdowl_ = Nazwany(new QCheckBox(w), "czasdowl");
  datado_ = poleedycji::Data(w, "datado");
  czasdo_ = poleedycji::Czas(w, "czasdo");
  chRocznica_ = Nazwany(new QCheckBox(w), "ChRocznica");
  // WypelnijEdycje tests a stored year against these same limits, so the two must change together.
  rocznica_ = poleedycji::Liczba(w, "rocznica", -9999, 9999);
  chOkazjaSpecjalna_ = Nazwany(new QCheckBox(w), "chOkazjaSpecjalna");
  chSwieto_ = Nazwany(new QCheckBox(w), "chSwieto");

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->addWidget(gtresc_, 0, 0, 1, 3);
  siatka->addWidget(tresc_, 1, 0, 1, 3);
  siatka->addWidget(lbRocznicaHint_, 2, 0, 1, 3);
  siatka->setRowMinimumHeight(3, 2);
  siatka->addWidget(gwaznosc_, 4, 0);
  siatka->addWidget(wazn_, 4, 1);
  siatka->addWidget(gpowtarzanie_, 5, 0);
  auto* powtarzanie = new QHBoxLayout;
  powtarzanie->setSpacing(6);
  powtarzanie->addWidget(powtarzanie_);
  powtarzanie->addWidget(btnRegula_);
  powtarzanie->addStretch(1);
  siatka->addLayout(powtarzanie, 5, 1, 1, 2);
  auto* koniec = new QHBoxLayout;
  koniec->addWidget(datado_);
  koniec->addWidget(czasdo_);
  siatka->addWidget(czasdowl_, 6, 0);
  siatka->addLayout(koniec, 6, 1);
  siatka->addWidget(chRocznica_, 7, 0);
  siatka->addWidget(rocznica_, 7, 1, Qt::AlignLeft);
  siatka->addWidget(chOkazjaSpecjalna_, 8, 0);
  siatka->addWidget(chSwieto_, 8, 1, 1, 2);
  siatka->setColumnStretch(2, 1);
  siatka->setRowStretch(9, 1);
}

void TFormEdycja::ZbudujRegule() {
  const TSekcja s = stos_->Dodaj("pnlRegula", "rollbRegula", 50);
  // The controls of the rule live in TPolaReguly. This class hands them the start, the kind and
  // the end, and asks for the finished rule when it checks or stores the reminder.
  regula_ = new TPolaReguly(s.wnetrze);
  auto* uklad = new QVBoxLayout(s.wnetrze);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(regula_);
  // The header shows what is set, cut to its width: never wider for it.
  s.guzik->setMinimumWidth(1);
  // eventFilter watches the button for a new size and cuts the caption anew.
  s.guzik->installEventFilter(this);
}

void TFormEdycja::ZbudujDodatkowe() {
  const TSekcja s = stos_->Dodaj("pnlDodatkoweOpcje", "rollbDodatkoweOpcje", 50);
  usunPoPokaz_ = Nazwany(new QCheckBox(s.wnetrze), "UsunPoPokaz");
  auto* uklad = new QVBoxLayout(s.wnetrze);
  uklad->setContentsMargins(8, 6, 8, 8);
  uklad->addWidget(usunPoPokaz_);
  uklad->addStretch(1);
}

void TFormEdycja::ZbudujWyglad() {
  const TSekcja s = stos_->Dodaj("pnlWyglad", "rollbWyglad", 231);
  QWidget* w = s.wnetrze;

  chWygladDomyslny_ = Nazwany(new QCheckBox(w), "chWygladDomyslny");
  chWygladDomyslny_->setChecked(true);
  // Creates a label with its list and stores both through the references, which are the members
  // themselves. The items are added empty: their number is fixed here, their texts depend on the
  // language.
  const auto lista = [w](QLabel*& opis, QComboBox*& pole, const char* nOpisu, const char* nPola,
                         int ile) {
    opis = Nazwany(new QLabel(w), nOpisu);
    pole = Nazwany(new QComboBox(w), nPola);
    opis->setBuddy(pole);
    pole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < ile; ++i) pole->addItem(QString());
  };
  lista(lbPozycjaPion_, cmbPozycjaPion_, "lbPozycjaPion", "cmbPozycjaPion", 3);
  lista(lbPozycjaPoz_, cmbPozycjaPoz_, "lbPozycjaPoz", "cmbPozycjaPoz", 3);
  lista(lbRodzajAnimacji_, cmbRodzajAnimacji_, "lbRodzajAnimacji", "cmbRodzajAnimacji", 5);
  lista(lbRozmiarOkna_, cmbRozmiarOkna_, "lbRozmiarOkna", "cmbRozmiarOkna", 3);
  lista(lbStylAlarmu_, cmbStylAlarmu_, "lbStylAlarmu", "cmbStylAlarmu", 2);
  lbKolorOkna_ = Nazwany(new QLabel(w), "lbKolorOkna");
  shKolorOkna_ = Nazwany(new TProbkaKoloru(w), "shKolorOkna");
  chAutoKolorTla_ = Nazwany(new QCheckBox(w), "chAutoKolorTla");
  dzwiekwl_ = Nazwany(new QCheckBox(w), "dzwiekwl");
  dzwiek_ = Nazwany(new QLineEdit(w), "dzwiek");
  // The path is not typed; it comes from the file dialog, the user's settings or the edited
  // reminder.
  dzwiek_->setReadOnly(true);
  dzwiek_->setMinimumWidth(120);
  wybdzwiek_ = Guzik(w, "wybdzwiek");
  odtworzdzw_ = Guzik(w, "odtworzdzw");
  odtworzdzw_->setIcon(IkonyGuziki().Ikona(2));
  odtworzdzw_->setIconSize(IkonyGuziki().Rozmiar());
  btnZapiszJakoDomyslne_ = Guzik(w, "btnZapiszJakoDomyslne");
  btnZapiszJakoDomyslne_->setIcon(IkonaUi("save-default"));
  btnZapiszJakoDomyslne_->setIconSize(QSize(16, 16));

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->addWidget(chWygladDomyslny_, 0, 0, 1, 3);
  siatka->setRowMinimumHeight(1, 2);
  // Counts the grid rows from here on, so another list in the table below would move the rest down
  // by itself.
  int wiersz = 2;
  for (auto [opis, pole] : std::initializer_list<std::pair<QLabel*, QComboBox*>>{
           {lbPozycjaPion_, cmbPozycjaPion_},
           {lbPozycjaPoz_, cmbPozycjaPoz_},
           {lbRodzajAnimacji_, cmbRodzajAnimacji_},
           {lbRozmiarOkna_, cmbRozmiarOkna_},
           {lbStylAlarmu_, cmbStylAlarmu_}}) {
    siatka->addWidget(opis, wiersz, 0);
    siatka->addWidget(pole, wiersz, 1);
    ++wiersz;
  }
  auto* kolor = new QHBoxLayout;
  kolor->setSpacing(10);
  kolor->addWidget(shKolorOkna_);
  kolor->addWidget(chAutoKolorTla_);
  kolor->addStretch(1);
  siatka->addWidget(lbKolorOkna_, wiersz, 0);
  siatka->addLayout(kolor, wiersz, 1, 1, 2);
  ++wiersz;
  siatka->addWidget(dzwiekwl_, wiersz++, 0, 1, 3);
  auto* dzwiek = new QHBoxLayout;
  dzwiek->addWidget(dzwiek_, 1);
  dzwiek->addWidget(wybdzwiek_);
  dzwiek->addWidget(odtworzdzw_);
  siatka->addLayout(dzwiek, wiersz++, 0, 1, 3);
  siatka->setRowMinimumHeight(wiersz++, 2);
  siatka->addWidget(btnZapiszJakoDomyslne_, wiersz, 0, 1, 3, Qt::AlignLeft);
  siatka->setColumnStretch(2, 1);
  siatka->setRowStretch(wiersz + 1, 1);
}

// Called once all sections exist, since the connections run between them.
void TFormEdycja::PolaczZdarzenia() {
  connect(ok_, &QPushButton::clicked, this, &TFormEdycja::okClick);
  connect(anul_, &QPushButton::clicked, this, &TFormEdycja::anulClick);
  // A switch of the kind toggles both buttons, so OdswiezRodzaj runs twice; it only derives states
  // and can be repeated without effect.
  connect(rodzaj1_, &QRadioButton::toggled, this, [this] { OdswiezRodzaj(); });
  connect(rodzaj2_, &QRadioButton::toggled, this, [this] { OdswiezRodzaj(); });
  // One button of the pair is enough, as its group toggles it whenever the other is chosen.
  connect(rbOCzasie_, &QRadioButton::toggled, this, &TFormEdycja::rbCzasChange);
  connect(data_, &QDateEdit::dateChanged, this, &TFormEdycja::dataChange);
  connect(czas_, &QTimeEdit::timeChanged, this, &TFormEdycja::dataChange);
  for (QSpinBox* s : {spZaDni_, spZaGodzin_, spZaMinut_})
    connect(s, &QSpinBox::valueChanged, this, &TFormEdycja::spZaDniChange);
  connect(czasdowl_, &QCheckBox::toggled, this, &TFormEdycja::czasdowlClick);
  connect(chRocznica_, &QCheckBox::toggled, this, &TFormEdycja::ChRocznicaClick);
  connect(btnIkonkaWybierz_, &QPushButton::clicked, this, &TFormEdycja::btnIkonkaWybierzClick);
  ikonka_->OnClick = [this] { btnIkonkaWybierzClick(); };
  connect(chWygladDomyslny_, &QCheckBox::toggled, this, &TFormEdycja::chWygladDomyslnyClick);
  connect(chAutoKolorTla_, &QCheckBox::toggled, this, &TFormEdycja::chAutoKolorTlaChange);
  shKolorOkna_->OnClick = [this] { shKolorOknaMouseUp(); };
  connect(dzwiekwl_, &QCheckBox::toggled, this, &TFormEdycja::dzwiekwlClick);
  connect(wybdzwiek_, &QPushButton::clicked, this, &TFormEdycja::wybdzwiekClick);
  connect(odtworzdzw_, &QPushButton::clicked, this, &TFormEdycja::odtworzdzwClick);
  connect(btnZapiszJakoDomyslne_, &QPushButton::clicked, this,
          &TFormEdycja::btnZapiszJakoDomyslneClick);

  // The section of alerts and repetition follows the start and the kind of
  // repetition, and its copies of the kind and of the end are kept in step
  // with the fields they copy, both ways.
  connect(btnRegula_, &QPushButton::clicked, this, &TFormEdycja::btnRegulaClick);
  // A fill sets the day and the time one after the other, so the section may briefly get a start
  // made of an old and a new half; the signal of the later change brings the right one.
  connect(data_, &QDateEdit::dateChanged, this, [this] { regula_->UstawStart(Start()); });
  connect(czas_, &QTimeEdit::timeChanged, this, [this] { regula_->UstawStart(Start()); });
  connect(powtarzanie_, &QComboBox::currentIndexChanged, regula_, &TPolaReguly::UstawPowtarzanie);
  connect(regula_, &TPolaReguly::PowtarzanieWybrane, powtarzanie_, &QComboBox::setCurrentIndex);
  // These two-way pairs do not run in circles, because the Qt setters emit only when the value
  // really changes: the echo ends at the field where the change began.
  connect(czasdowl_, &QCheckBox::toggled, regula_->koniecWl(), &QCheckBox::setChecked);
  connect(regula_->koniecWl(), &QCheckBox::toggled, czasdowl_, &QCheckBox::setChecked);
  connect(datado_, &QDateEdit::dateChanged, regula_->datado(), &QDateEdit::setDate);
  connect(regula_->datado(), &QDateEdit::dateChanged, datado_, &QDateEdit::setDate);
  connect(czasdo_, &QTimeEdit::timeChanged, regula_->czasdo(), &QTimeEdit::setTime);
  connect(regula_->czasdo(), &QTimeEdit::timeChanged, czasdo_, &QTimeEdit::setTime);
  connect(regula_, &TPolaReguly::Zmieniono, this, &TFormEdycja::OdswiezNaglowekReguly);
  connect(rollbRegula(), &TRollButton::OnRolledChange, this, &TFormEdycja::OdswiezNaglowekReguly);
}

void TFormEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja"));
  anul_->setText(Fraza("Anuluj"));
  OdswiezOk();
  gnazwa_->setText(Fraza("nazwa"));
  gtresc_->setText(Fraza("tre"));
  gwaznosc_->setText(Fraza("wano"));
  gpowtarzanie_->setText(Fraza("powtarzanie"));
  rodzaj2_->setText(Fraza("Przypomnienie_z_alarmem"));
  rodzaj1_->setText(Fraza("Zwyka_notka_bez_alarmu"));
  btnIkonkaWybierz_->setToolTip(Fraza("Wybierz_ikone"));
  btnIkonkaWybierz_->setAccessibleName(Fraza("Wybierz_ikone"));
  OdswiezOpisIkony();
  // The positions are the stored values of the repetition: index 0 is a single occurrence, index 4
  // a yearly one.
  const char* powtorzenia[] = {"raz", "codziennie", "co_tydzie", "co_miesic", "co_rok"};
  for (int i = 0; i < 5; ++i) powtarzanie_->setItemText(i, Fraza(powtorzenia[i]));
  // Also stored by position; WypelnijNowe starts a new entry at index 2, the normal importance.
  const char* waznosci[] = {"Bardzo_niska", "Niska", "Normalna", "Wysoka", "Bardzo_wysoka"};
  for (int i = 0; i < 5; ++i) wazn_->setItemText(i, Fraza(waznosci[i]));
  lbCzasPoczatkowy_->setText(Fraza("Od_kiedy"));
  czasdowl_->setText(Fraza("Do_kiedy"));
  rbOCzasie_->setText(Fraza("remd_at"));
  rbZaIleCzasu_->setText(Fraza("remd_or_for"));
  lbZaDni_->setText(Fraza("dni"));
  lbZaGodzin_->setText(Fraza("godzin"));
  lbZaMinut_->setText(Fraza("minut"));
  chRocznica_->setText(Fraza("Licz_rocznice"));
  lbRocznicaHint_->setText(Fraza("Wpisz_procent_1"));
  chOkazjaSpecjalna_->setText(Fraza("remd_special_occasion"));
  chSwieto_->setText(Fraza("remd_holiday"));
  usunPoPokaz_->setText(Fraza("Usun_po_pokazaniu"));
  chWygladDomyslny_->setText(Fraza("Uzyj_domyslnego_wygladu_i_zachowania"));
  btnZapiszJakoDomyslne_->setText(Fraza("Zapisz_te_ustawienia_jako_domyslne"));
  lbPozycjaPion_->setText(Fraza("PozycjaPion"));
  lbPozycjaPoz_->setText(Fraza("PozycjaPoz"));
  lbRodzajAnimacji_->setText(Fraza("RodzajAnimacji"));
  lbRozmiarOkna_->setText(Fraza("RozmiarOkna"));
  lbKolorOkna_->setText(Fraza("KolorOkna"));
  chAutoKolorTla_->setText(Fraza("AutoKolorTla"));
  dzwiekwl_->setText(Fraza("odtwarzaj"));
  wybdzwiek_->setText(Fraza("Wybierz_plik"));
  wybdzwiek_->setToolTip(Fraza("Wybierz_plik_dwikowy"));
  odtworzdzw_->setToolTip(Fraza("Odtwrz_dwik"));
  stos_->Sekcja(kPodstawowe).guzik->setText(Fraza("remd_grp_basic"));
  stos_->Sekcja(kRozszerzone).guzik->setText(Fraza("remd_grp_extended"));
  btnRegula_->setText(Fraza("remd_wiecej"));
  btnRegula_->setToolTip(Fraza("remd_wiecej_hint"));
  regula_->OdswiezTeksty();
  OdswiezNaglowekReguly();
  lbStylAlarmu_->setText(Fraza("StylAlarmu"));
  // The phrases are numbered from 1, the items from 0.
  for (int i = 0; i < cmbStylAlarmu_->count(); ++i)
    cmbStylAlarmu_->setItemText(i, FrazaNr("Op_StylAlarmu", i + 1));
  cmbStylAlarmu_->setToolTip(Fraza("StylAlarmu_hint"));
  stos_->Sekcja(kDodatkowe).guzik->setText(Fraza("remd_grp_additional"));
  stos_->Sekcja(kWyglad).guzik->setText(Fraza("remd_grp_look_and_feel"));
  const std::pair<QComboBox*, const char*> listy[] = {{cmbPozycjaPion_, "remd_vpos_"},
                                                      {cmbPozycjaPoz_, "remd_hpos_"},
                                                      {cmbRodzajAnimacji_, "remd_animtype_"},
                                                      {cmbRozmiarOkna_, "remd_windsize_"}};
  for (const auto& [lista, przedrostek] : listy)
    for (int i = 0; i < lista->count(); ++i) lista->setItemText(i, FrazaNr(przedrostek, i + 1));
  // New texts can need more or less room, so the sections are fitted again once all of them are
  // set.
  stos_->Dopasuj();
}

void TFormEdycja::OdswiezOk() {
  // "OK" at rest; while open (or being filled for opening) it tells what it does.
  const bool otwarte = isVisible() || wypelnianie_;
  // edytowany_ is negative for a new entry, which gets the word for adding; an existing one gets
  // the word for correcting.
  ok_->setText(otwarte ? Fraza(edytowany_ < 0 ? "Dodaj" : "Popraw") : Fraza("OK"));
}

// ---------------------------------------------------------------------------
// Sections

void TFormEdycja::Zwin(int sekcja, bool zwiniete) { stos_->Zwin(sekcja, zwiniete); }

void TFormEdycja::PrzywrocUklad() {
  // Undoes the compact form of the quick entry. uklad_ has a meaning only once zapamietany_ has
  // been set, which the callers test first.
  for (int i = 0; i < kSekcji; ++i) Zwin(i, uklad_.zwiniete[std::size_t(i)]);
  stos_->Uloz();
  resize(width(), uklad_.wysokosc);
}

void TFormEdycja::UstawPoczatkowyUklad() {
  // Forgetting the saved layout keeps the next fill from bringing it back over this one.
  zapamietany_ = false;
  Zwin(kPodstawowe, false);
  Zwin(kRozszerzone, false);
  Zwin(kRegula, true);
  Zwin(kDodatkowe, true);
  Zwin(kWyglad, true);
  stos_->Dopasuj();
  // Without the flag, a reset that changes a number would count as the user's choice of an offset
  // and select rbZaIleCzasu_.
  wypelnianie_ = true;
  for (QSpinBox* s : {spZaDni_, spZaGodzin_, spZaMinut_}) s->setValue(0);
  wypelnianie_ = false;
  rbOCzasie_->setChecked(true);
  KoloryStartu();
}

// ---------------------------------------------------------------------------
// Filling

bool TFormEdycja::WypelnijNowe(int minuty, bool szybkie) {
  // An open window is refused, because its controls hold unfinished input.
  if (isVisible()) return false;
  // PoWypelnieniu clears the flag at the end. A return between the two would leave the handlers
  // silent for the user's own input.
  wypelnianie_ = true;
  ikonyDuze_ = ListaIkonPrzypomnienia();
  const TDateTime teraz = Zegar().Teraz();
  const QTime czasTeraz = BezSekund(teraz);
  // Today stands in when the host gives no valid day.
  QDate wybrany = gospodarz_.WybranyDzien();
  if (!wybrany.isValid()) wybrany = dt::Data(teraz);

  // A new entry, started at a given time.
  edytowany_ = -1;
  edytowanaTozsamosc_ = 0;
  for (QSpinBox* s : {spZaDni_, spZaGodzin_, spZaMinut_}) s->setValue(0);
  rbOCzasie_->setChecked(true);
  // An earlier quick entry left the compact layout behind. It is undone before the next quick
  // entry saves the layout, so the compact form is not taken for the user's own.
  if (zapamietany_) PrzywrocUklad();
  usunPoPokaz_->setChecked(false);

  if (minuty < 0) {
    // The calendar's day at the hour of the list's selected row.
    czas_->setTime(czasTeraz);
    // The row's hour replaces the current time, with the minutes at zero; a value outside 0 to 23
    // leaves the current time standing.
    const int godzina = gospodarz_.GodzinaWybranegoWiersza();
    if (godzina >= 0 && godzina <= 23) czas_->setTime(QTime(godzina, 0));
    data_->setDate(wybrany);
  } else {
    // Now plus the offset.
    data_->setDate(dt::Data(teraz));
    czas_->setTime(czasTeraz);
    // For 90 this gives 30 minutes and 1 hour, from which ZaIleCzasu sets the date and time
    // fields. It is called directly because the flag silences spZaDniChange.
    spZaMinut_->setValue(minuty % 60);
    spZaGodzin_->setValue(std::min(minuty / 60, spZaGodzin_->maximum()));
    ZaIleCzasu();
  }

  // The quick form: in how much time, compact, gone after showing.
  if (szybkie) {
    // With this button checked, okClick counts the offset from the moment of OK, not from the
    // opening of the window.
    rbZaIleCzasu_->setChecked(true);
    usunPoPokaz_->setChecked(true);
    // The user's own layout is saved before the sections are folded below.
    for (int i = 0; i < kSekcji; ++i)
      uklad_.zwiniete[std::size_t(i)] = stos_->Sekcja(i).guzik->Rolled();
    uklad_.wysokosc = height();
    zapamietany_ = true;
    Zwin(kPodstawowe, false);
    Zwin(kRozszerzone, true);
    Zwin(kRegula, true);
    Zwin(kDodatkowe, true);
    Zwin(kWyglad, true);
    stos_->Uloz();
  } else {
    // Even with an offset given, the long form starts at a fixed time; the offset has already gone
    // into the date and time fields.
    rbOCzasie_->setChecked(true);
    zapamietany_ = false;
  }

  // The end: off, at the calendar's day.
  data_->setEnabled(true);
  czas_->setEnabled(true);
  czasdo_->setTime(czasTeraz);
  datado_->setDate(wybrany);
  czasdowl_->setChecked(false);
  // Called directly because setChecked emits nothing when the box was unchecked before, and the
  // end fields must be disabled in either case.
  czasdowlClick();

  // Every other field to its default.
  chRocznica_->setChecked(false);
  ChRocznicaClick();
  wazn_->setCurrentIndex(2);
  UstawIkone(ListaIkon().IndeksIkony("*reminder*"));
  nazwa_->clear();
  tresc_->clear();
  rodzaj2_->setChecked(true);
  powtarzanie_->setCurrentIndex(0);
  // Filled though the field is disabled, so that ticking the box offers the year of the calendar's
  // day.
  rocznica_->setValue(wybrany.year());
  chOkazjaSpecjalna_->setChecked(false);
  chSwieto_->setChecked(false);
  chAutoKolorTla_->setChecked(true);
  UstawKolorOkna(kBialy);
  chWygladDomyslny_->setChecked(true);
  // No rule: the section is offered by its button only.
  regula_->Wypelnij(TRegulaPowtarzania{}, Start(), PowtJednorazowo, true);
  // PoWypelnieniu hides the section by this flag, and btnRegulaClick sets it.
  regulaWidoczna_ = false;

  PoWypelnieniu();
  return true;
}

bool TFormEdycja::WypelnijEdycje(int indeks) {
  const TTabelaPrzypomnien& tabela = Przypomnienia();
  if (isVisible() || !tabela.Poprawny(indeks)) return false;
  const TPrzypomnienie& p = tabela[indeks];
  wypelnianie_ = true;
  ikonyDuze_ = ListaIkonPrzypomnienia();

  edytowany_ = indeks;
  // Positions in the table can change while the window is open, so the identity is kept beside the
  // index, and EdytowanyIndeks searches with both.
  edytowanaTozsamosc_ = tabela.Tozsamosc(indeks);
  // An entry opened from the trash can be written back there, while one that lands there later
  // counts as gone.
  bylWKoszu_ = p.deleted;
  if (zapamietany_) {
    PrzywrocUklad();
    zapamietany_ = false;
  }
  for (QSpinBox* s : {spZaDni_, spZaGodzin_, spZaMinut_}) s->setValue(0);
  rbOCzasie_->setChecked(true);

  nazwa_->setText(QString::fromStdString(p.name));
  tresc_->setPlainText(QString::fromStdString(p.content));
  // A stored value outside the list is pulled to the nearest item, here and for the other lists
  // below.
  UstawIndeks(wazn_, p.priority);
  UstawIkone(ListaIkon().IndeksIkony(p.icon));
  czas_->setTime(BezSekund(p.fromdate));
  data_->setDate(dt::Data(p.fromdate));
  czasdo_->setTime(BezSekund(p.todate));
  datado_->setDate(dt::Data(p.todate));
  czasdowl_->setChecked(p.todate_enabled);
  czasdowlClick();
  UstawIndeks(powtarzanie_, p.repeating);
  chRocznica_->setChecked(p.anniversary_enabled);
  ChRocznicaClick();
  // A year the field could not show is replaced by that of the calendar's day, or of today when
  // the host has no valid day.
  const bool rokPoprawny = p.anniversary >= -9999 && p.anniversary <= 9999;
  QDate wybrany = gospodarz_.WybranyDzien();
  if (!wybrany.isValid()) wybrany = Zegar().Dzis();
  rocznica_->setValue(rokPoprawny ? p.anniversary : wybrany.year());
  (p.type == 1 ? rodzaj2_ : rodzaj1_)->setChecked(true);
  chOkazjaSpecjalna_->setChecked(p.special_occasion);
  chSwieto_->setChecked(p.holiday);
  usunPoPokaz_->setChecked(p.deleteaftershow);
  UstawIndeks(cmbPozycjaPion_, p.vertical_position);
  UstawIndeks(cmbPozycjaPoz_, p.horizontal_position);
  UstawIndeks(cmbRodzajAnimacji_, p.animation_type);
  UstawIndeks(cmbRozmiarOkna_, p.window_width);
  // When this is set, OdswiezWyglad, called from PoWypelnieniu, replaces the look and sound fields
  // by the user's defaults, whatever the record holds in them.
  chWygladDomyslny_->setChecked(p.defaultStyle);
  dzwiek_->setText(QString::fromStdString(p.soundfile));
  // Derived from the file name: an empty one means no sound, which is how Dzwiek writes it.
  dzwiekwl_->setChecked(!p.soundfile.empty());
  chAutoKolorTla_->setChecked(p.auto_background_color);
  UstawKolorOkna(p.background_color);
  UstawIndeks(cmbStylAlarmu_, p.alarm_style);
  // Comes after the date, time and repetition fields, since it takes the start and the kind from
  // them. The kind is read from the list, so it is already within range.
  regula_->Wypelnij(p.regula, Start(), powtarzanie_->currentIndex(), p.type == 1);
  // The section is visible from the start only when there is a rule to see in it.
  regulaWidoczna_ = !p.regula.Pusta();
  PoWypelnieniu();
  return true;
}

// The states that follow from the filled controls.
void TFormEdycja::PoWypelnieniu() {
  stos_->Ukryj(kRegula, !regulaWidoczna_);
  OdswiezNaglowekReguly();
  OdswiezProbke();
  OdswiezWyglad();
  OdswiezRodzaj();
  KoloryStartu();
  // Runs while wypelnianie_ is still set, because OdswiezOk reads the flag to name the action
  // before the window is visible; the flag is therefore cleared last.
  OdswiezOk();
  wypelnianie_ = false;
}

bool TFormEdycja::NowePrzypomnienie(int minuty, bool szybkie) {
  if (!WypelnijNowe(minuty, szybkie)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

bool TFormEdycja::EdytujPrzypomnienie(int indeks) {
  if (!WypelnijEdycje(indeks)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

void TFormEdycja::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  OdswiezOk();
  // The sections are fitted before DoObszaruRoboczego, which needs the final frame of the window.
  stos_->Dopasuj();
  DoObszaruRoboczego();
  OdswiezRodzaj();
  KoloryStartu();
  nazwa_->setFocus(Qt::OtherFocusReason);
}

void TFormEdycja::DoObszaruRoboczego() {
  const QScreen* ekran = screen();
  if (!ekran) return;
  const QRect obszar = ekran->availableGeometry();
  QRect f = frameGeometry();
  // Right and bottom go first, left and top last, so the top left corner wins for a window larger
  // than the work area. One 700 pixels wide in an area from 0 to 599 is first moved to -100 and
  // then back to 0.
  if (f.right() > obszar.right()) f.moveRight(obszar.right());
  if (f.bottom() > obszar.bottom()) f.moveBottom(obszar.bottom());
  if (f.left() < obszar.left()) f.moveLeft(obszar.left());
  if (f.top() < obszar.top()) f.moveTop(obszar.top());
  if (f.topLeft() != frameGeometry().topLeft()) move(f.topLeft());
}

// ---------------------------------------------------------------------------
// Handlers

void TFormEdycja::UstawIkone(int indeks) {
  ikona_ = indeks;
  // The box gets the address of the member, which stays valid when a fill assigns a new list to
  // it.
  ikonka_->Ustaw(&ikonyDuze_, indeks);
  OdswiezOpisIkony();
}

void TFormEdycja::OdswiezOpisIkony() {
  // What the icon shows, never its file name; the box is named by it too.
  const QString opis = OpisIkony(ikona_);
  lbIkonaNazwa_->setText(opis);
  // An icon without a description still needs a name for screen readers, so a general phrase
  // stands in.
  ikonka_->setAccessibleName(opis.isEmpty() ? Fraza("kol_ikona") : opis);
}

void TFormEdycja::UstawKolorOkna(int kolorWindows) {
  // Kept as a Windows colour value, as it is stored, and converted only for the swatch and the
  // colour dialog.
  kolorOkna_ = kolorWindows;
  OdswiezProbke();
}

void TFormEdycja::odswiezrodzajikonka() {
  // Picture 1 stands for a reminder with an alarm and 0 for a plain note, the same numbers that
  // are stored as the type.
  rodzajikona_->Ustaw(&ikonyDuze_, rodzaj2_->isChecked() ? 1 : 0);
}

void TFormEdycja::OdswiezRodzaj() {
  odswiezrodzajikonka();
  // For a plain note the look section is disabled as a whole, but its values remain and are still
  // written on OK.
  stos_->Sekcja(kWyglad).panel->setEnabled(rodzaj2_->isChecked());
  regula_->UstawAlarm(rodzaj2_->isChecked());
}

void TFormEdycja::rbCzasChange() { KoloryStartu(); }

void TFormEdycja::dataChange() {
  // A date or time changed by hand selects the fixed start. This must not happen during a fill,
  // nor while ZaIleCzasu sets the same two fields.
  if (wypelnianie_) return;
  rbOCzasie_->setChecked(true);
}

void TFormEdycja::spZaDniChange() {
  // The reverse of dataChange: a number entered by hand selects the offset, and the resulting
  // moment appears in the date and time fields.
  if (wypelnianie_) return;
  rbZaIleCzasu_->setChecked(true);
  ZaIleCzasu();
}

void TFormEdycja::ZaIleCzasu() {
  // Seconds and milliseconds are cut first, so the offset counts from the beginning of the current
  // minute. At 22:50:40, 15 minutes and 1 hour give 00:05 of the next day, and the date field
  // moves with it.
  TDateTime t = dt::ZamienMilisekundy(dt::ZamienSekundy(Zegar().Teraz(), 0), 0);
  t = dt::DodajMinuty(t, spZaMinut_->value());
  t = dt::DodajGodziny(t, spZaGodzin_->value());
  t = dt::DodajDni(t, spZaDni_->value());
  // Setting the pickers here is no choice of a given start.
  const bool bylo = std::exchange(wypelnianie_, true);
  data_->setDate(dt::Data(t));
  czas_->setTime(BezSekund(t));
  // The earlier value is put back rather than false, because WypelnijNowe calls this in the middle
  // of its own fill.
  wypelnianie_ = bylo;
}

void TFormEdycja::KoloryStartu() {
  // The half of the start not chosen is greyed by its text colour alone. Both halves stay enabled,
  // since a change in the grey one is what selects it.
  const bool oCzasie = rbOCzasie_->isChecked();
  const QColor zwykly = palette().color(QPalette::Text);
  const QColor szary = KolorZWindows(kSzary);
  const auto koloruj = [](QWidget* w, const QColor& kolor) {
    // Changing a copy of the widget's own palette leaves its other colours as they are.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, kolor);
    w->setPalette(p);
  };
  koloruj(data_, oCzasie ? zwykly : szary);
  koloruj(czas_, oCzasie ? zwykly : szary);
  for (QSpinBox* s : {spZaDni_, spZaGodzin_, spZaMinut_}) koloruj(s, oCzasie ? szary : zwykly);
}

void TFormEdycja::czasdowlClick() {
  // An end switched off keeps its day and time, and they are stored even so, next to the cleared
  // flag.
  datado_->setEnabled(czasdowl_->isChecked());
  czasdo_->setEnabled(czasdowl_->isChecked());
}

void TFormEdycja::ChRocznicaClick() { rocznica_->setEnabled(chRocznica_->isChecked()); }

void TFormEdycja::btnIkonkaWybierzClick() {
  // The icon window answers through a callback, and the editor may be gone by then; the guarded
  // pointer is null in that case. A negative index changes nothing.
  QPointer<TFormEdycja> okno(this);
  TFormWyborIkony::Otworz(this, btnIkonkaWybierz_, [okno](int indeks) {
    if (okno && indeks >= 0) okno->UstawIkone(indeks);
  });
}

void TFormEdycja::chWygladDomyslnyClick() {
  // A fill sets the look fields one by one and has PoWypelnieniu call OdswiezWyglad once at the
  // end.
  if (wypelnianie_) return;
  OdswiezWyglad();
}

void TFormEdycja::OdswiezWyglad() {
  // With the default look on, the fields show the user's settings, greyed. Turning it off leaves
  // those values in place as the start for changes.
  const bool domyslny = chWygladDomyslny_->isChecked();
  if (domyslny) {
    const TUstawieniaUzytkownika& u = Ustawienia();
    UstawIndeks(cmbPozycjaPion_, u.vertical_position);
    UstawIndeks(cmbPozycjaPoz_, u.horizontal_position);
    UstawIndeks(cmbRodzajAnimacji_, u.animation_type);
    UstawIndeks(cmbRozmiarOkna_, u.window_width);
    UstawIndeks(cmbStylAlarmu_, u.alarm_style);
    dzwiek_->setText(QString::fromStdString(u.sound));
    const bool bylo = std::exchange(wypelnianie_, true);
    chAutoKolorTla_->setChecked(u.auto_background_color);
    wypelnianie_ = bylo;
    // Set directly, as OdswiezProbke at the end of the method repaints the swatch.
    kolorOkna_ = u.background_color;
  }
  {
    const bool bylo = std::exchange(wypelnianie_, true);
    // The box follows the path: it is ticked exactly when the field holds a text.
    dzwiekwl_->setChecked(!dzwiek_->text().isEmpty());
    wypelnianie_ = bylo;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           cmbPozycjaPion_, cmbPozycjaPoz_, cmbRodzajAnimacji_, cmbRozmiarOkna_, cmbStylAlarmu_,
           lbPozycjaPion_, lbPozycjaPoz_, lbRodzajAnimacji_, lbRozmiarOkna_, lbStylAlarmu_,
           lbKolorOkna_, dzwiekwl_, chAutoKolorTla_, btnZapiszJakoDomyslne_})
    w->setEnabled(!domyslny);
  // The path and its two buttons are not in the list above because they depend on the sound box as
  // well as on the default look.
  OdswiezDzwiek();
  OdswiezProbke();
}

void TFormEdycja::chAutoKolorTlaChange() { OdswiezProbke(); }

void TFormEdycja::OdswiezProbke() {
  const bool automatyczny = chAutoKolorTla_->isChecked();
  // The swatch takes clicks only for a colour of the reminder's own, neither automatic nor part of
  // the default look.
  shKolorOkna_->setEnabled(!automatyczny && !chWygladDomyslny_->isChecked());
  shKolorOkna_->Ustaw(KolorZWindows(kolorOkna_), automatyczny);
}

void TFormEdycja::shKolorOknaMouseUp() {
  if (!shKolorOkna_->isEnabled()) return;
  const QColor kolor = WybranyKolor(this, KolorZWindows(kolorOkna_));
  // An invalid result leaves the colour as it was. Red 255, green 128 and blue 0 are stored as
  // 0x0080FF, with red in the lowest byte.
  if (kolor.isValid()) UstawKolorOkna(DoWindows(kolor));
}

void TFormEdycja::dzwiekwlClick() { OdswiezDzwiek(); }

void TFormEdycja::OdswiezDzwiek() {
  const bool gra = dzwiekwl_->isChecked();
  dzwiek_->setEnabled(gra && !chWygladDomyslny_->isChecked());
  wybdzwiek_->setEnabled(gra && !chWygladDomyslny_->isChecked());
  // Playing stays possible under the default look, so the default sound can be heard; the path and
  // the file button, which would change it, are off.
  odtworzdzw_->setEnabled(gra && !dzwiek_->text().isEmpty());
}

void TFormEdycja::wybdzwiekClick() {
  const QString plik = PlikDoOtwarcia(this, Fraza("Wybierz_plik_dwikowy"), dzwiek_->text(),
                                      FiltrPlikow(Fraza("dwiki_wavwav")));
  // An empty answer keeps the file chosen before.
  if (!plik.isEmpty()) dzwiek_->setText(QDir::toNativeSeparators(plik));
  OdswiezDzwiek();
}

platform::IOdtwarzaczDzwieku& TFormEdycja::Odtwarzacz() {
  // odtwarzacz_ is used when it is set. Otherwise a player is created at the first call and
  // returned by the later ones; the window owns it as its parent.
  if (odtwarzacz_) return *odtwarzacz_;
  if (!wlasnyOdtwarzacz_) wlasnyOdtwarzacz_ = new platform::TOdtwarzaczQt(this);
  return *wlasnyOdtwarzacz_;
}

void TFormEdycja::odtworzdzwClick() {
  const QString plik = BezSpacjiNaKoncu(dzwiek_->text());
  if (plik.isEmpty() || !QFileInfo(plik).isFile()) return;
  // The user's own trial: each press that plays nothing says why.
  Odtwarzacz().OnBlad = [](platform::TBladDzwieku powod, const QString& f) {
    platform::PowiedzOBledzieDzwieku(powod, f, false);
  };
  // Whatever the player throws ends here as a message, since an exception must not leave a Qt
  // slot.
  try {
    Odtwarzacz().Odtworz(plik);
  } catch (const std::exception& e) {
    Komunikat(komunikat::Blad, QString::fromUtf8(e.what()));
  } catch (...) {
    Komunikat(komunikat::Blad, Fraza("Bd"));
  }
}

std::string TFormEdycja::Dzwiek() const {
  // A sound switched off is stored as an empty name, which WypelnijEdycje reads back as off. The
  // path in the field itself is not cleared.
  return dzwiekwl_->isChecked() ? BezSpacjiNaKoncu(dzwiek_->text()).toStdString() : std::string();
}

// Serves a reminder and the user's settings alike, as both have these fields under the same names.
// The indices fit the narrow types, because these lists have at most five items.
template <typename T>
void TFormEdycja::WpiszWyglad(T& cel) const {
  cel.vertical_position = uint8_t(cmbPozycjaPion_->currentIndex());
  cel.horizontal_position = uint8_t(cmbPozycjaPoz_->currentIndex());
  cel.animation_type = uint8_t(cmbRodzajAnimacji_->currentIndex());
  cel.window_width = cmbRozmiarOkna_->currentIndex();
  cel.auto_background_color = chAutoKolorTla_->isChecked();
  cel.background_color = kolorOkna_;
  cel.alarm_style = cmbStylAlarmu_->currentIndex() == 1 ? AlarmPulpit : AlarmOkienko;
}

void TFormEdycja::btnZapiszJakoDomyslneClick() {
  // The sound is set apart from WpiszWyglad because its field is called sound here and soundfile
  // in a reminder. The settings in memory change first, and the host then stores them.
  TUstawieniaUzytkownika& u = Ustawienia();
  u.sound = Dzwiek();
  WpiszWyglad(u);
  gospodarz_.ZapiszUstawienia();
}

// ---------------------------------------------------------------------------
// OK and cancel

void TFormEdycja::okClick() {
  // An offset counts from now: the checks see the start that is written.
  if (rbZaIleCzasu_->isChecked()) ZaIleCzasu();
  // Stays empty while the checks pass; any text in it keeps the window open and the table
  // unwritten.
  QString blad;
  // The name is stored trimmed: one of spaces alone is no name either.
  if (nazwa_->text().trimmed().isEmpty()) blad = Fraza("Musisz_poda_nazw_przypomnienia");
  if (czasdowl_->isChecked()) {
    const TDateTime poczatek = Start();
    const TDateTime koniec = Moment(datado_->date(), czasdo_->time());
    // The second check's message wins when both fail.
    if (poczatek > koniec) blad = Fraza("Czas_kocowy_nie_moe_by_pniejszy_ni");
  }
  // The rule, as it would be written, once the fields above are right.
  const char* bladReguly = nullptr;
  if (blad.isEmpty()) {
    // A trial record gets the times and the rule through the same WpiszPowtarzanie that
    // wstawdanedotablicy uses, so what is checked here is what would be stored.
    TPrzypomnienie proba;
    const int i = EdytowanyIndeks();
    WpiszPowtarzanie(proba, i >= 0 ? Przypomnienia()[i].regula : regula_->Poczatkowa());
    // Null when the rule is right, otherwise a phrase key, which gives the message here and goes
    // to PokazBlad below.
    bladReguly = SprawdzRegule(proba);
    if (bladReguly) blad = Fraza(bladReguly);
  }
  if (!blad.isEmpty()) {
    Komunikat(komunikat::Blad, blad);
    // The fault shown where it is.
    if (bladReguly) {
      btnRegulaClick();
      regula_->PokazBlad(bladReguly);
    }
    return;
  }
  // The reminder may have gone while the editor was open (the clean-up
  // removed it, its pop-up put it into the trash): the edit is then kept as
  // a new reminder, and the user hears of it.
  const bool utracony = edytowany_ >= 0 && EdytowanyIndeks() < 0;
  // The table is written before the host is told, so that its refresh reads the new data. The
  // message about an entry that had gone comes last, after the window has closed.
  wstawdanedotablicy();
  accept();
  gospodarz_.PrzypomnieniaZmienione(true);
  if (utracony) Komunikat(komunikat::Informacja, Fraza("Edytowane_przypomnienie_zniknelo"));
}

int TFormEdycja::EdytowanyIndeks() const {
  if (edytowany_ < 0) return -1;
  const TTabelaPrzypomnien& tabela = Przypomnienia();
  // Searches by the identity, with the position it had at the opening passed along.
  const int i = tabela.Znajdz(edytowanaTozsamosc_, edytowany_);
  // Into the trash meanwhile counts as gone: an edit written there would
  // not be seen.
  if (i < 0 || (tabela[i].deleted && !bylWKoszu_)) return -1;
  return i;
}

void TFormEdycja::anulClick() { reject(); }

void TFormEdycja::reject() {
  // Escape and the window's close button come through here too, so the host refreshes its list
  // after each way of cancelling.
  QDialog::reject();
  gospodarz_.OdswiezListePrzypomnien();
}

void TFormEdycja::wstawdanedotablicy() {
  TTabelaPrzypomnien& tabela = Przypomnienia();
  int i = EdytowanyIndeks();
  // The rule the reminder has now; an edit of one gone meanwhile keeps the
  // rule it was opened with.
  const TRegulaPowtarzania obecna = i >= 0 ? tabela[i].regula : regula_->Poczatkowa();
  // Covers a new entry and one that went away meanwhile; either way a fresh record is filled.
  if (i < 0) i = tabela.NowyWpis();

  // The reference is taken after NowyWpis, so it is not held across the adding of an entry.
  TPrzypomnienie& p = tabela[i];
  // obecna is a copy, so it stays as it was while p, possibly the very record it came from, is
  // being overwritten.
  WpiszPowtarzanie(p, obecna);
  // Trimmed in the same way as in the check of okClick, so a name that passed there is not empty
  // here.
  p.name = nazwa_->text().trimmed().toStdString();
  p.content = tresc_->toPlainText().trimmed().toStdString();
  p.icon = ListaIkon().NazwaIkony(ikona_, true);
  p.priority = uint8_t(wazn_->currentIndex());
  p.type = rodzaj2_->isChecked() ? 1 : 0;
  p.anniversary_enabled = chRocznica_->isChecked();
  p.anniversary = rocznica_->value();
  p.special_occasion = chOkazjaSpecjalna_->isChecked();
  p.holiday = chSwieto_->isChecked();
  p.deleteaftershow = usunPoPokaz_->isChecked();
  p.defaultStyle = chWygladDomyslny_->isChecked();
  p.soundfile = Dzwiek();
  WpiszWyglad(p);
}

TDateTime TFormEdycja::Start() const { return Moment(data_->date(), czas_->time()); }

void TFormEdycja::WpiszPowtarzanie(TPrzypomnienie& p, const TRegulaPowtarzania& obecna) const {
  p.fromdate = Start();
  p.todate = Moment(datado_->date(), czasdo_->time());
  p.todate_enabled = czasdowl_->isChecked();
  p.repeating = powtarzanie_->currentIndex();
  // An end at the very start leaves a single occurrence.
  if (p.todate_enabled && p.fromdate == p.todate) {
    // A daily reminder from 10:00 to 10:00 of the same day is thus stored as a single one without
    // an end. This has to come before the rule is built, which goes by the final p.repeating.
    p.todate_enabled = false;
    p.repeating = PowtJednorazowo;
  }
  // The rule for the repetition that is stored: a single one keeps its
  // alerts and nothing of a series.
  p.regula = regula_->Regula(p.repeating, obecna);
}

// ---------------------------------------------------------------------------
// The section of alerts and repetition

void TFormEdycja::btnRegulaClick() {
  // The section is shown, unrolled and fitted before its first field is scrolled to, since a field
  // still hidden has no place to scroll to.
  regulaWidoczna_ = true;
  stos_->Ukryj(kRegula, false);
  Zwin(kRegula, false);
  stos_->Dopasuj();
  QWidget* pole = regula_->Pierwsza();
  stos_->ensureWidgetVisible(pole);
  // As Tab would take it there: a number typed replaces the one shown.
  pole->setFocus(Qt::TabFocusReason);
}

void TFormEdycja::OdswiezNaglowekReguly() {
  TRollButton* g = rollbRegula();
  const QString naglowek = Fraza("remd_grp_repeat");
  const QString ustawione = regula_->Podsumowanie();
  // The summary is added only while the section is rolled up; unrolled, the fields show the same
  // themselves.
  const QString tekst = g->Rolled() && !ustawione.isEmpty()
                            ? Fraza("remd_grp_repeat_z").arg(naglowek, ustawione)
                            : naglowek;
  // The room beside the arrow, both sides alike: the caption is centred.
  const int miejsce = g->width() - 2 * (g->iconSize().width() + 12);
  // With an arrow 16 pixels wide and a button of 300, 300 - 2 * (16 + 12) leaves 244 pixels for
  // the caption. A button too narrow for any text gets the plain title uncut.
  const QString widoczny =
      miejsce > 0 ? g->fontMetrics().elidedText(tekst, Qt::ElideRight, miejsce) : naglowek;
  g->setText(widoczny);
  // The whole text is offered as a tip only when the caption was cut; screen readers get it in
  // either case.
  g->setToolTip(widoczny != tekst ? tekst : QString());
  g->setAccessibleName(tekst);
}

bool TFormEdycja::eventFilter(QObject* o, QEvent* e) {
  // A new size changes the room for the caption. The event is only watched here and still goes on
  // to the base class.
  if (o == rollbRegula() && e->type() == QEvent::Resize) OdswiezNaglowekReguly();
  return QDialog::eventFilter(o, e);
}
