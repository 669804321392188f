#pragma once
// The reminder scheduler: decides when a reminder pop-up opens. It keeps a
// one-entry queue (the next due alarm and its moment) that a timer of the
// main window compares with the present minute; after a profile opens it
// shows the alarms missed while the program was closed and today's
// birthdays, name days and occasions, repeats the birthday check at
// midnight and offers the periodic clean-up of old reminders.
//
// Everything runs on the window thread. The windows stay outside: pop-ups
// are made through IOtwieraczOkienek and the main window hears from the
// scheduler through IWidokHarmonogramu, so every rule runs in tests with a
// set clock and fake windows.

#include <QRect>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/dataczas.h"
#include "model/przypomnienia.h"
#include "reminders/wystapienia.h"

// Kinds of pop-up.
enum TRodzajOkienka : uint8_t {
  OkienkoPrzypomnienia = 0,
  OkienkoUrodzin = 1,
  OkienkoImienin = 2,
};

// One open pop-up as the register sees it.
class IOknoPrzypomnienia {
 public:
  virtual ~IOknoPrzypomnienia() = default;
  virtual QRect Prostokat() const = 0;  // on the screen; empty when it has no place there
  virtual void NaWierzch() = 0;         // bring to the front
  // The reminder table changed: the window finds its reminder again by its
  // identity (entries removed meanwhile move others to their places). Its
  // index now, -1 when it is gone; `indeks` is the one the register knew.
  virtual int Odszukaj(int indeks) { return indeks; }
  // Goes at once, without its closing and without writing anything back
  // (the profile whose table it names is closing). It leaves the register.
  virtual void Porzuc() {}
  // Another alert of its reminder came while it is open (a later alert of
  // the same occurrence, or the next occurrence): it shows that one now.
  virtual void NowyAlert(const TAlert& /*alert*/) {}
};

// The register of open pop-ups: which pop-up shows which reminder (kind 0)
// or today's birthdays (1) or name days (2), index -1 for the last two.
struct TListaPrzypomnienEl {
  IOknoPrzypomnienia* okno = nullptr;  // not owned
  uint8_t rodzaj = 0;
  int32_t indeks = -1;
};

class TListaPrzypomnien {
 public:
  // Adds an entry unless the window is registered already.
  void Dodaj(IOknoPrzypomnienia* okno, uint8_t rodzaj, int32_t indeks);
  int IndeksOkna(const IOknoPrzypomnienia* okno) const;  // -1 when absent
  void Usun(const IOknoPrzypomnienia* okno);
  // The window's reminder has another index now (or -1: it is gone).
  void UstawIndeks(const IOknoPrzypomnienia* okno, int32_t indeks);
  // After a change of the reminder table: every window finds its reminder
  // again, so that the register never names another one by a stale index.
  void OdszukajWszystkie();
  // Every window goes without writing anything back.
  void PorzucWszystkie();
  // Position of the first entry of that kind and index, or -1; with
  // `naWierzch` its window comes to the front.
  int Znajdz(uint8_t rodzaj, int32_t indeks, bool naWierzch) const;
  // How many other registered windows have their top-left corner within 4
  // pixels of (x, y), or their bottom-right corner within 4 pixels of
  // (x + szerokosc, y + wysokosc), on both axes. Windows without a place on
  // the screen (the desktop's notifications) are never near.
  int IleBlisko(int x, int y, int szerokosc, int wysokosc, const IOknoPrzypomnienia* pomin) const;
  int Ile() const { return static_cast<int>(wpisy_.size()); }
  const TListaPrzypomnienEl& operator[](int i) const { return wpisy_[std::size_t(i)]; }

 private:
  std::vector<TListaPrzypomnienEl> wpisy_;
};

// Makes pop-up windows (the desktop side; tests fake it).
class IOtwieraczOkienek {
 public:
  virtual ~IOtwieraczOkienek() = default;
  // Creates a pop-up of the kind for reminder `indeks` (-1 for birthdays and
  // name days), showing the alert's occurrence (its moment instead of the
  // present time or the reminder's own start; 0: none). In test mode
  // nothing is written back when it closes. Null when no window could be made.
  virtual IOknoPrzypomnienia* Utworz(uint8_t rodzaj, int indeks, const TAlert& alert,
                                     bool testowy) = 0;
  virtual void Pokaz(IOknoPrzypomnienia* okno) = 0;
};

// What the scheduler asks of the main window.
class IWidokHarmonogramu {
 public:
  virtual ~IWidokHarmonogramu() = default;
  // The minute timer's interval: 1000 ms until it is aligned on whole
  // minutes, then 60000 ms.
  virtual void UstawInterwal(int ms) = 0;
  // The next-alarm text of the reminder list's (normally hidden) label.
  virtual void TekstKolejki(const QString& /*tekst*/) {}
  // An alarm batch was shown: "show the last ones again" becomes available.
  virtual void PokazOstatnieDostepne() {}
  // Midnight passed (after the birthday check and the clean-up offer).
  virtual void Polnoc() {}
  // The end of every minute-timer tick with a profile open.
  virtual void PoTyknieciu() {}
  // The application was activated after start: occasion of the day, today's
  // name days, the clock and the reminder grid are refreshed.
  virtual void PoAktywacji() {}
  // Activation before the start routine has finished: only the grid.
  virtual void OdswiezSiatke() {}
  // The clean-up dialog, shown automatically after `dni` days; returns when
  // it has closed.
  virtual void PokazCzyszczenie(int /*dni*/) {}
};

