#pragma once
// The reminder editor's section of alerts and repetition: the alerts before
// or after the moment, the repetition every N days, weeks, months or years,
// the weekdays of a weekly one, the day of a monthly or yearly one, the end
// on a date or after a number of times, the excluded days and the words of
// what was made. The editor fills it from a reminder's rule and reads the
// rule back; the single occurrences changed elsewhere (the pop-up, the
// list, an import) pass through it untouched.
//
// The repetition's kind and its end date are the editor's own fields (in
// its Extended section); this section shows copies of them, which the
// editor keeps in step, so that the repetition can be made here whole.

#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

#include "model/dataczas.h"
#include "model/regula.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;
class TDniTygodnia;

// The editor's fields, made alike in both of its files.
namespace poleedycji {
QPushButton* Guzik(QWidget* parent, const char* nazwa);
QDateEdit* Data(QWidget* parent, const char* nazwa);
QTimeEdit* Czas(QWidget* parent, const char* nazwa);
QSpinBox* Liczba(QWidget* parent, const char* nazwa, int od, int doo);
}  // namespace poleedycji

class TPolaReguly : public QWidget {
  Q_OBJECT

 public:
  explicit TPolaReguly(QWidget* parent = nullptr);

  // The rule as the reminder has it, with what it depends on: the start
  // (its weekday and its place in the month), the repetition's kind and
  // whether the reminder is an alarm (a plain note has no alerts).
  void Wypelnij(const TRegulaPowtarzania& r, TDateTime start, int powtarzanie, bool alarm);
  void UstawStart(TDateTime start);
  void UstawPowtarzanie(int powtarzanie);
  void UstawAlarm(bool alarm);

  // The rule to write for the repetition `powtarzanie` (the one stored,
  // after the end-at-the-start rule). The parts of a series go with a
  // repetition only. The excluded days are those of `obecna`, the rule
  // the reminder has now (its pop-up may have excluded one meanwhile),
  // less the ones restored here; its changed occurrences stay as they are.
  TRegulaPowtarzania Regula(int powtarzanie, const TRegulaPowtarzania& obecna) const;
  // The rule as it was filled in.
  const TRegulaPowtarzania& Poczatkowa() const { return poczatkowa_; }

  // How it repeats, in words ("co 2 tygodnie w pon., śr., 10 razy"), and
  // with the alerts after it, for the folded section's header.
  QString Opis() const;
  QString Podsumowanie() const;

  void OdswiezTeksty();
  // The focus on the control the phrase key of a failed check speaks of.
  void PokazBlad(const char* klucz);
  // The first control, for the editor's button that opens the section.
  QWidget* Pierwsza() const;

  QListWidget* alerty() const { return alerty_; }
  QSpinBox* alertIle() const { return alertIle_; }
  QComboBox* alertJednostka() const { return alertJednostka_; }
  QComboBox* alertKierunek() const { return alertKierunek_; }
  QPushButton* alertDodaj() const { return alertDodaj_; }
  QPushButton* alertUsun() const { return alertUsun_; }
  QComboBox* powtarzanie() const { return powtarzanie_; }
  QSpinBox* interwal() const { return interwal_; }
  QLabel* lbJednostka() const { return lbJednostka_; }
  TDniTygodnia* dni() const { return dni_; }
  QPushButton* dniRobocze() const { return dniRobocze_; }
  QComboBox* dzienMiesiaca() const { return dzienMiesiaca_; }
  QCheckBox* koniecWl() const { return koniecWl_; }
  QDateEdit* datado() const { return datado_; }
  QTimeEdit* czasdo() const { return czasdo_; }
  QCheckBox* liczbaWl() const { return liczbaWl_; }
  QSpinBox* liczba() const { return liczba_; }
  QLabel* opis() const { return opis_; }
  QListWidget* pominiete() const { return pominiete_; }
  QPushButton* przywroc() const { return przywroc_; }
  QPushButton* przywrocWszystkie() const { return przywrocWszystkie_; }
  QLabel* zmienione() const { return zmienione_; }

  // Handlers (also driven by tests).
  void alertDodajClick();
  void alertUsunClick();
  void przywrocClick();
  void przywrocWszystkieClick();

 signals:
  // Anything the rule's words depend on changed.
  void Zmieniono();
  // The user chose the repetition's kind here.
  void PowtarzanieWybrane(int powtarzanie);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The monthly or yearly day: the start's day of the month, or its
  // weekday's place in the month (the n-th or the last).
  enum TDzienMiesiaca : int8_t { kDniaMiesiaca = 0, kNtego = 1, kOstatniego = -1 };

  void ZbudujAlerty();
  void ZbudujPowtarzanie();
  void ZbudujPominiete();
  void Stan();
  void Zmiana();
  void PokazAlerty(const std::vector<int32_t>& minuty, int32_t wybrany);
  std::vector<int32_t> Alerty() const;
  // The weekdays as stored: 0 while they are the start's weekday alone.
  uint8_t DniPokazane() const;
  void DzienKliknieto(int iso);
  void PokazDni();
  void PokazDniMiesiaca();
  void PokazJednostke();
  void PokazPominiete();
  void PokazZmienione();
  int Ktory() const;

  TRegulaPowtarzania poczatkowa_;
  TDateTime start_ = 0;
  int powt_ = 0;
  bool alarm_ = true;
  uint8_t dniWlasne_ = 0;  // the chosen weekdays; 0: the start's weekday
  int8_t dzien_ = kDniaMiesiaca;
  std::vector<int32_t> pominieteDni_;  // shown, ascending
  std::set<int32_t> przywrocone_;      // restored here
  bool wypelnianie_ = false;

  QLabel* lbAlerty_ = nullptr;
  QListWidget* alerty_ = nullptr;
  QSpinBox* alertIle_ = nullptr;
  QComboBox* alertJednostka_ = nullptr;
  QComboBox* alertKierunek_ = nullptr;
  QPushButton* alertDodaj_ = nullptr;
  QPushButton* alertUsun_ = nullptr;

  QLabel* lbPowtarzanie_ = nullptr;
  QComboBox* powtarzanie_ = nullptr;
  QLabel* lbCo_ = nullptr;
  QSpinBox* interwal_ = nullptr;
  QLabel* lbJednostka_ = nullptr;
  QLabel* lbKiedy_ = nullptr;
  QStackedWidget* strony_ = nullptr;
  QLabel* podpowiedz_ = nullptr;
  TDniTygodnia* dni_ = nullptr;
  QPushButton* dniRobocze_ = nullptr;
  QComboBox* dzienMiesiaca_ = nullptr;
  QLabel* lbKoniec_ = nullptr;
  QCheckBox* koniecWl_ = nullptr;
  QDateEdit* datado_ = nullptr;
  QTimeEdit* czasdo_ = nullptr;
  QCheckBox* liczbaWl_ = nullptr;
  QSpinBox* liczba_ = nullptr;
  QLabel* lbOpis_ = nullptr;
  QLabel* opis_ = nullptr;

  QLabel* lbPominiete_ = nullptr;
  QListWidget* pominiete_ = nullptr;
  QPushButton* przywroc_ = nullptr;
  QPushButton* przywrocWszystkie_ = nullptr;
  QLabel* zmienione_ = nullptr;
};
