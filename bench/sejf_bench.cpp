// Unlocking the encrypted passwords file with the costs the program writes:
// the file read, the key derived (Argon2id, the bulk of the time and
// memory), the document unsealed and its entries read. Peak memory is the
// growth of the resident set during one unlock: Argon2id's memory is mapped
// by libsodium, not taken from the heap the other measurements count.

#include <QFile>

#include <fstream>
#include <string>

#include "pomiar.h"
#include "storage/hasla.h"
#include "storage/sejf.h"

namespace pomiar {
namespace {

constexpr const char* kHaslo = "Hasło główne profilu";

// Resident kilobytes of the process now and at its peak since the peak was
// last reset (Linux 4.0 and later reset it on "5" > clear_refs).
long long Status(const char* pole) {
  std::ifstream f("/proc/self/status");
  std::string linia;
  while (std::getline(f, linia))
    if (linia.rfind(pole, 0) == 0) return std::stoll(linia.substr(std::string(pole).size()));
  return -1;
}

void ZerujSzczytRss() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
}

void Odblokuj(const std::string& plik) {
  std::optional<sejf::TKlucz> klucz;
  chroniona::TBufor dokument;
  if (sejf::Otworz(plik, kHaslo, {}, klucz, dokument) != sejf::TBlad::Brak) std::abort();
  TListaHasel hasla;
  QString blad;
  if (!hasla::WczytajJawny(dokument.Znaki(), dokument.size(), hasla, "Hasła", 0, &blad))
    std::abort();
  benchmark::DoNotOptimize(hasla.Count());
}

}  // namespace

void RejestrujSejf() {
  for (int n : {1000, 100000}) {
    benchmark::RegisterBenchmark(
        ("passwords/" + std::to_string(n) + "/unlock").c_str(),
        [n](benchmark::State& s) {
          const TProfilNaDysku& p = Profil(n);
          const auto klucz = sejf::TKlucz::Nowy(kHaslo, sejf::kKosztDomyslny);
          if (!klucz) std::abort();
          const TTekstChroniony jawny = hasla::DokumentJawny(p.profil.hasla);
          const std::string plik = sejf::Zapieczetuj(jawny, *klucz);
          Mierz(s, [&] { Odblokuj(plik); });
          ZerujSzczytRss();
          const long long przed = Status("VmRSS:");
          Odblokuj(plik);
          const long long szczyt = Status("VmHWM:");
          s.counters["bytes"] = double(plik.size());
          s.counters["rss_mb"] = przed < 0 || szczyt < 0 ? NAN : double(szczyt - przed) / 1024.0;
          s.counters["argon2_mib"] = sejf::kKosztDomyslny.pamiecKiB / 1024.0;
          s.counters["argon2_passes"] = sejf::kKosztDomyslny.przebiegi;
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
}

}  // namespace pomiar
