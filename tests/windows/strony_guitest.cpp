// The address-book, notepad and password pages: filters, the commands by
// row kind, sending elements to the trash, folder commands, copying from the
// password store, folding and moving folders, and the column widths.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "support/tymczasowy.h"
#include "windows/formadresedycja.h"
#include "windows/formadresy.h"
#include "windows/formedimienin.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formnotatnik.h"
#include "windows/formnotkaedycja.h"
#include "windows/frmpodajnazwe.h"
#include "windows/gospodarz.h"

namespace {

// A fixed clock for the test profile, on the same day that the host below reports as selected.
const TDateTime kTeraz = dt::ZCzesci(2026, 12, 15, 10, 8, 36);

// Records what the pages ask of the main window.
class TGospodarzTestowy : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return QDate(2026, 12, 15); }
  // Changes of the reminders are not counted, so no test here can rely on them.
  void PrzypomnieniaZmienione(bool) override {}
  void ElementyZmienione() override { ++elementy; }
  void KontaktyZmienione() override { ++kontakty; }
  // The counters only grow; a test that needs them at zero assigns a fresh object over this one.
  int elementy = 0;
  int kontakty = 0;
};

// The pages with the editor calls answered by the test: the editor "stores"
// by running `zmiana` and reports the folder index or position it was given.
template <typename TStrona, typename TEdytor>
class TStronaTestowa : public TStrona {
 public:
  TStronaTestowa(IGospodarzOkien& g, TEdytor& e, QWidget* rodzic) : TStrona(g, e, rodzic) {}
  // Empty until a test sets it, and then the editor counts as closed without storing anything.
  std::function<bool()> zmiana;
  // The arguments of the editor calls in order, recorded even when the editor stores nothing.
  std::vector<int> nowe, edytowane;

 protected:
  bool NowyWEdytorze(int indeksFolderu) override {
    nowe.push_back(indeksFolderu);
    // Calling an empty std::function throws, so it is tested first.
    return zmiana && zmiana();
  }
  bool EdytujWEdytorze(int pozycja) override {
    edytowane.push_back(pozycja);
    return zmiana && zmiana();
  }
};

// The texts of column `col` of all data rows.
std::vector<std::string> Kolumna(const TVelmarGrid& g, int col = 0) {
  std::vector<std::string> w;
  // Row 0 is the header. A grid with nothing to show has a RowCount of 1 and gives an empty
  // vector.
  for (int r = 1; r < g.RowCount(); ++r) w.push_back(g.Cell(col, r).toStdString());
  return w;
}

// Returns the first data row whose first column matches the text exactly, including letter case.
int Wiersz(const TVelmarGrid& g, const char* tekst) {
  for (int r = 1; r < g.RowCount(); ++r)
    if (g.Cell(0, r) == QString::fromUtf8(tekst)) return r;
  // Marks the test as failed but lets it go on; the caller then gets 0, the header row.
  ADD_FAILURE() << "no row " << tekst;
  return 0;
}

// A key pressed in the widget, which takes the focus first; sent events
// look for shortcuts before the widget sees them.
void Klawisz(QWidget* w, int klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  w->setFocus(Qt::OtherFocusReason);
  QKeyEvent wcisniety(QEvent::KeyPress, klawisz, mod);
  QKeyEvent puszczony(QEvent::KeyRelease, klawisz, mod);
  // sendEvent handles the key before it returns, so callers can check the result on the next line.
  QApplication::sendEvent(w, &wcisniety);
  QApplication::sendEvent(w, &puszczony);
}

void PodwojneKlikniecie(TVelmarGrid& g, int row) {
  QWidget* v = g.viewport();
  // CellRect counts from the grid's corner, while the events go to the viewport, so the viewport's
  // offset is taken off.
  const QPoint p = g.CellRect(0, row).center() - v->geometry().topLeft();
  // The order in which Qt reports a double click: the second press arrives as MouseButtonDblClick,
  // and each press has its release.
  for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool wcisniety = typ != QEvent::MouseButtonRelease;
    QMouseEvent e(typ, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton,
                  wcisniety ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &e);
  }
}

