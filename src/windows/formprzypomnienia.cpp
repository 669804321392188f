/*
 * Shows the calendar's selected day as a grid of hours, reminders and contacts, with a tool bar, a
 * painted date and a context menu. A refresh builds a fresh day view, keeps it in widok_ and pours
 * it into the grid; colouring, selection and the key and mouse handlers then look rows up there.
 * Grid row 0 is the heading, so grid row r belongs to widok_.wiersze[r - 1]. The actions come from
 * outside through UstawAkcje, may be null, and are enabled according to the selected row. The
 * selected reminder is remembered by its identity, because rows and table indexes can shift
 * between refreshes.
 */
#include "windows/formprzypomnienia.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include "calendar/dostepnosc.h"
#include "calendar/kalendarz.h"
#include "calendar/rysujkalendarz.h"
#include "controls/czcionki.h"
#include "controls/guziktulbara.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "windows/formwyborikony.h"
#include "windows/stronalisty.h"
#include "windows/szerokoscikolumn.h"

namespace {

// The columns, as PokazWiersz fills them: 0 time, 1 priority picture, 2 icon, 3 kind, 4 title, 5
// content picture, 6 repetition. Some methods use the bare numbers, so a change of order has to be
// made there too.
constexpr int kKolumny = 7;
constexpr int kKolumnaNazwy = 4;
constexpr int kKolumnaPowtarzania = 6;
constexpr int kSzerokosciProjektu[kKolumny] = {38, 26, 26, 26, 253, 26, 157};
constexpr int kWysokoscTulbara = 40;
constexpr int kNiskiWiersz = 15;

// Colours as Windows values (0xBBGGRR).
constexpr int32_t kTloPrzypomnienia = 0xFFF8F8;
constexpr int32_t kTloWaznego = 0xE8E8FF;  // priority 4
// Blue is the high byte here, so 0xA00000 is a dark blue and not a dark red.
constexpr int32_t kCzasPrzypomnienia = 0xA00000;
constexpr int32_t kTloKontaktu = 0xC0FFC0;
constexpr int32_t kTloGodziny = 0xFFE8E8;
constexpr int32_t kCzasGodziny = 0x906060;
constexpr int32_t kTloBiezacego = 0xE0E0FF;
constexpr int32_t kRamkaBiezacego = 0x848ED9;
constexpr int32_t kCieniowanieDnia = 0xEFDFDF;
// Text of a reminder by priority; -1 keeps the grid's own.
constexpr int32_t kKolorPriorytetu[5] = {0x800000, 0x400000, -1, 0x000090, 0x0000FF};

}  // namespace

