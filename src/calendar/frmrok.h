#pragma once
// The year view: the twelve months of one year at once, each a month grid
// with the same marks as the main calendar (reminders, notes, occasions,
// holidays, birthdays, name days). The main window shows it as page 7. A
// click on a day selects it in the main calendar; a double click opens that
// day's reminders. The keys do the same: the arrows, Page Up and Down and
// Home move the selected day (the view scrolls after it), Enter opens its
// reminders.
//
// The column count, the order of the months and the zoom are user settings
// (year_calendar in the user configuration). At a zoom above 100 % the
// months together are taller than the view and a scroll bar moves them.

#include <QColor>
#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

#include "calendar/kalendarz.h"
#include "calendar/rysujkalendarz.h"

class QLabel;
class QPainter;
class QScrollBar;
class QSlider;
class QSpinBox;

// The column counts the view knows (1, 2, 3, 4 and 6) stay; any other
// becomes 1.
int PoprawnaLiczbaKolumn(int kolumny);

// Lays the twelve months (January first) out in an area `szerokosc` wide and
// `wysokosc` high (the virtual height of all months together), `kolumny`
// months per row (made valid first), shifted vertically by `przesuniecie`
// (0 or negative, the scroll offset). With `pionowo`, or with one column,
// the months run down the columns and only the top month of a column shows
// the previous month's days and only the bottom one the next month's;
// otherwise they run along the rows and every month shows both. Each
// month's top margin holds its header (NaglowekMiesiaca, by `miara`).
void UlozMiesiace(std::array<TKalendarz, 12>& miesiace, int szerokosc, int wysokosc, int kolumny,
                  bool pionowo, int przesuniecie, const TMiaraCzcionki& miara = MiaraPulpitu());

// The paint box of the twelve months. The view paints it and takes its
// events; screen readers read the months from it.
class TPoleRoku : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  const std::array<TKalendarz, 12>* miesiace = nullptr;  // January first
};

class TfrmRok : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRokMin = 1900;
  static constexpr int kRokMax = 9999;
  static constexpr int kZoomMin = 100;
  static constexpr int kZoomMax = 800;
  static constexpr int kKrokZoomu = 50;

  // `glowny` is the main window's calendar model: clicks select its date
  // and it decides which day each month shows as selected. It outlives the
  // view.
  explicit TfrmRok(TKalendarz& glowny, QWidget* parent = nullptr);

  // A click selected a date in the main calendar: the owner repaints its
  // calendar and shows that day's reminders where they are listed.
  std::function<void()> OnWybranoDzien;
  // A double click on a day: the owner shows that day's reminders page.
  std::function<void()> OnPokazDzien;

  // Shows the year (brought into 1900 … 9999) and refreshes.
  void PokazRok(int rok);
  int Rok() const;
  // The refresh: the zoom from the settings, the scroll state, the selected
  // day of each month from the main calendar, the counts of all twelve
  // months, the layout and a repaint.
  void spWybranyRokChange();
  // The frame colour behind the top panel; its texts take the colour that
  // reads on it.
  void UstawKolorRamki(const QColor& kolor);
  void odswiezwszystkieteksty();

  // Handlers of the controls; public so that the window and the tests can
  // run them as the controls do.
  void trPowiekszenieChange(int pozycja);
  void scrollBarRokChange(int pozycja);
  void pntRokResize();
  void pntRokPaint(QPainter& p);
  void pntRokMouseUp(Qt::MouseButton przycisk, int x, int y);
  void pntRokDblClick(int x, int y);
  // Zoom by whole 50 % steps up (krokow > 0) or down, within 100 … 800 %.
  void Powieksz(int krokow);

  // Month 1 … 12.
  const TKalendarz& Miesiac(int miesiac) const;
  // The height of all months together and the scroll offset (0 or
  // negative), in pixels.
  int WysokoscWirtualna() const { return wysokosc_; }
  int Przesuniecie() const { return przesuniecie_; }
  // How far a click in the scroll bar's track moves: a fifth of the view.
  int DuzyKrok() const { return duzyKrok_; }

  QWidget* pnlGora() const { return pnlGora_; }
  QColor KolorRamki() const { return kolorRamki_; }
  QSpinBox* spWybranyRok() const { return spWybranyRok_; }
  QLabel* lbPowiekszenie() const { return lbPowiekszenie_; }
  QSlider* trPowiekszenie() const { return trPowiekszenie_; }
  QWidget* pntRok() const { return pntRok_; }
  QScrollBar* scrollBarRok() const { return scrollBarRok_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // H and the scroll bar for the paint box's height and the zoom, then the
  // layout.
  void PrzeliczPrzewijanie();
  void Uloz();
  // Step 3 of the refresh: each month of the shown year; the main
  // calendar's day in its own month, no day elsewhere.
  void WyrownajWybraneDni();
  // The month holding a day under the point (selecting it there), or null.
  TKalendarz* MiesiacW(int x, int y);
  // The main calendar to the clicked day; every month follows it.
  bool WybierzDzien(int x, int y);
  // The keys of the paint box: the arrows, Page Up and Down and Home move
  // the selected day, Enter shows its reminders, Ctrl with them scrolls,
  // Ctrl +/−/0 zoom.
  bool KlawiszPola(int klawisz, Qt::KeyboardModifiers modyfikatory);
  // The day the keys move from: the main calendar's, in the shown year.
  QDate WybranyDzien() const;
  // The main calendar to a day chosen by the keys (the view shows its
  // year), every month following it, scrolled into sight.
  void WybierzDate(const QDate& dzien);
  // Scrolls the selected day (with its month's title in the first week)
  // into sight.
  void PrzewinDoWybranego();
  void UstawKolorTla();

  TKalendarz& glowny_;
  std::array<TKalendarz, 12> miesiace_{};
  int wysokosc_ = 0;
  int przesuniecie_ = 0;
  int duzyKrok_ = 1;
  int resztaKolka_ = 0;  // Ctrl+wheel turn not yet used for a zoom step

  QColor kolorRamki_;
  QWidget* pnlGora_ = nullptr;
  QSpinBox* spWybranyRok_ = nullptr;
  QLabel* lbPowiekszenie_ = nullptr;
  QSlider* trPowiekszenie_ = nullptr;
  TPoleRoku* pntRok_ = nullptr;
  QScrollBar* scrollBarRok_ = nullptr;
};