// Presses the left button in the middle of one row, moves to another and
// releases there.
void Przeciagnij(TVelmarGrid& g, int z, int na) {
  QWidget* v = g.viewport();
  const QPoint off = v->geometry().topLeft();
  // Both points are computed before the first event, so a grid that redraws during the drag cannot
  // shift the target.
  const QPoint a = g.CellRect(0, z).center() - off;
  const QPoint b = g.CellRect(0, na).center() - off;
  const auto wyslij = [v](QEvent::Type typ, QPoint p, Qt::MouseButtons wcisniete) {
    QMouseEvent e(typ, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton, wcisniete,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(v, &e);
  };
  wyslij(QEvent::MouseButtonPress, a, Qt::LeftButton);
  // The pointer passes a point halfway before it reaches the target row, so the grid sees movement
  // and not just a jump.
  wyslij(QEvent::MouseMove, (a + b) / 2, Qt::LeftButton);
  wyslij(QEvent::MouseMove, b, Qt::LeftButton);
  wyslij(QEvent::MouseButtonRelease, b, Qt::NoButton);
}

// Runs `krok` on the folder-name dialog once it is shown modally.
void WDialoguNazwy(std::function<void(TFrmPodajNazwe&)> krok) {
  // Has to be called before the command that opens the dialog, since that command blocks until the
  // dialog closes. Nothing here closes it afterwards, so the step itself must end with an accepted
  // OK or a Cancel.
  QTimer::singleShot(0, [krok] {
    auto* okno = qobject_cast<TFrmPodajNazwe*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    krok(*okno);
  });
}

class StronyTest : public ::testing::Test {
 protected:
  // The three pages side by side in one window, as in the main window.
  StronyTest() {
    // The pages already exist, as members are built before this body, but they are filled from the
    // lists only by odswiez below.
    WypelnijKontakty();
    WypelnijNotatki();
    WypelnijHasla();
    auto* uklad = new QHBoxLayout(&okno);
    for (TFormFolderow* s : Strony()) {
      uklad->addWidget(s);
      s->UstawDostepnosc(true);
      s->odswiez(false);
    }
    okno.resize(1900, 420);
    okno.show();
    okno.activateWindow();
    // Lets the showing and the layout take effect, so that the cell rectangles used by the mouse
    // helpers are real.
    QCoreApplication::processEvents();
  }
  ~StronyTest() override {
    // The pages go first: they listen to the collections, and clearing those with a page alive
    // could make it refill.
    adresy.reset();
    notatnik.reset();
    hasla.reset();
    for (TElementObjLista* l : Listy()) l->Wyczysc();
  }

  // Static because TCzysto calls it without a fixture object, before the pages are built.
  static std::vector<TElementObjLista*> Listy() { return {&Kontakty(), &Notatki(), &Hasla()}; }
  std::vector<TFormFolderow*> Strony() const { return {adresy.get(), notatnik.get(), hasla.get()}; }

  // Kontakty: Rodzina (Anna Nowak, "Bolek"), Praca (Zenit), and dr Jan
  // Kowalski in the root.
  void WypelnijKontakty() {
    auto& f = Kontakty().folders;
    // A folder without a parent is a root. The others are added under it by its id.
    const int32_t korzen = f.DodajFolder("Kontakty", nullptr)->folder.id;
    rodzina = f.DodajFolderDo("Rodzina", korzen)->folder.id;
    praca = f.DodajFolderDo("Praca", korzen)->folder.id;
    // Adds a contact to the list and returns it for filling in. The order of the calls fixes the
    // positions used by the tests: Anna 0, Bolek 1, Zenit 2, Jan 3.
    auto dodaj = [](int32_t folder) -> TAdresObj& {
      TAdresObj& k = Kontakty().Nowy();
      k.folder_id = folder;
      return k;
    };
    TAdresObj& anna = dodaj(rodzina);
    anna.firstname = "Anna";
    anna.lastname = "Nowak";
    anna.display_name = "Anna Nowak";
    // With nothing but a nickname, this contact appears in the grid as "(Bolek)".
    dodaj(rodzina).nickname = "Bolek";
    TAdresObj& firma = dodaj(praca);
    firma.display_name = "Zenit";
    firma.organization = "Zakłady Optyczne";
    firma.postal_code = "00-950";
    firma.contact_type = 4;
    TAdresObj& jan = dodaj(korzen);
    jan.titles = "dr";
    jan.firstname = "Jan";
    jan.job_title = "Księgowy";
    jan.region = "Mazowsze";
    // The surname is not part of the display name "Jan K.", so a filter that finds him by "kowal"
    // must have searched the surname field.
    jan.lastname = "Kowalski";
    jan.display_name = "Jan K.";
  }
  void WypelnijNotatki() {
    auto& f = Notatki().folders;
    const int32_t korzen = f.DodajFolder("Notatki", nullptr)->folder.id;
    dom = f.DodajFolderDo("Dom", korzen)->folder.id;
    auto& n = Notatki().Nowy();
    n.name = "Zakupy";
    n.filename = NowaNazwaNotatki();
    n.date = dt::ZCzesci(2026, 12, 14, 18, 5);
    n.folder_id = dom;
    // The text lives in a file of its own, apart from the note's entry, which lets the filter test
    // show that it is not searched.
    ASSERT_TRUE(ZapiszTekstNotatki(n.filename, "mleko, chleb"));
    auto& m = Notatki().Nowy();
    m.name = "Pomysły";
    m.filename = NowaNazwaNotatki();
    m.folder_id = korzen;
  }
  void WypelnijHasla() {
    auto& f = Hasla().folders;
    const int32_t korzen = f.DodajFolder("Hasła", nullptr)->folder.id;
    banki = f.DodajFolderDo("Banki", korzen)->folder.id;
    auto& h = Hasla().Nowy();
    h.name = "Bank";
    h.login = "jan.k";
    // The leading space matters: the clipboard test expects it back, so the password must not be
    // trimmed anywhere on the way.
    h.pass = " sekret!";
    h.info = "pin 1234";
    h.folder_id = banki;
  }

  // Before the pages: the settings and the collections start empty.
  struct TCzysto {
    // Members are built in the order of their declaration, so this runs ahead of the profile, the
    // editors and the pages declared below.
    TCzysto() {
      Ustawienia() = TUstawieniaUzytkownika{};
      for (TElementObjLista* l : Listy()) l->Wyczysc();
    }
  } czysto;
  // The phrases get short, distinct texts, so a test can tell from the message alone which
  // question was asked.
  TProfilTestowy profil{QStringLiteral("anna"),
                        kTeraz,
                        {{"contact_do_you_want_to_remove", "Delete contact?"},
                         {"notes_do_you_want_to_remove", "Delete note?"},
                         {"passwd_do_you_want_to_remove", "Delete password?"},
                         {"Czy_chcesz_usun_wybran_grup_Osoby_z", "Delete folder of contacts?"},
                         {"Czy_chcesz_usun_wybran_grup_Hasa_z", "Delete folder?"},
                         {"You_cant_remove_last_folder", "Last folder"},
                         {"Musisz_podac_nazwe_folderu", "Name needed"},
                         {"Juz_istnieje_folder_o_tej_nazwie", "Name taken"},
                         {"Dodaj", "Add"},
                         {"Popraw", "Save"}}};
  TPrezenterTestowy prezenter;
  TGospodarzTestowy gospodarz;
  // Folder ids, set while the collections are filled. Tests look folders up by id, as positions
  // and names change.
  int32_t rodzina = 0, praca = 0, dom = 0, banki = 0;
  // Declared before edAdres, which is built with a reference to it.
  TFormEdImienin edImienin;
  TFormAdresEdycja edAdres{edImienin};
  TFormNotkaEdycja edNotka;
  TFormHaslaEdycja edHaslo;
  // Must stay above the three pages. They are its children, and members are destroyed in reverse
  // order; if the window went first, it would delete the pages and the unique_ptrs would delete
  // them again.
  QWidget okno;
  std::unique_ptr<TStronaTestowa<TFormAdresy, TFormAdresEdycja>> adresy =
      std::make_unique<TStronaTestowa<TFormAdresy, TFormAdresEdycja>>(gospodarz, edAdres, &okno);
  std::unique_ptr<TStronaTestowa<TFormNotatnik, TFormNotkaEdycja>> notatnik =
      std::make_unique<TStronaTestowa<TFormNotatnik, TFormNotkaEdycja>>(gospodarz, edNotka, &okno);
  std::unique_ptr<TStronaTestowa<TFormHasla, TFormHaslaEdycja>> hasla =
      std::make_unique<TStronaTestowa<TFormHasla, TFormHaslaEdycja>>(gospodarz, edHaslo, &okno);
};

// ---------------------------------------------------------------------------
// Filters

TEST_F(StronyTest, FiltersSearchOnlyTheirFields) {
  using W = std::vector<std::string>;
  // A match brings along the folders above it: "bol" gives Kontakty, Rodzina and (Bolek), while
  // Praca drops out. Without a match not even the root folder remains.
  const struct {
    TFormFolderow* strona;
    const char* filtr;
    W wiersze;
  } przypadki[] = {
      {adresy.get(),
       "",
       {"Kontakty", "Rodzina", "Anna Nowak", "(Bolek)", "Praca", "Zenit", "Jan K."}},
      // First and last name, nickname, the stored display name; any letter case.
      {adresy.get(), "NOWAK", {"Kontakty", "Rodzina", "Anna Nowak"}},
      {adresy.get(), "bol", {"Kontakty", "Rodzina", "(Bolek)"}},
      {adresy.get(), "zeni", {"Kontakty", "Praca", "Zenit"}},
      {adresy.get(), "k.", {"Kontakty", "Jan K."}},
      {adresy.get(), "kowal", {"Kontakty", "Jan K."}},
      // Organisation, job title, postal code and region too.
      {adresy.get(), "optyczne", {"Kontakty", "Praca", "Zenit"}},
      {adresy.get(), "00-95", {"Kontakty", "Praca", "Zenit"}},
      {adresy.get(), "księg", {"Kontakty", "Jan K."}},
      {adresy.get(), "mazow", {"Kontakty", "Jan K."}},
      // Titles are not searched, nor the name built from the template.
      {adresy.get(), "dr", {}},
      // The note's title, never its text.
      {notatnik.get(), "zak", {"Notatki", "Dom", "Zakupy"}},
      {notatnik.get(), "mleko", {}},
      // Name and login, never the password or the notes.
      {hasla.get(), "BANK", {"Hasła", "Banki", "Bank"}},
      {hasla.get(), "jan.", {"Hasła", "Banki", "Bank"}},
      {hasla.get(), "sekret", {}},
      {hasla.get(), "1234", {}},
  };
  for (const auto& p : przypadki) {
    // Names the filter in the failure message, since all the cases share the same check.
    SCOPED_TRACE(p.filtr);
    p.strona->edFiltr()->setText(QString::fromUtf8(p.filtr));
    p.strona->btnFiltrujClick();
    EXPECT_EQ(Kolumna(*p.strona->Grid()), p.wiersze);
  }
}

// A page out of sight fills its grid only when it is shown again; until
// then it keeps no rows of what it showed before for a command to act on.
TEST_F(StronyTest, HiddenPageFillsItsGridWhenShown) {
  TFormFolderow& s = *adresy;
  // Makes sure there are rows to lose, otherwise the check after hiding would prove nothing.
  ASSERT_GT(s.Grid()->RowCount(), 1);
  s.hide();
  s.OdswiezGdyWidoczna();
  EXPECT_EQ(s.Grid()->RowCount(), 1);
  // The collection's own record of the displayed rows has to be emptied along with the grid, since
  // commands could still find elements through it.
  EXPECT_TRUE(Kontakty().rows.empty());
  s.show();
  EXPECT_EQ(Kolumna(*s.Grid(), 0),
            (std::vector<std::string>{"Kontakty", "Rodzina", "Anna Nowak", "(Bolek)", "Praca",
                                      "Zenit", "Jan K."}));
  // On screen it fills at once.
  s.Grid()->SetRowCount(1);
  s.OdswiezGdyWidoczna();
  // The header and seven data rows.
  EXPECT_EQ(s.Grid()->RowCount(), 8);
}

TEST_F(StronyTest, EnterFiltersTrimmedTextAndClearingShowsEverything) {
  TFormFolderow& s = *hasla;
  // Taken before filtering, so that both ways of dropping the filter are compared with the same
  // full list.
  const std::vector<std::string> wszystko = Kolumna(*s.Grid());
  s.edFiltr()->setFocus();
  s.edFiltr()->setText(QStringLiteral("  nic takiego "));
  Klawisz(s.edFiltr(), Qt::Key_Return);
  EXPECT_EQ(s.Filtr(), QStringLiteral("nic takiego"));
  // The header alone is left.
  EXPECT_EQ(s.Grid()->RowCount(), 1);

  s.btnFiltrCzysc()->click();
  EXPECT_TRUE(s.edFiltr()->text().isEmpty());
  EXPECT_EQ(Kolumna(*s.Grid()), wszystko);

  // Escape in the search field drops the filter too.
  s.edFiltr()->setText(QStringLiteral("bank"));
  s.btnFiltrujClick();
  Klawisz(s.edFiltr(), Qt::Key_Escape);
  EXPECT_TRUE(s.Filtr().isEmpty());
  EXPECT_EQ(Kolumna(*s.Grid()), wszystko);
}

TEST_F(StronyTest, RowsShowTheirColumnsAndNeverThePassword) {
  // Index 2 is the third data row, "Zakupy", after "Notatki" and "Dom". The expected date is built
  // with the system locale, so the test holds under any regional format.
  EXPECT_EQ(Kolumna(*notatnik->Grid(), 1)[2],
            QLocale::system()
                .toString(QDateTime(QDate(2026, 12, 14), QTime(18, 5)), QLocale::ShortFormat)
                .toStdString());
  TVelmarGrid& g = *hasla->Grid();
  const int bank = Wiersz(g, "Bank");
  EXPECT_EQ(g.Cell(1, bank), QStringLiteral("jan.k"));
  // Goes through every cell, so the password would also be noticed in a column where nobody
  // expects it.
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c)
      EXPECT_FALSE(g.Cell(c, r).contains(QStringLiteral("sekret")));
  // The contact's picture follows its type; element rows are indented a level
  // below their folder.
  TVelmarGrid& a = *adresy->Grid();
  EXPECT_EQ(a.CellInfo(0, Wiersz(a, "Zenit")).image, 2 + 4);
  // Each level adds 24: Zenit lies in a folder under the root, two levels down, which gives 48.
  // Jan K. lies directly in the root and gets 24.
  EXPECT_EQ(a.GetCellIndent(0, Wiersz(a, "Zenit")), 48);
  EXPECT_EQ(a.GetCellIndent(0, Wiersz(a, "Jan K.")), 24);
}