TFormPrzypomnienia::TFormPrzypomnienia(TKalendarz& kalendarz, QWidget* parent)
    : QWidget(parent), kalendarz_(kalendarz) {
  setObjectName(QStringLiteral("TFormPrzypomnienia"));

  // The tool bar: the action buttons at the left, the selected day beside them.
  panelTulbar_ = PanelTulbaraStrony(*this, kWysokoscTulbara);
  pnlLewoGuziki_ = new QWidget(panelTulbar_);
  pnlLewoGuziki_->setObjectName(QStringLiteral("pnlLewoGuziki"));
  auto* ukladGuzikow = new QHBoxLayout(pnlLewoGuziki_);
  ukladGuzikow->setContentsMargins(2, 0, 4, 0);
  ukladGuzikow->setSpacing(1);
  // The same order as akcje in UstawAkcje, where button i receives action i.
  const char* nazwy[] = {"nowepguz", "edycjapguz", "usunpguz", "btnDuplikuj", "btnTestuj"};
  for (std::size_t i = 0; i < guziki_.size(); ++i) {
    guziki_[i] = GuzikTulbara(pnlLewoGuziki_, nazwy[i]);
    ukladGuzikow->addWidget(guziki_[i]);
  }
  pntWybDzien_ = new QWidget(panelTulbar_);
  pntWybDzien_->setObjectName(QStringLiteral("pntWybDzien"));
  // The day caption is a plain widget without a class of its own; eventFilter catches its paint
  // event and calls pntWybDzienPaint.
  pntWybDzien_->installEventFilter(this);
  auto* ukladTulbara = new QHBoxLayout(panelTulbar_);
  ukladTulbara->setContentsMargins(0, 3, 2, 0);
  ukladTulbara->setSpacing(0);
  ukladTulbara->addWidget(pnlLewoGuziki_, 0, Qt::AlignVCenter);
  ukladTulbara->addWidget(pntWybDzien_, 1);

  przypgrid_ = new TVelmarGrid(this);
  PrzygotujSiatkeStrony(*przypgrid_, "przypgrid", kKolumny, *this);
  obrazy_ = ListaIkonPrzypgridMale();
  // The grid holds the address of the member, so odswiez can assign a new list to obrazy_ without
  // setting this again.
  przypgrid_->GridImages = &obrazy_;

  // Titles and repetitions on one line, cut with "…" (the whole text in
  // the tool tip); the columns narrow to what the day's rows hold, and the
  // title takes the room.
  przypgrid_->SetColumnOneLine(kKolumnaNazwy, true);
  UstawNaglowki();
  przypgrid_->SetColumnOneLine(kKolumnaPowtarzania, true);
  szerokosci_ = std::make_unique<TSzerokosciKolumn>(*przypgrid_, SiatkaPrzypomnien,
                                                    SzerokosciProjektu(), kKolumnaNazwy);
  // Asked through a callback, so that the widths follow the rows of the day on show and not those
  // known at construction.
  szerokosci_->UstawWedlugTresci([this] { return PotrzebneSzerokosci(); });

  przypgrid_->OnGetCellColor = [this](int row, int col, TGridDrawState, QBrush& pedzel,
                                      TGridFont& czcionka) {
    // The heading has no entry in the view, and while the grid is being refilled its row count can
    // differ from that of widok_.
    if (row < 1 || row > int(widok_.wiersze.size())) return;
    const TWierszDnia& w = widok_.wiersze[std::size_t(row - 1)];
    switch (w.rodzaj) {
      case WierszPrzypomnienia: {
        pedzel = KolorZWindows(w.priorytet == 4 ? kTloWaznego : kTloPrzypomnienia);
        // The time column has its own colour whatever the priority. Elsewhere the priority is
        // clamped to the table, so 7 is read as 4, and the -1 of priority 2 leaves the font as it
        // is.
        const int32_t kolor =
            col == 0 ? kCzasPrzypomnienia : kKolorPriorytetu[std::clamp(w.priorytet, 0, 4)];
        if (kolor >= 0) czcionka.color = KolorZWindows(kolor);
        break;
      }
      case WierszKontaktu:
        pedzel = KolorZWindows(kTloKontaktu);
        czcionka.font.setItalic(true);
        break;
      default:
        pedzel = KolorZWindows(kTloGodziny);
        if (col == 0) czcionka.color = KolorZWindows(kCzasGodziny);
        break;
    }
    // Set after the switch, so the present time wins over the background of the row's kind while
    // the text colour stays.
    if (row == biezacy_) pedzel = KolorZWindows(kTloBiezacego);
  };
  // The present time: a rounded band along the whole row, widened into the
  // neighbouring cells so that only its two ends show corners.
  przypgrid_->OnBeforeDrawCell = [this](QPainter& p, int col, int row, const QRect& r,
                                        TGridDrawState) {
    // biezacy_ is -1 when no row holds the present time, and then nothing is drawn here.
    if (row < 1 || row != biezacy_) return;
    const bool pierwsza = col == 0;
    const bool ostatnia = col == przypgrid_->ColCount() - 1;
    // For an inner cell from x = 100 to 150 the band runs from 96 to 154, which puts its corners
    // of radius 4 outside the cell.
    const QRectF pas = QRectF(r).adjusted(pierwsza ? 0 : -4, 0, ostatnia ? 0 : 4, 0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(KolorZWindows(kRamkaBiezacego), 1));
    p.setBrush(KolorZWindows(kTloBiezacego));
    // The half pixel inwards centres the one-pixel pen on whole pixels, so the frame stays sharp.
    p.drawRoundedRect(pas.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.restore();
  };
  przypgrid_->OnSelectCell = [this](int, int row) { przypgridSelectCell(row); };
  przypgrid_->OnDblClick = [this](int, int row) { przypgridDblClick(row); };
  przypgrid_->OnRightClickCell = [this](int, int row) { przypgridRightClickCell(row); };
  // A resize shares out the room again, while a header dragged by hand is remembered as the new
  // width.
  przypgrid_->OnResize = [this] { szerokosci_->Rozciagnij(); };
  przypgrid_->OnHeaderSized = [this](int) { szerokosci_->Zapamietaj(); };

  // The context menu; the reminder actions come with UstawAkcje.
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("Popupprzypgrid"));
  // The separator and the queue check below are the fixed points of the menu: UstawAkcje leaves
  // both in place and inserts the other actions around them.
  separator_ = popup_->addSeparator();
  separator_->setObjectName(QStringLiteral("N3"));
  sprawdzKolejke_ = new QAction(QStringLiteral(u"DEBUG Sprawdź najblizsze przypomnienie"), this);
  sprawdzKolejke_->setObjectName(QStringLiteral("SprawdzKolejkeOdMiejsca"));
  sprawdzKolejke_->setVisible(false);
  connect(sprawdzKolejke_, &QAction::triggered, this,
          &TFormPrzypomnienia::SprawdzKolejkeOdMiejscaClick);
  popup_->addAction(sprawdzKolejke_);
  PodlaczMenuSiatki(*przypgrid_, *popup_);

  // The scheduler's next alarm, for checking the queue; hidden.
  pnlNastepne_ = new QWidget(this);
  pnlNastepne_->setObjectName(QStringLiteral("pnlNastepnePrzypomnienie"));
  lbNastepne_ = new QLabel(pnlNastepne_);
  lbNastepne_->setObjectName(QStringLiteral("lbNastepnePrzypomnienie"));
  lbNastepne_->setTextFormat(Qt::PlainText);
  auto* ukladDolu = new QHBoxLayout(pnlNastepne_);
  ukladDolu->setContentsMargins(4, 2, 4, 2);
  ukladDolu->addWidget(lbNastepne_, 1);
  pnlNastepne_->hide();

  UlozStrone(*this, *panelTulbar_, *przypgrid_)->addWidget(pnlNastepne_);
}

