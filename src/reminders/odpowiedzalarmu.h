#pragma once
// What the user's answer to an alarm does to the reminder table: the delete
// box moves the reminder to the trash (or only this occurrence out of its
// series), a snooze adds a one-time copy a chosen time later. The program's
// pop-up and the desktop's notification answer through the same rules.

#include <cstdint>
#include <optional>

#include "model/dataczas.h"
#include "model/przypomnienia.h"
#include "reminders/wystapienia.h"

struct TOdpowiedzAlarmu {
  bool usun = false;     // the reminder goes to the trash
  bool usunTo = false;   // only the alert's occurrence goes: its day is excluded
  bool drzemka = false;  // a one-time alarm after the delay below
  int dni = 0;
  int godziny = 0;
  int minuty = 0;
  // The alert answered, when known. A snooze is then its occurrence's (its
  // own title and text, none of the series), and an advance alert snoozed
  // before its moment comes again before the same moment, so that the next
  // alarm still says how long until it.
  std::optional<TAlert> alert;
};

// The moment of a snooze: now plus the delay, in whole minutes.
TDateTime MomentDrzemki(TDateTime teraz, int dni, int godziny, int minuty);

// Makes a record the snooze's alarm: an ordinary one-time alarm at `kiedy`
// without a rule of repetition or alerts, that deletes itself after showing
// (an occasion's copy would only be announced with the day's occasions,
// never at its own time).
void UstawJakoDrzemke(TPrzypomnienie& p, TDateTime kiedy);

// Applies the answer to the reminder with identity `tozsamosc` (tried first
// at `indeks`, which becomes its index now or -1). A reminder that went
// while its alarm was shown is snoozed from `wpis`, what the alarm showed,
// so that a snooze is never lost. True when the table changed.
bool ZastosujOdpowiedz(TTabelaPrzypomnien& tabela, TTozsamosc tozsamosc, int& indeks,
                       const TPrzypomnienie& wpis, const TOdpowiedzAlarmu& odpowiedz,
                       TDateTime teraz);

// How the reminder's alarm is announced: its own style or, with the default
// look, the user's.
TStylAlarmu StylAlarmu(const TPrzypomnienie& p);
