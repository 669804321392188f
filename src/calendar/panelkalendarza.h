#pragma once
// The calendar block of the main window's left panel: the row of month
// choosers (previous and next month, the day and year fields with their
// arrows, the month list), the month grid itself and the two buttons under
// it ("show today" and "whole year"). It navigates the main window's
// calendar model; the window decides what a chosen day shows.
//
// The panel has no background and no margins of its own: the window paints
// a rounded frame behind it and leaves room for it.

#include <QAbstractSpinBox>
#include <QWidget>
#include <functional>

class QAction;
class QPainter;
class QComboBox;
class QMenu;
class QToolButton;
class TKalendarz;

// A number field with a pair of arrows. The arrows and the Up/Down keys
// report steps (krok: +1 up, −1 down) without changing the field; the owner
// decides what a step means and writes the text back. Only digits can be
// typed.
class TPoleKroku : public QAbstractSpinBox {
  Q_OBJECT
  // What a screen reader reads as the field's value and its range (Qt's
  // spin box interface asks for these properties): the number shown, 0
  // while there is none, and the numbers the owner takes.
  Q_PROPERTY(int value READ Wartosc)
  Q_PROPERTY(int minimum READ Najmniejsza)
  Q_PROPERTY(int maximum READ Najwieksza)

 public:
  // `cyfry`: the longest number the field holds, in digits.
  explicit TPoleKroku(int cyfry, QWidget* parent = nullptr);

  QString Tekst() const;
  void UstawTekst(const QString& tekst);
  int Wartosc() const { return Tekst().toInt(); }
  // The numbers the owner takes (by default every number of `cyfry` digits).
  void UstawZakres(int od, int doLiczby) {
    od_ = od;
    do_ = doLiczby;
  }
  int Najmniejsza() const { return od_; }
  int Najwieksza() const { return do_; }
  // Whether the user typed since the text was last set.
  bool Zmieniony() const;

  void stepBy(int kroki) override;
  QValidator::State validate(QString& tekst, int& pozycja) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void krok(int kroki);

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  int cyfry_;
  int od_ = 0, do_ = 0;
};

// The paint box of the grid. It hands painting, size changes, clicks and
// keys to the panel.
class TPoleKalendarza : public QWidget {
  Q_OBJECT

 public:
  explicit TPoleKalendarza(QWidget* parent = nullptr);

  QSize sizeHint() const override { return {260, 210}; }
  QSize minimumSizeHint() const override { return {100, 80}; }

  std::function<void(QPainter&)> malowanie;
  std::function<void(QSize)> zmianaRozmiaru;
  std::function<void(Qt::MouseButton, QPoint)> puszczony;
  std::function<bool(int)> klawisz;  // true when the key was used

  QMenu* PopupMenuKalend = nullptr;   // shown on right click when it holds items
  const TKalendarz* model = nullptr;  // what the grid shows, for screen readers

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
};

class TPanelKalendarza : public QWidget {
  Q_OBJECT

 public:
  // The model belongs to the owner and outlives the panel.
  explicit TPanelKalendarza(TKalendarz& kalendarz, QWidget* parent = nullptr);

  // Whether a user session is open: the grid is painted only then, and the
  // typed day is taken only then. Without it the grid stays empty.
  std::function<bool()> sesjaOtwarta;

  TKalendarz& Kalendarz() const { return k_; }

  // The owner's "show today" action: put into the grid's pop-up menu and on
  // btnPokazDzisiaj. The owner runs PokazDzisiaj when it triggers.
  void UstawAkcjePokazDzisiaj(QAction* akcja);
  // Captions and hints in the current language, and the month names.
  void OdswiezTeksty();
  // The colour behind the grid (the panel colour of the window's frame).
  void UstawKolorTla(const QColor& kolor);

  // Repaints the grid and shows the selected date in the choosers.
  void odswiezkalendarz();
  // The calendar to today; then as after a click on a day.
  void PokazDzisiaj();

  // Handlers of the controls; public so that the window's commands and the
  // tests can run them as the controls do.
  void pntKalendarzResize(QSize rozmiar);
  void pntKalendarzPaint(QPainter& p);
  void pntKalendarzMouseUp(Qt::MouseButton przycisk, int x, int y);
  void Button1Click();
  void Button2Click();
  void wybmiesChange(int indeks);
  void wybdziensuwChangingEx(bool wGore);
  void wybroksuwChangingEx(bool wGore);
  void wybdzienExit();
  void wybrokExit();

  // The controls, for the window's layout and for the tests.
  QToolButton* Button1() const { return button1_; }
  QToolButton* Button2() const { return button2_; }
  TPoleKroku* wybdzien() const { return wybdzien_; }
  QComboBox* wybmies() const { return wybmies_; }
  TPoleKroku* wybrok() const { return wybrok_; }
  TPoleKalendarza* pntKalendarz() const { return pntKalendarz_; }
  QWidget* pnlPodKalendarzem() const { return pnlPodKalendarzem_; }
  QToolButton* btnPokazDzisiaj() const { return btnPokazDzisiaj_; }
  QToolButton* btnCalyRok() const { return btnCalyRok_; }
  QMenu* PopupMenuKalend() const { return pntKalendarz_->PopupMenuKalend; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 signals:
  // A day was clicked (or today chosen): show its reminders, switching to
  // the reminder page when another page is shown.
  void dzienKlikniety();
  // The selected day changed through the choosers: refresh the day's
  // reminder list.
  void dzienZmieniony();
  // btnCalyRok: show the year view.
  void calyRok();

 private:
  bool SesjaOtwarta() const { return !sesjaOtwarta || sesjaOtwarta(); }
  // A usable date before any navigation (the model starts without one).
  void ZapewnijDate();
  // After a change of month or year: cut the day, recount, tell the owner,
  // repaint.
  void PoZmianieMiesiaca();
  void PoZmianieDnia();
  // Writes the selected date into the choosers; `zawsze` false leaves a
  // field alone while the user is typing in it.
  void PokazDate(bool zawsze);
  bool KlawiszKalendarza(int klawisz);
  // The chooser row's natural width, arrows included, and the arrows shown
  // only where it fits.
  int SzerokoscWyborow() const;
  void UlozWybory();

  TKalendarz& k_;
  QToolButton* button1_ = nullptr;
  QToolButton* button2_ = nullptr;
  TPoleKroku* wybdzien_ = nullptr;
  QComboBox* wybmies_ = nullptr;
  TPoleKroku* wybrok_ = nullptr;
  TPoleKalendarza* pntKalendarz_ = nullptr;
  QWidget* pnlPodKalendarzem_ = nullptr;
  QToolButton* btnPokazDzisiaj_ = nullptr;
  QToolButton* btnCalyRok_ = nullptr;
  QAction* akcjaDzisiaj_ = nullptr;
};
