#pragma once
// The password-store page of the main window: the entries in their folders,
// a search field, the folder commands, the entry commands and copying an
// entry's login or password to the clipboard. The grid never shows a
// password.

#include <functional>

#include "windows/formfolderow.h"

class IGospodarzOkien;
class QAction;
class TFormHaslaEdycja;
class TVelmarGrid;

class TFormHasla : public TFormFolderow {
  Q_OBJECT

 public:
  // Registers its refill as the password list's on_change.
  TFormHasla(IGospodarzOkien& gospodarz, TFormHaslaEdycja& edytor, QWidget* parent = nullptr);
  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();
  // The editor built when it is first needed.
  TFormHasla(IGospodarzOkien& gospodarz, std::function<TFormHaslaEdycja&()> edytor, QWidget* parent = nullptr);
  ~TFormHasla() override;

  // odswiez(bool) and UstawDostepnosc(bool) come from TFormFolderow.
  void odswiezwszystkieteksty() override;

  QAction* ActionHDodaj() const;
  QAction* ActionHEdytuj() const;
  QAction* ActionHUsun() const;
  QAction* ActionHGrpDodaj() const;
  QAction* ActionHGrpEdytuj() const;
  QAction* ActionHGrpUsun() const;
  QAction* ActionHKopiujLoginDoSchowka() const;
  QAction* ActionHKopiujHasloDoSchowka() const;
  TVelmarGrid* HaslaGrid() const;

  void ActionHDodajExecute();
  void ActionHEdytujExecute();
  void ActionHUsunExecute();
  void ActionHGrpDodajExecute();
  void ActionHGrpEdytujExecute();
  void ActionHGrpUsunExecute();
  void ActionHKopiujLoginDoSchowkaExecute();
  void ActionHKopiujHasloDoSchowkaExecute();

 protected:
  void WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                      const TElementObj& element) override;
  bool Filtruj(const TElementObj& element, const QString& filtr) const override;
  bool ZapiszListe() override;
  bool NowyWEdytorze(int indeksFolderu) override;
  bool EdytujWEdytorze(int pozycja) override;

 private:
  std::function<TFormHaslaEdycja&()> edytor_;
  QAction* actKopiujLogin_ = nullptr;
  QAction* actKopiujHaslo_ = nullptr;
};
