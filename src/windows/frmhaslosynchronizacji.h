#pragma once
// The question for the sync's password: when the secret store has none
// for the account (or there is no store), or the server refused the one
// given. The reason above, the password as dots, and whether to keep it in
// the desktop's secret store; never shown anywhere else.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmHasloSynchronizacji : public QDialog {
  Q_OBJECT

 public:
  // `powod`: what went before (the server's refusal), or empty.
  TfrmHasloSynchronizacji(const QString& uzytkownik, const QString& serwer, const QString& powod,
                          QWidget* rodzic);
  ~TfrmHasloSynchronizacji() override;

  // The password typed (empty until OK).
  QByteArray Haslo() const;
  bool Zapamietaj() const;

  QLabel* lbPowod() const { return lbPowod_; }
  QLineEdit* edHaslo() const { return edHaslo_; }
  QCheckBox* chZapamietaj() const { return chZapamietaj_; }
  QPushButton* Ok() const { return ok_; }
  QPushButton* Anuluj() const { return anuluj_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* lbPowod_;
  QLabel* lbPytanie_;
  QLineEdit* edHaslo_;
  QCheckBox* chZapamietaj_;
  QPushButton* ok_;
  QPushButton* anuluj_;
};
