#pragma once
// The language chooser: picks the interface language from the language files,
// loads it at once and remembers it in the main configuration.

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

class TFormJezyk : public QDialog {
 public:
  // Fills the list from the language folder. Without any language file it
  // reports the error and Zakonczyc() becomes true.
  explicit TFormJezyk(QWidget* parent = nullptr);

  // The names of the language files as the list shows them, sorted.
  static QStringList NazwyJezykow();

  // Loads the selected language, or the next one that loads, and stores it
  // as the chosen language. False (after the error) when none loads; the
  // program must then end.
  bool wybierzjezyk();

  // True when the program must end at once (no usable language file).
  bool Zakonczyc() const { return zakonczyc_; }

  QListWidget* Jezyki() const { return jezyki_; }
  QPushButton* Ok() const { return ok_; }
  QPushButton* Anuluj() const { return anuluj_; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void okClick();
  bool MozeZamknac() const;

  QListWidget* jezyki_;
  QPushButton* ok_;
  QPushButton* anuluj_;
  bool zakonczyc_ = false;
};

// Shows the chooser modally; false when the program must end at once.
bool PokazWyborJezyka(QWidget* rodzic);

// The language of a start without the chooser: the chosen one, else Polish,
// else the first language file that loads. Without any, the fixed English
// error is shown and false returned: the program must end.
bool WczytajJezykPrzyStarcie(const QString& wybrany);

// The change-language command: the chooser, then, when another language was
// chosen, `zastosuj` puts it on every open window; only where it is absent
// or could not reach everything (false) does the message ask for a restart.
// False when the program must end at once.
bool ZmienJezyk(QWidget* rodzic, const std::function<bool()>& zastosuj = {});
