#pragma once
// The contact editor: one modal window, made once and reused, in which a
// contact is created or changed.

#include <QDate>
#include <QDialog>

#include <functional>

#include "controls/listaobrazow.h"
#include "controls/poledaty.h"
#include "controls/stossekcji.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TFormEdImienin;
class TGradientPanel;
class TRollButton;

class TFormAdresEdycja : public QDialog {
  Q_OBJECT

 public:
  // `imieniny`: the name-day editor that the name-day search opens to pick
  // one of a name's days.
  explicit TFormAdresEdycja(TFormEdImienin& imieniny, QWidget* parent = nullptr);
  ~TFormAdresEdycja() override;

  // A new contact with the calendar's day as its birthday and name day, in
  // the folder of that index. Shown modally; true when one was added.
  bool NowyKontakt(QDate dzien, int indeksFolderu);
  // The contact at that position of the list, shown modally; true when it
  // was changed. The list is sorted again afterwards, so positions move.
  bool EdytujKontakt(int pozycja);
  // The filling halves of the two above, without showing the window; false
  // for a position outside the list.
  void WypelnijNowy(QDate dzien, int indeksFolderu);
  bool WypelnijEdycje(int pozycja);
  // The position being edited; -1 while a new contact is made.
  int Pozycja() const;

  // The layout of a session start: name, address and occasions unrolled.
  void UstawPoczatkowyUklad();
  void odswiezwszystkieteksty();

  // Handlers (also driven by tests).
  void okClick();
  void WybierzImieninyClick();
  void anulujClick();

  // Picks one of the days of the name at that database index, `biezacy`
  // preselected; an invalid date when nothing was chosen. By default the
  // name-day editor's pick mode.
  std::function<QDate(int indeksImienia, QDate biezacy)> WybierzDzienImienin;

  // The position the contact had after the last OK (the list is sorted).
  int PozycjaPoZapisie() const { return poZapisie_; }

  QComboBox* cmbFolder() const { return cmbFolder_; }
  QComboBox* typKontaktu() const { return typKontaktu_; }
  QCheckBox* chNazwaWyswietlanaAuto() const { return chNazwaWyswietlanaAuto_; }
  QLineEdit* edNazwaWyswietlana() const { return edNazwaWyswietlana_; }
  QLineEdit* tytuly() const { return tytuly_; }
  QLineEdit* imie() const { return imie_; }
  QLineEdit* nazwisko() const { return nazwisko_; }
  QLineEdit* nick() const { return nick_; }
  QLineEdit* organizacja() const { return organizacja_; }
  QLineEdit* stanowisko() const { return stanowisko_; }
  QLineEdit* kodPocztowy() const { return kodPocztowy_; }
  QLineEdit* region() const { return region_; }
  QCheckBox* chBezRoku() const { return chBezRoku_; }
  QLineEdit* adres() const { return adres_; }
  QComboBox* miasto() const { return miasto_; }
  QComboBox* kraj() const { return kraj_; }
  QCheckBox* ChUrodziny() const { return chUrodziny_; }
  TPoleDaty* urodziny() const { return urodziny_; }
  QCheckBox* przurodziny() const { return przurodziny_; }
  QCheckBox* przwczurodziny() const { return przwczurodziny_; }
  QSpinBox* przwczurodzinyile() const { return przwczurodzinyile_; }
  QCheckBox* przwczCodzUrodziny() const { return przwczCodzUrodziny_; }
  QLabel* wiek() const { return wiek_; }
  QCheckBox* ChImieniny() const { return chImieniny_; }
  TPoleDaty* imieninyb() const { return imieninyb_; }
  QCheckBox* przimieniny() const { return przimieniny_; }
  QCheckBox* przwczimieniny() const { return przwczimieniny_; }
  QSpinBox* przwczimieninyile() const { return przwczimieninyile_; }
  QCheckBox* przwczCodzImieniny() const { return przwczCodzImieniny_; }
  QPushButton* WybierzImieniny() const { return wybierzImieniny_; }
  QPlainTextEdit* telefony() const { return telefony_; }
  QPlainTextEdit* email() const { return email_; }
  QPlainTextEdit* www() const { return www_; }
  QPlainTextEdit* info() const { return info_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }
  QScrollArea* skrol() const { return stos_; }
  TGradientPanel* pnlNazwa() const { return stos_->Sekcja(kNazwa).panel; }
  TGradientPanel* pnlAdres() const { return stos_->Sekcja(kAdres).panel; }
  TGradientPanel* pnlOkazje() const { return stos_->Sekcja(kOkazje).panel; }
  TGradientPanel* pnlKontakty() const { return stos_->Sekcja(kKontakty).panel; }
  TGradientPanel* pnlInformacje() const { return stos_->Sekcja(kInformacje).panel; }
  TRollButton* rollbNazwa() const { return stos_->Sekcja(kNazwa).guzik; }
  TRollButton* rollbAdres() const { return stos_->Sekcja(kAdres).guzik; }
  TRollButton* rollbOkazje() const { return stos_->Sekcja(kOkazje).guzik; }
  TRollButton* rollbKontakty() const { return stos_->Sekcja(kKontakty).guzik; }
  TRollButton* rollbInformacje() const { return stos_->Sekcja(kInformacje).guzik; }

