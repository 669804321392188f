/*
 * Drives the sync of the open profile from the window's thread. Three one-shot timers and the
 * command lead to Uruchom, which finds a password in memory, in the module's store or by asking,
 * and passes it to ZHaslem; that starts the worker, and PoKoncu takes the result and plans the
 * next run. The stage etap_ lets one run go at a time, from the search for the password to the
 * result. Answers arrive later, so most carry the value of pokolenie_ from when they were asked
 * for and are dropped if it has moved on.
 */
#include "app/synchronizacjawoknie.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/podsumowanie.h"
#include "storage/przypomnieniaxml.h"
#include "windows/frmhaslosynchronizacji.h"
#include "windows/haslaprzebiegu.h"
#include "windows/stronasynchronizacji.h"

TSynchronizacjaWOknie::TSynchronizacjaWOknie(QMainWindow& okno, IOknoSynchronizacji& gospodarz,
                                             QAction* akcja)
    : QObject(&okno), okno_(okno), gospodarz_(gospodarz), akcja_(akcja) {
  // Each one-shot, started again when due; a run they start is automatic.
  const auto zegar = [this](int ms) {
    auto* t = new QTimer(this);
    t->setSingleShot(true);
    t->setInterval(ms);
    connect(t, &QTimer::timeout, this, [this] { Uruchom(false); });
    return t;
  };
  poOtwarciu_ = zegar(kPoOtwarciuMs);
  poZmianie_ = zegar(kPoZmianieMs);
  // This interval comes from default settings; WczytajUstawienia puts in the profile's own.
  coIle_ = zegar(ustawienia_.coIleMinut * 60000);
  akcja_->setEnabled(false);
  // The hook keeps a pointer to this object, so the destructor takes it back first.
  UstawPoZapisieDanych([this](const QString& plik) { PoZapisieDanych(plik); });
}

// The generation moves before the question goes, so nothing it might still report is acted on. The
// question is deleted by hand because it has no parent when it was asked while the window was
// hidden.
TSynchronizacjaWOknie::~TSynchronizacjaWOknie() {
  UstawPoZapisieDanych({});
  ++pokolenie_;
  delete pytanie_.data();
  przebieg_.reset();
}

// The key joins profile, user and server, so a password given for one account is not found after
// any of the three changes.
QString TSynchronizacjaWOknie::KluczHasla() const {
  return THaslaPrzebiegu::Klucz(Lokalizacje().Profil(), ustawienia_.uzytkownik, ustawienia_.serwer);
}

bool TSynchronizacjaWOknie::Gotowa() const {
  return otwarty_ && ustawienia_.Skonfigurowana() && ustawienia_.wlaczona &&
         (!ustawienia_.kalendarz.isEmpty() || !ustawienia_.ksiazka.isEmpty());
}

// ---------------------------------------------------------------------------
// The profile

void TSynchronizacjaWOknie::WczytajUstawienia() {
  const QString folder = Lokalizacje().FolderUzytkownika();
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, ustawienia_, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                     QStringLiteral("\r\n") + blad);
    // A failed read may have filled some fields; starting from defaults avoids running on a
    // mixture.
    ustawienia_ = synchro::TUstawieniaSynchronizacji();
  }
  // At least one minute, because a timer set to 0 fires at once. Zero minutes in the settings
  // means no periodic run, which PlanujOkresowa checks; 15 minutes give 900000 ms.
  coIle_->setInterval(std::max(1, ustawienia_.coIleMinut) * 60000);
}

// The refusal and the last failure belong to the previous profile, so both are forgotten before
// anything can start for this one.
void TSynchronizacjaWOknie::ProfilOtwarty() {
  ++pokolenie_;
  otwarty_ = true;
  odmowaHasla_ = false;
  pokazanyBlad_.clear();
  WczytajUstawienia();
  ostatni_ = synchro::WczytajOstatniWynik(Lokalizacje().FolderUzytkownika());
  PokazStan();
  UstawDostepnosc();
  if (Gotowa()) poOtwarciu_->start();
}

void TSynchronizacjaWOknie::ProfilZamykany() {
  Zatrzymaj();
  otwarty_ = false;
  ++pokolenie_;
}

