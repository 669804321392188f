#pragma once
// What the measurements of organizer_bench share: the synthetic profiles on
// disk, the timing of single runs (every benchmark reports the median of its
// runs, "median_ms") and the registration of each group.

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "generator.h"

namespace pomiar {

inline constexpr int kRozmiary[] = {1000, 10000, 100000};
inline constexpr int kRodzajow = 4;
inline constexpr const char* kPliki[kRodzajow] = {"reminders", "addressbook", "notes", "passwords"};
// The profile's name, also the key text of its passwords.
inline constexpr const char* kProfil = "Profil Testowy";

// One synthetic profile of `n` reminders, written once per process: its four
// data files in a folder of their own.
struct TProfilNaDysku {
  QTemporaryDir folder;
  TProfilSyntetyczny profil;
  int n = 0;
  bool zRegulami = false;
  QString Plik(int rodzaj) const;
  long long Rozmiar(int rodzaj) const;
};
TProfilNaDysku& Profil(int n);
// The same profile with a fifth of its reminders using the richer
// repetition and alerts.
TProfilNaDysku& ProfilZRegulami(int n);
inline constexpr int kProcentRegul = 20;
std::string Dokument(const TProfilSyntetyczny& p, int rodzaj);

// The median of the times of single runs, in milliseconds.
class TCzasy {
 public:
  void Dodaj(double ms) { ms_.push_back(ms); }
  double Mediana() const;
  std::size_t Ile() const { return ms_.size(); }

 private:
  std::vector<double> ms_;
};

// Times every run of `f` and reports the median as "median_ms".
template <typename F>
void Mierz(benchmark::State& s, F&& f) {
  TCzasy czasy;
  for (auto _ : s) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    czasy.Dodaj(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  s.counters["median_ms"] = czasy.Mediana();
}

// Peak heap of one run of `f` above what was live before it, in bytes.
template <typename F>
double SzczytSterty(F&& f);

// Every in-process measurement runs long enough for several rounds after a
// warm-up round, so that no figure rests on the first touch of fresh memory.
void Ustaw(benchmark::internal::Benchmark* b);

void RejestrujPliki();
void RejestrujSilnik();
void RejestrujProcesy();
void RejestrujSejf();
void RejestrujSynchronizacje();
// Forks the small process that starts the measured programs (their peak
// memory is then their own); call it first, while the benchmark is small.
void UruchomStarter();

}  // namespace pomiar

#include "pamiec.h"

template <typename F>
double pomiar::SzczytSterty(F&& f) {
  const std::size_t przed = pamiec::Teraz();
  pamiec::ZerujSzczyt();
  f();
  return double(pamiec::Szczyt() - przed);
}
