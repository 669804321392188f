// The reminder engine over the program's collections, loaded from each
// synthetic profile, plain and with a fifth of its reminders using the
// richer repetition and alerts: the queue refresh (odswiezkolejke), one
// month's recount (Przelicz), the year view's recount of its twelve months
// (one pass, PrzeliczRok) and the rows of one day's view. The clock stands at 15 December 2026,
// 10:00.

#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "calendar/kalendarz.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "pomiar.h"
#include "reminders/harmonogram.h"
#include "reminders/widokdnia.h"
#include "storage/ksiazka.h"
#include "storage/przypomnieniaxml.h"

namespace pomiar {
namespace {

// Registers four benchmarks for each size in kRozmiary: queue, month, year and day. Each body
// first calls Zaladuj, which puts that size's profile into the shared Przypomnienia() and
// Kontakty(), then builds its own engine or calendar objects outside the measurement. The same
// work then runs under Mierz and again under Szczyt, which adds the peak heap counter. Two empty
// interface implementations let the queue run without any windows.
constexpr int kRok = 2026, kMiesiac = 12, kDzien = 15;

class TOtwieraczPusty : public IOtwieraczOkienek {
 public:
  IOknoPrzypomnienia* Utworz(uint8_t, int, const TAlert&, bool) override { return nullptr; }
  void Pokaz(IOknoPrzypomnienia*) override {}
};

class TWidokPusty : public IWidokHarmonogramu {
 public:
  void UstawInterwal(int) override {}
};

// The program's reminders and contacts hold profile `n` (with the richer
// repetition in a fifth of its reminders when asked), the clock is set and
// the language is loaded.
void Zaladuj(int n, bool zRegulami) {
  static int zaladowany = -1;
  static bool zaladowanyZRegulami = false;
  static TZegarUstawiany zegar(dt::ZCzesci(kRok, kMiesiac, kDzien, 10, 0));
  if (zaladowany == n && zaladowanyZRegulami == zRegulami) return;
  UstawZegar(&zegar);
  if (zaladowany < 0) {
    UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
    WczytajJezyk(QStringLiteral("Polski"));
  }
  TProfilNaDysku& p = zRegulami ? ProfilZRegulami(n) : Profil(n);
  QString blad;
  Przypomnienia().Wyczysc();
  Kontakty().Wyczysc();
  if (!przypomnieniaxml::Wczytaj(p.Plik(0), Przypomnienia(), ListaIkon(), &blad) ||
      !ksiazka::Wczytaj(p.Plik(1), Kontakty(), "Kontakty", nullptr, &blad)) {
    std::fprintf(stderr, "load failed: %s\n", qPrintable(blad));
    std::abort();
  }
  zaladowany = n;
  zaladowanyZRegulami = zRegulami;
}

void Kalendarz(TKalendarz& k, int miesiac) {
  k.Rok = kRok;
  k.Miesiac = miesiac;
  k.Dzien = kDzien;
}

template <typename F>
void Szczyt(benchmark::State& s, F&& f) {
  s.counters["peak_mb"] = SzczytSterty(f) / (1024.0 * 1024.0);
}

}  // namespace

void RejestrujSilnik() {
  for (const bool zRegulami : {false, true})
    for (int n : kRozmiary) {
      const std::string nazwa = (zRegulami ? "engine-rules/" : "engine/") + std::to_string(n) + "/";
      benchmark::RegisterBenchmark((nazwa + "queue").c_str(), [n, zRegulami](benchmark::State& s) {
        Zaladuj(n, zRegulami);
        TListaPrzypomnien lista;
        TOtwieraczPusty otwieracz;
        TWidokPusty widok;
        THarmonogram h(lista, otwieracz, widok);
        Mierz(s, [&] { h.odswiezkolejke(); });
        Szczyt(s, [&] { h.odswiezkolejke(); });
        benchmark::DoNotOptimize(h.NastepnyIndeks());
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "month").c_str(), [n, zRegulami](benchmark::State& s) {
        Zaladuj(n, zRegulami);
        TKalendarz k;
        Kalendarz(k, kMiesiac);
        Mierz(s, [&] { k.Przelicz(); });
        Szczyt(s, [&] { k.Przelicz(); });
        benchmark::DoNotOptimize(k.Kratki[0].Przypomnienia);
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "year").c_str(), [n, zRegulami](benchmark::State& s) {
        Zaladuj(n, zRegulami);
        std::array<TKalendarz, 12> rok;
        for (int m = 1; m <= 12; ++m) Kalendarz(rok[std::size_t(m - 1)], m);
        // As the year view counts them: one pass for the twelve.
        const auto przelicz = [&] { TKalendarz::PrzeliczRok(rok); };
        Mierz(s, przelicz);
        Szczyt(s, przelicz);
        benchmark::DoNotOptimize(rok[11].Kratki[0].Przypomnienia);
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "day").c_str(), [n, zRegulami](benchmark::State& s) {
        Zaladuj(n, zRegulami);
        TKalendarz k;
        Kalendarz(k, kMiesiac);
        k.Przelicz();
        TWidokDnia widok;
        Mierz(s, [&] { ZbudujWidokDnia(k, true, widok); });
        Szczyt(s, [&] { ZbudujWidokDnia(k, true, widok); });
        s.counters["rows"] = double(widok.wiersze.size());
      })->Apply(Ustaw);
    }
}

}  // namespace pomiar
