#pragma once
// The common body of the pages whose elements live in folders (address book,
// notepad, passwords): a tool bar with the page's commands, the folder
// commands and a search field, over a grid of folder rows and element rows
// with a popup menu. It folds and unfolds folders, drags rows between
// folders, adds, renames, moves and removes folders, sends elements to the
// trash and keeps the grid's column widths in the user settings.
//
// A page gives its collection, its columns and pictures, its phrases, how an
// element fills its row and passes the filter, how its file is saved and how
// its editor is called.

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/folderygrid.h"
#include "controls/gdywidoczna.h"
#include "storage/konfiguracja.h"

class IGospodarzOkien;
class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class TListaObrazow;
class TSzerokosciKolumn;
class TVelmarGrid;

class TFormFolderow : public QWidget {
  Q_OBJECT

 public:
  // The element and folder commands of a page, in this order.
  enum TAkcja : int {
    AkcjaDodaj,
    AkcjaEdytuj,
    AkcjaUsun,
    AkcjaDodajFolder,
    AkcjaEdytujFolder,
    AkcjaUsunFolder,
    LiczbaAkcji
  };

  // What a page is made of.
  struct TOpis {
    const char* nazwa = "";                 // object name of the page
    const char* nazwaSiatki = "";           // object name of the grid
    TSiatka siatka = SiatkaAdresow;         // where its column widths are kept
    std::vector<int32_t> szerokosci;        // design widths; column 0 takes the rest
    const TListaObrazow* obrazy = nullptr;  // 0 open folder, 1 folded folder, 2+ elements
    // Phrase keys of the column headers, one per column, and of the list's
    // name (what a screen reader calls the grid).
    std::vector<const char*> naglowki;
    const char* nazwaListy = "";
    // Object names and phrase keys (caption and hint) of the commands.
    using TNazwyAkcji = std::array<const char*, LiczbaAkcji>;
    TNazwyAkcji akcje = {};
    TNazwyAkcji napisy = {};
    TNazwyAkcji ikony = {"new", "edit", "delete", "folder-add", "folder-rename", "folder-delete"};
    // The questions before an element goes to the trash and before a folder
    // is removed.
    const char* pytanieUsun = "";
    const char* pytanieUsunFolder = "";
  };

  ~TFormFolderow() override;

  // Refills the grid (also the collection's on_change); with
  // `zachowajPozycje` the scroll position and the selected row stay.
  void odswiez(bool zachowajPozycje = true);
  // odswiez(false) once the page is on screen: a hidden page fills its grid
  // when it is next shown.
  void OdswiezGdyWidoczna();
  virtual void odswiezwszystkieteksty();
  // The commands that need no selection are available while a profile is open.
  virtual void UstawDostepnosc(bool profil);
  // The tool bar sits on the frame colour: its texts turn black or white.
  void UstawKolorRamki(const QColor& kolor);

  // After every refill: the number of elements not in the trash.
  std::function<void(int ile)> OnLicznik;

  TVelmarGrid* Grid() const { return grid_; }
  QAction* Akcja(TAkcja a) const { return akcje_[a]; }
  QAction* ActionHGrpWGore() const { return actWGore_; }
  QAction* ActionHGrpWDol() const { return actWDol_; }
  QAction* ActionHGrpWLewo() const { return actWLewo_; }
  QAction* ActionHGrpZwinRozwin() const { return actZwinRozwin_; }
  QAction* ActionHZwinWszystkie() const { return actZwinWszystkie_; }
  QAction* ActionHRozwinWszystkie() const { return actRozwinWszystkie_; }
  // Ctrl+F: to the search field.
  QAction* ActionSzukaj() const { return actSzukaj_; }
  QLabel* lbSzukaj() const { return lbSzukaj_; }
  QLineEdit* edFiltr() const { return edFiltr_; }
  QToolButton* btnFiltruj() const { return btnFiltruj_; }
  QToolButton* btnFiltrCzysc() const { return btnFiltrCzysc_; }
  QToolBar* Tulbar() const { return tulbar_; }
  QMenu* Popup() const { return popup_; }
  // The filter in effect (the trimmed search text of the last search).
  QString Filtr() const { return filtr_; }

  // The position of the selected row's element; -1 when it is no element row.
  int WybranyElement() const;
  // The id of the selected row's folder; -1 when it is no folder row.
  int32_t WybranyFolder() const;
  // Selects the row of that folder, when it has one.
  void ZaznaczFolder(int32_t id);