// ---------------------------------------------------------------------------
// Commands by row kind

TEST_F(StronyTest, CommandsFollowTheKindOfRow) {
  TFormHasla& s = *hasla;
  TVelmarGrid& g = *s.Grid();
  QAction* elementowe[] = {s.ActionHEdytuj(), s.ActionHUsun(), s.ActionHKopiujLoginDoSchowka(),
                           s.ActionHKopiujHasloDoSchowka()};
  QAction* folderowe[] = {s.ActionHGrpEdytuj(), s.ActionHGrpUsun(), s.ActionHGrpWGore(),
                          s.ActionHGrpWDol(), s.ActionHGrpWLewo()};
  // Which commands each kind of row allows. Folding is listed apart from the other folder commands
  // because the root folder may be folded but not renamed, deleted or moved.
  const struct {
    const char* wiersz;
    bool element, folder, zwin;
  } przypadki[] = {
      {"Hasła", false, false, true},  // the root folder: nothing but folding
      {"Banki", false, true, true},
      {"Bank", true, false, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    // Changing the current row is enough to bring the commands up to date.
    g.SetRow(Wiersz(g, p.wiersz));
    for (QAction* a : elementowe)
      EXPECT_EQ(a->isEnabled(), p.element) << a->objectName().toStdString();
    for (QAction* a : folderowe)
      EXPECT_EQ(a->isEnabled(), p.folder) << a->objectName().toStdString();
    EXPECT_EQ(s.ActionHGrpZwinRozwin()->isEnabled(), p.zwin);
    // Adding does not depend on the kind of row, as every row lies in some folder or is one.
    EXPECT_TRUE(s.ActionHDodaj()->isEnabled());
    EXPECT_TRUE(s.ActionHGrpDodaj()->isEnabled());
  }
  // Without a profile nothing is available.
  s.UstawDostepnosc(false);
  for (QAction* a : s.actions()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_FALSE(s.edFiltr()->isEnabled());
}

TEST_F(StronyTest, DoubleClickAndEnterFoldFoldersAndEditElements) {
  TVelmarGrid& g = *notatnik->Grid();
  PodwojneKlikniecie(g, Wiersz(g, "Dom"));
  EXPECT_TRUE(Notatki().folders.FolderPoId(dom)->folded);
  // The folded folder keeps its own row and hides just its contents.
  EXPECT_EQ(Kolumna(g), (std::vector<std::string>{"Notatki", "Dom", "Pomysły"}));
  // Right unfolds it again from the keyboard.
  Klawisz(&g, Qt::Key_Right);
  EXPECT_FALSE(Notatki().folders.FolderPoId(dom)->folded);

  PodwojneKlikniecie(g, Wiersz(g, "Zakupy"));
  // Enter acts on the current row, so the row is set before the key is sent.
  g.SetRow(Wiersz(g, "Pomysły"));
  Klawisz(&g, Qt::Key_Return);
  // Positions in the note list, where "Zakupy" was added first. The double click on the folder
  // above left no entry here.
  EXPECT_EQ(notatnik->edytowane, (std::vector<int>{0, 1}));
}

// ---------------------------------------------------------------------------
// Adding, editing and deleting elements

TEST_F(StronyTest, StoredElementRefillsCountsAndSaves) {
  TVelmarGrid& g = *notatnik->Grid();
  // No real count is -1, so a callback that was not called cannot pass for a correct number.
  int licznik = -1;
  notatnik->OnLicznik = [&licznik](int ile) { licznik = ile; };
  // Plays the part of the editor: it adds the note to the collection and reports that something
  // was stored.
  notatnik->zmiana = [this] {
    auto& n = Notatki().Nowy();
    n.name = "Nowa";
    n.folder_id = dom;
    return true;
  };
  g.SetRow(Wiersz(g, "Zakupy"));
  Klawisz(&g, Qt::Key_Insert);
  // The new element goes to the folder of the selected row.
  EXPECT_EQ(notatnik->nowe, (std::vector<int>{Notatki().folders.IndeksFolderu(dom)}));
  // The new note follows "Zakupy", since both are in "Dom" and it was added later.
  EXPECT_EQ(Kolumna(g), (std::vector<std::string>{"Notatki", "Dom", "Zakupy", "Nowa", "Pomysły"}));
  // Counts the notes, not the rows: the two folders are left out.
  EXPECT_EQ(licznik, 3);
  EXPECT_EQ(gospodarz.elementy, 1);
  EXPECT_EQ(gospodarz.kontakty, 0);
  EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QStringLiteral("notes.xml")));

  // An editor that stores nothing changes nothing.
  notatnik->zmiana = [] { return false; };
  notatnik->ActionNEdytujNotatkeExecute();
  EXPECT_EQ(gospodarz.elementy, 1);

  // A contact also moves the calendar and the reminders.
  adresy->zmiana = [] { return true; };
  adresy->adresygrid()->SetRow(Wiersz(*adresy->adresygrid(), "Zenit"));
  adresy->ActionAdEdytujExecute();
  EXPECT_EQ(adresy->edytowane, (std::vector<int>{2}));
  EXPECT_EQ(gospodarz.kontakty, 1);
  EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));
}

