#pragma once
// The notification area: the organizer's icon with its hint and its menu,
// and the main window hidden there and brought back. Without a notification
// area, hiding minimises the window instead (a hidden window could not be
// reached again); with one, minimising is undone, since the close box and
// the hide command are how the window goes away.

#include <QObject>

class QEvent;
class QMainWindow;
class QMenu;
class QString;
class QSystemTrayIcon;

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
  // `zasobnik`: whether the desktop has a notification area; `menu`: the
  // icon's menu.
  TZasobnikOkna(QMainWindow& okno, IOknoZasobnika& gospodarz, bool zasobnik, QMenu* menu);

  // The icon, or nullptr without a notification area.
  QSystemTrayIcon* Ikona() const { return ikona_; }
  QMenu* Menu() const { return menu_; }
  // The icon's hint (the window's title).
  void UstawPodpowiedz(const QString& tekst);

  // Shows the window (restoring it when minimised, maximised as it was) and
  // brings the open dialogs to the front.
  void Pokaz();
  // Hides the window to the notification area (minimises it without one).
  void Schowaj();
  // Whether the window is hidden in the notification area.
  bool Schowane() const;
  // The window's state changed (from its changeEvent).
  void PoZmianieStanu();

  // Whether the window is shown maximised when it comes back.
  bool Zmaksymalizowane() const { return zmaksymalizowane_; }
  void UstawZmaksymalizowane(bool tak) { zmaksymalizowane_ = tak; }
  // Shows the window maximised or normal, as it was.
  void PrzywrocStan();

 private:
  QMainWindow& okno_;
  IOknoZasobnika& gospodarz_;
  QMenu* menu_ = nullptr;
  QSystemTrayIcon* ikona_ = nullptr;
  bool zmaksymalizowane_ = false;
  bool chowanie_ = false;  // the window itself is minimising (no notification area)
};