  // Handlers.
  void btnFiltrujClick();
  void btnFiltrCzyscClick();
  void gridSelectCell(int row);
  void gridRightClickCell(int row);
  void gridDblClick(int row);
  void ActionHGrpWGoreExecute();
  void ActionHGrpWDolExecute();
  void ActionHGrpWLewoExecute();
  void ActionHGrpZwinRozwinExecute();
  void ActionHZwinWszystkieExecute();
  void ActionHRozwinWszystkieExecute();

  // The page commands.
  void DodajElementExecute();
  void EdytujElementExecute();
  void UsunElementExecute();
  void DodajFolderExecute();
  void EdytujFolderExecute();
  void UsunFolderExecute();

 protected:
  TFormFolderow(IGospodarzOkien& gospodarz, TElementObjLista& lista, TOpis opis, QWidget* parent);

  // The element's cells of grid row `row`; `glebokosc` is its folder's depth.
  virtual void WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                              const TElementObj& element) = 0;
  // Whether the element passes a non-empty filter, given in lower case.
  virtual bool Filtruj(const TElementObj& element, const QString& filtr) const = 0;
  // Writes the collection's file.
  virtual bool ZapiszListe() = 0;
  // The editor for a new element in the folder of that index, or for the
  // element at that position; true when it stored something.
  virtual bool NowyWEdytorze(int indeksFolderu) = 0;
  virtual bool EdytujWEdytorze(int pozycja) = 0;
  // After elements were added, changed or sent to the trash, once the grid,
  // the counts and the trash follow and before the file is saved.
  virtual void ElementyZmienione() {}

  // A further command for element rows (tool bar and popup menu).
  void DodajAkcjeElementu(QAction* akcja);
  // The row texts of an element: column `col`, with the picture and indent of
  // column 0.
  static void UstawKomorkeNazwy(TVelmarGrid& grid, int row, int glebokosc, int obraz,
                                const QString& tekst);
  // Whether a field holds the lower-cased filter.
  static bool Zawiera(const std::string& pole, const QString& filtr);

  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // After the editor stored an element, or one went to the trash: refill,
  // tell the main window, save.
  void PoZmianieElementow();

  IGospodarzOkien& gospodarz_;
  TElementObjLista& lista_;

 private:
  QAction* NowaAkcja(const char* nazwa, const char* ikona, const QKeySequence& skrot);
  void UstawAkcjeWiersza(int row);
  void UstawPodpowiedz(QAction* a, const char* klucz);
  void PrzesunFolder(bool (TListaFolderow::*ruch)(int32_t));
  QWidget* Wlasciciel();
  // The folder-name dialog for a new folder (indeks -1) or a renamed one.
  bool PodajNazweFolderu(const QString& poczatkowa, const char* napisOk, int indeks,
                         int32_t rodzic);
  void RozciagnijSiatke();

  TOpis opis_;
  std::function<void(int)> poprzedniOnChange_;
  TStanPrzeciagania stan_;
  QString filtr_;
  bool profil_ = false;
  int ileElementow_ = 0;  // the list's size at the last fill
  TWypelnijGdyWidoczna wypelnianie_{*this, [this] { odswiez(false); }};
  bool zmianaNaglowka_ = false;  // a column border is being dragged
  std::unique_ptr<TSzerokosciKolumn> szerokosci_;

  QAction* akcje_[LiczbaAkcji] = {};
  std::vector<QAction*> akcjeElementu_;  // further commands for element rows
  QAction* actWGore_ = nullptr;
  QAction* actWDol_ = nullptr;
  QAction* actWLewo_ = nullptr;
  QAction* actZwinRozwin_ = nullptr;
  QAction* actZwinWszystkie_ = nullptr;
  QAction* actRozwinWszystkie_ = nullptr;
  QAction* actSzukaj_ = nullptr;

  QWidget* panelTulbar_ = nullptr;
  QToolBar* tulbar_ = nullptr;
  QAction* koniecAkcjiElementu_ = nullptr;  // tool bar separator after the element commands
  QLabel* lbSzukaj_ = nullptr;
  QLineEdit* edFiltr_ = nullptr;
  QToolButton* btnFiltruj_ = nullptr;
  QToolButton* btnFiltrCzysc_ = nullptr;
  TVelmarGrid* grid_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* koniecPopupuElementu_ = nullptr;  // popup separator after the element commands
};
