/*
 * Runs the dialog in which user profiles are added, renamed, deleted, opened and closed, and older
 * data is imported into the open one. A profile is a folder under the users root whose user.dat
 * holds its name, and the session object opens and closes it. The handlers on the first page take
 * names from the edit field or the list, change the disk or the session, have the owner's callback
 * refill the list, then refresh the title and buttons. The second page searches on the GUI thread,
 * so szukanie_ guards against re-entry while events are pumped and przerwij_ carries the stop
 * request. Found folders sit in znalezione_, in step with the grid's rows.
 */
#include "windows/formuserzy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "app/sesja.h"
#include "controls/ikonyprogramu.h"
#include "controls/listaobrazow.h"
#include "controls/modalnie.h"
#include "controls/rysujpozycje.h"
#include "controls/velmargrid.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "lang/tekst.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/starydane.h"

namespace {

constexpr int kWysokoscWiersza = 32;

// The found-profiles grid: status, folder, newest file. The widths are the
// least each column gets; the folder takes the rest of the grid.
constexpr int kKolumnyZnalezionych[] = {100, 350, 120};
constexpr int kKolumnaStatusu = 0;
constexpr int kKolumnaFolderu = 1;
constexpr int kKolumnaDaty = 2;
constexpr int kWierszZnalezionych = 22;
constexpr int kWciecieStatusu = 4;
// These two are positions in the list built by IkonyStatusu, so they must follow the order of its
// Dodaj calls. When the language changes, the picture number is also read back from a row to
// decide which status text it gets.
constexpr int kObrazKompletny = 0;
constexpr int kObrazNiekompletny = 1;
// Shared by the date cells and by the sample that UlozKolumny measures, so a changed format widens
// the column by itself.
constexpr const char* kFormatDaty = "yyyy-MM-dd HH:mm:ss";

// Built once on first use and kept in a static, because the grid stores a pointer to the list and
// not a copy.
const TListaObrazow& IkonyStatusu() {
  static const TListaObrazow lista = [] {
    TListaObrazow l(QSize(16, 16));
    l.Dodaj(IkonaUi("status-complete"));
    l.Dodaj(IkonaUi("status-incomplete"));
    return l;
  }();
  return lista;
}

QString DomyslnyWyborFolderu(QWidget* rodzic, const QString& tytul, const QString& poczatek) {
  return WybranyFolder(rodzic, tytul, poczatek);
}

// Holds the folder chooser for all instances of the dialog. Keeping it in a function-local static
// lets UstawWyborFolderu replace it before a dialog exists.
TFormUserzy::TWyborFolderu& WyborFolderu() {
  static TFormUserzy::TWyborFolderu wybor = DomyslnyWyborFolderu;
  return wybor;
}

QString TekstStatusu(bool kompletny) {
  return Fraza(kompletny ? "User_profile_complete" : "User_profile_not_complete");
}

// A one-line label for paths: too long a text is shortened in the middle,
// and the label never widens the window.
class TEtykietaSciezki : public QLabel {
 public:
  // Plain text keeps a path with characters such as < from being read as markup. The height is
  // fixed from the font, so the layout does not jump when the text becomes empty between searches.
  explicit TEtykietaSciezki(QWidget* rodzic) : QLabel(rodzic) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 2);
  }
  void UstawTekst(const QString& tekst) {
    pelny_ = tekst;
    Skroc();
  }
  // With a hint of zero width the length of the path has no say in the layout; the label takes
  // what width it is given and Skroc fits the text to that.
  QSize sizeHint() const override { return QSize(0, QLabel::sizeHint().height()); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    Skroc();
  }

 private:
  // Shortens from the full text in pelny_ and not from what is on show, so a path cut in a narrow
  // window comes back whole once the window is widened.
  void Skroc() {
    setText(fontMetrics().elidedText(pelny_, Qt::ElideMiddle, std::max(0, contentsRect().width())));
  }
  QString pelny_;
};

// The wait cursor for as long as the object lives.
struct TKursorCzekania {
  // Qt keeps override cursors on a stack, so one push here must be matched by exactly one pop in
  // the destructor. That is why copying is disabled: a copy would pop a second time.
  TKursorCzekania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TKursorCzekania() { QApplication::restoreOverrideCursor(); }
  TKursorCzekania(const TKursorCzekania&) = delete;
  TKursorCzekania& operator=(const TKursorCzekania&) = delete;
};

// Says whether a character may stay in a user name: ASCII letters and digits, a few signs and the
// Polish letters. The range test comes before the cast to 16 bits, since U+10105 cut down would
// become U+0105 and pass as ą.
bool DozwolonyZnak(char32_t z) {
  static const QString polskie = QStringLiteral(u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  if ((z >= U'0' && z <= U'9') || (z >= U'A' && z <= U'Z') || (z >= U'a' && z <= U'z')) return true;
  switch (z) {
    case U' ':
    case U'!':
    case U'(':
    case U')':
    case U'-':
    case U'_': return true;
    default: return z < 0x10000 && polskie.contains(QChar(static_cast<char16_t>(z)));
  }
}

// Makes a button with a picture and no text; odswiezwszystkieteksty gives it its words, so a new
// button has to be added there as well.
QPushButton* Guzik(const char* ikona, QWidget* parent) {
  auto* b = new QPushButton(IkonaUi(ikona), QString(), parent);
  b->setIconSize(QSize(16, 16));
  return b;
}

}  // namespace

// Turns typed text into a name of allowed characters. Composing comes first, so that a followed by
// a combining ogonek counts as ą and is kept. Working on whole code points makes an emoji one
// hyphen, not two. For example, Jan/Ola becomes Jan-Ola. Trailing spaces are trimmed after the cut
// to the greatest length, because the cut itself can leave a space at the end.
QString OczyscNazweUzytkownika(const QString& nazwa) {
  QString wynik;
  const auto znaki = nazwa.normalized(QString::NormalizationForm_C).toUcs4();
  for (char32_t z : znaki) {
    if (DozwolonyZnak(z)) wynik.append(QChar(static_cast<char16_t>(z)));
    else wynik.append(QLatin1Char('-'));
  }
  wynik.truncate(TSesja::kNajdluzszaNazwa);
  return BezSpacjiNaKoncu(wynik);
}

