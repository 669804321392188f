#pragma once
// The name-day editor: the names of one day (mode 0), the days of one name
// (mode 1), or picking one of a name's days for a contact (mode 2).

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TGradientPanel;
class TWyborDniaImienin;

class TFormEdImienin : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEdImienin(QWidget* parent = nullptr);
  ~TFormEdImienin() override;

  // Mode 0: the names of that day, shown modally; true when OK changed the
  // database.
  bool EdytujImiona(QDate dzien);
  // Mode 1: the days of the name at that database index, shown modally.
  bool EdytujDaty(int indeksImienia);
  // Mode 2: one of the days of the name at that index, the day equal to
  // `biezacy` (day and month) preselected; an invalid date when cancelled.
  QDate WybierzDzien(int indeksImienia, QDate biezacy);

  // The filling halves of the three above, without showing the window.
  void PrzygotujImiona(QDate dzien);
  bool PrzygotujDaty(int indeksImienia);
  bool PrzygotujWybor(int indeksImienia, QDate biezacy);
  int Tryb() const;

  void odswiezwszystkieteksty();

  // Handlers (also driven by tests).
  void dodajClick();
  void usunClick();
  void okClick();
  void anulClick();
  void ListaClick();
  void btnWybierzWczesniejszeClick();
  void btnWybierzPozniejszeClick();

  // The previous/next buttons moved to another name: the browser selects
  // that name's row.
  std::function<void(int indeksImienia)> OnPokazImie;

  // The day and month in the picker, as a date of 2004, and setting it.
  QDate DataWpisu() const;
  void UstawDateWpisu(QDate data);
  // The edited days (modes 1 and 2), parallel to the rows of the list.
  const std::vector<QDate>& EdytowaneDaty() const { return daty_; }
  // The database index of the edited name (modes 1 and 2); -1 in mode 0.
  int IndeksEdytowanego() const { return tryb_ == 0 ? -1 : indeks_; }
  // The chosen day of the last pick (mode 2) that was confirmed.
  QDate WybranyDzien() const { return wybrany_; }
  // The texts of the list, top to bottom.
  QStringList Pozycje() const;

  QLabel* tytul() const { return tytul_; }
  QLineEdit* wpis() const { return wpis_; }
  QWidget* wpisdata() const;
  QListWidget* Lista() const { return lista_; }
  QPushButton* dodaj() const { return dodaj_; }
  QPushButton* usun() const { return usun_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anul() const { return anul_; }
  QToolButton* btnWybierzWczesniejsze() const { return wczesniejsze_; }
  QToolButton* btnWybierzPozniejsze() const { return pozniejsze_; }

  // The date of 2004 with that day and month; an invalid one for a pair that
  // is no day of the year.
  static QDate Data2004(int dzien, int miesiac);
  // "%s %d": the month phrase ("mies_" and the month) and the day.
  static QString TekstDnia(int dzien, int miesiac);

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  // Mode 1 and 2 filling: the name's days into the list.
  bool WczytajDaty(int indeksImienia, int tryb);
  void UstawTytul();
  void UstawWiersz(int row);
  void OdswiezPrzyciski();
  // Mode 0: the row of a name equal to `imie` regardless of letter case; -1.
  int WierszImienia(const QString& imie) const;
  void ZapiszImionaDnia();
  void ZapiszDatyImienia();

  int tryb_ = 0;
  QDate dzien_;              // mode 0
  QString imie_;             // modes 1 and 2: the name in lower case
  QString nazwaImienia_;     // … and as shown, for the title
  int indeks_ = -1;          // … and its database index
  std::vector<QDate> daty_;  // modes 1 and 2, parallel to the list rows
  QDate biezacy_;            // mode 2: the day to preselect
  QDate wybrany_;

  TGradientPanel* pnlGora_ = nullptr;
  QLabel* tytul_ = nullptr;
  QToolButton* wczesniejsze_ = nullptr;
  QToolButton* pozniejsze_ = nullptr;
  QLineEdit* wpis_ = nullptr;
  TWyborDniaImienin* wpisdata_ = nullptr;
  QPushButton* dodaj_ = nullptr;
  QPushButton* usun_ = nullptr;
  QListWidget* lista_ = nullptr;
  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anul_ = nullptr;
};
