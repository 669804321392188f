// Loading and saving each data file of a synthetic profile, side by side
// with a bare pugixml parse and write of the same file (the floor), for
// profiles of 1,000 / 10,000 / 100,000 reminders. After the runs a table
// gives each operation's time against its floor and its peak heap against
// the file's size.
//
//   build/bin/organizer_bench                       (all of it, about 10 minutes)
//   build/bin/organizer_bench --benchmark_filter=reminders
// Run it once more with GLIBC_TUNABLES=glibc.malloc.hugetlb=1 to see the
// figures with fewer page faults, closer to a desktop.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator.h"
#include "model/ikony.h"
#include "pamiec.h"
#include "podloga.h"
#include "storage/hasla.h"
#include "storage/kopie.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"

namespace {

const int kRozmiary[] = {1000, 10000, 100000};
const char* const kPliki[] = {"reminders", "addressbook", "notes", "passwords"};
constexpr const char* kKlucz = "Profil Testowy";

// One synthetic profile written to a folder of its own.
struct TProfilNaDysku {
  QTemporaryDir folder;
  TProfilSyntetyczny profil;
  QString Plik(int rodzaj) const {
    return folder.path() + QStringLiteral("/") + QString::fromLatin1(kPliki[rodzaj]) +
           QStringLiteral(".xml");
  }
  qint64 Rozmiar(int rodzaj) const { return QFileInfo(Plik(rodzaj)).size(); }
};

std::string Dokument(const TProfilSyntetyczny& p, int rodzaj) {
  switch (rodzaj) {
    case 0: return przypomnieniaxml::Dokument(p.przypomnienia);
    case 1: return ksiazka::Dokument(p.kontakty);
    case 2: return notatki::Dokument(p.notatki);
    default: return hasla::Dokument(p.hasla, kKlucz);
  }
}

TProfilNaDysku& Profil(int n) {
  static std::map<int, std::unique_ptr<TProfilNaDysku>> gotowe;
  auto& p = gotowe[n];
  if (!p) {
    p = std::make_unique<TProfilNaDysku>();
    GenerujProfil(n, 20261215u + unsigned(n), p->profil);
    for (int r = 0; r < 4; ++r) {
      QFile f(p->Plik(r));
      const std::string d = Dokument(p->profil, r);
      if (!f.open(QIODevice::WriteOnly) || f.write(d.data(), qint64(d.size())) != qint64(d.size()))
        std::abort();
    }
  }
  return *p;
}

void Wczytaj(TProfilNaDysku& p, int rodzaj) {
  QString blad;
  bool ok = false;
  const QString plik = p.Plik(rodzaj);
  switch (rodzaj) {
    case 0: {
      TTabelaPrzypomnien t;
      ok = przypomnieniaxml::Wczytaj(plik, t, ListaIkon(), &blad);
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
  if (!ok) std::fprintf(stderr, "load failed: %s\n", qPrintable(blad)), std::abort();
}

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

// The program's save: the document, the day's backup of the present file
// and the atomic replacement (flushed to disk).
void Zapisz(TProfilNaDysku& p, int rodzaj, const QString& plik) {
  const kopie::TPolitykaKopii polityka{30, QDate(2026, 12, 15)};
  const std::string tresc = Dokument(p.profil, rodzaj);
  kopie::ZapiszBezpiecznie(
      plik, [&tresc](kopie::TZapis& z) { z.Pisz(tresc.data(), tresc.size()); }, &polityka);
}

void Pisz(TProfilNaDysku& p, int rodzaj, const QString& plik) {
  const QByteArray sciezka = QFile::encodeName(plik);
  switch (rodzaj) {
    case 0: podloga::PiszPrzypomnienia(p.profil.przypomnienia, sciezka.constData()); break;
    case 1: podloga::PiszKsiazke(p.profil.kontakty, sciezka.constData()); break;
    case 2: podloga::PiszNotatki(p.profil.notatki, sciezka.constData()); break;
    default: podloga::PiszHasla(p.profil.hasla, kKlucz, sciezka.constData());
  }
}

// Peak heap of one run of `f` above what was live before it, as a multiple
// of the file's size.
template <typename F>
double SzczytPamieci(qint64 rozmiar, F&& f) {
  const std::size_t przed = pamiec::Teraz();
  pamiec::ZerujSzczyt();
  f();
  return double(pamiec::Szczyt() - przed) / double(rozmiar);
}

void Opisz(benchmark::State& s, TProfilNaDysku& p, int rodzaj, double pamiecX) {
  s.counters["bytes"] = double(p.Rozmiar(rodzaj));
  s.counters["peak_x"] = pamiecX;
}

// Every measurement runs long enough for many rounds after a warm-up round,
// so that no figure rests on the first touch of fresh memory.
void Ustaw(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3)->MinTime(2.0);
}

void Rejestruj() {
  for (int rodzaj = 0; rodzaj < 4; ++rodzaj) {
    for (int n : kRozmiary) {
      const std::string nazwa = std::string(kPliki[rodzaj]) + "/" + std::to_string(n) + "/";
      benchmark::RegisterBenchmark((nazwa + "load").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        for (auto _ : s) Wczytaj(p, rodzaj);
        Opisz(s, p, rodzaj, SzczytPamieci(p.Rozmiar(rodzaj), [&] { Wczytaj(p, rodzaj); }));
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "parse").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        for (auto _ : s) Parsuj(p, rodzaj);
        Opisz(s, p, rodzaj, SzczytPamieci(p.Rozmiar(rodzaj), [&] { Parsuj(p, rodzaj); }));
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "save").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        Zapisz(p, rodzaj, plik);
        for (auto _ : s) Zapisz(p, rodzaj, plik);
        Opisz(s, p, rodzaj, SzczytPamieci(p.Rozmiar(rodzaj), [&] { Zapisz(p, rodzaj, plik); }));
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "write").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        for (auto _ : s) Pisz(p, rodzaj, plik);
        Opisz(s, p, rodzaj, SzczytPamieci(p.Rozmiar(rodzaj), [&] { Pisz(p, rodzaj, plik); }));
      })->Apply(Ustaw);
      // What the backup and the flush to disk add to a save: the same bytes
      // written plainly, then with the backup and the atomic replacement.
      benchmark::RegisterBenchmark((nazwa + "backup").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        const QByteArray dane = QByteArray::fromStdString(Dokument(p.profil, rodzaj));
        const kopie::TPolitykaKopii polityka{30, QDate(2026, 12, 15)};
        kopie::ZapiszBezpiecznie(plik, dane, &polityka);
        for (auto _ : s) kopie::ZapiszBezpiecznie(plik, dane, &polityka);
        Opisz(s, p, rodzaj, 0);
      })->Apply(Ustaw);
      benchmark::RegisterBenchmark((nazwa + "plainwrite").c_str(), [rodzaj, n](benchmark::State& s) {
        TProfilNaDysku& p = Profil(n);
        QTemporaryDir cel;
        const QString plik = cel.filePath(QStringLiteral("plik.xml"));
        const QByteArray dane = QByteArray::fromStdString(Dokument(p.profil, rodzaj));
        for (auto _ : s) {
          QFile f(plik);
          if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dane) != dane.size())
            std::abort();
        }
        Opisz(s, p, rodzaj, 0);
      })->Apply(Ustaw);
    }
  }
}