// Keeps a reference to the session, which must therefore outlive the dialog. The import page is
// built before the auto-default loop, the tab order and the connections, as all of these use its
// widgets. The texts come last because the buttons are created blank. The list stays empty until
// showEvent asks for it.
TFormUserzy::TFormUserzy(TSesja& sesja, std::function<void()> odswiezListeUzytkownikow,
                         QWidget* parent)
    : QDialog(parent), sesja_(sesja), odswiezListe_(std::move(odswiezListeUzytkownikow)) {
  setObjectName(QStringLiteral("TFormUserzy"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The found-profiles grid's columns fit without a horizontal scroll bar.
  setMinimumSize(660, 460);
  resize(720, 520);

  pgStrony_ = new QTabWidget(this);
  pgStrony_->setObjectName(QStringLiteral("pgStrony"));

  // --- First page: the profiles -------------------------------------------

  tabLista_ = new QWidget(pgStrony_);
  tabLista_->setObjectName(QStringLiteral("tabLista"));

  lbTytul_ = new QLabel(tabLista_);
  lbTytul_->setObjectName(QStringLiteral("lbTytul"));
  QFont pogrubiona = lbTytul_->font();
  pogrubiona.setBold(true);
  lbTytul_->setFont(pogrubiona);
  lbTytul_->setTextFormat(Qt::PlainText);

  wybrany_ = new QLineEdit(tabLista_);
  wybrany_->setObjectName(QStringLiteral("wybrany"));
  wybrany_->setMaxLength(TSesja::kNajdluzszaNazwa);
  wybrany_->setClearButtonEnabled(true);
  wybrany_->installEventFilter(this);
  lbNazwa_ = new QLabel(tabLista_);
  lbNazwa_->setBuddy(wybrany_);

  lista_ = new QListWidget(tabLista_);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setUniformItemSizes(true);
  lista_->setIconSize(IkonyUzytkownikow().Rozmiar());
  // Each row: picture 1 for the open profile, picture 0 for the others.
  auto* delegat = new TDelegatPozycji(&IkonyUzytkownikow(), kWysokoscWiersza, lista_);
  // The picture is worked out from the session when a row is drawn and is not stored in the item.
  // After a switch of user a repaint is therefore enough, and odswiezguziki asks for one.
  delegat->UstawWyborObrazu([this](const QModelIndex& indeks) {
    const QString obecny = ObecnyUzytkownik();
    return !obecny.isEmpty() && indeks.data(Qt::DisplayRole).toString() == obecny ? 1 : 0;
  });
  lista_->setItemDelegate(delegat);
  lista_->installEventFilter(this);

  dodaj_ = Guzik("user-add", tabLista_);
  dodaj_->setObjectName(QStringLiteral("dodaj"));
  zmiennazwe_ = Guzik("user-edit", tabLista_);
  zmiennazwe_->setObjectName(QStringLiteral("zmiennazwe"));
  usun_ = Guzik("user-remove", tabLista_);
  usun_->setObjectName(QStringLiteral("usun"));
  przelacz_ = Guzik("user-current", tabLista_);
  przelacz_->setObjectName(QStringLiteral("przelacz"));
  wyloguj_ = Guzik("exit", tabLista_);
  wyloguj_->setObjectName(QStringLiteral("wyloguj"));
  btnImportujZmienTab_ = Guzik("import", tabLista_);
  btnImportujZmienTab_->setObjectName(QStringLiteral("btnImportujZmienTab"));

  auto* ukladNazwy = new QHBoxLayout;
  ukladNazwy->addWidget(lbNazwa_);
  ukladNazwy->addWidget(wybrany_, 1);
  auto* lewy = new QVBoxLayout;
  lewy->addLayout(ukladNazwy);
  lewy->addWidget(lista_, 1);

  auto* prawy = new QVBoxLayout;
  prawy->addWidget(dodaj_);
  prawy->addWidget(zmiennazwe_);
  prawy->addWidget(usun_);
  prawy->addSpacing(12);
  prawy->addWidget(przelacz_);
  prawy->addWidget(wyloguj_);
  prawy->addStretch(1);
  prawy->addWidget(btnImportujZmienTab_);

  auto* ukladListy = new QHBoxLayout;
  ukladListy->addLayout(lewy, 1);
  ukladListy->addLayout(prawy);
  auto* ukladStrony = new QVBoxLayout(tabLista_);
  ukladStrony->addWidget(lbTytul_);
  ukladStrony->addLayout(ukladListy, 1);

  // --- Second page: importing older data ----------------------------------

  ZbudujStroneImportu();

  pgStrony_->addTab(tabLista_, QString());
  pgStrony_->addTab(tabImport_, QString());

  auto* przyciski = new QDialogButtonBox(this);
  btnZamknij_ = przyciski->addButton(QString(), QDialogButtonBox::RejectRole);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));

  // Enter is handled by the name field and the list themselves; no button
  // takes it over as the dialog's default.
  for (QPushButton* b :
       {dodaj_, zmiennazwe_, usun_, przelacz_, wyloguj_, btnImportujZmienTab_, btnWybierzFolder_,
        btnSzukajFolderow_, btnSzukajStop_, btnImportujWybrany_, btnZamknij_})
    b->setAutoDefault(false);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(pgStrony_, 1);
  uklad->addWidget(przyciski);

  setTabOrder(wybrany_, lista_);
  setTabOrder(lista_, dodaj_);
  setTabOrder(dodaj_, zmiennazwe_);
  setTabOrder(zmiennazwe_, usun_);
  setTabOrder(usun_, przelacz_);
  setTabOrder(przelacz_, wyloguj_);
  setTabOrder(wyloguj_, btnImportujZmienTab_);
  setTabOrder(btnImportujZmienTab_, btnZamknij_);
  setTabOrder(btnWybierzFolder_, cmbDyski_);
  setTabOrder(cmbDyski_, btnSzukajFolderow_);
  setTabOrder(btnSzukajFolderow_, btnSzukajStop_);
  setTabOrder(btnSzukajStop_, grZnalezioneProfile_);
  setTabOrder(grZnalezioneProfile_, btnImportujWybrany_);

  connect(wybrany_, &QLineEdit::editingFinished, this, [this] { OczyscPole(); });
  connect(lista_, &QListWidget::itemSelectionChanged, this, &TFormUserzy::ListaClick);
  // A click on the row that is already selected changes no selection, yet it should put that name
  // back into the edit field, so clicks are connected besides selection changes.
  connect(lista_, &QListWidget::itemClicked, this, &TFormUserzy::ListaClick);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &TFormUserzy::ListaDblClick);
  connect(dodaj_, &QPushButton::clicked, this, &TFormUserzy::dodajClick);
  connect(zmiennazwe_, &QPushButton::clicked, this, &TFormUserzy::zmiennazweClick);
  connect(usun_, &QPushButton::clicked, this, &TFormUserzy::usunClick);
  connect(przelacz_, &QPushButton::clicked, this, &TFormUserzy::przelaczClick);
  connect(wyloguj_, &QPushButton::clicked, this, &TFormUserzy::wylogujClick);
  connect(btnImportujZmienTab_, &QPushButton::clicked, this,
          &TFormUserzy::btnImportujZmienTabClick);
  connect(pgStrony_, &QTabWidget::currentChanged, this, &TFormUserzy::pgStronyChange);
  connect(btnWybierzFolder_, &QPushButton::clicked, this, &TFormUserzy::btnWybierzFolderClick);
  connect(btnSzukajFolderow_, &QPushButton::clicked, this, &TFormUserzy::btnSzukajFolderowClick);
  connect(btnSzukajStop_, &QPushButton::clicked, this, &TFormUserzy::btnSzukajStopClick);
  connect(btnImportujWybrany_, &QPushButton::clicked, this, &TFormUserzy::btnImportujWybranyClick);
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::reject);

  odswiezwszystkieteksty();
  odswieztytul();
  odswiezguziki();
}