TFormPrzypomnienia::~TFormPrzypomnienia() = default;

TVelmarGrid* TFormPrzypomnienia::przypgrid() const { return przypgrid_; }

void TFormPrzypomnienia::UstawAkcje(QAction* nowe, QAction* edycja, QAction* usun,
                                    QAction* duplikuj, QAction* wywolaj) {
  // The actions are kept as plain pointers for later enabling and triggering, so they must live as
  // long as this page uses them. The method can be called again: the menu is cleared of the
  // earlier actions first.
  nowe_ = nowe;
  edycja_ = edycja;
  usun_ = usun;
  duplikuj_ = duplikuj;
  wywolaj_ = wywolaj;
  QAction* akcje[] = {nowe, edycja, usun, duplikuj, wywolaj};
  for (std::size_t i = 0; i < guziki_.size(); ++i)
    if (akcje[i]) guziki_[i]->setDefaultAction(akcje[i]);

  // Nowe1, Edycja1, Usu1, Zduplikujprzypomnienie1, the separator, Wywoajteraz1.
  for (QAction* a : popup_->actions())
    if (a != separator_ && a != sprawdzKolejke_) popup_->removeAction(a);
  // Each one goes directly before the separator, so it lands after the one inserted before it and
  // the listed order is kept.
  for (QAction* a : {nowe, edycja, usun, duplikuj})
    if (a) popup_->insertAction(separator_, a);
  if (wywolaj) popup_->insertAction(sprawdzKolejke_, wywolaj);
}

// ---------------------------------------------------------------------------
// The day view