void TSynchronizacjaWOknie::ProfilZamkniety() {
  // Covers a close that was not announced by ProfilZamykany; after an announced one the run is
  // already stopped.
  if (otwarty_) ProfilZamykany();
  // Empty settings make Gotowa false and hide the status bar in the two calls below.
  ustawienia_ = synchro::TUstawieniaSynchronizacji();
  PokazStan();
  UstawDostepnosc();
}

void TSynchronizacjaWOknie::PoZmianieOpcji() {
  if (!otwarty_) return;
  const synchro::TUstawieniaSynchronizacji przed = ustawienia_;
  WczytajUstawienia();
  // During a run the stored result is left alone, as PoKoncu will replace it.
  if (!Trwa()) ostatni_ = synchro::WczytajOstatniWynik(Lokalizacje().FolderUzytkownika());
  if (ustawienia_ != przed) {
    // Settings made anew: their first failure is worth telling again.
    odmowaHasla_ = false;
    pokazanyBlad_.clear();
    // If a run is going on when this timer fires, Uruchom only notes a change, and another run
    // follows 45 s after the present one ends.
    if (Gotowa()) poOtwarciu_->start();
  }
  if (!Gotowa()) {
    poOtwarciu_->stop();
    poZmianie_->stop();
    coIle_->stop();
  } else if (!Trwa()) {
    // While a run goes on the periodic timer stays off; PoKoncu starts it again.
    PlanujOkresowa();
  }
  PokazStan();
  UstawDostepnosc();
}

void TSynchronizacjaWOknie::Zatrzymaj() {
  poOtwarciu_->stop();
  poZmianie_->stop();
  coIle_->stop();
  // Going, the run's object stops the worker at its next request (one in
  // flight is cut off) and waits for its thread; its result never comes.
  // The files are whole (the worker never writes them) and the next run
  // converges from the state kept before.
  przebieg_.reset();
  etap_ = TEtap::Spoczynek;
  // Answers still to come (the store's, the question's) are dropped.
  ++pokolenie_;
  // Closing the question makes it report a refusal. The generation has already moved, so its
  // handler ignores this and odmowaHasla_ stays as it was.
  if (pytanie_) pytanie_->close();
  if (pasek_) pasek_->hide();
}

// Calls nest by counting: after two of them the count is 2, the first Wznow leaves 1 and changes
// nothing, the second reaches 0 and lets runs start again.
void TSynchronizacjaWOknie::Wstrzymaj() {
  if (wstrzymana_++ > 0 || !Trwa()) return;
  Zatrzymaj();
  doPowtorzenia_ = true;
  PokazStan();
  UstawDostepnosc();
}

void TSynchronizacjaWOknie::Wznow() {
  // The test for zero comes first so that a Wznow without its Wstrzymaj cannot take the count
  // below zero.
  if (wstrzymana_ == 0 || --wstrzymana_ > 0) return;
  // doPowtorzenia_ is also set by a run that came due during the pause, so that one is made up for
  // as well.
  if (doPowtorzenia_ && Gotowa()) poOtwarciu_->start();
  else PlanujOkresowa();
  doPowtorzenia_ = false;
}

void TSynchronizacjaWOknie::PlanujOkresowa() {
  if (Gotowa() && ustawienia_.coIleMinut > 0) coIle_->start();
  else coIle_->stop();
}

// Called after a data file is saved. The path must match the profile folder plus one of the two
// names exactly; notes, passwords and other files start nothing.
void TSynchronizacjaWOknie::PoZapisieDanych(const QString& plik) {
  if (zapisujeSam_ || !Gotowa()) return;
  const QString folder = Lokalizacje().FolderUzytkownika();
  if (plik != folder + QStringLiteral("reminders.xml") &&
      plik != folder + QStringLiteral("addressbook.xml"))
    return;
  // The timer is started here too, but PoKoncu starts it anew after the run, so the wait is then
  // counted from the end of the run.
  if (Trwa()) zmianaWTrakcie_ = true;
  // Counted from the last change: a burst of edits goes in one run.
  poZmianie_->start();
}

// ---------------------------------------------------------------------------
// A run

void TSynchronizacjaWOknie::Synchronizuj() {
  // A run asked for by the user starts with a clean slate: the password may be asked for again and
  // a known failure is shown again.
  if (!Gotowa()) return;
  pokazanyBlad_.clear();
  odmowaHasla_ = false;
  Uruchom(true);
}