// Builds the import page without adding it to the tabs. It copies the font of lbTytul_, so the
// first page's title label has to exist before this is called.
void TFormUserzy::ZbudujStroneImportu() {
  tabImport_ = new QWidget(pgStrony_);
  tabImport_->setObjectName(QStringLiteral("tabImport"));

  lbObecnyUzytkownik_ = new QLabel(tabImport_);
  lbObecnyUzytkownik_->setObjectName(QStringLiteral("lbObecnyUzytkownik"));
  lbObecnyUzytkownik_->setFont(lbTytul_->font());
  lbObecnyUzytkownik_->setTextFormat(Qt::PlainText);

  lbInfo_ = new QLabel(tabImport_);
  lbInfo_->setObjectName(QStringLiteral("lbInfo"));
  lbInfo_->setTextFormat(Qt::PlainText);
  lbInfo_->setWordWrap(true);

  btnWybierzFolder_ = Guzik("folder-open", tabImport_);
  btnWybierzFolder_->setObjectName(QStringLiteral("btnWybierzFolder"));

  cmbDyski_ = new QComboBox(tabImport_);
  cmbDyski_->setObjectName(QStringLiteral("cmbDyski"));
  // The box takes its width from twelve characters and not from its longest entry, so a deep mount
  // point cannot push the page wider.
  cmbDyski_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbDyski_->setMinimumContentsLength(12);
  cmbDyski_->setItemDelegate(new TDelegatPozycji(nullptr, 0, cmbDyski_));

  btnSzukajFolderow_ = Guzik("search", tabImport_);
  btnSzukajFolderow_->setObjectName(QStringLiteral("btnSzukajFolderow"));
  btnSzukajStop_ = Guzik("cancel", tabImport_);
  btnSzukajStop_->setObjectName(QStringLiteral("btnSzukajStop"));
  btnSzukajStop_->hide();

  auto* status = new TEtykietaSciezki(tabImport_);
  status->setObjectName(QStringLiteral("lbSzukajStatus"));
  // Kept under its base type, while Szukaj casts it back with static_cast. Whatever is put here
  // must be a TEtykietaSciezki.
  lbSzukajStatus_ = status;

  lbZnalezioneProfile_ = new QLabel(tabImport_);
  lbZnalezioneProfile_->setObjectName(QStringLiteral("lbZnalezioneProfile"));

  grZnalezioneProfile_ = new TVelmarGrid(tabImport_);
  grZnalezioneProfile_->setObjectName(QStringLiteral("grZnalezioneProfile"));
  grZnalezioneProfile_->SetColCount(int(std::size(kKolumnyZnalezionych)));
  for (int k = 0; k < grZnalezioneProfile_->ColCount(); ++k)
    grZnalezioneProfile_->SetColWidth(k, kKolumnyZnalezionych[k]);
  grZnalezioneProfile_->SetRowHeight(0, 0);  // the columns speak for themselves
  grZnalezioneProfile_->SetDefaultRowHeight(kWierszZnalezionych);
  grZnalezioneProfile_->SetGridLines(true, false);
  grZnalezioneProfile_->GridImages = &IkonyStatusu();
  // A row count of 1 means the header alone, here with zero height. Data starts at row 1, and row
  // r belongs to znalezione_[r - 1].
  grZnalezioneProfile_->SetRowCount(1);
  lbZnalezioneProfile_->setBuddy(grZnalezioneProfile_);
  grZnalezioneProfile_->OnSelectCell = [this](int, int) { OdswiezImport(); };
  grZnalezioneProfile_->OnDblClick = [this](int, int) { btnImportujWybranyClick(); };
  grZnalezioneProfile_->OnResize = [this] { UlozKolumny(); };

  btnImportujWybrany_ = Guzik("import", tabImport_);
  btnImportujWybrany_->setObjectName(QStringLiteral("btnImportujWybrany"));
  btnImportujWybrany_->setEnabled(false);

  auto* ukladSzukania = new QHBoxLayout;
  ukladSzukania->addWidget(btnWybierzFolder_);
  ukladSzukania->addSpacing(12);
  ukladSzukania->addWidget(cmbDyski_, 1);
  ukladSzukania->addWidget(btnSzukajFolderow_);
  ukladSzukania->addWidget(btnSzukajStop_);

  auto* ukladImportu = new QHBoxLayout;
  ukladImportu->addStretch(1);
  ukladImportu->addWidget(btnImportujWybrany_);

  auto* uklad = new QVBoxLayout(tabImport_);
  uklad->addWidget(lbObecnyUzytkownik_);
  uklad->addWidget(lbInfo_);
  uklad->addSpacing(4);
  uklad->addLayout(ukladSzukania);
  uklad->addWidget(lbSzukajStatus_);
  uklad->addWidget(lbZnalezioneProfile_);
  uklad->addWidget(grZnalezioneProfile_, 1);
  uklad->addLayout(ukladImportu);
}

