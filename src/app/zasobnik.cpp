#include "app/zasobnik.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

#include "platform/obserwatorzasobnika.h"

namespace {
// The least time between two looks of the minute timer.
constexpr qint64 kMsMiedzySprawdzeniami = 55 * 1000;
}  // namespace

TZasobnikOkna::TZasobnikOkna(QMainWindow& okno, IOknoZasobnika& gospodarz, bool zasobnik,
                             QMenu* menu)
    : QObject(&okno), okno_(okno), gospodarz_(gospodarz), menu_(menu), dostepny_(zasobnik) {
  ikona_ = new QSystemTrayIcon(okno_.windowIcon(), &okno_);
  ikona_->setContextMenu(menu_);
  connect(ikona_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason powod) {
            if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick) Pokaz();
          });
  ikona_->setToolTip(okno_.windowTitle());
  ikona_->show();
}

TZasobnikOkna::~TZasobnikOkna() = default;

QSystemTrayIcon* TZasobnikOkna::Ikona() const { return dostepny_ ? ikona_ : nullptr; }

void TZasobnikOkna::UstawPodpowiedz(const QString& tekst) { ikona_->setToolTip(tekst); }

void TZasobnikOkna::Sledz(std::function<bool()> dostepny) {
  dostepnyTeraz_ = std::move(dostepny);
  if (!obserwator_) {
    obserwator_ = new platform::TObserwatorZasobnika(QDBusConnection::sessionBus(), this);
    connect(obserwator_, &platform::TObserwatorZasobnika::mozeZmiana, this,
            &TZasobnikOkna::Sprawdz);
  }
  Sprawdz();
}

void TZasobnikOkna::CoMinute() {
  if (!dostepnyTeraz_ ||
      (odSprawdzenia_.isValid() && odSprawdzenia_.elapsed() < kMsMiedzySprawdzeniami))
    return;
  Sprawdz();
}

void TZasobnikOkna::Sprawdz() {
  if (!dostepnyTeraz_) return;
  odSprawdzenia_.start();
  UstawDostepnosc(dostepnyTeraz_());
}

void TZasobnikOkna::UstawDostepnosc(bool jest) {
  if (jest == dostepny_) return;
  dostepny_ = jest;
  if (jest) {
    // Minimised for want of a notification area: into it now.
    if (okno_.isVisible() && okno_.isMinimized()) Ukryj();
  } else if (!okno_.isVisible()) {
    // Hidden in a notification area that is gone, the window could not be
    // reached again: minimised instead, on its page.
    gospodarz_.PokazBiezacaStrone();
    Minimalizuj();
  }
}

void TZasobnikOkna::PrzywrocStan() {
  if (zmaksymalizowane_) okno_.showMaximized();
  else okno_.showNormal();
}

QWidget* TZasobnikOkna::CzekajacyDialog() const {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->isVisible()) return nullptr;
  if (dialog->windowModality() == Qt::ApplicationModal) return dialog;
  // Modal to this window, or to one of its dialogs.
  for (QWidget* w = dialog->parentWidget(); w; w = w->parentWidget())
    if (w == &okno_) return dialog;
  return nullptr;
}

void TZasobnikOkna::Pokaz() {
  if (okno_.isMinimized()) okno_.setWindowState(okno_.windowState() & ~Qt::WindowMinimized);
  PrzywrocStan();
  okno_.raise();
  okno_.activateWindow();
  gospodarz_.PokazBiezacaStrone();
  // Dialogs that are open come to the front with the window; the one that
  // waits for an answer takes the keys.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &okno_ && w->isVisible() && qobject_cast<QDialog*>(w)) w->raise();
  if (QWidget* dialog = CzekajacyDialog()) {
    dialog->raise();
    dialog->activateWindow();
  }
}

void TZasobnikOkna::Schowaj() {
  gospodarz_.ZapamietajOkno();
  if (!dostepny_) {
    // Without a notification area a hidden window could not be reached again.
    Minimalizuj();
    return;
  }
  Ukryj();
}

void TZasobnikOkna::Ukryj() {
  gospodarz_.UkryjStrony();
  // A minimised window stays minimised while hidden: taking the state off
  // maps the window on X11 again, hidden or not, which would leave it on
  // the screen, empty. Pokaz takes it off as the window comes back.
  okno_.hide();
}

void TZasobnikOkna::Minimalizuj() {
  chowanie_ = true;
  okno_.showMinimized();
  chowanie_ = false;
}

bool TZasobnikOkna::Schowane() const { return dostepny_ && !okno_.isVisible(); }

void TZasobnikOkna::PoZmianieStanu() {
  if (okno_.isMinimized() && dostepny_ && !chowanie_) {
    // Minimising is not how this window goes away (the close box and the
    // hide command send it to the notification area): undo it.
    QTimer::singleShot(0, &okno_, [this] {
      if (okno_.isMinimized() && dostepny_)
        okno_.setWindowState(okno_.windowState() & ~Qt::WindowMinimized);
    });
  } else if (okno_.isMaximized()) {
    zmaksymalizowane_ = true;
  } else if (!okno_.isMinimized()) {
    zmaksymalizowane_ = false;
  }
}
