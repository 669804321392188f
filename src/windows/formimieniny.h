#pragma once
// The name-day page of the main window: every day of the year with its
// names, or every name with its days, with a search and the two editing
// commands.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/gdywidoczna.h"

class IGospodarzOkien;
class QAction;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TFormEdImienin;
class TSzerokosciKolumn;
class TVelmarGrid;

class TFormImieniny : public QWidget {
  Q_OBJECT

 public:
  TFormImieniny(IGospodarzOkien& gospodarz, TFormEdImienin& edytor, QWidget* parent = nullptr);
  // The editor built when it is first needed; PodlaczEdytor when it is.
  TFormImieniny(IGospodarzOkien& gospodarz, std::function<TFormEdImienin&()> edytor,
                QWidget* parent = nullptr);
  // The editor's previous/next buttons walk the rows of the name order.
  void PodlaczEdytor(TFormEdImienin& edytor);
  ~TFormImieniny() override;

  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();

  // Rebuilds the grid from the database (after loading, after every edit, on
  // a change of the order).
  void odswiezimieninygrid();
  // The same once the page is on screen: a hidden page fills its grid (all
  // the days of the year) when it is next shown.
  void OdswiezGdyWidoczna();
  void odswiezwszystkieteksty();
  // The editing commands are available while a profile is open.
  void UstawDostepnosc(bool profil);
  // The tool bar sits on the frame colour: its texts turn black or white.
  void UstawKolorRamki(const QColor& kolor);

  // 0 by date, 1 by name. The order is the user's setting (namedays_sortby):
  // a rebuild shows the order of the open profile.
  int Sortowanie() const;
  void UstawSortowanie(int tryb);

  QAction* ActionImNoweImie() const;
  QAction* ActionImNowaData() const;
  TVelmarGrid* imiegrid() const;

  void EdytujImiona();
  void EdytujDaty();
  void szukguzClick();

  // Handlers (also driven by tests).
  void cmbSortWedlugChange(int indeks);
  void imiegridDblClick(int row);
  void imiegridRightClickCell(int row);
  // Selects a data row and scrolls it into view.
  void PokazWiersz(int row);

  QComboBox* cmbSortWedlug() const { return cmbSortWedlug_; }
  QLineEdit* szuk() const { return szuk_; }
  QLabel* lbSzukaj() const { return lbSzukaj_; }
  QToolButton* szukguz() const { return szukguz_; }
  QToolButton* edimiona() const { return edimiona_; }
  QToolButton* eddaty() const { return eddaty_; }
  QMenu* PopupImieniny() const { return popup_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The column headers for the order (0 by dates, 1 by names).
  void UstawNaglowki(int tryb);
  void WypelnijPoDatach(int wysokoscLinii);
  void WypelnijPoImionach(int wysokoscLinii);
  void UstawAkcje();
  // After an accepted edit: grid, main window, file.
  void ImieninyZmienione();

  IGospodarzOkien& gospodarz_;
  std::function<TFormEdImienin&()> edytor_;
  // The editor may go first when the main window is taken down.
  QPointer<TFormEdImienin> edytorJest_;
  bool profil_ = true;
  int pokazany_ = -1;  // the order the grid was last filled in
  TWypelnijGdyWidoczna wypelnianie_{*this, [this] { odswiezimieninygrid(); }};
  std::unique_ptr<TSzerokosciKolumn> szerokosci_;

  QAction* actNoweImie_ = nullptr;
  QAction* actNowaData_ = nullptr;
  QWidget* panelTulbar_ = nullptr;
  QComboBox* cmbSortWedlug_ = nullptr;
  QToolButton* edimiona_ = nullptr;
  QToolButton* eddaty_ = nullptr;
  QLabel* lbSzukaj_ = nullptr;
  QLineEdit* szuk_ = nullptr;
  QToolButton* szukguz_ = nullptr;
  TVelmarGrid* imiegrid_ = nullptr;
  QMenu* popup_ = nullptr;
};
