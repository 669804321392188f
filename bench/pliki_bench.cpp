// Loading and saving each data file of a synthetic profile, side by side
// with a bare pugixml parse and write of the same file (the floor), for
// profiles of 1,000 / 10,000 / 100,000 reminders, with the peak heap of each
// operation against the file's size.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator.h"
#include "model/ikony.h"
#include "podloga.h"
#include "pomiar.h"
#include "storage/hasla.h"
#include "storage/kopie.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"

namespace pomiar {
namespace {

constexpr const char* kKlucz = kProfil;

// Each run fills a new container and destroys it before returning, so both costs belong to the
// measured time. The default branch is the passwords file, which also needs the key.
void Wczytaj(TProfilNaDysku& p, int rodzaj) {
  QString blad;
  bool ok = false;
  const QString plik = p.Plik(rodzaj);
  switch (rodzaj) {
    case 0: {
      TTabelaPrzypomnien t;
      ok = przypomnieniaxml::Wczytaj(plik, t, ListaIkon(), &blad);
      // Using the count keeps the compiler from treating the loaded data as unused.
      benchmark::DoNotOptimize(t.LiczbaWpisow());
      break;
    }
    case 1: {
      TListaKontaktow l;
      TPodpowiedzi podpowiedzi;
      ok = ksiazka::Wczytaj(plik, l, "Kontakty", &podpowiedzi, &blad);
      benchmark::DoNotOptimize(l.Count());
      break;
    }
    case 2: {
      TListaNotatek l;
      ok = notatki::Wczytaj(plik, l, "Notatki", 0, &blad);
      benchmark::DoNotOptimize(l.Count());
      break;
    }
    default: {
      TListaHasel l;
      ok = hasla::Wczytaj(plik, l, "Hasła", kKlucz, 0, &blad);
      benchmark::DoNotOptimize(l.Count());
    }
  }
  // Stops the whole process, so that a load that broke off early cannot pass for a fast one.
  if (!ok) std::fprintf(stderr, "load failed: %s\n", qPrintable(blad)), std::abort();
}

// The counterpart of Wczytaj on the same file; the two switches must keep the same numbering of
// kinds, or the ratios would compare different files.
void Parsuj(TProfilNaDysku& p, int rodzaj) {
  const QByteArray plik = QFile::encodeName(p.Plik(rodzaj));
  long n = 0;
  switch (rodzaj) {
    case 0: n = podloga::ParsujPrzypomnienia(plik.constData()); break;
    case 1: n = podloga::ParsujKsiazke(plik.constData()); break;
    case 2: n = podloga::ParsujNotatki(plik.constData()); break;
    default: n = podloga::ParsujHasla(plik.constData(), kKlucz);
  }
  benchmark::DoNotOptimize(n);
}

void Zapisz(TProfilNaDysku& p, int rodzaj, const QString& plik) {
  // The date is a constant, so the policy is the same on whatever day the suite runs.
  const kopie::TPolitykaKopii polityka{30, QDate(2026, 12, 15)};
  // The document is built anew in each run, so its cost is part of the save.
  const std::string tresc = Dokument(p.profil, rodzaj);
  kopie::ZapiszBezpiecznie(
      plik, [&tresc](kopie::TZapis& z) { z.Pisz(tresc.data(), tresc.size()); }, &polityka);
}

// Writes straight to the given path from the lists in memory, without a backup policy.
void Pisz(TProfilNaDysku& p, int rodzaj, const QString& plik) {
  const QByteArray sciezka = QFile::encodeName(plik);
  switch (rodzaj) {
    case 0: podloga::PiszPrzypomnienia(p.profil.przypomnienia, sciezka.constData()); break;
    case 1: podloga::PiszKsiazke(p.profil.kontakty, sciezka.constData()); break;
    case 2: podloga::PiszNotatki(p.profil.notatki, sciezka.constData()); break;
    default: podloga::PiszHasla(p.profil.hasla, kKlucz, sciezka.constData());
  }
}

// The file's size and the peak heap of one more run.
template <typename F>
void Opisz(benchmark::State& s, TProfilNaDysku& p, int rodzaj, F&& f) {
  // This run is separate from the timed ones, so reading the peak does not disturb their times.
  const double szczyt = SzczytSterty(f);
  s.counters["bytes"] = double(p.Rozmiar(rodzaj));
  s.counters["peak_mb"] = szczyt / (1024.0 * 1024.0);
  // The ratio uses the profile's own file, for saves and writes as well: a 30 MB peak for a 10 MB
  // file gives 3.
  s.counters["peak_x"] = szczyt / double(p.Rozmiar(rodzaj));
}

}  // namespace

void RejestrujPliki() {
  for (int rodzaj = 0; rodzaj < kRodzajow; ++rodzaj) {
    for (int n : kRozmiary) {
      // The table in glowny.cpp builds the same names, so a changed suffix here would drop its row
      // there.
      const std::string nazwa = std::string(kPliki[rodzaj]) + "/" + std::to_string(n) + "/";
      // The loop variables are captured by value, because the body runs long after this loop has
      // ended. Profil(n) is called inside it, so a size that is filtered out never asks for its
      // profile.
      benchmark::RegisterBenchmark((nazwa + "load").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        Mierz(s, [&] { Wczytaj(p, rodzaj); });
        Opisz(s, p, rodzaj, [&] { Wczytaj(p, rodzaj); });
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "parse").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        Mierz(s, [&] { Parsuj(p, rodzaj); });
        Opisz(s, p, rodzaj, [&] { Parsuj(p, rodzaj); });
      })->Apply(Ustaw);
      // The program's save: the document, the day's backup of the present
      // file and the atomic replacement flushed to disk.
      benchmark::RegisterBenchmark((nazwa + "save").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        // A first save outside the timing puts a file in place, so that the first timed run
        // already replaces one like the others.
        Zapisz(p, rodzaj, plik);
        Mierz(s, [&] { Zapisz(p, rodzaj, plik); });
        Opisz(s, p, rodzaj, [&] { Zapisz(p, rodzaj, plik); });
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "write").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        // The directory and the file in it are removed when the benchmark body returns.
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        Mierz(s, [&] { Pisz(p, rodzaj, plik); });
        Opisz(s, p, rodzaj, [&] { Pisz(p, rodzaj, plik); });
      })->Apply(Ustaw);
    }
  }
}

}  // namespace pomiar