void TFormPrzypomnienia::odswiez() {
  // Built aside first: if the view cannot be made, the rows, the selection and the actions stay as
  // they were.
  TWidokDnia nowy;
  if (!ZbudujWidokDnia(kalendarz_, Ustawienia().shrink_empty_rows, nowy)) return;

  // Read before WypelnijSiatke, which cuts the grid back to its heading and so loses the place.
  const int pamietany = przypgrid_->Row();
  const int gora = przypgrid_->TopRow();
  szerokosci_->Zastosuj();
  // The pictures again only when the icon list changed (it is built once a
  // run, after this page).
  if (obrazy_.Ile() != kPierwszaMalaIkona + ListaIkon().Ile()) obrazy_ = ListaIkonPrzypgridMale();

  widok_ = std::move(nowy);
  // -1 has PotrzebneSzerokosci measure the new texts; this must come before Rozciagnij below.
  szerokoscPowtarzania_ = -1;
  zbudowany_ = true;
  // The old number belongs to the old rows; without the reset, another row could be painted as the
  // present time.
  biezacy_ = -1;
  WypelnijSiatke();
  szerokosci_->Rozciagnij();

  const bool wlaczone = widok_.akcjeWlaczone;
  // A first setting for the whole day; the selection handler run further down refines it for the
  // selected row.
  for (QAction* a : {edycja_, usun_, duplikuj_})
    if (a) a->setEnabled(wlaczone);

  OdswiezWybranyDzien();
  if (OnLiczniki) OnLiczniki(widok_.ileZwyklych, widok_.ileOkazji);

  // The selection comes back to the selected reminder, wherever its row is
  // now, else to the same row; when the grid already stands on it, a
  // neighbour first, so that the selection handler runs.
  const int wierszy = przypgrid_->RowCount();
  przypgrid_->SetTopRow(gora);
  // A row that no longer exists falls back to the heading, but a reminder found by its identity in
  // the next line takes precedence.
  int wybrany = pamietany >= wierszy ? 0 : pamietany;
  if (const int r = WierszZTozsamoscia(wybranaTozsamosc_); r > 0) wybrany = r;
  if (przypgrid_->Row() == wybrany) {
    // Row 3 is reached by way of row 2. Row 1 goes by way of row 2 where there is one, else by way
    // of the heading.
    const int sasiad = wybrany <= 1 && wybrany + 1 < wierszy ? wybrany + 1 : wybrany - 1;
    przypgrid_->SetRow(sasiad);
  }
  przypgrid_->SetRow(wybrany);
  // For the heading the handler is called directly, so that the row actions are switched off and
  // the remembered identity is cleared.
  if (wybrany == 0) przypgridSelectCell(0);

  // No repaint is asked for here, since the next line repaints the grid anyway.
  ZnajdzBiezacyWiersz(false);
  przypgrid_->viewport()->update();
}

void TFormPrzypomnienia::WypelnijSiatke() {
  TVelmarGrid& g = *przypgrid_;
  // PokazWiersz sets pictures, descriptions and borders only where a row has them, so it needs new
  // rows without remains of the previous day.
  g.SetRowCount(1);
  g.SetRowHeight(0, kWysokoscNaglowkaStrony);
  g.SetRowCount(1 + int(widok_.wiersze.size()));
  // The view hears of the new cells once, not of every text and picture
  // (a day may have thousands of rows).
  {
    // The blocker ends with this scope. It has to be gone before dataChanged is emitted below, or
    // that signal would be swallowed too, and it starts after SetRowCount so that the view learns
    // of the new rows.
    const QSignalBlocker cisza(g.model());
    for (std::size_t i = 0; i < widok_.wiersze.size(); ++i)
      PokazWiersz(int(i) + 1, widok_.wiersze[i]);
  }
  // The model does not count the heading: three day rows are grid rows 1 to 3 but model rows 0 to
  // 2. An empty day would give a last index of -1, so it is skipped.
  if (!widok_.wiersze.empty())
    emit g.model()->dataChanged(g.model()->index(0, 0),
                                g.model()->index(int(widok_.wiersze.size()) - 1, g.ColCount() - 1));
}