// Can be run again after a change of language, with rows already in the grid. Column and button
// widths are worked out after the texts are set, since they depend on their lengths.
void TFormUserzy::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Uytkownicy"));
  lbNazwa_->setText(Fraza("nazwa"));
  const auto ustaw = [](QPushButton* b, const char* tekst, const char* podpowiedz) {
    b->setText(Fraza(tekst));
    if (podpowiedz) b->setToolTip(Fraza(podpowiedz));
  };
  ustaw(dodaj_, "Dodaj_nowego", "Dodaj_nowego_uytkownika");
  ustaw(zmiennazwe_, "Zmie_nazw", "Zmie_nazw_wybranego_uytkownika");
  ustaw(usun_, "Usu", "Usu_wybranego_uytkownika");
  ustaw(przelacz_, "Wybierz", "Wybierz_wybranego_uytkownika");
  ustaw(wyloguj_, "Wycz", "Wycz_uytkownika");
  ustaw(btnImportujZmienTab_, "Importuj_dane", "Importuj_dane_hint");
  ustaw(btnZamknij_, "Zamknij", nullptr);
  pgStrony_->setTabText(pgStrony_->indexOf(tabLista_), Fraza("User_tab_list"));
  pgStrony_->setTabText(pgStrony_->indexOf(tabImport_), Fraza("User_tab_import"));
  lbInfo_->setText(Fraza("User_info"));
  ustaw(btnWybierzFolder_, "User_select_dir", nullptr);
  ustaw(btnSzukajFolderow_, "User_search_for_profiles", nullptr);
  ustaw(btnSzukajStop_, "User_search_stop", nullptr);
  lbZnalezioneProfile_->setText(Fraza("User_found_profiles"));
  // A list is not named by its label as other controls are.
  grZnalezioneProfile_->setAccessibleName(lbZnalezioneProfile_->text());
  // The header is hidden; a screen reader reads the columns by these names.
  grZnalezioneProfile_->SetColumnHeader(kKolumnaStatusu, QString(), Fraza("kol_stan"));
  grZnalezioneProfile_->SetColumnHeader(kKolumnaFolderu, QString(), Fraza("kol_folder"));
  grZnalezioneProfile_->SetColumnHeader(kKolumnaDaty, QString(), Fraza("kol_ostatnia_zmiana"));
  ustaw(btnImportujWybrany_, "User_import_selected", nullptr);
  // Found rows: the status from the picture each was given.
  for (int row = 1; row < grZnalezioneProfile_->RowCount(); ++row) {
    // The picture number records whether the profile was complete, so no separate flag is kept for
    // the row. A row without a picture, such as the spare one during a search, is left alone.
    const int obraz = grZnalezioneProfile_->CellInfo(0, row).image;
    if (obraz >= 0) grZnalezioneProfile_->SetCell(0, row, TekstStatusu(obraz == kObrazKompletny));
  }
  UlozKolumny();
  WyrownajGuziki();
  odswieztytul();
}

// The width is worked out afresh from the size hints at every call, so a language with shorter
// words lets the buttons shrink again. Hints of 90, 120 and 75 give all of them at least 120.
void TFormUserzy::WyrownajGuziki() {
  // The column of buttons and the close button below it share one width.
  const QList<QPushButton*> guziki{dodaj_,   zmiennazwe_,          usun_,      przelacz_,
                                   wyloguj_, btnImportujZmienTab_, btnZamknij_};
  int szerokosc = 0;
  for (QPushButton* b : guziki) {
    b->setMinimumWidth(0);
    szerokosc = std::max(szerokosc, b->sizeHint().width());
  }
  for (QPushButton* b : guziki) b->setMinimumWidth(szerokosc);
}

// Gives the profile name only while the session is open. An empty result means that no user is
// open, and the other methods test for that.
QString TFormUserzy::ObecnyUzytkownik() const {
  return sesja_.Otwarta() ? sesja_.Profil() : QString();
}

// Goes by the selection and not by the list's current item, because an item can stay current after
// the selection has been cleared.
QString TFormUserzy::Zaznaczony() const {
  const auto zaznaczone = lista_->selectedItems();
  return zaznaczone.isEmpty() ? QString() : zaznaczone.first()->text();
}

// Selects the row whose text matches exactly, letter case included, and clears the selection when
// there is none. Callers block the list's signals around it, because otherwise ListaClick would
// run and write the name into the edit field.
void TFormUserzy::Zaznacz(const QString& nazwa) {
  for (int i = 0; i < lista_->count(); ++i) {
    if (lista_->item(i)->text() == nazwa) {
      lista_->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
      lista_->scrollToItem(lista_->item(i));
      return;
    }
  }
  lista_->clearSelection();
}

// Replaces all rows and restores the selection by name, since sorting and removed users shift the
// row numbers. If the name is gone, nothing stays selected. With signals blocked, a name the user
// is just typing is not overwritten; the buttons are then refreshed by hand.
void TFormUserzy::WypelnijListe(const QStringList& profile) {
  const QString zaznaczony = Zaznaczony();
  {
    const QSignalBlocker blokada(lista_);
    QStringList posortowane = profile;
    posortowane.sort(Qt::CaseInsensitive);
    lista_->clear();
    lista_->addItems(posortowane);
    Zaznacz(zaznaczony);
  }
  odswiezguziki();
}

