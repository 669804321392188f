#pragma once
// A button that folds and unfolds another control (normally the panel that
// holds it) between two heights. A click toggles the state.

#include <QPointer>
#include <QPushButton>

class TRollButton : public QPushButton {
  Q_OBJECT

 public:
  // Bold caption, 19 pixels high: a folded section shows its header alone.
  explicit TRollButton(QWidget* parent = nullptr);
  TRollButton(const QIcon& ikona, const QString& tekst, QWidget* parent = nullptr);

  // The control whose height is switched. Attaching one unfolds the state
  // and takes its unfolded height from the control: its fixed height when it
  // has one, else its current height.
  QWidget* RolledControl() const { return rolledControl_; }
  void SetRolledControl(QWidget* kontrolka);

  // Heights of the control folded and unfolded; a change applies at once.
  int RCRolledSize() const { return rolledSize_; }
  int RCUnRolledSize() const { return unRolledSize_; }
  void SetRCRolledSize(int wysokosc);
  void SetRCUnRolledSize(int wysokosc);

  // While off, the state never changes.
  bool RollingEnabled() const { return rollingEnabled_; }
  void SetRollingEnabled(bool wlaczone) { rollingEnabled_ = wlaczone; }

  bool Rolled() const { return rolled_; }
  // Calls OnBeforeRolledChange and OnRolledChange around a real change; the
  // same value again only re-applies the height.
  void SetRolled(bool zwiniety);

 signals:
  void OnBeforeRolledChange(TRollButton* sender);
  void OnRolledChange(TRollButton* sender);

 private:
  void Przygotuj();
  void ZastosujWysokosc();

  QPointer<QWidget> rolledControl_;
  int rolledSize_ = 15;
  int unRolledSize_ = 0;
  bool rollingEnabled_ = true;
  bool rolled_ = false;
};