void TFormPrzypomnienia::PokazWiersz(int row, const TWierszDnia& w) {
  TVelmarGrid& g = *przypgrid_;
  g.SetCell(0, row, w.czas);
  g.SetCellAlignment(0, row, Qt::AlignRight);
  // Pairs of column and picture number; a negative number stands for no picture and leaves the
  // cell without one.
  const std::pair<int, int> obrazy[] = {
      {1, w.obrazPriorytetu}, {2, w.obrazIkony}, {3, w.obrazRodzaju}, {5, w.obrazTresci}};
  for (const auto& [kolumna, obraz] : obrazy)
    if (obraz >= 0) g.SetCellImage(kolumna, row, obraz, 1, 1);
  // The pictures in words, for a screen reader.
  static constexpr const char* kWaznosci[5] = {"Bardzo_niska", "Niska", "Normalna", "Wysoka",
                                               "Bardzo_wysoka"};
  if (w.obrazPriorytetu >= 0)
    g.SetCellDescription(1, row, Fraza(kWaznosci[std::clamp(w.priorytet, 0, 4)]));
  // The small icons start at kPierwszaMalaIkona in the picture list; taking that off gives back
  // the icon's own index.
  if (w.obrazIkony >= 0) g.SetCellDescription(2, row, OpisIkony(w.obrazIkony - kPierwszaMalaIkona));
  if (w.obrazRodzaju >= 0)
    g.SetCellDescription(3, row,
                         Fraza(w.obrazRodzaju > kPierwszaMalaIkona ? "Przypomnienie_z_alarmem"
                                                                   : "Zwyka_notka_bez_alarmu"));
  if (w.obrazTresci >= 0) g.SetCellDescription(5, row, Fraza("kol_tresc"));
  g.SetCell(4, row, w.nazwa);
  g.SetCell(6, row, w.powtarzanie);
  // The whole repetition and the alerts, also where the column is too narrow.
  if (QTableWidgetItem* k = g.item(row - 1, 6))
    k->setToolTip(w.alerty.isEmpty() || w.powtarzanie.isEmpty()
                      ? w.powtarzanie + w.alerty
                      : w.powtarzanie + QLatin1Char('\n') + w.alerty);

  // Each line adds 2 pixels below: a low row with one line is 15 + 2 = 17 high.
  int wysokosc = w.niski ? kNiskiWiersz : g.DefaultRowHeight();
  if (w.linie > 0) {
    // The all-day rows end with a black line under the last of them.
    for (int k = 0; k < kKolumny; ++k) g.SetCellBorder(2, k, row, 1, 2, Qt::black);
    wysokosc += 2 * w.linie;
  }
  g.SetRowHeight(row, wysokosc);
}