// The checks go from the strongest reason not to run to the weakest: not set up drops the request,
// a run going on turns it into a later one, a pause keeps it for Wznow.
void TSynchronizacjaWOknie::Uruchom(bool reczna) {
  if (!Gotowa()) return;
  if (Trwa()) {
    zmianaWTrakcie_ = true;
    return;
  }
  if (wstrzymana_ > 0) {
    doPowtorzenia_ = true;
    return;
  }
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  if (!modul) {
    // Without the module, automatic runs tell it once and then stay silent, as pokazanyBlad_ is no
    // longer empty.
    if (reczna || pokazanyBlad_.isEmpty()) {
      pokazanyBlad_ = Fraza("cli_sync_brak_modulu");
      Komunikat(komunikat::Blad, pokazanyBlad_);
    }
    return;
  }
  // This run does the work the timers were waiting for. Edits made from here on set
  // zmianaWTrakcie_ again.
  poOtwarciu_->stop();
  poZmianie_->stop();
  coIle_->stop();
  zmianaWTrakcie_ = false;
  // The stage changes before the password is looked for, so Trwa already holds and a second
  // request cannot start its own search.
  etap_ = TEtap::Haslo;
  PokazStan();
  UstawDostepnosc();

  const QByteArray zPamieci = HaslaPrzebiegu().Haslo(KluczHasla());
  if (!zPamieci.isEmpty()) {
    ZHaslem(reczna, zPamieci);
    return;
  }
  const int pokolenie = pokolenie_;
  modul->CzytajHaslo(Lokalizacje().Profil(), ustawienia_, this,
                     [this, pokolenie, reczna](bool ok, const QByteArray& haslo, const QString&) {
                       // The answer may come after the profile was closed or the run stopped;
                       // either one moves the generation or the stage.
                       if (pokolenie != pokolenie_ || etap_ != TEtap::Haslo) return;
                       if (ok && !haslo.isEmpty()) {
                         ZHaslem(reczna, haslo);
                         return;
                       }
                       // Nothing kept (or no store): asked once, not at every run.
                       if (reczna || !odmowaHasla_) {
                         ZapytajOHaslo(QString(), reczna);
                         return;
                       }
                       // The user has already declined, so an automatic run ends quietly and only
                       // the periodic timer goes on.
                       etap_ = TEtap::Spoczynek;
                       PokazStan();
                       UstawDostepnosc();
                       PlanujOkresowa();
                     });
}

void TSynchronizacjaWOknie::ZHaslem(bool reczna, const QByteArray& haslo) {
  if (wstrzymana_ > 0) {
    // The password came while a command that excludes the sync goes on.
    doPowtorzenia_ = true;
    etap_ = TEtap::Spoczynek;
    PokazStan();
    UstawDostepnosc();
    return;
  }
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  // The run's object is kept from one run to the next; Zatrzymaj destroys it, and a new one is
  // made here.
  if (!przebieg_ && modul) przebieg_ = modul->NowaSynchronizacjaOkna();
  const int pokolenie = pokolenie_;
  zmienionePrzypomnienia_ = zmienioneKontakty_ = false;
  const auto zapisz = [this](const synchro::TZapisKolekcji& z) {
    // Only the open profile's files, and never while it closes.
    if (!otwarty_) return false;
    // Saving calls PoZapisieDanych, which would take these writes for edits by the user and plan a
    // sync after every sync. Both saves are tried even if the first fails.
    zapisujeSam_ = true;
    const bool p = !z.przypomnienia || ZapiszPrzypomnienia();
    const bool k = !z.kontakty || ZapiszKsiazke();
    zapisujeSam_ = false;
    // Gathered over all saves of the run, so that PoKoncu has the views updated once.
    zmienionePrzypomnienia_ |= z.przypomnienia;
    zmienioneKontakty_ |= z.kontakty;
    return p && k;
  };
  const auto postep = [this](const synchro::TPostepOkna& p) { PokazPostep(p); };
  const auto koniec = [this, pokolenie, reczna](const synchro::TOstatniWynik& w) {
    // Handled apart from the run's own call, which may not see its object go.
    QMetaObject::invokeMethod(
        this,
        [this, pokolenie, reczna, w] {
          if (pokolenie == pokolenie_) PoKoncu(w, reczna);
        },
        Qt::QueuedConnection);
  };
  // Set before the start, because PokazPostep ignores any progress reported outside this stage.
  etap_ = TEtap::Trwa;
  if (!przebieg_ || !przebieg_->Uruchom(Lokalizacje().FolderUzytkownika(), Przypomnienia(),
                                        Kontakty(), haslo, zapisz, postep, koniec)) {
    // The UIDs could not be saved (told already), or the settings went.
    etap_ = TEtap::Spoczynek;
    PokazStan();
    UstawDostepnosc();
    PlanujOkresowa();
    return;
  }
  PokazStan();
}

