#pragma once
// The password-store page of the main window: the entries in their folders,
// a search field, the folder commands, the entry commands and copying an
// entry's login or password to the clipboard. The grid never shows a
// password. With a master password the page locks: the unlock field takes
// the list's place and every entry command waits for it; the master
// password is set, changed and removed from its tool bar too.

#include <functional>

#include "windows/formfolderow.h"

class IGospodarzOkien;
class QAction;
class QMenu;
class QToolButton;
class TFormHaslaEdycja;
class TPanelOdblokowania;
class TVelmarGrid;

class TFormHasla : public TFormFolderow {
  Q_OBJECT

 public:
  // Registers its refill as the password list's on_change.
  TFormHasla(IGospodarzOkien& gospodarz, TFormHaslaEdycja& edytor, QWidget* parent = nullptr);
  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();
  // The editor built when it is first needed.
  TFormHasla(IGospodarzOkien& gospodarz, std::function<TFormHaslaEdycja&()> edytor,
             QWidget* parent = nullptr);
  ~TFormHasla() override;

  // odswiez(bool) comes from TFormFolderow.
  void odswiezwszystkieteksty() override;
  // The page commands while a profile is open and its passwords are not
  // locked; the lock's state shown.
  void UstawDostepnosc(bool profil) override;
  // The list, or the unlock field while the passwords are locked; the
  // commands follow. Called whenever the lock's state changes.
  void PokazStan();
  bool Zablokowana() const;
  TPanelOdblokowania* PanelOdblokowania() const { return panel_; }

  QAction* ActionHDodaj() const;
  QAction* ActionHEdytuj() const;
  QAction* ActionHUsun() const;
  QAction* ActionHGrpDodaj() const;
  QAction* ActionHGrpEdytuj() const;
  QAction* ActionHGrpUsun() const;
  QAction* ActionHKopiujLoginDoSchowka() const;
  QAction* ActionHKopiujHasloDoSchowka() const;
  // Locking at once (Ctrl+L), and the master password's menu (beside the
  // search field, with the lock in it too).
  QAction* ActionHZablokuj() const { return actZablokuj_; }
  QAction* ActionHUstawHasloGlowne() const { return actUstawGlowne_; }
  QAction* ActionHZmienHasloGlowne() const { return actZmienGlowne_; }
  QAction* ActionHUsunHasloGlowne() const { return actUsunGlowne_; }
  QAction* ActionHHasloGlowne() const { return actHasloGlowne_; }
  QToolButton* btnHasloGlowne() const { return btnHasloGlowne_; }
  TVelmarGrid* HaslaGrid() const;

  void ActionHDodajExecute();
  void ActionHEdytujExecute();
  void ActionHUsunExecute();
  void ActionHGrpDodajExecute();
  void ActionHGrpEdytujExecute();
  void ActionHGrpUsunExecute();
  void ActionHKopiujLoginDoSchowkaExecute();
  void ActionHKopiujHasloDoSchowkaExecute();
  void ActionHZablokujExecute();

 protected:
  void WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                      const TElementObj& element) override;
  bool Filtruj(const TElementObj& element, const QString& filtr) const override;
  bool ZapiszListe() override;
  bool NowyWEdytorze(int indeksFolderu) override;
  bool EdytujWEdytorze(int pozycja) override;

 private:
  void HasloGlowne(int rodzaj);

  std::function<TFormHaslaEdycja&()> edytor_;
  QAction* actKopiujLogin_ = nullptr;
  QAction* actKopiujHaslo_ = nullptr;
  QAction* actZablokuj_ = nullptr;
  QAction* actHasloGlowne_ = nullptr;
  QToolButton* btnHasloGlowne_ = nullptr;
  QMenu* menuHasloGlowne_ = nullptr;
  QAction* actUstawGlowne_ = nullptr;
  QAction* actZmienGlowne_ = nullptr;
  QAction* actUsunGlowne_ = nullptr;
  TPanelOdblokowania* panel_ = nullptr;
  bool profil_ = false;
};
