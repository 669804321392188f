#pragma once
// The note editor: one modal window, made once and reused, in which a note
// is created or changed; its text can be exported to a text file.

#include <functional>

#include "windows/edytorelementu.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TFormNotkaEdycja : public TEdytorElementu {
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

  // Export of the edited text (the button of the editor runs it).
  QAction* ActionNExportuj() const;
  void Exportuj();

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

  QPlainTextEdit* tekst() const { return tekst_; }
  QToolButton* SpeedButton1() const { return speedButton1_; }

 protected:
  // FormShow: the export available while the editor is open.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void ZbudujGlowne();

  QAction* actionNExportuj_ = nullptr;
  QLabel* gtekst_ = nullptr;
  QPlainTextEdit* tekst_ = nullptr;
  QToolButton* speedButton1_ = nullptr;
};