// Callers look up names in the list straight after this, so the callback has to have refilled it
// by the time it returns. An empty callback is allowed and leaves the rows as they are.
void TFormUserzy::OdswiezListe() {
  if (odswiezListe_) odswiezListe_();
}

QString TFormUserzy::OczyscPole() {
  const QString nazwa = OczyscNazweUzytkownika(wybrany_->text());
  // The text is set only when cleaning changed it, because setText moves the cursor to the end and
  // drops the undo history.
  if (nazwa != wybrany_->text()) wybrany_->setText(nazwa);
  return nazwa;
}

// Looks at the folders on disk and not at the list, hidden ones included, so a folder the list
// does not show still blocks its name. Letter case is ignored: with a folder Jan, the name jan
// counts as taken.
bool TFormUserzy::Istnieje(const QString& nazwa) const {
  const auto foldery = QDir(Lokalizacje().FolderUzytkownikow())
                           .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& folder : foldery)
    if (folder.compare(nazwa, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void TFormUserzy::Blad(const char* klucz) {
  Komunikat(komunikat::Blad, Fraza(klucz));
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::odswieztytul() {
  const QString obecny = ObecnyUzytkownik();
  lbTytul_->setText(Fraza("Obecny_uytkownik_") + (obecny.isEmpty() ? Fraza("aden") : obecny));
  lbObecnyUzytkownik_->setText(lbTytul_->text());
}

// Sets the buttons from two facts, whether a row is selected and whether a session is open. Import
// writes into the open profile, so its button and its tab follow the session. Call this after any
// change to either.
void TFormUserzy::odswiezguziki() {
  const bool zaznaczony = !lista_->selectedItems().isEmpty();
  dodaj_->setEnabled(true);
  zmiennazwe_->setEnabled(zaznaczony);
  usun_->setEnabled(zaznaczony);
  przelacz_->setEnabled(zaznaczony);
  wyloguj_->setEnabled(sesja_.Otwarta());
  btnImportujZmienTab_->setEnabled(sesja_.Otwarta());
  pgStrony_->setTabEnabled(pgStrony_->indexOf(tabImport_), sesja_.Otwarta());
  lista_->viewport()->update();
}

// Each new showing starts on the first page with no search results left over. The list is refilled
// before the open user is selected in it, as the selection needs the row to be there.
void TFormUserzy::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;  // un-minimised, not shown anew

  WysrodkujNaEkranie(*this);
  setWindowTitle(Fraza("Uytkownicy"));
  pgStrony_->setCurrentWidget(tabLista_);
  WyczyscZnalezione();
  OdswiezImport();
  OdswiezListe();
  odswieztytul();
  const QString obecny = ObecnyUzytkownik();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(obecny);
  }
  // The signals were blocked during the selection, so ListaClick did not run and the field is
  // filled here. With no user open it becomes empty.
  wybrany_->setText(Zaznaczony());
  odswiezguziki();
  if (lista_->count() > 0) lista_->setFocus(Qt::OtherFocusReason);
  else wybrany_->setFocus(Qt::OtherFocusReason);
}

// Takes keys from the name field and the list before they handle them. Returning true ends the
// event there, so Enter does not travel on to the dialog. It also means the field's own
// editingFinished does not fire for Enter, which is why the name is cleaned explicitly.
bool TFormUserzy::eventFilter(QObject* obiekt, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* klawisz = static_cast<QKeyEvent*>(e);
    const bool enter = klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter;
    if (obiekt == wybrany_ && enter) {
      // Enter on the selected user's name switches to it; on any other name
      // it adds that user.
      const QString nazwa = OczyscPole();
      if (!Zaznaczony().isEmpty() && nazwa == Zaznaczony()) przelaczClick();
      else dodajClick();
      return true;
    }
    if (obiekt == lista_ && enter) {
      ListaDblClick();
      return true;
    }
    // Delete with a modifier such as Shift held is not taken and goes on to the list.
    if (obiekt == lista_ && klawisz->key() == Qt::Key_Delete && klawisz->modifiers() == 0) {
      usunClick();
      return true;
    }
  }
  return QDialog::eventFilter(obiekt, e);
}

// A cleared selection leaves the edit field untouched, so a name typed for a new user survives it.
void TFormUserzy::ListaClick() {
  const QString nazwa = Zaznaczony();
  if (!nazwa.isEmpty()) wybrany_->setText(nazwa);
  odswiezguziki();
}

void TFormUserzy::ListaDblClick() {
  if (!Zaznaczony().isEmpty()) przelaczClick();
}

// Adds the user named in the field. The name is checked for form and for a clash before anything
// is written. If writing user.dat fails, the error is shown and the list is refilled from the
// state on disk, without selecting the new name.
void TFormUserzy::dodajClick() {
  const QString nazwa = OczyscPole();
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa)) {
    Blad("Najpierw_podaj_nazw_uytkownika");
    return;
  }
  if (Istnieje(nazwa)) {
    Blad("Taki_uytkownik_ju_istnieje");
    return;
  }

  const QString folder = Lokalizacje().FolderProfilu(nazwa);
  // Making notes also creates the profile's folder on the way, which user.dat needs. The parts are
  // joined without a separator, so FolderProfilu has to return a path that ends in one.
  QDir().mkpath(folder + QStringLiteral("notes"));
  if (!blok::ZapiszBlokDoPliku(folder + QStringLiteral("user.dat"), nazwa.toStdString())) {
    Komunikat(komunikat::Blad, Fraza("Wystpi_bd_przy_tworzeniu_uytkownika"));
    OdswiezListe();
    odswieztytul();
    odswiezguziki();
    return;
  }

  OdswiezListe();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(nazwa);
  }
  wybrany_->setText(nazwa);
  odswieztytul();
  odswiezguziki();
  // The first user of an installation is opened at once.
  if (lista_->count() == 1 && Zaznaczony() == nazwa) przelaczClick();
}

