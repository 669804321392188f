#pragma once
// The folding sections of the editors. A section is a header button above
// its inside, on a gradient panel: folded, it shows its header alone;
// unfolded, it is as high as designed, or as its contents need. The stack
// holds an editor's sections one above the other in a scroll area, folds
// and unfolds them and gives the window the height of the stack (and of the
// foot under it) within the work area.

#include <QScrollArea>

#include <vector>

class QEvent;
class TGradientPanel;
class TRollButton;

struct TSekcja {
  TGradientPanel* panel = nullptr;
  TRollButton* guzik = nullptr;
  QWidget* wnetrze = nullptr;  // hidden while the section is folded
  int wysokosc = 0;            // the designed unrolled height

  // The panel with its header and its empty inside; the panel's height is
  // left to the window's layout.
  static TSekcja Nowa(QWidget* rodzic, const char* panel, const char* guzik);
  // The same, folded and unfolded by its header between its header's height
  // and `wysokosc`; unfolded at first.
  static TSekcja Skladana(QWidget* rodzic, const char* panel, const char* guzik, int wysokosc);

  // Never folded: the header is a caption only and takes no focus.
  void ZawszeOtwarta() const;
  // The unrolled height: the designed one, or more when the contents need
  // it at that width (larger fonts, longer translations).
  void Zmierz(int szerokosc) const;
  // The height the section has now, folded or not.
  int Wysokosc() const;
  // The header's arrow as the state is: a folded section points down (it
  // opens downwards), an open one up. None on a section that never folds.
  void PokazStrzalke() const;
  // After a fold: the inside shown or hidden, and the arrow.
  void PokazStan() const;
};

class TStosSekcji : public QScrollArea {
  Q_OBJECT

 public:
  // `okno`: the window the stack spans, which it is made in and whose height
  // it sets.
  explicit TStosSekcji(QWidget* okno);

  // A folding section at the bottom of the stack, unfolded. The sections
  // are added in the order of the stack, which is also that of the Tab key.
  TSekcja Dodaj(const char* panel, const char* guzik, int wysokosc);
  // After the last section: the stack is complete and follows the sections'
  // headers and the window's width from now on.
  void Zamknij();
  // Lays the window out: the stack over the foot (the buttons), the two
  // spanning the window. The foot keeps its own height.
  void UlozOkno(QWidget* stopka);
  // The section that takes the rest of a taller window while it is open (at
  // most one; -1: none, the room stays empty under the stack). Before
  // Zamknij.
  void UstawWypelniajaca(int nr) { wypelniajaca_ = nr; }

  const TSekcja& Sekcja(int nr) const { return sekcje_.at(std::size_t(nr)); }
  int Ile() const { return int(sekcje_.size()); }
  void Zwin(int nr, bool zwiniete);
  // A hidden section takes no room in the stack nor in the window's height
  // (a part of an editor offered only when asked for); restacked at once.
  void Ukryj(int nr, bool ukryta);

  // Every section measured at the window's width, restacked and the window's
  // height fitted.
  void Dopasuj();
  // Restacked after folds, and the window's height fitted.
  void Uloz();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Zmierz();
  void DopasujOkno();
  void UlozWypelniajaca();

  QWidget* okno_;
  QWidget* stos_;
  QWidget* stopka_ = nullptr;
  std::vector<TSekcja> sekcje_;
  int wypelniajaca_ = -1;
};
