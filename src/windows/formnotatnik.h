#pragma once
// The notepad page of the main window: the notes in their folders, a search
// field, the folder commands and the note commands.

#include <functional>

#include "windows/formfolderow.h"

class IGospodarzOkien;
class QAction;
class TFormNotkaEdycja;
class TVelmarGrid;

class TFormNotatnik : public TFormFolderow {
  Q_OBJECT

 public:
  // Registers its refill as the note list's on_change.
  TFormNotatnik(IGospodarzOkien& gospodarz, TFormNotkaEdycja& edytor, QWidget* parent = nullptr);
  // The grid's design column widths.
  static std::vector<int32_t> SzerokosciProjektu();
  // The editor built when it is first needed.
  TFormNotatnik(IGospodarzOkien& gospodarz, std::function<TFormNotkaEdycja&()> edytor,
                QWidget* parent = nullptr);
  ~TFormNotatnik() override;

  // odswiez(bool), odswiezwszystkieteksty() and UstawDostepnosc(bool) come
  // from TFormFolderow.

  QAction* ActionNDodajNotatke() const;
  QAction* ActionNEdytujNotatke() const;
  QAction* ActionNUsunNotatke() const;
  QAction* ActionNDodajKatalog() const;
  QAction* ActionNEdytujKatalog() const;
  QAction* ActionNUsunKatalog() const;
  TVelmarGrid* Notatnikgrid() const;

  void ActionNDodajNotatkeExecute();
  void ActionNEdytujNotatkeExecute();
  void ActionNUsunNotatkeExecute();
  void ActionNDodajKatalogExecute();
  void ActionNEdytujKatalogExecute();
  void ActionNUsunKatalogExecute();

 protected:
  void WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                      const TElementObj& element) override;
  bool Filtruj(const TElementObj& element, const QString& filtr) const override;
  bool ZapiszListe() override;
  bool NowyWEdytorze(int indeksFolderu) override;
  bool EdytujWEdytorze(int pozycja) override;

 private:
  std::function<TFormNotkaEdycja&()> edytor_;
};