// Keeps every run's time and counters for the table at the end.
class TRaport : public benchmark::ConsoleReporter {
 public:
  struct TWynik {
    double ms = 0, bajty = 0, pamiec = 0;
  };
  void ReportRuns(const std::vector<Run>& runy) override {
    for (const Run& r : runy) {
      TWynik w;
      w.ms = r.GetAdjustedRealTime();
      if (auto it = r.counters.find("bytes"); it != r.counters.end()) w.bajty = it->second;
      if (auto it = r.counters.find("peak_x"); it != r.counters.end()) w.pamiec = it->second;
      // The name without the run settings that Google Benchmark appends.
      wyniki[r.run_name.function_name] = w;
    }
    ConsoleReporter::ReportRuns(runy);
  }
  std::map<std::string, TWynik> wyniki;
};

void Tabela(const TRaport& r) {
  std::printf(
      "\n| file | reminders | size | load ms | parse ms | load/parse | load peak | save ms | "
      "write ms | backup+flush ms | save/(write+backup) | save peak |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (int rodzaj = 0; rodzaj < 4; ++rodzaj) {
    for (int n : kRozmiary) {
      const std::string p = std::string(kPliki[rodzaj]) + "/" + std::to_string(n) + "/";
      auto w = [&](const char* co) {
        auto it = r.wyniki.find(p + co);
        return it == r.wyniki.end() ? TRaport::TWynik{} : it->second;
      };
      const auto load = w("load"), parse = w("parse"), save = w("save"), write = w("write"),
                 backup = w("backup"), plain = w("plainwrite");
      if (load.ms == 0 && save.ms == 0) continue;
      const double kopia = std::max(0.0, backup.ms - plain.ms);
      std::printf("| %s | %d | %.0f KiB | %.2f | %.2f | %.2f | %.1fx | %.2f | %.2f | %.2f | %.2f | %.1fx |\n",
                  kPliki[rodzaj], n, load.bajty / 1024, load.ms, parse.ms,
                  parse.ms > 0 ? load.ms / parse.ms : 0, load.pamiec, save.ms, write.ms, kopia,
                  write.ms + kopia > 0 ? save.ms / (write.ms + kopia) : 0, save.pamiec);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Rejestruj();
  TRaport raport;
  benchmark::RunSpecifiedBenchmarks(&raport);
  Tabela(raport);
  benchmark::Shutdown();
  return 0;
}
