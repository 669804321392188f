#pragma once
// The sync as the main window runs it: by the Synchronizuj command, a
// little after a profile opens, some time after the last local change of
// the reminders or contacts, and every so many minutes of the profile's
// settings. The run itself goes on a worker thread of the sync module;
// the window never waits for the network, only for the worker to stop when
// the profile closes (or before a command that must not run beside it).
// The status bar shows the run's progress and the last result; a failure
// is told once (not again at every automatic retry), a refused or missing
// password is asked for (once per run of the program when it cannot be
// kept), and an untrusted certificate is offered by its fingerprint.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "sync/modul.h"
#include "sync/stan.h"
#include "sync/ustawienia.h"

class QAction;
class QLabel;
class QMainWindow;
class QProgressBar;
class QTimer;
class TfrmHasloSynchronizacji;

// What the sync asks of the main window.
class IOknoSynchronizacji {
 public:
  virtual ~IOknoSynchronizacji() = default;
  // The sync changed (and saved) these collections: the views follow.
  virtual void PoSynchronizacji(bool przypomnienia, bool kontakty) = 0;
};

class TSynchronizacjaWOknie : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPoOtwarciuMs = 2000;  // after a profile opens
  static constexpr int kPoZmianieMs = 45000;  // after the last local change

  // `akcja`: the Synchronizuj command, enabled here.
  TSynchronizacjaWOknie(QMainWindow& okno, IOknoSynchronizacji& gospodarz, QAction* akcja);
  ~TSynchronizacjaWOknie() override;

  // The profile is open: its settings and last result; the first sync soon.
  void ProfilOtwarty();
  // The profile is closing (before its files are written): a run going on
  // stops, its thread waited for; nothing more starts for this profile.
  void ProfilZamykany();
  // No profile: nothing shown, the command off.
  void ProfilZamkniety();
  // After the options: the settings again, and a sync soon when they
  // changed.
  void PoZmianieOpcji();
  // Around a command that must not run beside the sync (a new language,
  // an iCalendar import or export): a run going on stops, none starts
  // until Wznow, and the stopped one is done again soon after.
  void Wstrzymaj();
  void Wznow();
  // The command: a run now; its failure is told even when told before.
  void Synchronizuj();

  bool Trwa() const { return etap_ != TEtap::Spoczynek; }
  QLabel* Stan() const { return stan_; }
  QProgressBar* Pasek() const { return pasek_; }
  QTimer* TmrPoOtwarciu() const { return poOtwarciu_; }
  QTimer* TmrPoZmianie() const { return poZmianie_; }
  QTimer* TmrCoIle() const { return coIle_; }
  const synchro::TUstawieniaSynchronizacji& Ustawienia() const { return ustawienia_; }

 private:
  enum class TEtap { Spoczynek, Haslo, Trwa };

  // Profile open, the sync set up and on, a collection chosen.
  bool Gotowa() const;
  void WczytajUstawienia();
  void Uruchom(bool reczna);
  void ZHaslem(bool reczna, const QByteArray& haslo);
  void PoKoncu(const synchro::TOstatniWynik& w, bool reczna);
  void ZapytajOHaslo(const QString& powod, bool reczna);
  void PrzyjmijCertyfikat(const QString& odcisk);
  void PoZapisieDanych(const QString& plik);
  void Zatrzymaj();
  void PokazStan();
  void PokazPostep(const synchro::TPostepOkna& p);
  void UstawDostepnosc();
  void PlanujOkresowa();
  QString KluczHasla() const;

  QMainWindow& okno_;
  IOknoSynchronizacji& gospodarz_;
  QAction* akcja_;
  QLabel* stan_ = nullptr;
  QProgressBar* pasek_ = nullptr;
  QTimer* poOtwarciu_ = nullptr;
  QTimer* poZmianie_ = nullptr;
  QTimer* coIle_ = nullptr;

  bool otwarty_ = false;
  synchro::TUstawieniaSynchronizacji ustawienia_;
  synchro::TOstatniWynik ostatni_;
  std::unique_ptr<synchro::ISynchronizacjaOkna> przebieg_;
  TEtap etap_ = TEtap::Spoczynek;
  // Counts the profiles opened and closed: an answer of an older one is dropped.
  int pokolenie_ = 0;
  bool zapisujeSam_ = false;     // the sync's own saves are no local change
  bool zmianaWTrakcie_ = false;  // a local change came while a run went on
  bool zmienionePrzypomnienia_ = false, zmienioneKontakty_ = false;
  bool odmowaHasla_ = false;  // the user did not give the password this run
  bool sejfZawiodl_ = false;  // told once that the store keeps no password
  QString pokazanyBlad_;      // the failure told last (not told again)
  int wstrzymana_ = 0;
  bool doPowtorzenia_ = false;  // a run stopped or put off by Wstrzymaj
  QPointer<TfrmHasloSynchronizacji> pytanie_;
};
