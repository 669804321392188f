#pragma once
// The unlock field of the passwords page, shown in place of the list while
// a master password protects the passwords and they are locked: the master
// password's edit and its button (Enter works as well), what went wrong (a
// wrong password, the wait after too many wrong ones, a file that could not
// be opened) and a note (why the passwords were locked, what waits for the
// unlocking). The key is derived on another thread: the field waits
// meanwhile, the rest of the window works on.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class TPracaWTle;
struct TWynikOdblokowania;

class TPanelOdblokowania : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelOdblokowania(QWidget* parent = nullptr);
  ~TPanelOdblokowania() override;

  void odswiezwszystkieteksty();
  // Unlocks with the edit's text (the button, Enter).
  void btnOdblokujClick();
  // The note under the field, made again when the language changes; none
  // (or an empty text) removes it.
  void UstawUwage(std::function<QString()> tekst);
  // Forgets what was typed and said, and drops an unlocking under way (a
  // new lock, another profile).
  void Wyczysc();

  QLineEdit* edHaslo() const { return edHaslo_; }
  QPushButton* btnOdblokuj() const { return btnOdblokuj_; }
  QLabel* lbKomunikat() const { return lbKomunikat_; }
  QLabel* lbUwaga() const { return lbUwaga_; }
  TPracaWTle& Praca() const { return *praca_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 signals:
  // The passwords were unlocked from this field.
  void odblokowano();

 private:
  void Pokaz(const TWynikOdblokowania& w);
  void UstawZajety(bool zajety);
  // The wait after wrong tries, second by second.
  void Odliczaj();
  void OdswiezGuzik();

  QWidget* obraz_ = nullptr;
  QLabel* lbTytul_ = nullptr;
  QLabel* lbOpis_ = nullptr;
  QLabel* lbHaslo_ = nullptr;
  QLineEdit* edHaslo_ = nullptr;
  QPushButton* btnOdblokuj_ = nullptr;
  QProgressBar* pasek_ = nullptr;
  QLabel* lbKomunikat_ = nullptr;
  QLabel* lbUwaga_ = nullptr;
  QScrollArea* przewijanie_ = nullptr;
  QTimer* odliczanie_ = nullptr;
  TPracaWTle* praca_ = nullptr;
  bool zleHaslo_ = false;           // the last try was wrong (said above the wait)
  QString bladPliku_;               // the file could not be opened: why
  std::function<QString()> uwaga_;  // the note's text in the present language
};
