#pragma once
// The add-occasions dialog: chosen holidays and occasions become reminders or
// notes for a span of years.

#include <QDialog>

#include <utility>

#include "calendar/dodajokazje.h"
#include "calendar/swieta.h"
#include "controls/listaobrazow.h"

class IGospodarzOkien;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TVelmarGrid;
struct TGridFont;

class TfrmDodajOkazje : public QDialog {
  Q_OBJECT

 public:
  // Grid columns.
  static constexpr int kDodaj = 0;
  static constexpr int kIkona = 1;
  static constexpr int kTekst = 2;
  static constexpr int kNotka = 3;
  static constexpr int kPrzypomnienie = 4;

  explicit TfrmDodajOkazje(IGospodarzOkien& gospodarz, QWidget* parent = nullptr);
  ~TfrmDodajOkazje() override;

  // The entries of the shown year, one per data row (row r shows entry r - 1).
  const TSwietaLista& Lista() const { return lista_; }

  // The question asked about an occasion that exists already (the message
  // box unless replaced).
  void UstawPytanie(TPytanieOkazja pytanie) { pytanie_ = std::move(pytanie); }

  TVelmarGrid* grLista() const { return grLista_; }
  QSpinBox* edPokazRok() const { return edPokazRok_; }
  QSpinBox* edRokOd() const { return edRokOd_; }
  QSpinBox* edRokDo() const { return edRokDo_; }
  QToolButton* btnZaznaczWszystkie() const { return btnZaznaczWszystkie_; }
  QToolButton* btnOdznaczWszystkie() const { return btnOdznaczWszystkie_; }
  QToolButton* btnWszystkieNotki() const { return btnWszystkieNotki_; }
  QToolButton* btnWszystkiePrzypomnienia() const { return btnWszystkiePrzypomnienia_; }
  QPushButton* btnDodajTeraz() const { return btnDodajTeraz_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }

 private:
  // What the user chose for one entry, kept by its table index.
  struct TWybor {
    bool dodaj = false;
    bool przypomnienie = true;
  };

  void FormShow();
  void WypelnijGrid();
  void UstawKolumne(int col, bool zaznaczone);
  void UstawDodajTeraz();
  void grListaCheckboxClick(int col, int row, bool zaznaczone);
  void grListaGetCellColor(int row, unsigned stan, TGridFont& czcionka) const;
  void btnDodajTerazClick();

  IGospodarzOkien& gospodarz_;
  TSwietaLista lista_;
  bool jestLista_ = false;
  TListaObrazow obrazki_;
  TPytanieOkazja pytanie_;

  QLabel* lbWybierzSwietaDoDodania_;
  QLabel* lbPokazRok_;
  QSpinBox* edPokazRok_;
  TVelmarGrid* grLista_;
  QToolButton* btnZaznaczWszystkie_;
  QToolButton* btnOdznaczWszystkie_;
  QToolButton* btnWszystkieNotki_;
  QToolButton* btnWszystkiePrzypomnienia_;
  QLabel* lbDodajWZakresieDat_;
  QSpinBox* edRokOd_;
  QLabel* lbDo_;
  QSpinBox* edRokDo_;
  QPushButton* btnDodajTeraz_;
  QPushButton* btnZamknij_;
};
