#pragma once
// The main window's commands as actions, and the menus that offer them: the
// menu bar (Program, Tools, User, Help) and the notification area's menu.
// Each action has its picture, its shortcut and its texts in the current
// language; the window connects each to what it does.

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TAkcjeOkna {
 public:
  // The actions belong to the window: its shortcuts reach them.
  explicit TAkcjeOkna(QWidget& okno);

  // The menu bar and the notification area's menu; `wyrzucSmieci` is the
  // trash page's command that the Tools menu offers.
  void UtworzMenu(QMenuBar& pasek, QAction* wyrzucSmieci);
  // Captions, hints and menu titles in the current language.
  void OdswiezTeksty();
  // The commands that need a profile and nothing else: one switch for the
  // menus, the notification area and their shortcuts.
  void UstawProfil(bool profil);
  // Those that follow the list's selection or a batch of alarms: off
  // until their page says otherwise.
  void WylaczZaleznePrzypomnien();

  QMenu* MenuUzytkownikow() const { return menuUzytkownikow_; }
  QMenu* MenuZasobnika() const { return menuZasobnika_; }

  // The window.
  QAction* pokaz = nullptr;
  QAction* schowaj = nullptr;
  QAction* wyjscie = nullptr;
  QAction* pokDzis = nullptr;
  // Reminder commands (edit, delete, duplicate and call now follow the
  // selected row of the list; show last only after a batch was shown).
  QAction* pNowe = nullptr;
  QAction* pNoweTray = nullptr;
  QAction* pNoweSzybkie = nullptr;
  QAction* pEdycja = nullptr;
  QAction* pUsun = nullptr;
  QAction* pZduplikuj = nullptr;
  QAction* pWywolaj = nullptr;
  QAction* pPokazOstatnie = nullptr;
  QAction* pOczysc = nullptr;
  // The pages' commands that the notification area offers.
  QAction* nDodajNotatke = nullptr;
  QAction* hDodaj = nullptr;
  // Tools.
  QAction* dodajSwieta = nullptr;
  QAction* eksportIcs = nullptr;
  QAction* importIcs = nullptr;
  QAction* eksportVcf = nullptr;
  QAction* importVcf = nullptr;
  QAction* zmienJezyk = nullptr;
  QAction* opcje = nullptr;
  // The sync with the profile's server (enabled by app/synchronizacjawoknie).
  QAction* synchronizuj = nullptr;
  // Users.
  QAction* uzZmien = nullptr;
  QAction* uzPrzegladaj = nullptr;
  // Help.
  QAction* pmcAbout = nullptr;
  QAction* pmcDonate = nullptr;
  QAction* pmcInfo = nullptr;
  QAction* pmcOdwiedzStrone = nullptr;

 private:
  QWidget& okno_;
  QMenu* menuProgram_ = nullptr;
  QMenu* menuNarzedzia_ = nullptr;
  QMenu* menuUzytkownik_ = nullptr;
  QMenu* menuPomoc_ = nullptr;
  QMenu* menuUzytkownikow_ = nullptr;
  QMenu* menuZasobnika_ = nullptr;
};