std::vector<int> TFormPrzypomnienia::PotrzebneSzerokosci() const {
  // -1: as remembered (the time and the title); 0: nothing in the column.
  std::vector<int> potrzebne(kKolumny, -1);
  // One picture anywhere in the day is enough to keep its column open.
  bool obrazy[kKolumny] = {};
  for (const TWierszDnia& w : widok_.wiersze) {
    obrazy[1] |= w.obrazPriorytetu >= 0;
    obrazy[2] |= w.obrazIkony >= 0;
    obrazy[3] |= w.obrazRodzaju >= 0;
    obrazy[5] |= w.obrazTresci >= 0;
  }
  // Each text once: a day's rows repeat a few texts many times.
  if (szerokoscPowtarzania_ < 0 || czcionkaPowtarzania_ != przypgrid_->font()) {
    czcionkaPowtarzania_ = przypgrid_->font();
    const QFontMetrics fm(czcionkaPowtarzania_);
    QSet<QString> zmierzone;
    szerokoscPowtarzania_ = 0;
    for (const TWierszDnia& w : widok_.wiersze)
      if (!w.powtarzanie.isEmpty() && !zmierzone.contains(w.powtarzanie)) {
        zmierzone.insert(w.powtarzanie);
        szerokoscPowtarzania_ =
            std::max(szerokoscPowtarzania_, fm.horizontalAdvance(w.powtarzanie));
      }
  }
  int powtarzanie = szerokoscPowtarzania_;
  // A picture column is either as remembered or closed; its width is not derived from the
  // pictures.
  for (int k : {1, 2, 3, 5}) potrzebne[std::size_t(k)] = obrazy[k] ? -1 : 0;
  // The text, and its caption above it, with the grid's margins around.
  if (powtarzanie > 0) {
    const QFontMetrics naglowek(przypgrid_->horizontalHeader()->font());
    powtarzanie =
        std::max(powtarzanie, naglowek.horizontalAdvance(przypgrid_->Cell(kKolumnaPowtarzania, 0)));
  }
  const int margines = 2 * (przypgrid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
  // With a text of 120, a caption of 80 and a style margin of 2, the margins are 2 * (2 + 1) + 2 =
  // 8 and the column needs 128.
  potrzebne[kKolumnaPowtarzania] = powtarzanie > 0 ? powtarzanie + margines : 0;
  return potrzebne;
}

void TFormPrzypomnienia::ZnajdzBiezacyWiersz(bool odswiez) {
  const int r = WierszBiezacegoCzasu(widok_, Zegar().Teraz());
  // From an index in the view to a grid row: index 4 is row 5, and a negative index becomes -1 for
  // none.
  const int nowy = r < 0 ? -1 : r + 1;
  // An unchanged row ends the call here, so asking repeatedly as time passes costs no repaint.
  if (nowy == biezacy_) return;
  biezacy_ = nowy;
  if (odswiez) przypgrid_->viewport()->update();
}

int TFormPrzypomnienia::WierszZTozsamoscia(uint64_t tozsamosc) const {
  // 0 is what UstawAkcjeWiersza stores when no reminder is selected, so it matches nothing.
  if (tozsamosc == 0) return -1;
  // The identity is turned into the present table index, then the rows are searched for it. The
  // kind is compared as well, so that another sort of row cannot match by number, and the first
  // matching row wins.
  const int indeks = Przypomnienia().Znajdz(tozsamosc);
  for (std::size_t r = 0; indeks >= 0 && r < widok_.wiersze.size(); ++r)
    if (widok_.wiersze[r].rodzaj == WierszPrzypomnienia && widok_.wiersze[r].indeks == indeks)
      return int(r) + 1;
  return -1;
}

// The result points into widok_ and is valid only until the next odswiez replaces the view; it is
// null on the heading.
const TWierszDnia* TFormPrzypomnienia::WybranyWiersz() const {
  const int row = przypgrid_->Row();
  if (row < 1 || row > int(widok_.wiersze.size())) return nullptr;
  return &widok_.wiersze[std::size_t(row - 1)];
}

bool TFormPrzypomnienia::UsunWybrany() {
  const TWierszDnia* w = WybranyWiersz();
  // The view may be older than the table, so the index is checked before it is used.
  if (w == nullptr || w->rodzaj != WierszPrzypomnienia || !Przypomnienia().Poprawny(w->indeks))
    return false;
  TPrzypomnienie& p = Przypomnienia()[w->indeks];
  if (!WieleWystapien(p)) {
    if (Komunikat(komunikat::Pytanie, Fraza("Czy_chcesz_usunac_wybrane_przypomnienie")) !=
        komunikat::Tak)
      return false;
    // The reminder is only marked, and the grid still shows it; on true the caller has to refresh
    // the page.
    p.deleted = true;
    return true;
  }
  // A series: this occurrence alone, or all of them.
  const QString dzien =
      QLocale::system().toString(dt::Data(w->wystapienie.moment), QLocale::ShortFormat);
  // Name and date go into a single arg call, so a "%2" inside the reminder's own name is not taken
  // for a place marker.
  komunikat::TOpisOkna pytanie = komunikat::Opis(
      komunikat::Pytanie, Fraza("remd_usun_ktore").arg(w->nazwa, dzien), QString(), {});
  pytanie.przyciski = {{komunikat::Tak, Fraza("remd_tylko_to"), false},
                       {komunikat::TakNaWszystkie, Fraza("remd_wszystkie"), false},
                       {komunikat::Anuluj, Fraza("Anuluj"), true}};
  komunikat::IPrezenter* prezenter = komunikat::Prezenter();
  // Without a presenter there is nobody to ask, which counts as cancelling.
  const int odpowiedz = prezenter ? prezenter->Pokaz(pytanie) : komunikat::Anuluj;
  if (odpowiedz == komunikat::Tak) {
    // Takes this one day out of the rule; the other occurrences of the series stay.
    p.regula.Wyklucz(w->wystapienie.dzien);
    return true;
  }
  if (odpowiedz == komunikat::TakNaWszystkie) {
    p.deleted = true;
    return true;
  }
  return false;
}

int TFormPrzypomnienia::GodzinaWybranegoWiersza() const {
  // Rows without a time belong to the nearest time above them, so the search goes upwards until a
  // filled time cell or the heading is met.
  int row = przypgrid_->Row();
  if (row < 1 || row >= przypgrid_->RowCount()) return -1;
  while (row >= 1 && przypgrid_->Cell(0, row).isEmpty()) --row;
  if (row < 1) return -1;
  // "14:05" gives "14", while "9:30" gives "9:" and loses its colon. A text that is no number from
  // 0 to 23 ends in -1.
  QString poczatek = przypgrid_->Cell(0, row).left(2);
  if (poczatek.endsWith(QLatin1Char(':'))) poczatek.chop(1);
  bool liczba = false;
  const int godzina = poczatek.trimmed().toInt(&liczba);
  return liczba && godzina >= 0 && godzina <= 23 ? godzina : -1;
}

void TFormPrzypomnienia::UstawKolorRamki(const QColor& kolor) {
  UstawIkonyNaRamce(*panelTulbar_, kolor);
}

void TFormPrzypomnienia::UstawTekstKolejki(const QString& tekst) { lbNastepne_->setText(tekst); }

void TFormPrzypomnienia::UstawNaglowki() {
  przypgrid_->setAccessibleName(Fraza("Przypomnienia"));
  // Captions where the column is wide enough for one; every column named.
  struct {
    const char* napis;
    const char* opis;
  } const kolumny[kKolumny] = {{"kol_godz", "kol_godzina"}, {nullptr, "kol_waznosc"},
                               {nullptr, "kol_ikona"},      {nullptr, "kol_rodzaj"},
                               {"kol_tytul", nullptr},      {nullptr, "kol_tresc"},
                               {"kol_powtarzanie", nullptr}};
  for (int k = 0; k < kKolumny; ++k)
    przypgrid_->SetColumnHeader(k, kolumny[k].napis ? Fraza(kolumny[k].napis) : QString(),
                                kolumny[k].opis ? Fraza(kolumny[k].opis) : QString());
}

void TFormPrzypomnienia::odswiezwszystkieteksty() {
  UstawNaglowki();
  // The row texts carry phrases (birthdays, repetitions).
  if (zbudowany_) odswiez();
  // Needed although odswiez does it too, because odswiez may have been skipped or may have
  // returned early.
  OdswiezWybranyDzien();
}

void TFormPrzypomnienia::OdswiezWybranyDzien() {
  pntWybDzien_->update();
  // The painted caption, in words for a screen reader.
  pntWybDzien_->setAccessibleName(Fraza("kal_wybrany_dzien"));
  pntWybDzien_->setAccessibleDescription(
      OpisDaty(QDate(kalendarz_.Rok, kalendarz_.Miesiac, kalendarz_.Dzien)));
}

// ---------------------------------------------------------------------------
// Handlers

void TFormPrzypomnienia::UstawAkcjeWiersza(int row) {
  const bool dane = row >= 1 && row <= int(widok_.wiersze.size());
  // Stays null on the heading or past the last row, which switches the row actions off below.
  const TWierszDnia* w = dane ? &widok_.wiersze[std::size_t(row - 1)] : nullptr;
  const bool przypomnienie = w && w->rodzaj == WierszPrzypomnienia;
  const bool kontakt = w && w->rodzaj == WierszKontaktu;
  // The selected reminder itself, to be selected again after the table
  // changed (its index may then be another).
  wybranaTozsamosc_ = przypomnienie ? Przypomnienia().Tozsamosc(w->indeks) : 0;
  // A contact can be opened for editing, but deleting, duplicating and triggering are for
  // reminders alone.
  if (edycja_) edycja_->setEnabled(przypomnienie || kontakt);
  for (QAction* a : {usun_, wywolaj_, duplikuj_})
    if (a) a->setEnabled(przypomnienie);
}

void TFormPrzypomnienia::przypgridSelectCell(int row) { UstawAkcjeWiersza(row); }

void TFormPrzypomnienia::przypgridRightClickCell(int row) {
  if (row < 1 || row >= przypgrid_->RowCount()) return;
  // The selection moves to the clicked row first, so the menu acts on what is under the pointer.
  przypgrid_->SetRow(row);
  // Called directly as well, because selecting a row that is already current does not run the
  // selection handler.
  UstawAkcjeWiersza(row);
}

void TFormPrzypomnienia::przypgridDblClick(int row) {
  if (row < 1 || row > int(widok_.wiersze.size())) return;
  const TWierszDnia& w = widok_.wiersze[std::size_t(row - 1)];
  // An empty hour offers a new reminder; a reminder or a contact is opened for editing.
  QAction* akcja = w.rodzaj == WierszGodziny ? nowe_ : edycja_;
  if (akcja) akcja->trigger();
}

void TFormPrzypomnienia::SprawdzKolejkeOdMiejscaClick() {
  TDateTime od = 0;
  // Without a readable hour in or above the row, the check starts at midnight of the selected day.
  const int godzina = std::max(GodzinaWybranegoWiersza(), 0);
  if (!dt::SprobujZCzesci(kalendarz_.Rok, kalendarz_.Miesiac, kalendarz_.Dzien, godzina, 0, 0, 0,
                          od))
    return;
  if (OnSprawdzKolejke) OnSprawdzKolejke(od);
}

bool TFormPrzypomnienia::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == pntWybDzien_ && e->type() == QEvent::Paint) {
    // Returning true afterwards keeps the widget from handling the paint event a second time.
    pntWybDzienPaint();
    return true;
  }
  if (obiekt == przypgrid_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Combinations such as Ctrl+Enter or Shift+Delete pass on to the grid. The keypad flag is let
    // through because the Enter of the number block carries it.
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    // Enter opens the row as a double click does; Delete deletes its reminder.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      przypgridDblClick(przypgrid_->Row());
      return true;
    }
    // On the heading the key is not taken here and goes on to the base class.
    if (k->key() == Qt::Key_Delete && usun_ && WybranyWiersz()) {
      usun_->trigger();
      return true;
    }
  }
  return QWidget::eventFilter(obiekt, e);
}

