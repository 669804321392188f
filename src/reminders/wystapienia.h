#pragma once
// When a reminder occurs: on a given day, or within a span of time, and at
// which moment. The scheduler finds due and missed alarms with these rules;
// the main window finds the occasion of the day and the colour of a day.
//
// The rules look at the dates and the repetition only; whether a reminder
// is in the trash or is an alarm is for the callers to filter.

#include <string>
#include <vector>

#include "model/dataczas.h"
#include "model/przypomnienia.h"

// One occurrence of a reminder.
struct TWystapienie {
  TDateTime moment = 0;
  // The day (days since 30 December 1899) it stands for in its series: its
  // own for an occurrence added to the series, the original one for a moved
  // one. Excluding that day takes it out.
  int32_t dzien = 0;
  int zmiana = -1;  // its entry in the rule's overrides; -1 none
};

// One alert of an occurrence: `minut` minutes before it (at `moment`).
struct TAlert {
  TDateTime moment = 0;
  TWystapienie wystapienie;
  int32_t minut = 0;
};

// The moment of the last occurrence a repeating reminder's count allows
// (excluded ones among them); false without a count.
bool OstatnieZLiczby(const TPrzypomnienie& p, TDateTime& t);

// Whether the reminder can occur more than once (it repeats, or has an
// occurrence added): then one occurrence can be deleted alone.
bool WieleWystapien(const TPrzypomnienie& p);

// An alert at an occurrence's own moment (the day it stands for is its own).
TAlert AlertW(TDateTime moment);

// The earliest occurrence of `p` in the span between moments a and b (in
// either order; closed at the earlier, open at the later). A reminder
// without the richer repetition follows its `repeating` alone; with it,
// the interval, weekdays, n-th weekday and count shape the series,
// excluded days leave occurrences out and overrides move, change or add
// them. The end date (`todate` when enabled) bounds the regular ones.
bool PierwszeWystapienie(const TPrzypomnienie& p, TDateTime a, TDateTime b, TWystapienie& w);
// The earliest alert in the span: of every alert (minutes before each
// occurrence; at the occurrence itself when the rule has none), the one
// that comes first, earlier occurrences before later ones on a tie.
bool PierwszyAlert(const TPrzypomnienie& p, TDateTime a, TDateTime b, TAlert& alert);
// Every occurrence in the span in order, at most `najwiecej`.
void WystapieniaMiedzy(const TPrzypomnienie& p, TDateTime a, TDateTime b,
                       std::vector<TWystapienie>& wynik, int najwiecej = 1000);
// The span between moments a and b prepared once, for asking it of every
// reminder of the table (the day view, the recounts).
struct TZakresMomentow {
  TZakresMomentow(TDateTime a, TDateTime b);
  bool ok = false;
  qint64 lo = 0, hi = 0;  // whole milliseconds
};
void WystapieniaMiedzy(const TPrzypomnienie& p, const TZakresMomentow& zakres,
                       std::vector<TWystapienie>& wynik, int najwiecej = 1000);
// The title and text of one occurrence: an override's own, else the reminder's.
std::string NazwaWystapienia(const TPrzypomnienie& p, const TWystapienie& w);
std::string TrescWystapienia(const TPrzypomnienie& p, const TWystapienie& w);
// The occurrence's title with the anniversary number it has at moment
// `odniesienie` put in, where the reminder counts anniversaries.
std::string NazwaWystapieniaZRocznica(const TPrzypomnienie& p, const TWystapienie& w,
                                      TDateTime odniesienie);

// Whether reminder `p` occurs in the span between moments a and b (in either
// order; closed at the earlier, open at the later). True with `t` = the
// earliest occurrence in the span; false with `t` = 0. The end date
// (`todate` when enabled) is inclusive.
bool CzyPrzypomnienieMiedzy(const TPrzypomnienie& p, TDateTime a, TDateTime b, TDateTime& t);

// Whether the reminder occurs on the day of `d` (its time of day is ignored).
bool CzyPrzypomnienieWDniu(const TPrzypomnienie& p, TDateTime d);

// Kind of a day, for its colour.
enum TRodzajDnia : int {
  DzienZwykly = 0,
  DzienSobota = 1,
  DzienOkazji = 2,      // a special occasion that is not a holiday
  DzienSwiateczny = 3,  // a Sunday, or a special occasion marked as a holiday
};
// Sundays at once; otherwise the occasions of the table (not in the trash)
// that occur on the day decide, else Saturday or an ordinary day. An
// invalid date is an ordinary day.
int RodzajDnia(const TTabelaPrzypomnien& tabela, int rok, int miesiac, int dzien);
int RodzajDnia(int rok, int miesiac, int dzien);  // the program's table

// The occasion of the day at moment `teraz`: among the special occasions not
// in the trash that occur that day, the one of the highest priority (on
// equal priority a holiday wins over an earlier occasion that is not one;
// otherwise the lowest index). -1 when there is none.
int WybierzOkazje(const TTabelaPrzypomnien& tabela, TDateTime teraz);
// Its name with the anniversary number for `teraz` put in; empty when none.
std::string DzisiejszaOkazja(const TTabelaPrzypomnien& tabela, TDateTime teraz);
// The program's table at the clock's present moment.
std::string DzisiejszaOkazja();
