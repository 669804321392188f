#include "lang/komunikat_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "controls/modalnie.h"

QWidget* TPrezenterQt::Rodzic() const {
  // The window the user is in: a dialog, or a pop-up that answers while a
  // dialog of another window is open.
  if (QWidget* w = QApplication::activeWindow();
      w && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
    return w;
  if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) return w;
  return rodzic_;
}

int TPrezenterQt::Pokaz(const komunikat::TOpisOkna& okno) {
  QMessageBox::Icon ikona = QMessageBox::Information;
  switch (okno.rodzaj) {
    case komunikat::Pytanie: ikona = QMessageBox::Question; break;
    case komunikat::Blad: ikona = QMessageBox::Critical; break;
    case komunikat::Ostrzezenie: ikona = QMessageBox::Warning; break;
    default: break;
  }
  QString tresc = okno.tresc;
  tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

  QMessageBox box(ikona, okno.tytul.isEmpty() ? QApplication::applicationDisplayName() : okno.tytul,
                  tresc, QMessageBox::NoButton, Rodzic());
  box.setTextFormat(Qt::PlainText);
  std::vector<std::pair<QAbstractButton*, int>> przyciski;
  for (const auto& p : okno.przyciski) {
    // Roles only place the buttons; their order is kept as given.
    QPushButton* b = box.addButton(p.tekst, QMessageBox::ActionRole);
    przyciski.emplace_back(b, p.id);
    if (p.domyslny) {
      box.setDefaultButton(b);
    }
    // Escape answers with "No" or "Cancel" when the box has one.
    if (p.id == komunikat::Nie || p.id == komunikat::Anuluj || okno.przyciski.size() == 1)
      box.setEscapeButton(b);
  }
  PokazModalnie(box);
  for (const auto& [b, id] : przyciski)
    if (box.clickedButton() == b) return id;
  return 0;
}
