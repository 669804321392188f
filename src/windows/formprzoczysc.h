#pragma once
// The clean-up dialog: moves old reminders to the trash or removes them.

#include <QDialog>

class IGospodarzOkien;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormPrzOczysc : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPrzOczysc(IGospodarzOkien& gospodarz, QWidget* parent = nullptr);
  ~TFormPrzOczysc() override;

  // Asked for by the user (modal).
  void PokazNormalnie();
  // Offered after `dni` days since the last clean-up (modal); afterwards the
  // moment of the last clean-up becomes now and the user settings are saved.
  void PokazAutomatycznie(int dni);
  void odswiezwszystkieteksty();

  // The information text of either way of showing, without showing.
  void PrzygotujNormalnie();
  void PrzygotujAutomatycznie(int dni);

  // Asks, then cleans up by the chosen age and action and closes; a "no"
  // keeps the dialog open with nothing changed.
  void okClick();

  // The chosen items: age 0 … 7, action 0 (to the trash) or 1 (remove).
  int Jakstare() const;
  void UstawJakstare(int i);
  int Dzialanie() const;
  void UstawDzialanie(int i);

  QLabel* lbInformacja() const { return lbInformacja_; }
  QGroupBox* jakstare() const { return jakstare_; }
  QGroupBox* dzialanie() const { return dzialanie_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  IGospodarzOkien& gospodarz_;
  bool automatycznie_ = false;
  int dni_ = 0;
  QLabel* lbInformacja_ = nullptr;
  QGroupBox* jakstare_ = nullptr;
  QButtonGroup* grupaJakstare_ = nullptr;
  QRadioButton* pozycjeJakstare_[8] = {};
  QGroupBox* dzialanie_ = nullptr;
  QButtonGroup* grupaDzialanie_ = nullptr;
  QRadioButton* pozycjeDzialanie_[2] = {};
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;
};
