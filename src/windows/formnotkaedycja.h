#pragma once
// The note editor: one modal window, made once and reused, in which a note
// is created or changed; its text can be exported to a text file.

#include <QDialog>

#include <functional>

class QAction;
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

class TFormNotkaEdycja : public QDialog {
  Q_OBJECT

 public:
  explicit TFormNotkaEdycja(QWidget* parent = nullptr);
  ~TFormNotkaEdycja() override;

  // A new note in the folder of that index, shown modally; true when added.
  bool NowaNotatka(int indeksFolderu);
  // The note at that position, shown modally; true when it was changed.
  bool EdytujNotatke(int pozycja);
  // The filling halves of the two above; false for a position outside the list.
  void WypelnijNowa(int indeksFolderu);
  bool WypelnijEdycje(int pozycja);
  int Pozycja() const;

  // Export of the edited text (the button of the editor runs it).
  QAction* ActionNExportuj() const;
  void Exportuj();

  // The layout of a session start: the additional section rolled up.
  void UstawPoczatkowyUklad();
  void odswiezwszystkieteksty();

  // Handlers (also driven by tests).
  void okClick();
  // Writes the window into the note list; false when the text file could
  // not be written (nothing else changes then).
  bool wstawdanedotablicy();

  // The export's file dialog: the suggested name in, the chosen file out
  // (empty: cancelled). Tests replace it; nullptr restores the desktop's.
  using TWyborPliku = std::function<QString(QWidget*, const QString& tytul, const QString& nazwa)>;
  static void UstawWyborPliku(TWyborPliku wybor);

  QComboBox* cmbFolder() const { return cmbFolder_; }
  QLineEdit* nazwa() const { return nazwa_; }
  QPlainTextEdit* tekst() const { return tekst_; }
  QCheckBox* cbAutoDataAktualizacji() const { return cbAutoDataAktualizacji_; }
  QDateTimeEdit* dtDataAktualizacji() const { return dtDataAktualizacji_; }
  QToolButton* SpeedButton1() const { return speedButton1_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* anuluj() const { return anuluj_; }
  TGradientPanel* pnlGlowne() const { return pnlGlowne_; }
  TGradientPanel* pnlDodatkowe() const { return pnlDodatkowe_; }
  TRollButton* rollbGlowne() const { return rollbGlowne_; }
  TRollButton* rollbDodatkowe() const { return rollbDodatkowe_; }

 protected:
  // FormShow: centred on the screen, the automatic date switched on, the
  // focus on the title.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void ZbudujGlowne();
  void ZbudujDodatkowe();
  void cbAutoDataAktualizacjiChange();
  // The additional section below the main one; the window's height follows
  // (within the work area).
  void rollbuttonsRolledChange();
  void ZmierzDodatkowe();
  // The main section's height in the current window when the additional
  // one is that high.
  int WysokoscGlownej(int wysokoscDodatkowej) const;
  void DopasujWysokosc(int wysokoscGlownej);
  void OdswiezOk();
  void UstawFolder(int indeksFolderu);

  int pozycja_ = -1;
  bool wypelniona_ = false;  // filled for opening: OK tells what it does
  int staraDodatkowa_ = 0;   // the additional section's height before a fold

  QAction* actionNExportuj_ = nullptr;
  TGradientPanel* pnlGlowne_ = nullptr;
  TRollButton* rollbGlowne_ = nullptr;
  QLabel* gkatalog_ = nullptr;
  QComboBox* cmbFolder_ = nullptr;
  QLabel* gnazwa_ = nullptr;
  QLineEdit* nazwa_ = nullptr;
  QLabel* gtekst_ = nullptr;
  QPlainTextEdit* tekst_ = nullptr;
  TGradientPanel* pnlDodatkowe_ = nullptr;
  TRollButton* rollbDodatkowe_ = nullptr;
  QWidget* wnetrzeDodatkowe_ = nullptr;
  QCheckBox* cbAutoDataAktualizacji_ = nullptr;
  QLabel* lbDataAktualizacji_ = nullptr;
  QDateTimeEdit* dtDataAktualizacji_ = nullptr;
  QToolButton* speedButton1_ = nullptr;
  TGradientPanel* pnlDol_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* anuluj_ = nullptr;
};
