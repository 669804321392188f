#pragma once
// A row of seven check buttons, one for each weekday, in the order of the
// week as the user starts it: the weekdays a weekly reminder falls on. The
// days are bits (Monday 1 … Sunday 64), as the reminder keeps them. Left
// and Right move between the buttons, Space checks one, as in a tool bar.

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

class QAbstractButton;
class QEvent;

class TDniTygodnia : public QWidget {
  Q_OBJECT

 public:
  explicit TDniTygodnia(QWidget* parent = nullptr);

  // The ISO weekday (1 Monday … 7 Sunday) of the first button.
  void UstawPierwszyDzien(int iso);
  // The captions and the names a screen reader reads, Monday first.
  void UstawNazwy(const QStringList& krotkie, const QStringList& pelne);

  uint8_t Dni() const;
  // Checks the buttons of the days; no signal.
  void UstawDni(uint8_t dni);
  QAbstractButton* Guzik(int iso) const { return guziki_.at(std::size_t(iso - 1)); }
  // The button of the week's first day.
  QAbstractButton* Pierwszy() const { return Guzik(pierwszy_); }

 signals:
  // The user checked or unchecked that day's button.
  void Kliknieto(int iso);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Uloz();

  std::array<QAbstractButton*, 7> guziki_{};
  int pierwszy_ = 1;
};
