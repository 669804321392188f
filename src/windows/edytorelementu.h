#pragma once
// The frame shared by the note and password editors: a main section that
// always stays open and fills the window (the folder and the name at its
// top), an additional section that folds (the date of the last update,
// automatic or typed), and the OK and Cancel buttons. The window's height
// follows the additional section within the work area.

#include <QDialog>
#include <QMargins>

#include "controls/nazwany.h"
#include "controls/stossekcji.h"
#include "model/dataczas.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TElementObj;
class TElementObjLista;
class TGradientPanel;
class TRollButton;

class TEdytorElementu : public QDialog {
  Q_OBJECT

 public:
  struct TWymiary {
    int szerokosc;           // of the window when it opens first
    int wysokoscGlownej;     // of the main section then
    int wysokoscDodatkowej;  // of the unrolled additional section (more when needed)
    QMargins marginesyDodatkowej;
  };

  ~TEdytorElementu() override;

  // The position being edited; -1 while a new element is made.
  int Pozycja() const { return pozycja_; }
  // The layout of a session start: the additional section rolled up.
  void UstawPoczatkowyUklad();

  QComboBox* cmbFolder() const { return cmbFolder_; }
  QLineEdit* nazwa() const { return nazwa_; }
  QCheckBox* cbAutoDataAktualizacji() const { return cbAutoDataAktualizacji_; }
  QDateTimeEdit* dtDataAktualizacji() const { return dtDataAktualizacji_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }
  TGradientPanel* pnlGlowne() const { return glowna_.panel; }
  TGradientPanel* pnlDodatkowe() const { return dodatkowa_.panel; }
  TRollButton* rollbGlowne() const { return glowna_.guzik; }
  TRollButton* rollbDodatkowe() const { return dodatkowa_.guzik; }

 protected:
  // Makes the sections' frames, the folder, name and date controls and the
  // buttons; the derived window then fills wnetrzeGlowne_ (and may add to
  // siatkaDodatkowa_ from column 3 of row 1) and calls Uloz().
  TEdytorElementu(TElementObjLista& lista, const TWymiary& wymiary, const char* nazwaOkna,
                  QWidget* parent);
  // Stacks the sections, connects them, orders Tab and gives the window its
  // first size.
  void Uloz();

  // For a new element (-1) or the element at a position: the folder list
  // set to that folder index, the date given, OK captioned for it.
  void Wypelnij(int pozycja, int indeksFolderu, TDateTime data);
  // The last-update date to store: now when automatic, else as typed.
  TDateTime DataAktualizacji() const;
  // The element goes into the folder chosen in the list (the first when
  // none is), which is unfolded to show it.
  void UmiescWFolderze(TElementObj& element);
  // The captions of the frame: the section headers, the date controls and
  // the buttons; the height is fitted again when the texts need it.
  void OdswiezTekstyRamki(const char* naglowekGlownej, const char* naglowekDodatkowej);

  // FormShow: the automatic date switched on, the height fitted, centred on
  // the screen, the focus on the name.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

  int pozycja_ = -1;
  TSekcja glowna_;
  QWidget* wnetrzeGlowne_ = nullptr;  // glowna_'s inside
  QLabel* gkatalog_ = nullptr;
  QComboBox* cmbFolder_ = nullptr;
  QLabel* gnazwa_ = nullptr;
  QLineEdit* nazwa_ = nullptr;
  TSekcja dodatkowa_;
  QWidget* wnetrzeDodatkowe_ = nullptr;  // dodatkowa_'s inside
  QGridLayout* siatkaDodatkowa_ = nullptr;
  QCheckBox* cbAutoDataAktualizacji_ = nullptr;
  QLabel* lbDataAktualizacji_ = nullptr;
  QDateTimeEdit* dtDataAktualizacji_ = nullptr;
  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;

 private:
  void cbAutoDataAktualizacjiChange();
  void OdswiezOk();
  void rollbuttonsRolledChange();
  // The main section's height in the current window when the additional
  // one is that high.
  int WysokoscGlownej(int wysokoscDodatkowej) const;
  void DopasujWysokosc(int wysokoscGlownej);
  // Tab through the sections top to bottom, then the foot.
  void UstawKolejnoscTab();

  TElementObjLista& lista_;
  TWymiary wymiary_;
  bool wypelnione_ = false;  // filled for opening: OK tells what it does
  int staraDodatkowa_ = 0;   // the additional section's height before a fold
};