// Renames the selected user to the name in the field: the selection supplies the old name and the
// field the new one. That is why rebuilding the list must not overwrite the field.
void TFormUserzy::zmiennazweClick() {
  const QString nowa = OczyscPole();
  const QString stara = Zaznaczony();
  if (stara.isEmpty()) {
    Blad("Najpierw_zaznacz_uytkownika");
    return;
  }
  if (nowa.isEmpty() || !BezpiecznaNazwaProfilu(nowa)) {
    Blad("Najpierw_podaj_nazw_uytkownika");
    return;
  }
  // An unchanged name needs no work. An old name that does not pass the check is not handed to the
  // rename either; in both cases the titles and buttons are just refreshed.
  if (nowa == stara || !BezpiecznaNazwaProfilu(stara)) {
    odswieztytul();
    odswiezguziki();
    return;
  }
  // Every folder counts, the renamed user's own too: a name that differs
  // only in letter case would clash on systems that ignore case.
  if (Istnieje(nowa)) {
    Blad("Taki_uytkownik_ju_istnieje");
    return;
  }

  const bool obecny = stara == ObecnyUzytkownik();
  // The folder is renamed before user.dat, the password keys or the session are touched, so a
  // failure here can return with nothing else to undo.
  if (!QDir(Lokalizacje().FolderUzytkownikow()).rename(stara, nowa)) {
    BladZapisuPliku(Lokalizacje().FolderProfilu(stara));
    OdswiezListe();
    odswieztytul();
    odswiezguziki();
    return;
  }

  QString blad;
  // A failed write is reported but does not end the method. The folder already bears the new name,
  // so the password keys or the session still have to follow it.
  if (!blok::ZapiszBlokDoPliku(Lokalizacje().FolderProfilu(nowa) + QStringLiteral("user.dat"),
                               nowa.toStdString(), &blad)) {
    QString tresc = Fraza("Wystpi_bd_podczas_zapisu_pliku");
    if (!blad.isEmpty()) tresc += QStringLiteral("\r\n") + blad;
    Komunikat(komunikat::Blad, tresc);
  }
  if (!obecny) {
    ZmienKluczHasel(stara, nowa);
  } else {
    // The open profile's files are written into the renamed folder, its
    // passwords keyed with the new name, and the profile opened again.
    sesja_.UstawProfil(nowa);
    ZapiszKonfiguracje();
    sesja_.userkoniec();
    sesja_.userstart();
  }

  OdswiezListe();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(nowa);
  }
  wybrany_->setText(Zaznaczony().isEmpty() ? nowa : Zaznaczony());
  odswieztytul();
  odswiezguziki();
}

