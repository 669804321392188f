#pragma once
// The reminder editor: one modal window, made once and reused, in which a
// reminder is created or changed.

#include <QDialog>
#include <array>
#include <string>

#include "controls/listaobrazow.h"
#include "controls/stossekcji.h"
#include "model/dataczas.h"

class IGospodarzOkien;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class TGradientPanel;
class TRollButton;
class TPoleObrazu;
class TProbkaKoloru;
class TPolaReguly;
struct TPrzypomnienie;
struct TRegulaPowtarzania;
namespace platform {
class IOdtwarzaczDzwieku;
class TOdtwarzaczQt;
}  // namespace platform

class TFormEdycja : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEdycja(IGospodarzOkien& gospodarz, QWidget* parent = nullptr);
  ~TFormEdycja() override;

  // A new reminder: `minuty` an offset from now (or -1: the calendar's day at
  // the list's hour), `szybkie` the compact quick layout. Shown modally;
  // nothing happens while the editor is already open. True when one was added.
  bool NowePrzypomnienie(int minuty, bool szybkie);
  // Reminder `indeks` of the table, shown modally. True when it was changed.
  bool EdytujPrzypomnienie(int indeks);
  // The layout of a session start: Basic and Extended unrolled, the rest
  // rolled up.
  void UstawPoczatkowyUklad();
  void odswiezwszystkieteksty();

  // The filling halves of the two routines above, without showing the
  // window. WypelnijNowe does nothing and returns false while the editor is
  // open; WypelnijEdycje returns false for an index outside the table.
  bool WypelnijNowe(int minuty, bool szybkie);
  bool WypelnijEdycje(int indeks);

  // The index the edited reminder has now (found again by its identity,
  // since the table may have changed while the editor was open); -1 while
  // a new reminder is made or when the edited one is gone.
  int EdytowanyIndeks() const;
  // Where the sound is played; null restores the window's own player.
  void UstawOdtwarzacz(platform::IOdtwarzaczDzwieku* odtwarzacz) { odtwarzacz_ = odtwarzacz; }

  // Handlers (also driven by tests).
  void okClick();
  void anulClick();
  void odswiezrodzajikonka();
  void rbCzasChange();
  void spZaDniChange();
  void czasdowlClick();
  void ChRocznicaClick();
  void btnIkonkaWybierzClick();
  void chWygladDomyslnyClick();
  void chAutoKolorTlaChange();
  void shKolorOknaMouseUp();
  void dzwiekwlClick();
  void wybdzwiekClick();
  void odtworzdzwClick();
  void btnZapiszJakoDomyslneClick();
  // The button beside the repetition: the section of alerts and repetition
  // shown (a plain reminder has it hidden), unfolded and focused.
  void btnRegulaClick();
  // Writes the fields into the table (from okClick, which has already turned
  // an offset into the start the checks saw).
  void wstawdanedotablicy();

  // The chosen icon-list entry (-1: none) and the swatch's Windows colour.
  int Ikona() const { return ikona_; }
  void UstawIkone(int indeks);
  int KolorOkna() const { return kolorOkna_; }
  void UstawKolorOkna(int kolorWindows);

  QLineEdit* nazwa() const { return nazwa_; }
  QPlainTextEdit* tresc() const { return tresc_; }
  QRadioButton* rodzaj1() const { return rodzaj1_; }
  QRadioButton* rodzaj2() const { return rodzaj2_; }
  QWidget* ikonka() const;
  QPushButton* btnIkonkaWybierz() const { return btnIkonkaWybierz_; }
  QLabel* lbIkonaNazwa() const { return lbIkonaNazwa_; }
  QDateEdit* data() const { return data_; }
  QTimeEdit* czas() const { return czas_; }
  QSpinBox* spZaDni() const { return spZaDni_; }
  QSpinBox* spZaGodzin() const { return spZaGodzin_; }
  QSpinBox* spZaMinut() const { return spZaMinut_; }
  QRadioButton* rbOCzasie() const { return rbOCzasie_; }
  QRadioButton* rbZaIleCzasu() const { return rbZaIleCzasu_; }
  QCheckBox* czasdowl() const { return czasdowl_; }
  QDateEdit* datado() const { return datado_; }
  QTimeEdit* czasdo() const { return czasdo_; }
  QComboBox* powtarzanie() const { return powtarzanie_; }
  QComboBox* wazn() const { return wazn_; }
  QCheckBox* ChRocznica() const { return chRocznica_; }
  QSpinBox* rocznica() const { return rocznica_; }
  QCheckBox* chOkazjaSpecjalna() const { return chOkazjaSpecjalna_; }
  QCheckBox* chSwieto() const { return chSwieto_; }
  QCheckBox* UsunPoPokaz() const { return usunPoPokaz_; }
  QCheckBox* chWygladDomyslny() const { return chWygladDomyslny_; }
  QComboBox* cmbPozycjaPion() const { return cmbPozycjaPion_; }
  QComboBox* cmbPozycjaPoz() const { return cmbPozycjaPoz_; }
  QComboBox* cmbRodzajAnimacji() const { return cmbRodzajAnimacji_; }
  QComboBox* cmbRozmiarOkna() const { return cmbRozmiarOkna_; }
  QWidget* shKolorOkna() const;
  QCheckBox* chAutoKolorTla() const { return chAutoKolorTla_; }
  QCheckBox* dzwiekwl() const { return dzwiekwl_; }
  QLineEdit* dzwiek() const { return dzwiek_; }
  QPushButton* wybdzwiek() const { return wybdzwiek_; }
  QPushButton* odtworzdzw() const { return odtworzdzw_; }
  QPushButton* btnZapiszJakoDomyslne() const { return btnZapiszJakoDomyslne_; }
  QComboBox* cmbStylAlarmu() const { return cmbStylAlarmu_; }
  QPushButton* btnRegula() const { return btnRegula_; }
  TPolaReguly* regula() const { return regula_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anul() const { return anul_; }
  QScrollArea* skrol() const { return stos_; }
  TGradientPanel* pnlPodstawowe() const { return stos_->Sekcja(kPodstawowe).panel; }
  TGradientPanel* pnlRozszerzone() const { return stos_->Sekcja(kRozszerzone).panel; }
  TGradientPanel* pnlRegula() const { return stos_->Sekcja(kRegula).panel; }
  TGradientPanel* pnlDodatkoweOpcje() const { return stos_->Sekcja(kDodatkowe).panel; }
  TGradientPanel* pnlWyglad() const { return stos_->Sekcja(kWyglad).panel; }
  TRollButton* rollbPodstawowe() const { return stos_->Sekcja(kPodstawowe).guzik; }
  TRollButton* rollbRozszerzone() const { return stos_->Sekcja(kRozszerzone).guzik; }
  TRollButton* rollbRegula() const { return stos_->Sekcja(kRegula).guzik; }
  TRollButton* rollbDodatkoweOpcje() const { return stos_->Sekcja(kDodatkowe).guzik; }
  TRollButton* rollbWyglad() const { return stos_->Sekcja(kWyglad).guzik; }

 protected:
  // FormShow: into the work area, kind and look refreshed, sections
  // restacked, start fields coloured, focus on the name.
  void showEvent(QShowEvent* e) override;
  // anulClick and the close box: nothing is written, the list is rebuilt.
  void reject() override;
  // The header of the section of alerts and repetition follows its width.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The icon's description beside it, in the current language.
  void OdswiezOpisIkony();
  // The sections in stacking order.
  enum { kPodstawowe, kRozszerzone, kRegula, kDodatkowe, kWyglad, kSekcji };
  // The layout remembered while the quick layout is in use.
  struct TZapamietanyUklad {
    std::array<bool, kSekcji> zwiniete{};
    int wysokosc = 0;
  };

  void ZbudujPodstawowe();
  void ZbudujRozszerzone();
  void ZbudujRegule();
  void ZbudujDodatkowe();
  void ZbudujWyglad();
  void PolaczZdarzenia();

  void PrzywrocUklad();
  void Zwin(int sekcja, bool zwiniete);

  void ZaIleCzasu();
  void KoloryStartu();
  void OdswiezWyglad();
  void OdswiezDzwiek();
  // The sound and the look chosen in the look section, for the defaults or
  // for a reminder (both keep the look in fields of the same names).
  std::string Dzwiek() const;
  template <typename T>
  void WpiszWyglad(T& cel) const;
  void OdswiezProbke();
  void OdswiezOk();
  void PoWypelnieniu();
  void OdswiezRodzaj();
  void DoObszaruRoboczego();
  // The start as the fields give it: the day and the time in whole minutes.
  TDateTime Start() const;
  // The start, the end, the repetition and its rule of the fields into a
  // record: the parts OK checks and writes. `obecna` is the rule the
  // reminder has now.
  void WpiszPowtarzanie(TPrzypomnienie& p, const TRegulaPowtarzania& obecna) const;
  // The header of the section of alerts and repetition: its caption and,
  // while folded, what is set, cut to the header's width.
  void OdswiezNaglowekReguly();
  platform::IOdtwarzaczDzwieku& Odtwarzacz();
  void dataChange();

  IGospodarzOkien& gospodarz_;
  int edytowany_ = -1;  // the index at opening; -1 for a new reminder
  // The edited reminder itself, whatever index it has by OK.
  uint64_t edytowanaTozsamosc_ = 0;
  bool bylWKoszu_ = false;
  int ikona_ = -1;
  int kolorOkna_ = 0xFFFFFF;
  bool wypelnianie_ = false;  // the routines fill the controls: no handlers
  // The section of alerts and repetition is shown: the reminder has a rule,
  // or the user asked for it.
  bool regulaWidoczna_ = false;
  bool zapamietany_ = false;
  TZapamietanyUklad uklad_;
  platform::IOdtwarzaczDzwieku* odtwarzacz_ = nullptr;
  platform::TOdtwarzaczQt* wlasnyOdtwarzacz_ = nullptr;
  TListaObrazow ikonyMale_;
  TListaObrazow ikonyDuze_;

  TStosSekcji* stos_ = nullptr;

  TPoleObrazu* rodzajikona_ = nullptr;
  QRadioButton* rodzaj2_ = nullptr;
  QRadioButton* rodzaj1_ = nullptr;
  TPoleObrazu* ikonka_ = nullptr;
  QPushButton* btnIkonkaWybierz_ = nullptr;
  QLabel* lbIkonaNazwa_ = nullptr;
  QLabel* gnazwa_ = nullptr;
  QLineEdit* nazwa_ = nullptr;
  QLabel* lbCzasPoczatkowy_ = nullptr;
  QRadioButton* rbOCzasie_ = nullptr;
  QDateEdit* data_ = nullptr;
  QTimeEdit* czas_ = nullptr;
  QRadioButton* rbZaIleCzasu_ = nullptr;
  QSpinBox* spZaDni_ = nullptr;
  QSpinBox* spZaGodzin_ = nullptr;
  QSpinBox* spZaMinut_ = nullptr;
  QLabel* lbZaDni_ = nullptr;
  QLabel* lbZaGodzin_ = nullptr;
  QLabel* lbZaMinut_ = nullptr;

  QLabel* gtresc_ = nullptr;
  QPlainTextEdit* tresc_ = nullptr;
  QLabel* lbRocznicaHint_ = nullptr;
  QLabel* gwaznosc_ = nullptr;
  QComboBox* wazn_ = nullptr;
  QLabel* gpowtarzanie_ = nullptr;
  QComboBox* powtarzanie_ = nullptr;
  QCheckBox* chRocznica_ = nullptr;
  QSpinBox* rocznica_ = nullptr;
  QCheckBox* chOkazjaSpecjalna_ = nullptr;
  QCheckBox* chSwieto_ = nullptr;
  QCheckBox* czasdowl_ = nullptr;
  QDateEdit* datado_ = nullptr;
  QTimeEdit* czasdo_ = nullptr;

  QCheckBox* usunPoPokaz_ = nullptr;

  QCheckBox* chWygladDomyslny_ = nullptr;
  QLabel* lbPozycjaPion_ = nullptr;
  QComboBox* cmbPozycjaPion_ = nullptr;
  QLabel* lbPozycjaPoz_ = nullptr;
  QComboBox* cmbPozycjaPoz_ = nullptr;
  QLabel* lbRodzajAnimacji_ = nullptr;
  QComboBox* cmbRodzajAnimacji_ = nullptr;
  QLabel* lbRozmiarOkna_ = nullptr;
  QComboBox* cmbRozmiarOkna_ = nullptr;
  QLabel* lbKolorOkna_ = nullptr;
  TProbkaKoloru* shKolorOkna_ = nullptr;
  QCheckBox* chAutoKolorTla_ = nullptr;
  QCheckBox* dzwiekwl_ = nullptr;
  QLineEdit* dzwiek_ = nullptr;
  QPushButton* wybdzwiek_ = nullptr;
  QPushButton* odtworzdzw_ = nullptr;
  QPushButton* btnZapiszJakoDomyslne_ = nullptr;
  QLabel* lbStylAlarmu_ = nullptr;
  QComboBox* cmbStylAlarmu_ = nullptr;

  QPushButton* btnRegula_ = nullptr;
  TPolaReguly* regula_ = nullptr;

  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anul_ = nullptr;
};
