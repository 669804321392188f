#pragma once
// The master password's dialogs: setting one (the passwords are then kept
// encrypted), changing it, and removing it (the passwords are then kept in
// "passwords.xml" again, after a question). A new password is typed twice,
// with a hint of its strength; changing and removing ask for the present
// one, which also unlocks locked passwords. The keys are derived on another
// thread: the dialog shows that it works and the windows keep answering.
// Every message goes through the presenter, in the program's language.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TPracaWTle;

class TFormHasloGlowne : public QDialog {
  Q_OBJECT

 public:
  enum TRodzaj { Ustaw, Zmien, Usun };

  TFormHasloGlowne(TRodzaj rodzaj, QWidget* parent = nullptr);
  ~TFormHasloGlowne() override;

  // The dialog shown modally, when the open profile's passwords allow it
  // (setting needs a profile whose passwords are not yet encrypted, the
  // other two encrypted ones); true when it did what it is for.
  static bool Wykonaj(TRodzaj rodzaj, QWidget* rodzic);
  // Whether the open profile's passwords allow it now.
  static bool Mozliwe(TRodzaj rodzaj);

  // Checks what was typed, then does it (on another thread first).
  void okClick();
  // While the key is derived the work is dropped; every edit is emptied.
  void reject() override;

  TRodzaj Rodzaj() const { return rodzaj_; }
  QLineEdit* edObecne() const { return edObecne_; }
  QLineEdit* edNowe() const { return edNowe_; }
  QLineEdit* edPowtorz() const { return edPowtorz_; }
  QLabel* lbSila() const { return lbSila_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }
  TPracaWTle& Praca() const { return *praca_; }

 private:
  void OdswiezSile();
  void UstawZajety(bool zajety);
  // After the present password was checked (unlocking when locked).
  void Dokoncz(bool obecneDobre);
  void Zakoncz(bool udane);
  void Wyczysc();

  TRodzaj rodzaj_;
  QLabel* lbInfo_ = nullptr;
  QLineEdit* edObecne_ = nullptr;
  QLineEdit* edNowe_ = nullptr;
  QLineEdit* edPowtorz_ = nullptr;
  QLabel* lbSila_ = nullptr;
  QProgressBar* pasek_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;
  TPracaWTle* praca_ = nullptr;
  bool porzucone_ = false;
};