TEST_F(StronyTest, DeletingAsksAndSendsToTheTrash) {
  // The last column tells the cases apart: deleting a contact notifies the host twice, as an
  // element and as a contact, the others once.
  const struct {
    TFormFolderow* strona;
    TElementObjLista* lista;
    const char* wiersz;
    const char* pytanie;
    const char* plik;
    int kontakty;
  } przypadki[] = {
      {adresy.get(), &Kontakty(), "Zenit", "Delete contact?", "addressbook.xml", 1},
      {notatnik.get(), &Notatki(), "Zakupy", "Delete note?", "notes.xml", 0},
      {hasla.get(), &Hasla(), "Bank", "Delete password?", "passwords.xml", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    // Assigned into the same object, because the pages hold a reference to it; just the counters
    // start again from zero.
    gospodarz = TGospodarzTestowy();
    prezenter.pokazane.clear();
    TVelmarGrid& g = *p.strona->Grid();
    g.SetRow(Wiersz(g, p.wiersz));
    // Noted before the deletion, while the row is still in the grid. Afterwards the element can be
    // reached only by its position in the list.
    const int pozycja = p.strona->WybranyElement();
    ASSERT_GE(pozycja, 0);

    // No: nothing changes.
    prezenter.odpowiedz = komunikat::Nie;
    Klawisz(&g, Qt::Key_Delete);
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    EXPECT_EQ(prezenter.pokazane[0].tresc, QString::fromUtf8(p.pytanie));
    EXPECT_FALSE(p.lista->Element(pozycja)->deleted);
    // Each case has a file of its own and nothing has saved it so far, so its absence shows that
    // "no" writes nothing.
    EXPECT_FALSE(QFileInfo::exists(profil.Folder() + QString::fromLatin1(p.plik)));

    prezenter.odpowiedz = komunikat::Tak;
    p.strona->UsunElementExecute();
    // The element stays in the collection and is merely marked, which is why its position is still
    // valid here.
    EXPECT_TRUE(p.lista->Element(pozycja)->deleted);
    for (int r = 1; r < g.RowCount(); ++r) EXPECT_NE(g.Cell(0, r), QString::fromUtf8(p.wiersz));
    EXPECT_EQ(gospodarz.elementy, 1);
    EXPECT_EQ(gospodarz.kontakty, p.kontakty);
    EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QString::fromLatin1(p.plik)));
  }
}

