#pragma once
// A splitter whose dragged position is rounded by a rule (whole calendar
// columns or rows, in the main window).

#include <QSplitter>

#include <functional>

class TPodzial : public QSplitter {
  Q_OBJECT

 public:
  explicit TPodzial(Qt::Orientation kierunek, QWidget* parent = nullptr);
  // The size of the first pane for a proposed one.
  std::function<int(int)> zaokraglij;
  // Moves the handle as a drag by the user does.
  void PrzesunDo(int pozycja);
  int RozmiarPierwszego() const;
  void UstawRozmiarPierwszego(int rozmiar);

 private:
  bool wRuchu_ = false;
};
