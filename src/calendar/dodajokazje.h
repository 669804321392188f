#pragma once
// Turning holidays and occasions into reminders: each chosen entry of the
// holiday table becomes records of the reminder table for a span of years,
// marked as occasions. An entry already in the table (same name, same first
// day) is added again only when the user says so.

#include <functional>
#include <string>

#include "calendar/swieta.h"
#include "model/dataczas.h"

class TTabelaPrzypomnien;

// The answers to "this occasion is in the table already".
enum class TOdpowiedzOkazja { Tak, Nie, Anuluj, TakNaWszystkie, NieNaWszystkie };

// Asks about an occasion `nazwa` dated `data` that the table holds already.
using TPytanieOkazja = std::function<TOdpowiedzOkazja(const std::string& nazwa, TDateTime data)>;

// The question as the program asks it: "Swieta_TakieJuzIstnieje" with the
// name and the date ("yyyy-MM-dd") and the buttons Yes, No, Cancel, Yes to
// all and No to all. A box closed without a button counts as No.
TOdpowiedzOkazja ZapytajOOkazje(const std::string& nazwa, TDateTime data);

// One adding action over the years `rokOd` … `rokDo`. Entries are added in
// turn; yes-to-all and no-to-all answer every later question of the same
// action, cancel stops it (the records added so far stay).
class TDodawanieOkazji {
 public:
  TDodawanieOkazji(TTabelaPrzypomnien& tabela, int rokOd, int rokDo, TPytanieOkazja pytanie);

  // A movable entry: one one-time record for every year of the span (none
  // when the span is reversed), dated as the entry falls that year. A
  // fixed-date entry: one yearly record from its day in `rokOd`. As an alarm
  // when `przypomnienie`, else as a plain note. Nothing once stopped.
  void DodajSwieto(const TSwietoElem& e, bool przypomnienie);

  // The user cancelled at a question.
  bool Zatrzymane() const { return zatrzymane_; }
  // Records appended by this action.
  int Dodane() const { return dodane_; }

 private:
  enum class Pamiec { Brak, Tak, Nie };

  void DodajWpis(const TSwietoElem& e, TDateTime od, TDateTime do_, bool przypomnienie);
  bool Istnieje(const std::string& nazwa, TDateTime od) const;

  TTabelaPrzypomnien& tabela_;
  int rokOd_;
  int rokDo_;
  TPytanieOkazja pytanie_;
  Pamiec pamiec_ = Pamiec::Brak;
  bool zatrzymane_ = false;
  int dodane_ = 0;
};