// ---------------------------------------------------------------------------
// Folders

TEST_F(StronyTest, AddingAFolderChecksTheNameAndSelectsIt) {
  TVelmarGrid& g = *adresy->Grid();
  g.SetRow(Wiersz(g, "Anna Nowak"));
  // A name that exists in another branch is refused; the dialog stays open.
  WDialoguNazwy([this](TFrmPodajNazwe& okno) {
    // Differs from the existing "Praca" in letter case and lies under another parent, so the
    // comparison ignores case and covers the whole tree.
    okno.NazwaEdit()->setText(QStringLiteral("praca"));
    okno.Ok()->click();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(prezenter.pokazane.back().tresc, QStringLiteral("Name taken"));
    // The trailing spaces are cut off before the name is stored.
    okno.NazwaEdit()->setText(QStringLiteral("Kuzyni  "));
    okno.Ok()->click();
  });
  // Returns after the dialog has closed, by which time the whole step above has run.
  adresy->ActionAdGrpDodajExecute();
  // Under the folder of the selected contact, selected itself.
  const TFolderObj* nowy = Kontakty().folders.FolderPoId(Kontakty().folders.last_id);
  // The newest folder is found through last_id, the id given out last.
  ASSERT_NE(nowy, nullptr);
  EXPECT_EQ(nowy->name, "Kuzyni");
  EXPECT_EQ(nowy->Rodzic()->id, rodzina);
  EXPECT_EQ(g.Cell(0, g.Row()), QStringLiteral("Kuzyni"));
  EXPECT_EQ(adresy->WybranyFolder(), nowy->id);
  EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));

  // Cancelled: nothing more.
  const int ile = Kontakty().folders.Count();
  WDialoguNazwy([](TFrmPodajNazwe& okno) { okno.Anuluj()->click(); });
  adresy->ActionAdGrpDodajExecute();
  EXPECT_EQ(Kontakty().folders.Count(), ile);
}

