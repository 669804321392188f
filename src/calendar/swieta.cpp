/*
 * Turns a fixed table of occasions into dated entries for a requested year. UtworzSwieto takes one
 * row, has DataSwieta work out the day from the row's rule, and fills in the translated name, icon
 * and repetition; ListaNaRok does this for the whole table and then sorts by day. The table is
 * constant and nothing is cached, so each call computes its dates anew. WstawRocznice works on a
 * finished entry's name, year and date.
 */
#include "calendar/swieta.h"

#include <algorithm>
#include <iterator>

#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/przypomnienia.h"

namespace {

// UtworzSwieto marks an entry as movable for every rule but Stala. A new rule needs its own case
// in DataSwieta, or the row's plain month and day are used.
enum class TRegula : uint8_t {
  Stala,              // fixed month and day
  Wielkanoc,          // Easter Sunday plus `dzien` days
  Programisty,        // the 256th day of the year
  OstatniaNiedziela,  // the last Sunday of `miesiac`
};

// The rule decides which date fields count: Wielkanoc reads only `dzien`, OstatniaNiedziela only
// `miesiac`, Programisty neither, Stala both.
struct TOpisSwieta {
  const char* klucz;
  TRegula regula;
  int miesiac;
  int dzien;  // day of the month, or the offset from Easter
  bool wolny;
  const char* ikona;
  int32_t rokPoczatku;
};

// The indices are stable: choices are remembered by them.
constexpr TOpisSwieta kSwieta[] = {
    {"Swieta_Wielkanoc", TRegula::Wielkanoc, 0, 0, true, "", 0},
    {"Swieta_Lany poniedzialek", TRegula::Wielkanoc, 0, 1, true, "", 0},
    {"Swieta_Boze Cialo", TRegula::Wielkanoc, 0, 60, true, "", 0},
    {"Swieta_Sroda popielcowa", TRegula::Wielkanoc, 0, -46, false, "", 0},
    {"Swieta_Tlusty czwartek", TRegula::Wielkanoc, 0, -52, false, "", 0},
    {"Swieta_Zielone swiatki", TRegula::Wielkanoc, 0, 50, false, "", 0},  // the Monday
    {"Swieta_Wigilia Bozego Narodzenia", TRegula::Stala, 12, 24, false, "", -1},
    {"Swieta_Boze Narodzenie1", TRegula::Stala, 12, 25, true, "", -1},
    {"Swieta_Boze Narodzenie2", TRegula::Stala, 12, 26, true, "", -1},
    {"Swieta_Nowy Rok", TRegula::Stala, 1, 1, true, "", 0},
    {"Swieta_Sylwester", TRegula::Stala, 12, 31, false, "", -1},
    {"Swieta_Walentynki", TRegula::Stala, 2, 14, false, "Heart.png", -1},
    {"Swieta_Dzien Tesciowej", TRegula::Stala, 3, 5, false, "", -1},
    {"Swieta_Dzien Matki", TRegula::Stala, 5, 26, false, "", -1},
    {"Swieta_Dzien Ojca", TRegula::Stala, 6, 23, false, "", -1},
    {"Swieta_Miedzynarodowy dzien dziecka", TRegula::Stala, 6, 1, false, "", -1},
    {"Swieta_Dzien Kobiet", TRegula::Stala, 3, 8, false, "", -1},
    {"Swieta_Dzien Mezczyzn", TRegula::Stala, 3, 10, false, "", -1},
    {"Swieta_Dzien Babci", TRegula::Stala, 1, 21, false, "", -1},
    {"Swieta_Dzien Dziadka", TRegula::Stala, 1, 22, false, "", -1},
    {"Swieta_Dzien programisty", TRegula::Programisty, 9, 0, false, "", 0},
    {"Swieta_Wszystkich swietych", TRegula::Stala, 11, 1, true, "", -1},
    {"Swieta_Narodowe Swieto Niepodleglosci", TRegula::Stala, 11, 11, true, "", -1},
    {"Swieta_Prima aprilis", TRegula::Stala, 4, 1, false, "", -1},
    {"Swieta_Dzien Edukacji Narodowej", TRegula::Stala, 10, 14, false, "", -1},
    {"Swieta_Trzech kroli", TRegula::Stala, 1, 6, true, "3 Kings.png", -1},
    {"Swieta_Swieto pracy", TRegula::Stala, 5, 1, true, "", -1},
    {"Swieta_Dzien Flagi", TRegula::Stala, 5, 2, false, "", -1},
    {"Swieta_Swieto Konstytucji", TRegula::Stala, 5, 3, true, "", 1791},
    {"Swieta_Wniebowziecie NMP", TRegula::Stala, 8, 15, true, "", -1},
    {"Swieta_Swieto Wojska Polskiego", TRegula::Stala, 8, 15, true, "", -1},
    {"Swieta_Halloween", TRegula::Stala, 10, 31, false, "Pumpkin.png", -1},
    {"Swieta_Zaduszki", TRegula::Stala, 11, 2, false, "", -1},
    {"Swieta_Andrzejki", TRegula::Stala, 11, 30, false, "", -1},
    {"Swieta_Barborka", TRegula::Stala, 12, 4, false, "", -1},
    {"Swieta_Mikolajki", TRegula::Stala, 12, 6, false, "", -1},
    {"Swieta_Zmiana czasu na letni", TRegula::OstatniaNiedziela, 3, 0, false, "", 0},
    {"Swieta_Zmiana czasu na zimowy", TRegula::OstatniaNiedziela, 10, 0, false, "", 0},
    {"Swieta_Swiatowy Dzien Kota", TRegula::Stala, 2, 17, false, "cat.png", -1},
};
// Taken from the table, so the range check and the loop follow when a row is appended. A row
// inserted in the middle would shift the remembered indices after it.
constexpr int kLiczbaSwiat = static_cast<int>(std::size(kSwieta));

// Walks back from the 31st, so `miesiac` must have 31 days, as March and October do. Six steps
// reach the 25th, enough to meet a Sunday: 31 October 2024 is a Thursday, and four steps give the
// 27th.
TDateTime OstatniaNiedziela(int rok, int miesiac) {
  TDateTime d = dt::ZCzesci(rok, miesiac, 31);
  for (int krok = 0; krok < 6 && dt::DzienTygodniaISO(d) != 7; ++krok) d = dt::DodajDni(d, -1);
  return d;
}

TDateTime DataSwieta(const TOpisSwieta& s, int rok) {
  switch (s.regula) {
    case TRegula::Wielkanoc: return dt::DodajDni(DataWielkanocy(rok), s.dzien);
    // January to August have 243 days, or 244 in a leap year, so day 256 is 13 or 12 September.
    case TRegula::Programisty: return dt::ZCzesci(rok, 9, dt::RokPrzestepny(rok) ? 12 : 13);
    case TRegula::OstatniaNiedziela: return OstatniaNiedziela(rok, s.miesiac);
    case TRegula::Stala: break;
  }
  return dt::ZCzesci(rok, s.miesiac, s.dzien);
}

}  // namespace