void TFormPrzypomnienia::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  przypgrid_->viewport()->update();
}

void TFormPrzypomnienia::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The width available may have changed while the page was hidden, so the columns are fitted
  // again.
  szerokosci_->Rozciagnij();
}

// The selected day over the list: a tab with rounded top corners, shaded at
// the top, with the date as the today panel draws it.
void TFormPrzypomnienia::pntWybDzienPaint() {
  QPainter p(pntWybDzien_);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = pntWybDzien_->width();
  const int h = pntWybDzien_->height();
  QPainterPath ksztalt;
  // The shape is 10 pixels taller than the widget, more than the radius of 8, so the lower corners
  // fall below the edge and only the upper ones look round.
  ksztalt.addRoundedRect(QRectF(0, 0, w, h + 10), 8, 8);
  // The shading ends at half the height; below that the gradient stays white.
  QLinearGradient cien(0, 0, 0, h / 2.0);
  cien.setColorAt(0, KolorZWindows(kCieniowanieDnia));
  cien.setColorAt(1, Qt::white);
  p.fillPath(ksztalt, cien);
  p.setClipPath(ksztalt);
  const QDate dzien(kalendarz_.Rok, kalendarz_.Miesiac, kalendarz_.Dzien);
  // The day number takes the box's height; with the fonts at hand its
  // baseline must stay inside the box, so the box shrinks until it does.
  const int wysokosc =
      NajwiekszyRozmiarCzcionki(CzcionkaPulpitu(h + 3), h + 3, 12, h - 2,
                                [](const QFont& f) { return QFontMetrics(f).ascent() - 3; });
  // The box starts 3 pixels above the edge, matching the 3 taken off the ascent in the measurement
  // above, and ends one pixel short of the right side: 30 + (w - 31) = w - 1.
  RysujDzien(p, QRect(30, -3, w - 31, wysokosc), dzien, QString(), false, {});
}

std::vector<int32_t> TFormPrzypomnienia::SzerokosciProjektu() {
  // Two pointers in braces cannot be read as widths, so the vector takes the range between them:
  // one value for each column.
  return {std::begin(kSzerokosciProjektu), std::end(kSzerokosciProjektu)};
}