// A filter that leaves no row: the new folder goes into the root folder, as
// a new element does, and can be renamed and deleted like any other (a
// second top-level folder could be neither).
TEST_F(StronyTest, AFolderAddedWithoutARowGoesIntoTheRootFolder) {
  TVelmarGrid& g = *notatnik->Grid();
  notatnik->edFiltr()->setText(QStringLiteral("nic takiego"));
  notatnik->btnFiltrujClick();
  // No data row means no selected folder that the command could take as the parent.
  ASSERT_EQ(g.RowCount(), 1);
  WDialoguNazwy([](TFrmPodajNazwe& okno) {
    okno.NazwaEdit()->setText(QStringLiteral("Przepisy"));
    okno.Ok()->click();
  });
  notatnik->ActionNDodajKatalogExecute();
  const TFolderObj* nowy = Notatki().folders.FolderPoId(Notatki().folders.last_id);
  ASSERT_NE(nowy, nullptr);
  EXPECT_EQ(nowy->name, "Przepisy");
  ASSERT_NE(nowy->Rodzic(), nullptr);
  EXPECT_EQ(nowy->Rodzic()->name, "Notatki");
  EXPECT_EQ(Notatki().folders.LiczbaKorzeni(), 1);
  // The new folder does not match the filter either, so its row appears only after clearing it.
  notatnik->btnFiltrCzyscClick();
  g.SetRow(Wiersz(g, "Przepisy"));
  // Brings the commands up to date for this row explicitly, without relying on SetRow having
  // changed the row.
  notatnik->gridSelectCell(g.Row());
  EXPECT_TRUE(notatnik->ActionNEdytujKatalog()->isEnabled());
  EXPECT_TRUE(notatnik->ActionNUsunKatalog()->isEnabled());
}

