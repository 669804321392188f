#pragma once
// The address-book page of the main window: the contacts in their folders,
// a search field, the folder commands and the contact commands.

#include <functional>

#include "windows/formfolderow.h"

class IGospodarzOkien;
class QAction;
class TFormAdresEdycja;
class TVelmarGrid;

class TFormAdresy : public TFormFolderow {
  Q_OBJECT

 public:
  // Registers its refill as the contact list's on_change.
  TFormAdresy(IGospodarzOkien& gospodarz, TFormAdresEdycja& edytor, QWidget* parent = nullptr);
  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();
  // The editor built when it is first needed.
  TFormAdresy(IGospodarzOkien& gospodarz, std::function<TFormAdresEdycja&()> edytor,
              QWidget* parent = nullptr);
  ~TFormAdresy() override;

  // odswiez(bool), odswiezwszystkieteksty() and UstawDostepnosc(bool) come
  // from TFormFolderow.

  QAction* ActionAdDodaj() const;
  QAction* ActionAdEdytuj() const;
  QAction* ActionAdUsun() const;
  QAction* ActionAdGrpDodaj() const;
  QAction* ActionAdGrpEdytuj() const;
  QAction* ActionAdGrpUsun() const;
  TVelmarGrid* adresygrid() const;

  void ActionAdDodajExecute();
  void ActionAdEdytujExecute();
  void ActionAdUsunExecute();
  void ActionAdGrpDodajExecute();
  void ActionAdGrpEdytujExecute();
  void ActionAdGrpUsunExecute();
  // Edits the contact at that position of the list (also for the birthday
  // and name-day rows of the reminder list).
  void EdytujKontakt(int pozycja);

 protected:
  void WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                      const TElementObj& element) override;
  bool Filtruj(const TElementObj& element, const QString& filtr) const override;
  bool ZapiszListe() override;
  bool NowyWEdytorze(int indeksFolderu) override;
  bool EdytujWEdytorze(int pozycja) override;
  // A contact's birthday and name day are in the calendar and the reminders.
  void ElementyZmienione() override;

 private:
  std::function<TFormAdresEdycja&()> edytor_;
};
