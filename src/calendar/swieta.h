#pragma once
// Holidays and occasions: a fixed table of 39 entries (Polish public
// holidays and church feasts, popular occasions, the two clock changes).
// For any year each entry can be produced with its date in that year; the
// add-occasions dialog turns chosen entries into reminders.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/dataczas.h"

// One holiday or occasion of one year.
struct TSwietoElem {
  std::string Ikona;         // icon-list entry shown with it, or empty
  int32_t Numer = 0;         // index in the table, 0 … 38 (stable)
  std::string Nazwa;         // display name (UTF-8); may hold "%1"
  TDateTime Data = 0;        // the day in the requested year, at midnight
  int32_t RokPoczatku = -1;  // base year of the anniversary number; -1 none
  int32_t Powtarzanie = 0;   // repetition of a reminder made from it (TPowtarzanie)
  bool DzienWolny = false;   // a public holiday, a day off work
  bool Ruchome = false;      // the date is computed anew for each year
};

// The entries of one year; the list owns them.
class TSwietaLista {
 public:
  int Ile() const { return static_cast<int>(elementy_.size()); }
  const TSwietoElem& operator[](int i) const { return elementy_[std::size_t(i)]; }
  TSwietoElem& operator[](int i) { return elementy_[std::size_t(i)]; }
  void Dodaj(TSwietoElem e) { elementy_.push_back(std::move(e)); }
  // Orders by calendar day only; entries of the same day stay in table order.
  void SortujPoDniach();

  auto begin() const { return elementy_.begin(); }
  auto end() const { return elementy_.end(); }

 private:
  std::vector<TSwietoElem> elementy_;
};

// The number of table entries (39).
int LiczbaSwiat();
// Entry `numer` of the table dated in year `rok`; null when `numer` is
// outside 0 … LiczbaSwiat() - 1. The name is looked up in the phrase list now.
std::unique_ptr<TSwietoElem> UtworzSwieto(int numer, uint16_t rok);
// Every table entry for year `rok`, sorted by day.
TSwietaLista ListaNaRok(uint16_t rok);
// Easter Sunday (Gregorian calendar) of `rok`.
TDateTime DataWielkanocy(int rok);
// `nazwa` with every "%1" replaced by the anniversary number of an entry
// dated `data` when shown for year `rok`, counted as at 31 December of `rok`.
std::string WstawRocznice(const std::string& nazwa, int rok, int rokPoczatku, TDateTime data);