 protected:
  // FormShow: height fitted, centred on the screen, age and automatic name
  // refreshed, focus on the first name.
  void showEvent(QShowEvent* e) override;

 private:
  // The sections in stacking order.
  enum { kNazwa, kAdres, kOkazje, kKontakty, kInformacje, kSekcji };

  void ZbudujNazwe();
  void ZbudujAdres();
  void ZbudujOkazje();
  void ZbudujKontakty();
  void ZbudujInformacje();
  void PolaczZdarzenia();

  void imieIResztaChange();
  void urodzinyChange();
  void ChUrodzinyClick();
  void ChImieninyClick();
  // Adds the text (the combo's own by default) to the combo's list without
  // its trailing spaces, once regardless of letter case.
  static void DodajDoListy(QComboBox* lista, const QString& tekst);
  static void DodajDoListy(QComboBox* lista);
  void WypelnijPodpowiedzi();
  void WypelnijFoldery(int indeks);
  void PoWypelnieniu();
  void OdswiezOk();
  void ZapiszKontakt();

  TFormEdImienin& imieniny_;
  int pozycja_ = -1;
  int poZapisie_ = -1;
  bool wypelnianie_ = false;
  TListaObrazow ikonyOkazji_;

  TStosSekcji* stos_ = nullptr;

  QLabel* gGrupa_ = nullptr;
  QComboBox* cmbFolder_ = nullptr;
  QLabel* gTypKontaktu_ = nullptr;
  QComboBox* typKontaktu_ = nullptr;
  QCheckBox* chNazwaWyswietlanaAuto_ = nullptr;
  QLabel* lbNazwaWyswietlana_ = nullptr;
  QLineEdit* edNazwaWyswietlana_ = nullptr;
  QLabel* gTytuly_ = nullptr;
  QLineEdit* tytuly_ = nullptr;
  QLabel* gImie_ = nullptr;
  QLineEdit* imie_ = nullptr;
  QLabel* gNazwisko_ = nullptr;
  QLineEdit* nazwisko_ = nullptr;
  QLabel* gPseudonim_ = nullptr;
  QLineEdit* nick_ = nullptr;
  QLabel* gOrganizacja_ = nullptr;
  QLineEdit* organizacja_ = nullptr;
  QLabel* gStanowisko_ = nullptr;
  QLineEdit* stanowisko_ = nullptr;

  QLabel* gAdres_ = nullptr;
  QLineEdit* adres_ = nullptr;
  QLabel* gMiasto_ = nullptr;
  QComboBox* miasto_ = nullptr;
  QLabel* gKraj_ = nullptr;
  QComboBox* kraj_ = nullptr;
  QLabel* gKodPocztowy_ = nullptr;
  QLineEdit* kodPocztowy_ = nullptr;
  QLabel* gRegion_ = nullptr;
  QLineEdit* region_ = nullptr;

  QWidget* pntIkoUrodziny_ = nullptr;
  QCheckBox* chUrodziny_ = nullptr;
  TPoleDaty* urodziny_ = nullptr;
  QCheckBox* chBezRoku_ = nullptr;
  QCheckBox* przurodziny_ = nullptr;
  QCheckBox* przwczurodziny_ = nullptr;
  QSpinBox* przwczurodzinyile_ = nullptr;
  QCheckBox* przwczCodzUrodziny_ = nullptr;
  QLabel* wiek_ = nullptr;
  QWidget* pntIkoImieniny_ = nullptr;
  QCheckBox* chImieniny_ = nullptr;
  TPoleDaty* imieninyb_ = nullptr;
  QCheckBox* przimieniny_ = nullptr;
  QCheckBox* przwczimieniny_ = nullptr;
  QSpinBox* przwczimieninyile_ = nullptr;
  QCheckBox* przwczCodzImieniny_ = nullptr;
  QPushButton* wybierzImieniny_ = nullptr;

  QLabel* gTelefony_ = nullptr;
  QPlainTextEdit* telefony_ = nullptr;
  QLabel* gEmail_ = nullptr;
  QPlainTextEdit* email_ = nullptr;
  QLabel* gWww_ = nullptr;
  QPlainTextEdit* www_ = nullptr;
  QLabel* gInfo_ = nullptr;
  QPlainTextEdit* info_ = nullptr;

  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;
};
