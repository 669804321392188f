#pragma once
// The reminders page: the day selected in the month calendar hour by hour,
// with birthdays, name days and occasions on top.

#include <QFont>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "controls/listaobrazow.h"
#include "model/dataczas.h"
#include "reminders/widokdnia.h"

class QAction;
class QColor;
class QLabel;
class QMenu;
class QToolButton;
class TKalendarz;
class TSzerokosciKolumn;
class TVelmarGrid;

class TFormPrzypomnienia : public QWidget {
  Q_OBJECT

 public:
  explicit TFormPrzypomnienia(TKalendarz& kalendarz, QWidget* parent = nullptr);
  ~TFormPrzypomnienia() override;

  // The main window's reminder actions behind the tool bar and the menu.
  void UstawAkcje(QAction* nowe, QAction* edycja, QAction* usun, QAction* duplikuj,
                  QAction* wywolaj);
  // Rebuilds the day view of the calendar's selected day.
  void odswiez();
  // Finds the row of the present time; with `odswiez` the grid is repainted
  // when it moved.
  void ZnajdzBiezacyWiersz(bool odswiez);
  // The row map entry of the selected row; null when no data row is selected.
  const TWierszDnia* WybranyWiersz() const;
  // Deletes the reminder of the selected row after asking: to the trash,
  // or, for a series, only the row's occurrence (its day is excluded) when
  // the user chooses so. True when the table changed.
  bool UsunWybrany();
  // The hour of the selected row for a new reminder (walking up to the first
  // row with a time), or -1.
  int GodzinaWybranegoWiersza() const;
  // The scheduler's next-alarm text (a label hidden in normal use).
  void UstawTekstKolejki(const QString& tekst);
  void odswiezwszystkieteksty();
  // The tool bar lies on the frame: its pictures follow its colour.
  void UstawKolorRamki(const QColor& kolor);
  TVelmarGrid* przypgrid() const;
  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();

  // After every rebuild: the counts for the main window's counter label
  // "(%d/%d)".
  std::function<void(int zwykle, int okazje)> OnLiczniki;
  // The hidden debugging item of the menu: the next alarm from the given
  // moment (the selected row's hour on the shown day).
  std::function<void(TDateTime od)> OnSprawdzKolejke;

  // The grid row of the present time; -1 when the shown day is not today.
  int BiezacyWiersz() const { return biezacy_; }
  // The day view the grid shows (grid row r ≥ 1 is wiersze[r - 1]).
  const TWidokDnia& Widok() const { return widok_; }
  QWidget* pntWybDzien() const { return pntWybDzien_; }
  QMenu* Popupprzypgrid() const { return popup_; }
  QLabel* lbNastepnePrzypomnienie() const { return lbNastepne_; }
  QWidget* pnlNastepnePrzypomnienie() const { return pnlNastepne_; }
  // The tool bar: new, edit, delete, duplicate, call now.
  QToolButton* Guzik(int i) const { return guziki_[std::size_t(i)]; }

  // Handlers.
  void przypgridSelectCell(int row);
  void przypgridDblClick(int row);
  void przypgridRightClickCell(int row);
  void SprawdzKolejkeOdMiejscaClick();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void WypelnijSiatke();
  void PokazWiersz(int row, const TWierszDnia& w);
  void pntWybDzienPaint();
  // Repaints the selected day's caption and gives it its text in words.
  void OdswiezWybranyDzien();
  void UstawAkcjeWiersza(int row);
  // The grid's column headers in the current language.
  void UstawNaglowki();
  // What each column's contents need on the shown day (for the widths).
  std::vector<int> PotrzebneSzerokosci() const;
  // The grid row of the reminder with that identity on the shown day, or -1.
  int WierszZTozsamoscia(uint64_t tozsamosc) const;

  TKalendarz& kalendarz_;
  TWidokDnia widok_;
  bool zbudowany_ = false;
  int biezacy_ = -1;
  uint64_t wybranaTozsamosc_ = 0;  // the reminder of the selected row, 0: none
  TListaObrazow obrazy_;
  std::unique_ptr<TSzerokosciKolumn> szerokosci_;
  // The widest repetition text of widok_ in the font it was measured in
  // (every resize asks for it); -1 until measured.
  mutable int szerokoscPowtarzania_ = -1;
  mutable QFont czcionkaPowtarzania_;

  QAction* nowe_ = nullptr;
  QAction* edycja_ = nullptr;
  QAction* usun_ = nullptr;
  QAction* duplikuj_ = nullptr;
  QAction* wywolaj_ = nullptr;
  QAction* sprawdzKolejke_ = nullptr;

  QWidget* panelTulbar_ = nullptr;
  QWidget* pnlLewoGuziki_ = nullptr;
  std::array<QToolButton*, 5> guziki_{};
  QWidget* pntWybDzien_ = nullptr;
  TVelmarGrid* przypgrid_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* separator_ = nullptr;
  QWidget* pnlNastepne_ = nullptr;
  QLabel* lbNastepne_ = nullptr;
};
