#pragma once
// The options window: the installation's settings (main configuration) and
// the open profile's settings (user configuration) on two pages of label and
// control rows. Closing it in any way stores every value; the caller then
// saves both files and brings its views up to date.

#include <QColor>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TStronaSynchronizacji;

// A colour swatch (the frame colour): left click, Space or Enter asks for a
// new colour.
class TPoleKoloru : public QWidget {
  Q_OBJECT

 public:
  explicit TPoleKoloru(QWidget* parent = nullptr);

  QColor Kolor() const { return kolor_; }
  void UstawKolor(const QColor& kolor);

  QSize sizeHint() const override;

 signals:
  void wybierz();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QColor kolor_;
};

class TfrmOpcje : public QDialog {
  Q_OBJECT

 public:
  // `zmienJezyk` runs the main window's change-language command. Without an
  // open profile (`profil` false) the profile's settings are shown but
  // cannot be changed: there is no file to keep them in.
  explicit TfrmOpcje(std::function<void()> zmienJezyk, bool profil = true,
                     QWidget* parent = nullptr);

  // How a colour is asked for: the starting colour in, the chosen one out
  // (invalid when cancelled). Tests replace it; nullptr restores the
  // desktop's colour dialog.
  using TWyborKoloru = std::function<QColor(QWidget* rodzic, const QColor& poczatkowy)>;
  static void UstawWyborKoloru(TWyborKoloru wybor);

  // The row of `cmbRokIleKolumn` for a stored column count: the item equal
  // to it, else the first ("1").
  static int WierszKolumn(int ileKolumn);
  // The column count an item's text stands for; 1 when it is not a number.
  static int KolumnyZTekstu(const QString& tekst);

  // Handlers.
  void btnJezykClick();
  void shKolorRamkiClick();
  // Stores every value into the settings and closes.
  void btnZamknijClick();
  // Places the rows of both pages for their current size.
  void FormResize();
  // Every caption, label and list item in the current language.
  void odswiezwszystkieteksty();

  // Escape and the close box store and close as btnZamknij does.
  void reject() override;

  QTabWidget* Strony() const { return strony_; }
  QWidget* tabGlowne() const { return tabGlowne_; }
  QWidget* tabWyglad() const { return tabWyglad_; }
  TStronaSynchronizacji* tabSynchronizacja() const { return tabSynchronizacja_; }
  QPushButton* btnZamknij() const { return btnZamknij_; }
  QPushButton* btnJezyk() const { return btnJezyk_; }
  QSpinBox* speCzasPierwszPrz() const { return speCzasPierwszPrz_; }
  QCheckBox* chUruchZSyst() const { return chUruchZSyst_; }
  QLineEdit* edFormatImienia() const { return edFormatImienia_; }
  QLineEdit* edFormatDaty() const { return edFormatDaty_; }
  QComboBox* cbPierwszyDzTyg() const { return cbPierwszyDzTyg_; }
  QLineEdit* edFormatGodziny() const { return edFormatGodziny_; }
  QSpinBox* speIloscPlikowBak() const { return speIloscPlikowBak_; }
  QSpinBox* speAutoCzyszczenieCoIleDni() const { return speAutoCzyszczenieCoIleDni_; }
  // The master password of the profile's passwords: set, or change and
  // remove (each in its dialog, at once), and the idle minutes after which
  // they lock (0: never).
  QWidget* pnlHasloGlowne() const { return pnlHasloGlowne_; }
  QPushButton* btnUstawHaslo() const { return btnUstawHaslo_; }
  QPushButton* btnZmienHaslo() const { return btnZmienHaslo_; }
  QPushButton* btnUsunHaslo() const { return btnUsunHaslo_; }
  QSpinBox* speBlokadaHasel() const { return speBlokadaHasel_; }
  QComboBox* cbWygladGuz() const { return cbWygladGuz_; }
  QCheckBox* chUkryjCodzienne() const { return chUkryjCodzienne_; }
  QCheckBox* chZmniejszajPrzyp() const { return chZmniejszajPrzyp_; }
  QComboBox* cmbRokIleKolumn() const { return cmbRokIleKolumn_; }
  QCheckBox* chRokPionowo() const { return chRokPionowo_; }
  TPoleKoloru* shKolorRamki() const { return shKolorRamki_; }
  QComboBox* cbStylAlarmu() const { return cbStylAlarmu_; }

  // The label of a control (its row's left half).
  QLabel* Etykieta(const QWidget* kontrolka) const;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  struct TWiersz {
    QLabel* etykieta;
    QWidget* kontrolka;
    const char* klucz;  // the label's phrase
  };
  // A row of a page: the label with the phrase of `klucz` beside the control.
  void DodajWiersz(std::vector<TWiersz>& strona, const char* nazwa, const char* klucz,
                   QWidget* kontrolka);
  void UlozStrone(QWidget* strona, const std::vector<TWiersz>& wiersze);
  // The pages tall enough for their rows and wide enough for every label
  // to fit on two lines.
  void DopasujStrony();
  void Wczytaj();
  void PokazJezyk();
  void HasloGlowne(int rodzaj);
  void OdswiezHasloGlowne();

  std::function<void()> zmienJezyk_;

  QTabWidget* strony_ = nullptr;
  QWidget* tabGlowne_ = nullptr;
  QWidget* tabWyglad_ = nullptr;
  TStronaSynchronizacji* tabSynchronizacja_ = nullptr;
  std::vector<TWiersz> wierszeGlowne_;
  std::vector<TWiersz> wierszeWyglad_;
  QPushButton* btnZamknij_ = nullptr;

  QPushButton* btnJezyk_ = nullptr;
  QSpinBox* speCzasPierwszPrz_ = nullptr;
  QCheckBox* chUruchZSyst_ = nullptr;
  QLineEdit* edFormatImienia_ = nullptr;
  QLineEdit* edFormatDaty_ = nullptr;
  QComboBox* cbPierwszyDzTyg_ = nullptr;
  QLineEdit* edFormatGodziny_ = nullptr;
  QSpinBox* speIloscPlikowBak_ = nullptr;
  QSpinBox* speAutoCzyszczenieCoIleDni_ = nullptr;
  QWidget* pnlHasloGlowne_ = nullptr;
  QPushButton* btnUstawHaslo_ = nullptr;
  QPushButton* btnZmienHaslo_ = nullptr;
  QPushButton* btnUsunHaslo_ = nullptr;
  QSpinBox* speBlokadaHasel_ = nullptr;
  bool profil_ = true;
  QComboBox* cbWygladGuz_ = nullptr;
  QCheckBox* chUkryjCodzienne_ = nullptr;
  QCheckBox* chZmniejszajPrzyp_ = nullptr;
  QComboBox* cmbRokIleKolumn_ = nullptr;
  QCheckBox* chRokPionowo_ = nullptr;
  TPoleKoloru* shKolorRamki_ = nullptr;
  QComboBox* cbStylAlarmu_ = nullptr;  // alarms of the default look: pop-up or notification
};
