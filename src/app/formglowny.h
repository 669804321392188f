#pragma once
// The organizer's main window: the menu, the notification-area icon, the
// curtain shown without a profile and the content area of the pages.

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <memory>

#include "app/sesja.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class TTloRamki;

class TFormGlowny : public QMainWindow, public IWidokSesji {
  Q_OBJECT

 public:
  static constexpr const char* kTytulAplikacji = "Velmar's Personal Organizer";

  // `zasobnik`: whether the desktop has a notification area. Without one,
  // closing minimises the window instead of hiding it.
  explicit TFormGlowny(bool zasobnik, QWidget* parent = nullptr);
  ~TFormGlowny() override;

  // One-time preparation after the window exists: locations, settings,
  // language, start with the system, pictures and the last profile.
  void start();

  TSesja& Sesja() { return sesja_; }
  bool Uruchomiony() const { return uruchomiony_; }
  bool MaZasobnik() const { return zasobnik_ != nullptr; }
  QSystemTrayIcon* Zasobnik() const { return zasobnik_; }
  QWidget* Zaslona() const { return zaslona_; }

  // Actions of the window (also reachable from the tray menu).
  QAction* ActionPokaz() const { return actPokaz_; }
  QAction* ActionSchowaj() const { return actSchowaj_; }
  QAction* ActionWyjscie() const { return actWyjscie_; }
  QMenu* MenuUzytkownikow() const { return menuUzytkownikow_; }

  // Shows the window on the current page (restoring it when minimised).
  void ActionPokazExecute();
  // Hides the window to the notification area (minimises it without one).
  void ToTray();
  // Asks, then saves everything and ends the program. True when it ended.
  bool ActionWyjscieExecute();
  // Saves everything without asking (the desktop session is ending).
  void ZapiszWszystko();

  void odswiezwszystkieteksty();
  void odswiezlisteuzytkownikow();

  // IWidokSesji
  void PokazBezProfilu() override;
  void ZastosujUstawieniaOkna() override;
  void PokazProfil(const QString& nazwa) override;
  void ZastosujKolorRamek() override;
  void ZapamietajOkno() override;
  void OdswiezListeUzytkownikow() override { odswiezlisteuzytkownikow(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void UtworzAkcje();
  void UtworzMenu();
  void UtworzZasobnik(bool zasobnik);
  void UstawTytul(const QString& tytul);
  void ZastosujStartZSystemem();

  TSesja sesja_;
  bool uruchomiony_ = false;
  bool zakonczony_ = false;
  bool zmaksymalizowane_ = false;

  QAction* actPokaz_ = nullptr;
  QAction* actSchowaj_ = nullptr;
  QAction* actWyjscie_ = nullptr;
  QAction* actUzZmien_ = nullptr;
  QAction* actUzPrzegladaj_ = nullptr;
  QMenu* menuProgram_ = nullptr;
  QMenu* menuUzytkownik_ = nullptr;
  QMenu* menuUzytkownikow_ = nullptr;
  QMenu* menuZasobnika_ = nullptr;
  QSystemTrayIcon* zasobnik_ = nullptr;

  QStackedWidget* strony_ = nullptr;
  QWidget* zaslona_ = nullptr;
  QLabel* lbZaslonaTekst_ = nullptr;
  QPushButton* btnZaslona_ = nullptr;
  TTloRamki* tlo_ = nullptr;
};
