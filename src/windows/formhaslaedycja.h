#pragma once
// The password editor: one modal window, made once and reused, in which an
// entry of the password store is created or changed.

#include "windows/edytorelementu.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
namespace platform {
class IOtwieraczAdresow;
class TOtwieraczSystemowy;
}  // namespace platform

class TFormHaslaEdycja : public TEdytorElementu {
  Q_OBJECT

 public:
  explicit TFormHaslaEdycja(QWidget* parent = nullptr);
  ~TFormHaslaEdycja() override;

  // A new entry in the folder of that index, shown modally; true when added.
  bool NoweHaslo(int indeksFolderu);
  // The entry at that position, shown modally; true when it was changed.
  bool EdytujHaslo(int pozycja);
  // The filling halves of the two above; false for a position outside the list.
  void WypelnijNowe(int indeksFolderu);
  bool WypelnijEdycje(int pozycja);

  void odswiezwszystkieteksty();
  // Empties the entry's fields: when the passwords lock, nothing of an
  // entry stays in the hidden window.
  void WyczyscPola();
  // Whether a field differs from the entry being edited (from empty for a
  // new one): what closing the window would lose.
  bool Zmieniony() const;

  // Handlers (also driven by tests).
  void przelaczwidokhasla(bool ukryj);
  void odslonhasloClick();
  void kopiuj1Click();
  void kopiuj2Click();
  void btnOtworzClick();
  void ok1Click();
  void wstawdanedotablicy();

  // Whether the password is hidden (masked) now.
  bool HasloUkryte() const;
  // Where web addresses are opened; null restores the desktop's.
  void UstawOtwieracz(platform::IOtwieraczAdresow* otwieracz) { otwieracz_ = otwieracz; }

  QLineEdit* login() const { return login_; }
  QLineEdit* haslo() const { return haslo_; }
  QLineEdit* url() const { return url_; }
  QPlainTextEdit* info() const { return info_; }
  QToolButton* kopiuj1() const { return kopiuj1_; }
  QToolButton* kopiuj2() const { return kopiuj2_; }
  QToolButton* odslonhaslo() const { return odslonhaslo_; }
  QToolButton* btnOtworz() const { return btnOtworz_; }

 protected:
  // The password is hidden whenever the window opens or closes.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void ZbudujGlowne();
  void OdswiezOtworz();
  platform::IOtwieraczAdresow& Otwieracz();

  platform::IOtwieraczAdresow* otwieracz_ = nullptr;
  QLabel* glogin_ = nullptr;
  QLineEdit* login_ = nullptr;
  QToolButton* kopiuj1_ = nullptr;
  QLabel* ghaslo_ = nullptr;
  QLineEdit* haslo_ = nullptr;
  QToolButton* odslonhaslo_ = nullptr;
  QToolButton* kopiuj2_ = nullptr;
  QLabel* gurl_ = nullptr;
  QLineEdit* url_ = nullptr;
  QToolButton* btnOtworz_ = nullptr;
  QLabel* ginfo_ = nullptr;
  QPlainTextEdit* info_ = nullptr;
};