TEST_F(StronyTest, RenamingKeepsTheFolderAndMayChangeLetterCase) {
  TVelmarGrid& g = *hasla->Grid();
  g.SetRow(Wiersz(g, "Banki"));
  WDialoguNazwy([](TFrmPodajNazwe& okno) {
    EXPECT_EQ(okno.Nazwa(), QStringLiteral("Banki"));
    EXPECT_EQ(okno.Ok()->text(), QStringLiteral("Save"));
    // The new name equals the old one apart from letter case, so the check for taken names has to
    // leave out the folder being renamed.
    okno.NazwaEdit()->setText(QStringLiteral("BANKI"));
    okno.Ok()->click();
  });
  hasla->ActionHGrpEdytujExecute();
  EXPECT_EQ(Hasla().folders.FolderPoId(banki)->name, "BANKI");
  // The row is found by its new name and must also be the current one.
  EXPECT_EQ(Wiersz(g, "BANKI"), g.Row());
  // Neither a question nor a "Name taken" warning was shown.
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(StronyTest, RemovingAFolderMovesItsElementsOrRefusesTheLastOne) {
  TVelmarGrid& g = *adresy->Grid();
  // The root folder: a warning and no question.
  g.SetRow(Wiersz(g, "Kontakty"));
  adresy->ActionAdGrpUsunExecute();
  // Exactly one message, so the question about deleting did not follow the warning.
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Last folder"));
  EXPECT_EQ(Kontakty().folders.Count(), 3);

  // A sub-folder after "no" stays; after "yes" its contacts go to its parent.
  g.SetRow(Wiersz(g, "Rodzina"));
  prezenter.odpowiedz = komunikat::Nie;
  // The same key that deletes an element on its row deals with the folder when the current row is
  // one.
  Klawisz(&g, Qt::Key_Delete);
  EXPECT_EQ(prezenter.pokazane.back().tresc, QStringLiteral("Delete folder of contacts?"));
  EXPECT_NE(Kontakty().folders.FolderPoId(rodzina), nullptr);
  prezenter.odpowiedz = komunikat::Tak;
  adresy->ActionAdGrpUsunExecute();
  EXPECT_EQ(Kontakty().folders.FolderPoId(rodzina), nullptr);
  // Position 0 is Anna, and FolderNr(0) is the root folder, the parent of the removed one.
  EXPECT_EQ(Kontakty()[0].folder_id, Kontakty().folders.FolderNr(0)->id);
  // Sub-folders come before the elements of their parent. The two contacts moved up stand before
  // "Jan K.", as they do in the list.
  EXPECT_EQ(Kolumna(g), (std::vector<std::string>{"Kontakty", "Praca", "Zenit", "Anna Nowak",
                                                  "(Bolek)", "Jan K."}));
  EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));
}

TEST_F(StronyTest, MovingAFolderKeepsItSelectedAndSaves) {
  TVelmarGrid& g = *adresy->Grid();
  g.SetRow(Wiersz(g, "Praca"));
  Klawisz(&g, Qt::Key_Up, Qt::ControlModifier);
  // Index 0 is the root, so "Praca" now stands ahead of its sibling "Rodzina".
  EXPECT_EQ(Kolumna(g)[1], "Praca");
  EXPECT_EQ(adresy->WybranyFolder(), praca);
  EXPECT_TRUE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));
  // The first of its siblings does not move up again.
  QFile::remove(profil.Folder() + QStringLiteral("addressbook.xml"));
  adresy->ActionHGrpWGoreExecute();
  EXPECT_FALSE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));

  // Collapsing everything leaves the folders; the folding is not saved at once.
  adresy->ActionHZwinWszystkieExecute();
  // The root is folded too, so its row alone remains.
  EXPECT_EQ(Kolumna(g), (std::vector<std::string>{"Kontakty"}));
  adresy->ActionHRozwinWszystkieExecute();
  EXPECT_EQ(g.RowCount(), 8);
  // The file was removed above, so it would exist again if folding or the refused move had saved.
  EXPECT_FALSE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));
}