// Deletes the selected user after a question; any answer but yes leaves everything as it was. The
// list is refilled even when nothing was deleted, so it again shows what is on disk.
void TFormUserzy::usunClick() {
  const QString nazwa = Zaznaczony();
  if (nazwa.isEmpty()) return;
  const QString pytanie = Fraza("Czy_na_pewno_chcesz_skasowa_uytkownika") + nazwa +
                          QStringLiteral("?\r\n") +
                          Fraza("Jest_to_nieodwracalne_i_wszystkie_dane_u");
  if (Komunikat(komunikat::Pytanie, pytanie) != komunikat::Tak) return;

  // Only a folder directly under the users root is ever deleted.
  const QString korzen = Lokalizacje().FolderUzytkownikow();
  // The name must pass the check and also appear, letter for letter, among the folders directly
  // under the root. This is stricter than Istnieje, which ignores case.
  const bool podfolder =
      BezpiecznaNazwaProfilu(nazwa) &&
      QDir(korzen).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).contains(nazwa);
  if (podfolder) {
    const bool obecny = nazwa == ObecnyUzytkownik();
    // The open profile is closed while its folder still exists, before the deletion takes the
    // files away.
    if (obecny) sesja_.userkoniec();
    const QString sciezka = korzen + nazwa;
    // A profile that is a link to a folder elsewhere loses only the link;
    // inside the folder, links are removed without touching their targets.
    const bool usuniety =
        QFileInfo(sciezka).isSymLink() ? QFile::remove(sciezka) : QDir(sciezka).removeRecursively();
    // Runs whether or not the deletion worked: the session is already closed by now, so the
    // configuration is saved with no profile chosen.
    if (obecny) {
      sesja_.UstawProfil(QString());
      ZapiszKonfiguracje();
    }
    if (!usuniety) BladZapisuPliku(Lokalizacje().FolderProfilu(nazwa));
  }
  OdswiezListe();
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::przelaczClick() {
  const QString nazwa = Zaznaczony();
  if (nazwa.isEmpty()) return;
  sesja_.PrzelaczUzytkownika(nazwa);
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::wylogujClick() {
  sesja_.userkoniec();
  sesja_.UstawProfil(QString());
  odswieztytul();
  odswiezguziki();
  OdswiezListe();
}

// ---------------------------------------------------------------------------
// Importing older data

void TFormUserzy::UstawWyborFolderu(TWyborFolderu wybor) {
  // An empty function brings back the default chooser, so the stored one can be called without a
  // test.
  WyborFolderu() = wybor ? std::move(wybor) : TWyborFolderu(DomyslnyWyborFolderu);
}

void TFormUserzy::btnImportujZmienTabClick() {
  if (pgStrony_->isTabEnabled(pgStrony_->indexOf(tabImport_)))
    pgStrony_->setCurrentWidget(tabImport_);
}

// The volumes are listed when the import page is first opened and then kept. If none were found,
// the next opening tries again.
void TFormUserzy::pgStronyChange(int strona) {
  if (pgStrony_->widget(strona) != tabImport_) return;
  if (cmbDyski_->count() == 0) WypelnijDyski();
  odswieztytul();
}

void TFormUserzy::WypelnijDyski() {
  QStringList dyski;
  for (const QStorageInfo& wolumin : QStorageInfo::mountedVolumes()) {
    if (!wolumin.isValid() || !wolumin.isReady()) continue;
    // Package images mounted by the system hold no one's data.
    if (wolumin.fileSystemType() == "squashfs") continue;
    const QString korzen = wolumin.rootPath();
    // One root can turn up more than once among the mounted volumes; it is offered once.
    if (!dyski.contains(korzen)) dyski.append(korzen);
  }
  const QString glowny = QDir::rootPath();
  // Puts the system's root first, where it becomes the preselected entry: /home, /, /mnt/usb turns
  // into /, /home, /mnt/usb. If the root was not among the usable volumes, it is not added.
  if (dyski.removeAll(glowny) > 0) dyski.prepend(glowny);

  cmbDyski_->clear();
  // The entry shows the path with native separators, while the search reads the untouched path
  // from the item's data.
  for (const QString& korzen : dyski) cmbDyski_->addItem(QDir::toNativeSeparators(korzen), korzen);
  const bool sa = cmbDyski_->count() > 0;
  cmbDyski_->setEnabled(sa);
  btnSzukajFolderow_->setEnabled(sa);
  if (sa) cmbDyski_->setCurrentIndex(0);
}

void TFormUserzy::btnWybierzFolderClick() {
  if (szukanie_) return;
  const QString poczatek = ostatniFolder_.isEmpty() ? QDir::homePath() : ostatniFolder_;
  const QString folder = WyborFolderu()(this, Fraza("User_select_dir"), poczatek);
  // An empty result means the choice was cancelled; the folder remembered from the last time is
  // then kept as the next starting point.
  if (folder.isEmpty()) return;
  ostatniFolder_ = folder;
  Szukaj(folder, false);
}

void TFormUserzy::btnSzukajFolderowClick() {
  if (szukanie_ || cmbDyski_->currentIndex() < 0) return;
  Szukaj(cmbDyski_->currentData().toString(), true);
}

// Just raises the flag. The search runs further down the same call stack and sees it the next time
// it calls przerwij.
void TFormUserzy::btnSzukajStopClick() { przerwij_ = true; }

// Events are handled during a search, so whatever could start another search, leave the page or
// use half-filled rows is disabled. Afterwards the volume controls come back only if there are
// volumes. The import button is switched off here but not on again; OdswiezImport decides that.
void TFormUserzy::ZablokujNaCzasSzukania(bool szukanie) {
  pgStrony_->setTabEnabled(pgStrony_->indexOf(tabLista_), !szukanie);
  const bool sa = cmbDyski_->count() > 0;
  btnWybierzFolder_->setEnabled(!szukanie);
  btnSzukajFolderow_->setEnabled(!szukanie && sa);
  cmbDyski_->setEnabled(!szukanie && sa);
  btnZamknij_->setEnabled(!szukanie);
  grZnalezioneProfile_->setEnabled(!szukanie);
  if (szukanie) btnImportujWybrany_->setEnabled(false);
  btnSzukajStop_->setVisible(szukanie);
}

// Searches synchronously and returns when the search has ended or was stopped. The window stays
// alive through the przerwij callback, which handles pending events, so other methods of this
// dialog can run in the middle of this one. Profiles found before a stop remain in the grid.
void TFormUserzy::Szukaj(const QString& folder, bool rekurencyjnie) {
  if (szukanie_) return;
  auto* status = static_cast<TEtykietaSciezki*>(lbSzukajStatus_);

  // One empty row the profiles are written into, each adding the next.
  WyczyscZnalezione();
  grZnalezioneProfile_->SetRowCount(2);
  status->UstawTekst(QStringLiteral("..."));
  szukanie_ = true;
  // The flag stays raised after a stopped search, so without this reset the next one would end at
  // once.
  przerwij_ = false;
  ZablokujNaCzasSzukania(true);
  btnSzukajStop_->setFocus(Qt::OtherFocusReason);

  starydane::TSzukanie szukanie;
  szukanie.postep = [status](const QString& sciezka) {
    status->UstawTekst(QDir::toNativeSeparators(sciezka));
  };
  szukanie.przerwij = [this] {
    // The stop button and the window's painting take their turn here.
    QCoreApplication::processEvents();
    return przerwij_;
  };
  szukanie.znaleziony = [this](const starydane::TStaryProfil& profil) { DodajZnaleziony(profil); };
  starydane::SzukajStarychProfili(folder, rekurencyjnie, szukanie);

  status->UstawTekst(QString());
  // Cleared before the controls are unlocked and before OdswiezImport, which keeps the import
  // button off while this is set.
  szukanie_ = false;
  ZablokujNaCzasSzukania(false);
  // The last row is the spare one when it has no folder. After three finds the grid has 5 rows,
  // rows 1 to 3 are filled, and FolderWiersza(4) is empty, so row 4 goes. With no finds row 1 goes
  // and the header alone remains.
  const int ostatni = grZnalezioneProfile_->RowCount() - 1;
  if (ostatni >= 1 && FolderWiersza(ostatni).isEmpty()) grZnalezioneProfile_->DeleteRow(ostatni);
  if (grZnalezioneProfile_->RowCount() > 1) {
    grZnalezioneProfile_->SetRow(std::max(1, grZnalezioneProfile_->Row()));
    grZnalezioneProfile_->setFocus(Qt::OtherFocusReason);
  } else {
    btnWybierzFolder_->setFocus(Qt::OtherFocusReason);
  }
  OdswiezImport();
}

// Writes the profile into the spare last row and then appends a new spare. It is called from
// within the search, so rows show up while it is still going on.
void TFormUserzy::DodajZnaleziony(const starydane::TStaryProfil& profil) {
  TVelmarGrid& g = *grZnalezioneProfile_;
  const int row = g.RowCount() - 1;
  g.SetCell(kKolumnaStatusu, row, TekstStatusu(profil.kompletny));
  g.SetCellImage(kKolumnaStatusu, row, profil.kompletny ? kObrazKompletny : kObrazNiekompletny, 3,
                 1);
  g.SetCellIndent(kKolumnaStatusu, row, kWciecieStatusu);
  // The path has to be stored before PokazFolder, which fetches it back by row number. For the
  // first find, row 1 would otherwise lie beyond the empty vector and show nothing.
  znalezione_.push_back(profil.folder);
  PokazFolder(row);
  g.SetCell(kKolumnaDaty, row, profil.najnowszy.toString(QLatin1String(kFormatDaty)));
  g.AddRow();
}

// Rows and paths are cleared together; if one were left behind, a row number would lead to the
// wrong folder.
void TFormUserzy::WyczyscZnalezione() {
  grZnalezioneProfile_->SetRowCount(1);
  znalezione_.clear();
}

// Gives the path behind a grid row, or an empty string for the header, the spare row or a number
// out of range. Callers use the empty result to mean that no profile is selected.
QString TFormUserzy::FolderWiersza(int row) const {
  if (row < 1 || row > int(znalezione_.size()) || row >= grZnalezioneProfile_->RowCount())
    return QString();
  return znalezione_[std::size_t(row - 1)];
}

void TFormUserzy::PokazFolder(int row) {
  // One line, shortened in the middle so that both the start of the path
  // and the profile's own folder stay in sight; the whole path as a hint.
  TVelmarGrid& g = *grZnalezioneProfile_;
  const QString sciezka = QDir::toNativeSeparators(FolderWiersza(row));
  const int margines = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
  // The room for text is the column less the item's margins and 2 pixels to spare: with a width of
  // 350 and a margin of 3 that is 350 - 6 - 2 = 342. In a very narrow column it stops at 0.
  const int miejsce = std::max(0, g.ColWidth(kKolumnaFolderu) - 2 * margines - 2);
  const QString widoczna = g.fontMetrics().elidedText(sciezka, Qt::ElideMiddle, miejsce);
  g.SetCell(kKolumnaFolderu, row, widoczna);
  // The table item's row is one less than the grid row, as the header is not an item. The hint is
  // set to empty when the path fits, which removes an old one after the column has grown.
  if (QTableWidgetItem* k = g.item(row - 1, kKolumnaFolderu))
    k->setToolTip(widoczna == sciezka ? QString() : sciezka);
}

// Lays out the columns after a resize or a change of texts. The status and date widths are set
// first because the folder column takes what they leave, and the paths are shortened last, to its
// final width.
void TFormUserzy::UlozKolumny() {
  TVelmarGrid& g = *grZnalezioneProfile_;
  const QFontMetrics miara = g.fontMetrics();
  const int margines = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
  // The status and the date always show whole, whatever the font.
  const int status = kWciecieStatusu + IkonyStatusu().Szerokosc() + 2 * margines + 4 +
                     std::max(miara.horizontalAdvance(TekstStatusu(true)),
                              miara.horizontalAdvance(TekstStatusu(false)));
  // Any date with a four-digit year fills the same 19 characters, so one sample measures them all
  // where digits are equally wide.
  const int data =
      2 * margines + 4 +
      miara.horizontalAdvance(
          QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(QLatin1String(kFormatDaty)));
  // The fixed width is a lower bound. With an indent of 4, a picture of 16 and margins of 3, the
  // cell needs 4 + 16 + 6 + 4 = 30 besides its text: a text of 60 gives 90 and the column stays at
  // 100, while one of 80 widens it to 110.
  g.SetColWidth(kKolumnaStatusu, std::max(kKolumnyZnalezionych[kKolumnaStatusu], status));
  g.SetColWidth(kKolumnaDaty, std::max(kKolumnyZnalezionych[kKolumnaDaty], data));
  RozciagnijKolumne(g, kKolumnaFolderu);
  for (int row = 1; row <= int(znalezione_.size()) && row < g.RowCount(); ++row) PokazFolder(row);
}

// The button needs three things: no search running, an open session and a selected row with a
// folder. Call it whenever one of them may have changed.
void TFormUserzy::OdswiezImport() {
  btnImportujWybrany_->setEnabled(!szukanie_ && sesja_.Otwarta() &&
                                  !FolderWiersza(grZnalezioneProfile_->Row()).isEmpty());
}

// Imports the selected folder into the open profile. The conditions are tested again here because
// a double click in the grid calls this directly, whatever the state of the button.
void TFormUserzy::btnImportujWybranyClick() {
  const QString folder = FolderWiersza(grZnalezioneProfile_->Row());
  if (szukanie_ || folder.isEmpty() || !sesja_.Otwarta()) return;

  QString blad;
  const QString nazwa = starydane::NazwaStaregoProfilu(folder, &blad);
  if (nazwa.isEmpty()) {
    // An empty name has two causes. If reading failed, blad is set and that error is shown first;
    // a folder that simply holds no profile gets just the general message.
    if (!blad.isEmpty())
      BladOdczytuPliku(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("user.dat"))) +
                       QStringLiteral("\r\n") + blad);
    Komunikat(komunikat::Blad, Fraza("Wybrany_folder_nie_zawiera_danych"));
    return;
  }
  const QString pytanie =
      WstawWartosci(Fraza("Wybrany_folder_zawiera_dane"), {nazwa, ObecnyUzytkownik()});
  if (Komunikat(komunikat::Pytanie, pytanie) != komunikat::Tak) return;

  {
    // Begins after the questions, so those appear with the normal cursor, and ends with the block,
    // once the profile has been reopened.
    const TKursorCzekania kursor;
    starydane::ImportujStareDane(folder);
    // Everything is written and read back from the new files.
    sesja_.userkoniec();
    sesja_.userstart();
  }
  OdswiezListe();
  odswieztytul();
  odswiezguziki();
  OdswiezImport();
}

// Escape and the close button arrive here. While a search runs, Szukaj is still on the call stack
// below this event, so the dialog must stay open until it returns.
void TFormUserzy::reject() {
  if (szukanie_) return;
  QDialog::reject();
}

// The window frame's close request is refused during a search for the same reason. It does not
// stop the search; that takes the stop button.
void TFormUserzy::closeEvent(QCloseEvent* e) {
  if (szukanie_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