// The stage goes back to rest first: the steps below may start a new run, which would otherwise be
// taken for a second one beside this.
void TSynchronizacjaWOknie::PoKoncu(const synchro::TOstatniWynik& w, bool reczna) {
  etap_ = TEtap::Spoczynek;
  ostatni_ = w;
  if (zmienionePrzypomnienia_ || zmienioneKontakty_)
    gospodarz_.PoSynchronizacji(zmienionePrzypomnienia_, zmienioneKontakty_);
  zmienionePrzypomnienia_ = zmienioneKontakty_ = false;
  PokazStan();
  UstawDostepnosc();
  PlanujOkresowa();
  // An edit made during the run may have missed it, so one more run follows after the usual delay.
  if (zmianaWTrakcie_) poZmianie_->start();
  zmianaWTrakcie_ = false;

  if (w.ok) {
    pokazanyBlad_.clear();
    odmowaHasla_ = false;
    return;
  }
  if (w.zleHaslo) {
    // The password kept is wrong: asked for again, with the server's answer.
    HaslaPrzebiegu().Usun(KluczHasla());
    if (reczna || !odmowaHasla_) ZapytajOHaslo(w.komunikat, reczna);
    return;
  }
  // An automatic run stays silent only when the message equals the last one told; a different
  // failure is shown.
  if (!reczna && w.komunikat == pokazanyBlad_) return;
  pokazanyBlad_ = w.komunikat;
  // A fingerprint in the result means the certificate is the obstacle, and accepting it may let
  // the sync go on.
  if (!w.odcisk.isEmpty()) {
    if (Komunikat(komunikat::Pytanie, PytanieOCertyfikat(w.komunikat, w.odcisk)) == komunikat::Tak)
      PrzyjmijCertyfikat(w.odcisk);
    return;
  }
  Komunikat(komunikat::Blad, w.komunikat);
}

// Works on a freshly read copy, so if reading or saving fails the settings in use stay as they
// were. After a good save the sync is tried again at once, as a run by hand.
void TSynchronizacjaWOknie::PrzyjmijCertyfikat(const QString& odcisk) {
  if (!otwarty_) return;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  QString blad;
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, u, &blad)) return;
  if (!u.odciski.contains(odcisk)) u.odciski << odcisk;
  try {
    synchro::ZapiszUstawieniaSynchronizacji(folder, u);
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                    QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    return;
  }
  ustawienia_ = u;
  pokazanyBlad_.clear();
  Uruchom(true);
}

void TSynchronizacjaWOknie::ZapytajOHaslo(const QString& powod, bool reczna) {
  // Waiting for the user counts as part of the run: timers that fire meanwhile only note a change.
  etap_ = TEtap::Haslo;
  PokazStan();
  UstawDostepnosc();
  // Not modal for the program: the window goes on (alarms pop up) while
  // the question waits.
  auto* pytanie = new TfrmHasloSynchronizacji(ustawienia_.uzytkownik, ustawienia_.serwer, powod,
                                              okno_.isVisible() ? &okno_ : nullptr);
  pytanie_ = pytanie;
  pytanie->setAttribute(Qt::WA_DeleteOnClose);
  pytanie->setWindowModality(Qt::ApplicationModal);
  const int pokolenie = pokolenie_;
  connect(pytanie, &QDialog::finished, this, [this, pytanie, pokolenie, reczna](int wynik) {
    if (pokolenie != pokolenie_) return;
    QByteArray haslo = pytanie->Haslo();
    if (wynik != QDialog::Accepted || haslo.isEmpty()) {
      // Closing the question or leaving it empty both count as a refusal. Automatic runs then stop
      // asking until the command, new settings, a good run or another profile clears the flag.
      odmowaHasla_ = true;
      etap_ = TEtap::Spoczynek;
      PokazStan();
      UstawDostepnosc();
      PlanujOkresowa();
      return;
    }
    odmowaHasla_ = false;
    // Kept in memory in any case, so later runs need not ask even when the user does not want it
    // stored or the store fails.
    HaslaPrzebiegu().Ustaw(KluczHasla(), haslo);
    if (pytanie->Zapamietaj()) {
      if (synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji())
        modul->ZapiszHaslo(Lokalizacje().Profil(), ustawienia_, haslo, this,
                           [this](bool ok, const QString& blad) {
                             if (ok || sejfZawiodl_) return;
                             sejfZawiodl_ = true;
                             Komunikat(komunikat::Ostrzezenie,
                                       WstawWartosci(Fraza("sync_haslo_nie_zapisane"), {blad}));
                           });
    }
    ZHaslem(reczna, haslo);
    haslo.fill('\0');
  });
  pytanie->open();
}