TEST_F(StronyTest, DraggingAnElementMovesItWithoutSaving) {
  TVelmarGrid& g = *adresy->Grid();
  Przeciagnij(g, Wiersz(g, "Zenit"), Wiersz(g, "Rodzina"));
  // Zenit is at position 2 in the list, and moving it changes its folder but not that position.
  EXPECT_EQ(Kontakty()[2].folder_id, rodzina);
  // It comes after "(Bolek)" because elements within a folder keep the order of the list.
  EXPECT_EQ(Kolumna(g), (std::vector<std::string>{"Kontakty", "Rodzina", "Anna Nowak", "(Bolek)",
                                                  "Zenit", "Praca", "Jan K."}));
  // No file yet: the change is in memory only at this point.
  EXPECT_FALSE(QFileInfo::exists(profil.Folder() + QStringLiteral("addressbook.xml")));
}

// ---------------------------------------------------------------------------
// Clipboard, on_change and column widths

TEST_F(StronyTest, CopyCommandsPutLoginAndPasswordOnTheClipboard) {
  QClipboard* schowek = QGuiApplication::clipboard();
  TVelmarGrid& g = *hasla->Grid();
  g.SetRow(Wiersz(g, "Bank"));
  hasla->ActionHKopiujLoginDoSchowka()->trigger();
  EXPECT_EQ(schowek->text(), QStringLiteral("jan.k"));
  g.setFocus();
  Klawisz(&g, Qt::Key_C, Qt::ControlModifier);
  // Copied as stored, with the leading space.
  EXPECT_EQ(schowek->text(), QStringLiteral(" sekret!"));

  // A folder row copies nothing.
  schowek->setText(QStringLiteral("bez zmian"));
  g.SetRow(Wiersz(g, "Banki"));
  // Called directly, since on a folder row the actions are disabled and triggering them would not
  // reach this code.
  hasla->ActionHKopiujLoginDoSchowkaExecute();
  hasla->ActionHKopiujHasloDoSchowkaExecute();
  EXPECT_EQ(schowek->text(), QStringLiteral("bez zmian"));
}

TEST_F(StronyTest, PageRefillsOnChangeAndHandsItBackWhenGone) {
  int wczesniej = 0;
  // The fixture's own page listens to the same collection and has to go before the test installs
  // its handler.
  notatnik.reset();
  // Set before the page is built, since the page takes the handler over and has to remember this
  // one.
  Notatki().on_change = [&wczesniej](int) { ++wczesniej; };
  auto strona = std::make_unique<TFormNotatnik>(gospodarz, edNotka);
  strona->UstawDostepnosc(true);
  strona->odswiez(false);
  // Changed in the data alone; the grid can learn of it only through the notification on the next
  // line.
  Notatki().folders.FolderPoId(dom)->folded = true;
  Notatki().Zmieniono(1);
  EXPECT_EQ(Kolumna(*strona->Notatnikgrid()),
            (std::vector<std::string>{"Notatki", "Dom", "Pomysły"}));
  // While the page exists its handler takes the place of the earlier one; the two are not chained.
  EXPECT_EQ(wczesniej, 0);
  strona.reset();
  Notatki().Zmieniono(1);
  // Destroying the page put the earlier handler back. Had the page's own stayed, this notification
  // would call into a deleted object.
  EXPECT_EQ(wczesniej, 1);
}

TEST_F(StronyTest, ColumnWidthsComeFromAndGoToTheSettings) {
  hasla.reset();
  // Set before the page is built, because it takes its widths from here.
  Ustawienia().column_widths[SiatkaHasel] = {300, 120, 110};
  TFormHasla strona(gospodarz, edHaslo);
  strona.resize(600, 300);
  strona.show();
  QCoreApplication::processEvents();
  TVelmarGrid& g = *strona.HaslaGrid();
  EXPECT_EQ(g.ColWidth(1), 120);
  EXPECT_EQ(g.ColWidth(2), 110);
  // The stored 300 gives way: the first column fills what the others leave, 120 + 110 = 230, less
  // one pixel. A client width of 580 would give 349.
  EXPECT_EQ(g.ColWidth(0), g.ClientWidth() - 1 - 230);

  // Widening the first column by its header takes the room from the last.
  const int pierwsza = g.ColWidth(0);
  // The total stays the same: the first column gains 40, the last falls from 110 to 70 and the
  // middle one keeps 120. The settings follow at once, without the page being closed.
  g.horizontalHeader()->resizeSection(0, pierwsza + 40);
  EXPECT_EQ(Ustawienia().column_widths[SiatkaHasel],
            (std::vector<int32_t>{pierwsza + 40, 120, 70}));
}

}  // namespace