class TTabelaPrzypomnien;
struct TPrzypomnienie;

// Whether a reminder raises pop-ups at its time: an alarm, not in the
// trash and not a special occasion (those are announced once a day).
bool AlarmNaCzas(const TPrzypomnienie& p);
// The queue's rule: the earliest alert from `od` on among such alarms (each
// alert of each occurrence; an alarm without alerts at its occurrences),
// the lowest index on equal moments. The index, or -1 (then `moment` is
// 31 December 9999 23:59:59.099).
int NastepnyAlarm(const TTabelaPrzypomnien& tabela, TDateTime od, TDateTime& moment);

class THarmonogram {
 public:
  static constexpr TDateTime kBezStartu = -9999.0;
  static constexpr int kInterwalSekundowy = 1000;
  static constexpr int kInterwalMinutowy = 60000;
  static constexpr int kNajdluzejZamkniety = 14;  // days of missed alarms shown at most

  THarmonogram(TListaPrzypomnien& lista, IOtwieraczOkienek& otwieracz, IWidokHarmonogramu& widok)
      : lista_(lista), otwieracz_(otwieracz), widok_(widok) {}

  // A profile was opened (its settings read): the queue starts from now,
  // and the missed alarms will be those since its closedTime.
  void ProfilOtwarty();
  // The profile was closed: the minute timer does nothing until the next.
  void ProfilZamkniety();
  // The start routine has finished: activation now refreshes.
  void UstawUruchomiony() { uruchomiony_ = true; }

  void odswiezkolejke(TDateTime start = kBezStartu);
  // The reminder table changed (an edit, a new reminder, an import, a
  // restore, a sync): an alarm that now falls in the minute already looked
  // at, and did not when it was looked at, pops up now instead of never
  // (its minute's tick has passed); then the queue is refreshed.
  void PoZmianieTabeli();
  void CoMinutePrzypomnieniaTimer();
  void PokazPrzypomnieniaNa(TDateTime moment, bool zUsunietymi);
  void pokazcominelo();
  void pokazdzisiejszeurodziny();
  void SprawdzCzyszczenie();
  void tmrPierwszeInformacjeTimer();
  void FormActivate();
  // Call now: reminder `indeks` in a test-mode pop-up at its time of day on
  // the calendar's selected day.
  void ActionPWywolajExecute(int indeks, const QDate& dzienKalendarza);
  void ActionPPokazOstatnieExecute();
  // The trash was emptied: the last batch may name reminders that are gone,
  // so it cannot be shown again.
  void ZapomnijOstatnie();

  // Opens a pop-up for an alert of alarm `indeks` unless one is open
  // already (that one comes to the front and shows this alert).
  void OtworzOkienko(int indeks, const TAlert& alert);

  int NastepnyIndeks() const { return nastepnyIndeks_; }
  void UstawNastepnyIndeks(int indeks) { nastepnyIndeks_ = indeks; }
  TDateTime NastepnyMoment() const { return nastepnyMoment_; }
  bool Wyrownany() const { return wyrownany_; }
  bool PokazanoOstatnie() const { return pokazanoOstatnie_; }
  TDateTime OstatniMoment() const { return ostatniMoment_; }
  // The queue text for the next alarm ("Następne: …").
  QString TekstKolejki() const;

 private:
  bool Kwalifikuje(int i) const;
  // Every alarm with an occurrence in [od, do): one pop-up each, at its
  // earliest occurrence there.
  void OtworzPierwszeWystapienia(TDateTime od, TDateTime doMomentu);
  // Alarms of the span [od, do) that no tick looked at (the computer slept,
  // or the timer was held up): each shown once, at its earliest moment.
  void PokazZalegle(TDateTime od, TDateTime doMomentu);
  void OtworzKontaktowe(uint8_t rodzaj);
  // The alarms of the span looked at last, [od, sprawdzonoDo_), as the
  // table has them now.
  void ZapamietajSprawdzone(TDateTime od);
  // The first alert of alarm `i` in that span, as its key; false when none.
  bool KluczSprawdzonego(int i, std::pair<TTozsamosc, qint64>& klucz, TAlert& alert) const;

  TListaPrzypomnien& lista_;
  IOtwieraczOkienek& otwieracz_;
  IWidokHarmonogramu& widok_;

  int nastepnyIndeks_ = -1;
  TDateTime nastepnyMoment_ = 0;
  bool wyrownany_ = false;
  bool pokazanoOstatnie_ = false;
  TDateTime ostatniMoment_ = 0;
  bool uruchomiony_ = false;
  bool otwarty_ = false;
  TDateTime zamknietyOd_ = 0;  // closedTime as the profile was opened
  // Alarms before this moment have been dealt with; the queue never starts
  // earlier. 0 until a profile opens.
  TDateTime sprawdzonoDo_ = 0;
  // The minute of the last aligned tick, to notice a midnight that no tick saw.
  TDateTime ostatniaMinuta_ = 0;
  // The span [sprawdzoneOd_, sprawdzonoDo_) last looked at, and each alarm
  // that had an alert there then (its identity and the alert's moment).
  TDateTime sprawdzoneOd_ = 0;
  std::vector<std::pair<TTozsamosc, qint64>> sprawdzone_;
};
