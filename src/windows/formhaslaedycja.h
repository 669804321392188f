#pragma once
// The password editor: one modal window, made once and reused, in which an
// entry of the password store is created or changed.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TGradientPanel;
class TRollButton;
namespace platform {
class IOtwieraczAdresow;
class TOtwieraczSystemowy;
}  // namespace platform

class TFormHaslaEdycja : public QDialog {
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
  int Pozycja() const;

  // The layout of a session start: the additional section rolled up.
  void UstawPoczatkowyUklad();
  void odswiezwszystkieteksty();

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

  QComboBox* cmbFolder() const { return cmbFolder_; }
  QLineEdit* nazwa() const { return nazwa_; }
  QLineEdit* login() const { return login_; }
  QLineEdit* haslo() const { return haslo_; }
  QLineEdit* url() const { return url_; }
  QPlainTextEdit* info() const { return info_; }
  QToolButton* kopiuj1() const { return kopiuj1_; }
  QToolButton* kopiuj2() const { return kopiuj2_; }
  QToolButton* odslonhaslo() const { return odslonhaslo_; }
  QToolButton* btnOtworz() const { return btnOtworz_; }
  QCheckBox* cbAutoDataAktualizacji() const { return cbAutoDataAktualizacji_; }
  QDateTimeEdit* dtDataAktualizacji() const { return dtDataAktualizacji_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }
  TGradientPanel* pnlGlowne() const { return pnlGlowne_; }
  TGradientPanel* pnlDodatkowe() const { return pnlDodatkowe_; }
  TRollButton* rollbGlowne() const { return rollbGlowne_; }
  TRollButton* rollbDodatkowe() const { return rollbDodatkowe_; }

 protected:
  // FormShow: the password hidden, centred on the screen, the automatic
  // date switched on, the focus on the name.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void ZbudujGlowne();
  void ZbudujDodatkowe();
  void cbAutoDataAktualizacjiChange();
  void OdswiezOtworz();
  // The additional section below the main one; the window's height follows
  // (within the work area).
  void rollbuttonsRolledChange();
  void ZmierzDodatkowe();
  int WysokoscGlownej(int wysokoscDodatkowej) const;
  void DopasujWysokosc(int wysokoscGlownej);
  void OdswiezOk();
  void UstawFolder(int indeksFolderu);
  platform::IOtwieraczAdresow& Otwieracz();

  int pozycja_ = -1;
  bool wypelnione_ = false;  // filled for opening: OK tells what it does
  int staraDodatkowa_ = 0;   // the additional section's height before a fold
  platform::IOtwieraczAdresow* otwieracz_ = nullptr;

  TGradientPanel* pnlGlowne_ = nullptr;
  TRollButton* rollbGlowne_ = nullptr;
  QLabel* gkatalog_ = nullptr;
  QComboBox* cmbFolder_ = nullptr;
  QLabel* gnazwa_ = nullptr;
  QLineEdit* nazwa_ = nullptr;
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
  TGradientPanel* pnlDodatkowe_ = nullptr;
  TRollButton* rollbDodatkowe_ = nullptr;
  QWidget* wnetrzeDodatkowe_ = nullptr;
  QCheckBox* cbAutoDataAktualizacji_ = nullptr;
  QLabel* lbDataAktualizacji_ = nullptr;
  QDateTimeEdit* dtDataAktualizacji_ = nullptr;
  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;
};