void TSwietaLista::SortujPoDniach() {
  std::stable_sort(elementy_.begin(), elementy_.end(),
                   [](const TSwietoElem& a, const TSwietoElem& b) {
                     return dt::PorownajDni(a.Data, b.Data) < 0;
                   });
}

int LiczbaSwiat() { return kLiczbaSwiat; }

std::unique_ptr<TSwietoElem> UtworzSwieto(int numer, uint16_t rok) {
  if (numer < 0 || numer >= kLiczbaSwiat) return nullptr;
  const TOpisSwieta& s = kSwieta[numer];
  const bool ruchome = s.regula != TRegula::Stala;
  auto e = std::make_unique<TSwietoElem>();
  // The icon is set only when the icon list knows its name; otherwise `Ikona` keeps its default.
  if (ListaIkon().IndeksIkony(s.ikona) >= 0) e->Ikona = s.ikona;
  e->Numer = numer;
  e->Nazwa = Fraza(s.klucz).toStdString();
  e->Data = DataSwieta(s, rok);
  e->RokPoczatku = s.rokPoczatku;
  // A yearly repetition would keep this year's month and day, which is wrong for a movable date:
  // Easter is 31 March in 2024 but 20 April in 2025.
  e->Powtarzanie = ruchome ? PowtJednorazowo : PowtCoRok;
  e->DzienWolny = s.wolny;
  e->Ruchome = ruchome;
  return e;
}

TSwietaLista ListaNaRok(uint16_t rok) {
  TSwietaLista lista;
  // The dereference relies on `i` staying inside the table, where UtworzSwieto does not return
  // null.
  for (int i = 0; i < kLiczbaSwiat; ++i) lista.Dodaj(std::move(*UtworzSwieto(i, rok)));
  lista.SortujPoDniach();
  return lista;
}

TDateTime DataWielkanocy(int rok) {
  // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
  const int a = rok % 19, b = rok / 100, c = rok % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // h + l counts the days after 22 March, and m takes a week off the latest results. For 2024, h =
  // 4, l = 5 and m = 0 give n = 123; 123 / 31 = 3 means March, and 123 % 31 + 1 = 31 is the day.
  const int n = h + l - 7 * m + 114;
  return dt::ZCzesci(rok, n / 31 == 3 ? 3 : 4, n % 31 + 1);
}

std::string WstawRocznice(const std::string& nazwa, int rok, int rokPoczatku, TDateTime data) {
  // The same rule as a reminder's name, counted at the end of the shown year.
  return WstawNumerRocznicy(nazwa, NumerRocznicy(rokPoczatku, data, dt::ZCzesci(rok, 12, 31)));
}