// ---------------------------------------------------------------------------
// What the window shows

void TSynchronizacjaWOknie::UstawDostepnosc() { akcja_->setEnabled(Gotowa() && !Trwa()); }

void TSynchronizacjaWOknie::PokazStan() {
  const bool widoczny = otwarty_ && ustawienia_.Skonfigurowana() && ustawienia_.wlaczona;
  // Once made, the label and the bar stay; afterwards the status bar is only shown or hidden.
  if (!stan_ && !widoczny) return;
  if (!stan_) {
    // Made when first needed: a window without a sync has no status bar.
    stan_ = new QLabel(&okno_);
    stan_->setObjectName(QStringLiteral("lbSynchronizacja"));
    stan_->setTextFormat(Qt::PlainText);
    pasek_ = new QProgressBar(&okno_);
    pasek_->setObjectName(QStringLiteral("pasekSynchronizacji"));
    pasek_->setMaximumWidth(140);
    // Limited to the label's height so that the bar does not make the status bar taller.
    pasek_->setMaximumHeight(stan_->sizeHint().height());
    pasek_->setTextVisible(false);
    pasek_->setAccessibleName(Fraza("sync_trwa"));
    pasek_->hide();
    okno_.statusBar()->addWidget(stan_, 1);
    okno_.statusBar()->addPermanentWidget(pasek_);
    okno_.statusBar()->setSizeGripEnabled(false);
  }
  okno_.statusBar()->setVisible(widoczny);
  if (!widoczny) return;
  QString tekst;
  // The order matters: a run going on hides the other states, and a missing choice of collections
  // goes before a missing password. The last result is shown when none of these applies.
  if (etap_ == TEtap::Trwa) {
    tekst = Fraza("sync_trwa");
  } else if (ustawienia_.kalendarz.isEmpty() && ustawienia_.ksiazka.isEmpty()) {
    tekst = Fraza("sync_wybierz_kolekcje");
  } else if (odmowaHasla_ && etap_ == TEtap::Spoczynek) {
    tekst = Fraza("sync_brak_hasla");
  } else {
    tekst = OpisOstatniejSynchronizacji(ostatni_);
  }
  stan_->setText(tekst);
  stan_->setToolTip(SzczegolyOstatniejSynchronizacji(ostatni_));
  stan_->setAccessibleName(tekst);
  if (etap_ == TEtap::Trwa) {
    // A range of 0 to 0 makes the bar a busy indicator until PokazPostep knows the total.
    pasek_->setRange(0, 0);
    pasek_->show();
  } else {
    pasek_->hide();
  }
}

void TSynchronizacjaWOknie::PokazPostep(const synchro::TPostepOkna& p) {
  if (etap_ != TEtap::Trwa || !stan_) return;
  const bool kalendarz = p.kolekcja == int(synchro::TRodzajKolekcji::Zdarzenia);
  stan_->setText(Wstaw(Fraza(kalendarz ? "sync_postep_kalendarz" : "sync_postep_ksiazka"),
                       {QString::number(p.zrobione), QString::number(p.wszystkie)}));
  stan_->setAccessibleName(stan_->text());
  // With no total yet the bar stays as it is. With 3 of 12 done it is a quarter full.
  if (p.wszystkie > 0) {
    pasek_->setRange(0, p.wszystkie);
    pasek_->setValue(p.zrobione);
  }
  pasek_->show();
}
