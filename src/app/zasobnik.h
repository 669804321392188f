#pragma once
// The notification area: the organizer's icon with its hint and its menu,
// and the main window hidden there and brought back. The desktop's
// notification area may come later than the program (a panel that starts
// after it) or go and come back (a panel that restarts): the window follows
// it. While there is none, hiding minimises the window instead (a hidden
// window could not be reached again), and a window hidden there when it
// goes is shown minimised; with one, minimising is undone, since the close
// box and the hide command are how the window goes away, and a window
// minimised for want of one goes into it when it comes.

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QEvent;
class QMainWindow;
class QMenu;
class QString;
class QSystemTrayIcon;
class QWidget;
namespace platform {
class TObserwatorZasobnika;
}

// What hiding and showing ask of the main window.
class IOknoZasobnika {
 public:
  virtual ~IOknoZasobnika() = default;
  // Before the window goes: its bounds and panel sizes stored.
  virtual void ZapamietajOkno() = 0;
  // The window is hidden: no page stays shown (and refreshed) out of sight.
  virtual void UkryjStrony() = 0;
  // The window is back: its current page again.
  virtual void PokazBiezacaStrone() = 0;
};

class TZasobnikOkna : public QObject {
  Q_OBJECT

 public:
  // `zasobnik`: whether the desktop has a notification area now; `menu`:
  // the icon's menu.
  TZasobnikOkna(QMainWindow& okno, IOknoZasobnika& gospodarz, bool zasobnik, QMenu* menu);
  ~TZasobnikOkna() override;

  // The icon, or nullptr while the desktop has no notification area.
  QSystemTrayIcon* Ikona() const;
  QMenu* Menu() const { return menu_; }
  // The icon's hint (the window's title).
  void UstawPodpowiedz(const QString& tekst);

  // Follows the desktop's notification area from now on: looks again at
  // once when the desktop says it may have come or gone, and at most once
  // a minute from the minute timer (CoMinute). `dostepny` tells whether
  // there is one now.
  void Sledz(std::function<bool()> dostepny);
  // The minute timer ticked: while following, a look at most once a
  // minute, for a desktop that says nothing.
  void CoMinute();
  // The notification area came (true) or went (false).
  void UstawDostepnosc(bool jest);

  // Shows the window (restoring it when minimised, maximised as it was) and
  // brings the open dialogs to the front, the one waiting for an answer
  // active.
  void Pokaz();
  // Hides the window to the notification area (minimises it without one).
  void Schowaj();
  // Whether the window is hidden in the notification area.
  bool Schowane() const;
  // The window's state changed (from its changeEvent).
  void PoZmianieStanu();
  // The modal dialog that waits for an answer over the window (blocking
  // it), or nullptr.
  QWidget* CzekajacyDialog() const;

  // Whether the window is shown maximised when it comes back.
  bool Zmaksymalizowane() const { return zmaksymalizowane_; }
  void UstawZmaksymalizowane(bool tak) { zmaksymalizowane_ = tak; }
  // Shows the window maximised or normal, as it was.
  void PrzywrocStan();

 private:
  void Ukryj();
  void Minimalizuj();
  void Sprawdz();

  QMainWindow& okno_;
  IOknoZasobnika& gospodarz_;
  QMenu* menu_ = nullptr;
  // Always there and shown: the toolkit puts it into a notification area
  // as soon as one is there.
  QSystemTrayIcon* ikona_ = nullptr;
  bool dostepny_ = false;
  bool zmaksymalizowane_ = false;
  bool chowanie_ = false;                // the window itself is minimising (no notification area)
  std::function<bool()> dostepnyTeraz_;  // set while following
  platform::TObserwatorZasobnika* obserwator_ = nullptr;
  QElapsedTimer odSprawdzenia_;
};
