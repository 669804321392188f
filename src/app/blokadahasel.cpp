/*
 * Locks the password store after idle time or when the screen locks, and runs commands that had to
 * wait for an unlock. The timer, the application's event filter and the screen listener all lead
 * to Zablokuj(), which closes what shows secrets, locks the store and leaves a note on the unlock
 * panel. The store reports state changes to PoZmianieStanu(), which refreshes the page and, after
 * an unlock, releases the waiting command. The store has one callback slot, so only one such
 * object may exist at a time.
 */
#include "app/blokadahasel.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

#include "lang/frazy.h"
#include "platform/blokadaekranu.h"
#include "platform/schowek.h"
#include "storage/konfiguracja.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formhasloglowne.h"
#include "windows/panelodblokowania.h"

TBlokadaHasel::TBlokadaHasel(TOkno okno, QTimer* coMinute, QObject* parent)
    : QObject(parent), okno_(std::move(okno)) {
  Skarbiec().poZmianieStanu = [this](TStanHasel stan) { PoZmianieStanu(stan); };
  if (coMinute) connect(coMinute, &QTimer::timeout, this, &TBlokadaHasel::SprawdzBezczynnosc);
  // Input to any of the program's windows counts.
  QCoreApplication::instance()->installEventFilter(this);
}

TBlokadaHasel::~TBlokadaHasel() {
  // The callback holds this object's pointer and must not outlive it.
  Skarbiec().poZmianieStanu = nullptr;
  QCoreApplication::instance()->removeEventFilter(this);
}

// Takes ownership and deletes the former listener, so the argument must be neither null nor the
// current one.
void TBlokadaHasel::UstawNasluch(platform::TNasluchBlokadyEkranu* nasluch) {
  delete nasluch_;
  nasluch_ = nasluch;
  nasluch_->setParent(this);
  connect(nasluch_, &platform::TNasluchBlokadyEkranu::ekranZablokowany, this,
          [this] { Zablokuj(Ekran); });
}

bool TBlokadaHasel::eventFilter(QObject* obiekt, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
      // A widget's event, not its window's too: each input counts once.
      // Input after the idle time locks first: it must not renew the time.
      if (obiekt->isWidgetType()) {
        if (Skarbiec().CzasZablokowac()) Zablokuj(Bezczynnosc);
        else Skarbiec().Aktywnosc();
      }
      break;
    default: break;
  }
  return QObject::eventFilter(obiekt, e);
}

void TBlokadaHasel::SprawdzBezczynnosc() {
  if (Skarbiec().CzasZablokowac()) Zablokuj(Bezczynnosc);
}

void TBlokadaHasel::Zablokuj(TPowod powod) {
  const bool bylyOdblokowane = Skarbiec().Stan() == TStanHasel::Odblokowane;
  // Must come before the store is locked: PoZmianieStanu() closes the secrets again, and by then
  // the editor is hidden and its dropped changes could no longer be reported.
  const bool odrzucone = ZamknijSekrety();
  Skarbiec().Zablokuj();
  if (!bylyOdblokowane && !odrzucone) return;
  // Made from the phrases each time: a later language change says it anew.
  const int minut = Ustawienia().password_lock_minutes;
  const auto uwaga = [powod, minut, odrzucone] {
    QStringList linie;
    if (powod == Bezczynnosc)
      linie << Fraza("passwd_lock_idle").replace(QStringLiteral("%d"), QString::number(minut));
    if (powod == Ekran) linie << Fraza("passwd_lock_screen");
    if (odrzucone) linie << Fraza("passwd_lock_editor_discarded");
    return linie.join(QLatin1Char('\n'));
  };
  if (TFormHasla* s = okno_.strona ? okno_.strona() : nullptr)
    s->PanelOdblokowania()->UstawUwage(uwaga);
}

bool TBlokadaHasel::ZamknijSekrety() {
  bool odrzucone = false;
  if (TFormHaslaEdycja* e = okno_.edytor ? okno_.edytor() : nullptr) {
    if (e->isVisible()) {
      // Asked before reject() and WyczyscPola(), while the typed changes are still there.
      odrzucone = e->Zmieniony();
      e->reject();
    }
    e->WyczyscPola();
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TFormHasloGlowne*>(w); d && d->isVisible()) d->reject();
  if (TFormHasla* s = okno_.strona ? okno_.strona() : nullptr) s->PanelOdblokowania()->Wyczysc();
  platform::WyczyscSekret();
  return odrzucone;
}

// Only one command can wait; a newer one replaces it. The key is kept as a pointer, so it must
// outlive the note, as a literal does.
void TBlokadaHasel::PoOdblokowaniu(std::function<void()> polecenie, const char* kluczUwagi) {
  if (Skarbiec().Stan() != TStanHasel::Zablokowane) {
    polecenie();
    return;
  }
  poOdblokowaniu_ = std::move(polecenie);
  pokolenieOczekujacego_ = Skarbiec().Pokolenie();
  if (okno_.pokazStrone) okno_.pokazStrone();
  if (TFormHasla* s = okno_.strona ? okno_.strona() : nullptr) {
    s->PanelOdblokowania()->UstawUwage([kluczUwagi] { return Fraza(kluczUwagi); });
    s->setFocus(Qt::OtherFocusReason);
  }
}

void TBlokadaHasel::PoZmianieStanu(TStanHasel stan) {
  if (stan == TStanHasel::Zablokowane) ZamknijSekrety();
  if (TFormHasla* s = okno_.strona ? okno_.strona() : nullptr) s->PokazStan();
  if (okno_.poZmianie) okno_.poZmianie();
  if (stan != TStanHasel::Odblokowane) return;
  // From the first unlock on, a locking screen locks the passwords too.
  if (!nasluch_) UstawNasluch(new platform::TNasluchBlokadyEkranu(this));
  // The command that waited runs once the unlocking has been shown.
  std::function<void()> polecenie = std::exchange(poOdblokowaniu_, nullptr);
  // The slot is already emptied, so a command runs at most once, and one from another generation
  // is dropped.
  if (polecenie && pokolenieOczekujacego_ == Skarbiec().Pokolenie())
    QTimer::singleShot(0, this, std::move(polecenie));
}
