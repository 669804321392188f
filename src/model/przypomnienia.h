#pragma once
// Reminders: alarms that pop up when due and plain dated notes. Every
// reminder of the open profile is one record of a single table; the rest of
// the program names a reminder by its index in that table.

#include <cstdint>
#include <string>
#include <vector>

#include "model/dataczas.h"
#include "model/regula.h"

enum class TRodzajPrzypomnienia : uint8_t { Notka = 0, Alarm = 1 };

// How an alarm is announced: the program's own pop-up, or the desktop's
// notification (where the desktop has a notification server with actions).
enum TStylAlarmu : uint8_t { AlarmOkienko = 0, AlarmPulpit = 1 };

// Repetition: 0 once, 1 daily, 2 weekly, 3 monthly, 4 yearly.
enum TPowtarzanie : int32_t {
  PowtJednorazowo = 0,
  PowtCodziennie = 1,
  PowtCoTydzien = 2,
  PowtCoMiesiac = 3,
  PowtCoRok = 4,
};

struct TPrzypomnienie {
  std::string name;  // may hold "%1", the anniversary number
  std::string content;
  uint8_t priority = 0;   // 0 lowest … 4 highest
  uint8_t type = 0;       // 0 plain note, 1 alarm
  std::string icon;       // an entry of the icon list
  int32_t repeating = 0;  // TPowtarzanie
  bool todate_enabled = false;
  bool anniversary_enabled = false;
  TDateTime fromdate = 0;   // first occurrence; its time is every occurrence's time
  TDateTime todate = 0;     // last moment that counts, when todate_enabled
  int32_t anniversary = 0;  // base year of the anniversary number
  bool special_occasion = false;
  bool holiday = false;
  bool defaultStyle = false;        // pop-up takes the user's default look
  uint8_t vertical_position = 0;    // 0 top, 1 middle, 2 bottom
  uint8_t horizontal_position = 0;  // 0 left, 1 middle, 2 right
  uint8_t animation_type = 0;       // 0 none … 4 fading in
  int32_t window_width = 0;         // size step 0, 1 or 2
  std::string soundfile;            // wave file played with the pop-up
  int32_t background_color = 0;     // Windows colour value (0x00BBGGRR)
  bool auto_background_color = false;
  uint8_t alarm_style = AlarmOkienko;  // TStylAlarmu; absent from older files
  bool deleteaftershow = false;
  bool deleted = false;  // in the trash
  std::string uid;       // iCalendar UID once exported or imported; may be empty
  // Alerts and the richer repetition, all optional (model/regula.h).
  TRegulaPowtarzania regula;

  // Every field to its default, except the two background-colour fields.
  void Wyczysc();
};

// A reminder's identity for the run: given when the record enters a table
// and carried with it when removals move records to other indexes. Never
// stored; 0 names no reminder.
using TTozsamosc = uint64_t;

class TTabelaPrzypomnien {
 public:
  int LiczbaWpisow() const { return static_cast<int>(wpisy_.size()); }
  // Appends a cleared record and returns its index.
  int NowyWpis();
  void WyczyscWpis(int i);
  // Removes for good: the last record takes index i.
  void UsunWpis(int i);
  // Appends a copy of record i (the deleted flag included); the copy gets
  // no uid, as it is a new entry for other calendars.
  void Zduplikuj(int i);
  // The name with every "%1" replaced by the anniversary number counted at
  // the given reference date (year and month are used).
  std::string NazwaZRocznica(int i, TDateTime odniesienie) const;
  void Wyczysc() {
    wpisy_.clear();
    tozsamosci_.clear();
  }
  void Rezerwuj(int ile) {
    wpisy_.reserve(std::size_t(ile));
    tozsamosci_.reserve(std::size_t(ile));
  }

  bool Poprawny(int i) const { return i >= 0 && i < LiczbaWpisow(); }
  TPrzypomnienie& operator[](int i) { return wpisy_[std::size_t(i)]; }
  const TPrzypomnienie& operator[](int i) const { return wpisy_[std::size_t(i)]; }
  // Appends a record as it stands (readers fill it first).
  void Dodaj(TPrzypomnienie p);

  // Holders of a reminder that outlive a change of the table (an open
  // editor, a pop-up, the list's selection) keep its identity and look its
  // index up again: removals move records to other indexes.
  TTozsamosc Tozsamosc(int i) const { return Poprawny(i) ? tozsamosci_[std::size_t(i)] : 0; }
  // The index of the reminder with that identity, or -1 when it is gone.
  // `podpowiedz`: the index it had, tried first.
  int Znajdz(TTozsamosc tozsamosc, int podpowiedz = -1) const;

 private:
  static TTozsamosc NowaTozsamosc();

  std::vector<TPrzypomnienie> wpisy_;
  std::vector<TTozsamosc> tozsamosci_;  // beside each record, moved with it
};

// The anniversary number of a name: the whole years from the base year's
// month of `fromdate` to the reference month R, truncated toward zero
// (trunc((year(R) + month(R)/12) - (base year + month(fromdate)/12)) with
// exact twelfths).
int NumerRocznicy(int32_t rokBazowy, TDateTime fromdate, TDateTime odniesienie);
std::string WstawNumerRocznicy(const std::string& nazwa, int numer);
