#pragma once
// The organizer's only source of the current time. Everything that asks
// "what time is it" goes through a clock, so tests can set the time.

#include "model/dataczas.h"

class IZegar {
 public:
  virtual ~IZegar() = default;
  virtual TDateTime Teraz() const = 0;  // local wall-clock time
  // The present moment in UTC (the clean-up counts ages in UTC days). A set
  // clock has no zone: its UTC is its local time.
  virtual TDateTime TerazUtc() const { return Teraz(); }
  QDate Dzis() const { return dt::Data(Teraz()); }
};

class TZegarSystemowy : public IZegar {
 public:
  TDateTime Teraz() const override;
  TDateTime TerazUtc() const override;
};

// A clock that shows what it is told; for tests and replays.
class TZegarUstawiany : public IZegar {
 public:
  explicit TZegarUstawiany(TDateTime t = 0) : teraz_(t) {}
  TDateTime Teraz() const override { return teraz_; }
  void Ustaw(TDateTime t) { teraz_ = t; }
  void Przesun(double dni) { teraz_ += dni; }

 private:
  TDateTime teraz_;
};

// The program-wide clock (the system clock unless replaced).
IZegar& Zegar();
void UstawZegar(IZegar* zegar);  // nullptr restores the system clock
