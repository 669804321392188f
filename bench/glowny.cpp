// The organizer's performance suite: every measurement of pliki_bench.cpp
// (data files), sejf_bench.cpp (unlocking the encrypted passwords),
// silnik_bench.cpp (reminder engine), synchronizacja_bench.cpp (the sync
// against a local Radicale) and procesy_bench.cpp
// (whole programs), then one table of the results against their references
// and targets.
//
//   organizer_bench [Google Benchmark options]      one pass, its table at the end
//   organizer_bench --table PLAIN.json [HUGE.json]  one table of two passes saved
//                                                   with --benchmark_out
// scripts/bench.sh runs a plain pass and one with
// GLIBC_TUNABLES=glibc.malloc.hugetlb=1 and prints the table of both.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pomiar.h"

namespace {

// NAN marks a value that was not reported, which keeps it apart from a measured zero; it passes
// through the arithmetic of the limits and is printed as a dash.
struct TWynik {
  double ms = NAN, szczytMb = NAN, szczytX = NAN, rssMb = NAN, bajty = NAN;
  bool blad = false;
  std::map<std::string, double> liczniki;  // every counter
  double Licznik(const std::string& k) const {
    const auto it = liczniki.find(k);
    return it == liczniki.end() ? NAN : it->second;
  }
};
using TPrzebieg = std::map<std::string, TWynik>;

// The registered name, without the run settings Google Benchmark appends
// ("/iterations:5", "/manual_time", "/min_time:1.500" …).
std::string Nazwa(const std::string& pelna) {
  // Rebuilds the name part by part and stops at the first run setting:
  // "reminders/1000/load/min_time:1.500" gives "reminders/1000/load". Live and saved results both
  // use it, so the table finds them under the same keys. A registered name must therefore have no
  // part with a colon.
  std::string w;
  std::size_t od = 0;
  // The `<=` admits the last part; after it `od` is size + 1 and the loop ends. An empty name
  // stays empty.
  while (od <= pelna.size()) {
    std::size_t k = pelna.find('/', od);
    if (k == std::string::npos) k = pelna.size();
    const std::string czesc = pelna.substr(od, k - od);
    if (czesc.find(':') != std::string::npos || czesc == "manual_time" || czesc == "real_time")
      break;
    if (!w.empty()) w += '/';
    w += czesc;
    od = k + 1;
  }
  return w;
}

// Collects the results for the table while the usual console output goes on. A later run with the
// same shortened name replaces the earlier one.
class TRaport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runy) override {
    for (const Run& r : runy) {
      TWynik w;
      const auto licznik = [&](const char* k) {
        auto it = r.counters.find(k);
        return it == r.counters.end() ? NAN : double(it->second);
      };
      w.ms = licznik("median_ms");
      w.szczytMb = licznik("peak_mb");
      w.szczytX = licznik("peak_x");
      w.rssMb = licznik("rss_mb");
      w.bajty = licznik("bytes");
      w.blad = r.error_occurred;
      // Keeps counters without a field of their own, such as "remind_ms", within reach of the
      // "name:counter" lookups.
      for (const auto& [k, v] : r.counters) w.liczniki[k] = double(v);
      wyniki[Nazwa(r.benchmark_name())] = w;
    }
    // The base class does the printing, so without this call the console would show no results.
    ConsoleReporter::ReportRuns(runy);
  }
  TPrzebieg wyniki;
};

// Gives nullopt only when the file cannot be opened. Content that is not valid JSON yields an
// empty pass, and so a table without rows.
std::optional<TPrzebieg> CzytajJson(const char* plik) {
  QFile f(QString::fromLocal8Bit(plik));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
  TPrzebieg p;
  for (const QJsonValue v : d.object().value(QStringLiteral("benchmarks")).toArray()) {
    const QJsonObject o = v.toObject();
    // Google Benchmark saves user counters as plain fields beside "name", so they are read
    // straight from the object.
    const auto licznik = [&](const char* k) {
      const QJsonValue x = o.value(QString::fromLatin1(k));
      return x.isDouble() ? x.toDouble() : NAN;
    };
    TWynik w;
    w.ms = licznik("median_ms");
    w.szczytMb = licznik("peak_mb");
    w.szczytX = licznik("peak_x");
    w.rssMb = licznik("rss_mb");
    w.bajty = licznik("bytes");
    w.blad = o.value(QStringLiteral("error_occurred")).toBool();
    // Takes in every numeric field, the library's own such as the iteration count included.
    for (auto it = o.begin(); it != o.end(); ++it)
      if (it.value().isDouble()) w.liczniki[it.key().toStdString()] = it.value().toDouble();
    p[Nazwa(o.value(QStringLiteral("name")).toString().toStdString())] = w;
  }
  return p;
}

// --- the table ---------------------------------------------------------------

std::string Liczba(double x, int miejsc = 2) {
  if (std::isnan(x)) return "–";
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", miejsc, x);
  return b;
}

// "name" is a measurement's median; "name:counter" one of its counters.
double Ms(const TPrzebieg* p, const std::string& nazwa) {
  // A null pass, an unknown name, a failed run and a missing counter all give NAN, so callers can
  // compute limits without checking first.
  if (!p) return NAN;
  // "agenda/1000/1:remind_ms" looks up "agenda/1000/1" and then its counter "remind_ms". Without a
  // colon, substr(0, npos) is the whole name.
  const std::size_t dwukropek = nazwa.find(':');
  auto it = p->find(nazwa.substr(0, dwukropek));
  if (it == p->end() || it->second.blad) return NAN;
  return dwukropek == std::string::npos ? it->second.ms
                                        : it->second.Licznik(nazwa.substr(dwukropek + 1));
}
// The pointer leads into the map of the pass and lasts only as long as that entry. Unlike Ms, it
// also returns failed runs.
const TWynik* Wynik(const TPrzebieg* p, const std::string& nazwa) {
  if (!p) return nullptr;
  auto it = p->find(nazwa);
  return it == p->end() ? nullptr : &it->second;
}

struct TCel {
  std::string opis;                                 // empty: no target
  std::function<double(const TPrzebieg*)> granica;  // the organizer's limit in ms (per pass)
};

void Wiersz(const TPrzebieg* zwykly, const TPrzebieg* duze, const std::string& opis, int n,
            const std::string& program, const std::string& odniesienie, const std::string& szczyt,
            const TCel& cel, int& spelnione, int& niespelnione) {
  // Rows of measurements that were not run (a filter) are left out.
  if (std::isnan(Ms(zwykly, program)) && std::isnan(Ms(duze, program))) return;
  // From here on at least one pass has a figure. Each pass adds three cells, organizer, reference
  // and ratio, so the columns stay aligned even when a pass is null.
  std::string komorki;
  bool wszystko = true, cokolwiek = false;
  for (const TPrzebieg* p : {zwykly, duze}) {
    const double a = Ms(p, program);
    const double b = odniesienie.empty() ? NAN : Ms(p, odniesienie);
    // A missing or non-positive reference gives a dash instead of a division. The ratio is
    // organizer over reference, so below 1 the organizer is faster.
    komorki += " | " + Liczba(a) + " | " + Liczba(b) + " | " +
               (std::isnan(b) || b <= 0 ? std::string("–") : Liczba(a / b) + "×");
    if (cel.granica && p) {
      // The limit is worked out from the same pass it judges, so a hugetlb time is held against
      // the hugetlb reference. A pass lacking either figure is left out of the verdict.
      const double g = cel.granica(p);
      if (std::isnan(a) || std::isnan(g)) continue;
      cokolwiek = true;
      // Reaching the limit exactly counts as met, and one pass over it fails the whole row.
      wszystko = wszystko && a <= g;
    }
  }
  std::string wynik;
  if (cel.granica && cokolwiek) {
    wynik = wszystko ? "yes" : "NO";
    // The conditional yields one of the two counters itself, so the caller's total goes up. A row
    // counts once, however many passes it covers; "not measured" counts in neither.
    ++(wszystko ? spelnione : niespelnione);
  } else if (cel.granica) {
    wynik = "not measured";
  }
  // A negative n means that the row has no reminder count. The temporary strings behind c_str()
  // live until the end of this full expression, so the pointers hold during the printf.
  std::printf("| %s | %s%s | %s | %s | %s |\n", opis.c_str(),
              n > 0    ? std::to_string(n).c_str()
              : n == 0 ? "empty"
                       : "–",
              komorki.c_str(), szczyt.c_str(), cel.opis.c_str(), wynik.c_str());
}

std::string SzczytSterty(const TPrzebieg* p, const std::string& nazwa, bool wzgledny) {
  const TWynik* w = Wynik(p, nazwa);
  if (!w || std::isnan(w->szczytMb)) return "–";
  std::string s = "heap " + Liczba(w->szczytMb, 1) + " MB";
  // The multiple of the file's size is added on request and only if reported, as in "heap 12.0 MB
  // (3.0× file)".
  if (wzgledny && !std::isnan(w->szczytX)) s += " (" + Liczba(w->szczytX, 1) + "× file)";
  return s;
}

// Peak resident memory of the organizer and of the program beside it.
std::string SzczytRss(const TPrzebieg* p, const std::string& pomiar, const std::string& inny) {
  const TWynik* w = Wynik(p, pomiar);
  if (!w) return "–";
  // The other program's memory is a counter named after it, for example "remind_rss".
  return "RSS " + Liczba(w->rssMb, 0) + " / " + Liczba(w->Licznik(inny + "_rss"), 0) + " MB";
}

// The command line beside Remind: within 2× at 1,000 reminders (and for the
// commands that read no profile), no slower at 100,000.
TCel CelRemind(int n, const std::string& odniesienie) {
  // Sizes other than these two get no target. The lambdas copy the name because they are called
  // later, from Wiersz.
  if (n == 1000)
    return {"≤ 2× Remind", [odniesienie](const TPrzebieg* x) { return 2 * Ms(x, odniesienie); }};
  if (n == 100000)
    return {"≤ Remind", [odniesienie](const TPrzebieg* x) { return Ms(x, odniesienie); }};
  return {};
}

// Prints the rows in a fixed order and skips what neither pass measured. The names built here must
// match the registered ones exactly, since a mismatch makes a row vanish without a message. The
// result is 0 even when targets are missed.
int Tabela(const TPrzebieg* zwykly, const TPrzebieg* duze) {
  using pomiar::kPliki;
  int tak = 0, nie = 0;
  std::printf(
      "| measurement | reminders | organizer ms | reference ms | ratio | organizer ms, hugetlb | "
      "reference ms, hugetlb | ratio, hugetlb | peak memory (organizer / reference) | target | "
      "met |\n|---|---:|---:|---:|---:|---:|---:|---:|---|---|---|\n");
  const TCel brak{};
  for (int r = 0; r < pomiar::kRodzajow; ++r) {
    for (int n : pomiar::kRozmiary) {
      const std::string p = std::string(kPliki[r]) + "/" + std::to_string(n) + "/";
      TCel cel;
      // Only loading the reminders at the largest size has a target; the other files are shown for
      // comparison.
      if (r == 0 && n == 100000)
        cel = {"≤ 1.5× parse", [p](const TPrzebieg* x) { return 1.5 * Ms(x, p + "parse"); }};
      Wiersz(zwykly, duze, std::string("load ") + kPliki[r] + ".xml vs bare pugixml parse", n,
             p + "load", p + "parse", SzczytSterty(zwykly, p + "load", true), cel, tak, nie);
    }
  }
  for (int r = 0; r < pomiar::kRodzajow; ++r)
    for (int n : pomiar::kRozmiary) {
      const std::string p = std::string(kPliki[r]) + "/" + std::to_string(n) + "/";
      Wiersz(zwykly, duze,
             std::string("save ") + kPliki[r] + ".xml (backup, flush) vs bare pugixml write", n,
             p + "save", p + "write", SzczytSterty(zwykly, p + "save", true), brak, tak, nie);
    }
  for (int n : {1000, 100000}) {
    const std::string p = "passwords/" + std::to_string(n) + "/unlock";
    // The memory and the Argon2id costs come from the plain pass alone, even when both are tabled.
    const TWynik* w = Wynik(zwykly, p);
    const std::string pamiec = w ? "RSS +" + Liczba(w->rssMb, 0) + " MB (Argon2id " +
                                       Liczba(w->Licznik("argon2_passes"), 0) + " passes, " +
                                       Liczba(w->Licznik("argon2_mib"), 0) + " MiB)"
                                 : "–";
    Wiersz(zwykly, duze, "unlock passwords-encrypted.dat (derive, unseal, read)", n, p, "", pamiec,
           // The costs are fixed in the file (chosen for 0.5–1 s on the
           // two-core machine); a faster one derives the key sooner, so
           // only the upper end is a limit.
           {"≤ 1 s (costs chosen for 0.5–1 s on 2 cores)", [](const TPrzebieg*) { return 1000.0; }},
           tak, nie);
  }
  const struct {
    const char* klucz;
    const char* opis;
    bool cel;
  } silnik[] = {{"queue", "queue refresh (odswiezkolejke)", true},
                {"month", "month recount (Przelicz)", true},
                {"year", "year view: its twelve months' recount (PrzeliczRok)", true},
                {"day", "day view rows of one day", true}};
  // Each view is shown at all sizes, first with plain reminders and then with the richer rules;
  // the limit applies to the largest size in both.
  for (const auto& e : silnik)
    for (const bool zRegulami : {false, true})
      for (int n : pomiar::kRozmiary) {
        const std::string p =
            (zRegulami ? "engine-rules/" : "engine/") + std::to_string(n) + "/" + e.klucz;
        TCel cel;
        if (e.cel && n == 100000) cel = {"≤ 16 ms", [](const TPrzebieg*) { return 16.0; }};
        Wiersz(zwykly, duze,
               std::string(e.opis) + (zRegulami ? ", a fifth with the richer repetition" : ""), n,
               p, "", SzczytSterty(zwykly, p, false), cel, tak, nie);
      }
  for (int dni : {1, 30})
    for (const char* inny : {"calcurse", "remind"})
      for (int n : pomiar::kRozmiary) {
        const std::string p = "agenda/" + std::to_string(n) + "/" + std::to_string(dni);
        // The other program's time is a counter of the same measurement, not a benchmark of its
        // own.
        const std::string odniesienie = p + ":" + inny + "_ms";
        TCel cel;
        const bool remind = std::strcmp(inny, "remind") == 0;
        // Only the one-day agenda is judged: against calcurse at 100,000, against Remind by
        // CelRemind. The 30-day rows are informative.
        if (dni == 1 && n == 100000 && !remind)
          cel = {"< calcurse", [odniesienie](const TPrzebieg* x) {
                   return std::nextafter(Ms(x, odniesienie), 0.0);
                 }};
        else if (dni == 1 && remind) cel = CelRemind(n, odniesienie);
        const std::string opis = "agenda, " + std::string(dni == 1 ? "1 day" : "30 days") + " vs " +
                                 (std::strcmp(inny, "calcurse") == 0
                                      ? std::string(n == 100000 ? "calcurse (one run)" : "calcurse")
                                      : std::string(dni == 1 ? "Remind" : "Remind (5 weeks)"));
        // Wiersz drops a row only when the organizer's own time is missing, so a program that was
        // not measured has to be skipped here.
        if (std::isnan(Ms(zwykly, odniesienie)) && std::isnan(Ms(duze, odniesienie))) continue;
        Wiersz(zwykly, duze, opis, n, p, odniesienie, SzczytRss(zwykly, p, inny), cel, tak, nie);
      }
  for (int n : pomiar::kRozmiary) {
    const std::string p = "next/" + std::to_string(n);
    Wiersz(zwykly, duze, "next alarm vs Remind's next of each (-n)", n, p, p + ":remind_ms",
           SzczytRss(zwykly, p, "remind"), CelRemind(n, p + ":remind_ms"), tak, nie);
  }
  // -1 prints a dash for the reminders, while the 1000 given to CelRemind merely selects its 2×
  // limit.
  Wiersz(zwykly, duze, "holidays of a year vs Remind over the same 39 days", -1, "holidays",
         "holidays:remind_ms", SzczytRss(zwykly, "holidays", "remind"),
         CelRemind(1000, "holidays:remind_ms"), tak, nie);
  Wiersz(zwykly, duze, "--version vs Remind over an empty file", -1, "version", "version:remind_ms",
         SzczytRss(zwykly, "version", "remind"), CelRemind(1000, "version:remind_ms"), tak, nie);
  for (int n : {0, 1000, 10000, 100000}) {
    const std::string p = "startup/" + std::to_string(n);
    const std::string goly = p + ":bare_ms";
    // The first paint within a share of the bare window's: 1.3× with an
    // empty profile, 1.5× with 10,000 reminders, 3× with 100,000.
    TCel cel;
    // With 1,000 reminders the factor is 0, so the row appears without a target.
    const double razy = n == 0 ? 1.3 : n == 10000 ? 1.5 : n == 100000 ? 3.0 : 0.0;
    if (razy > 0) {
      char opis[48];
      std::snprintf(opis, sizeof opis, "≤ %.1f× bare window", razy);
      // The buffer is copied into the target's string, so it may go out of scope before the row is
      // printed.
      cel = {opis, [goly, razy](const TPrzebieg* x) { return razy * Ms(x, goly); }};
    }
    Wiersz(zwykly, duze, "start to first painted window vs bare Qt window", n, p, goly,
           SzczytRss(zwykly, p, "bare"), cel, tak, nie);
  }
  // Resident memory (MiB) once the window was shown and hidden.
  for (int n : {0, 1000, 10000, 100000}) {
    // Both figures are counters in MiB that pass through the columns meant for times.
    const std::string p = "memory/" + std::to_string(n);
    Wiersz(zwykly, duze,
           "resident memory (MiB, not ms) after the first paint and hiding, vs bare Qt window", n,
           p + ":organizer_resident", p + ":bare_resident", SzczytRss(zwykly, p, "bare"), brak, tak,
           nie);
  }
  // The sync against a local Radicale, beside Radicale answering the same
  // requests sent bare.
  {
    // The table shows the number of requests in place of memory for these rows.
    const std::string p = "sync/2000/";
    const auto zapytania = [&](const char* nazwa) {
      const TWynik* w = Wynik(zwykly, p + nazwa);
      return w ? Liczba(w->Licznik("requests"), 0) + " requests" : std::string("–");
    };
    Wiersz(zwykly, duze,
           "first sync, 2000 reminders + 1000 contacts vs Radicale answering the same PUTs", 2000,
           p + "first", p + "first:radicale_ms", zapytania("first"), brak, tak, nie);
    // The limit also carries the request rule: with up to two requests it is 500 ms, with three it
    // drops to 0, which no real time can meet. A missing count compares false and gives 0 as well.
    Wiersz(zwykly, duze, "sync with nothing changed vs Radicale answering the same reports", 2000,
           p + "unchanged", p + "unchanged:radicale_ms", zapytania("unchanged"),
           {"< 500 ms, one request per collection",
            [p](const TPrzebieg* x) { return Ms(x, p + "unchanged:requests") <= 2 ? 500.0 : 0.0; }},
           tak, nie);
  }
  // The total covers only the targets that could be judged.
  std::printf("\nTargets met: %d of %d.\n", tak, tak + nie);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Handled before anything is started or registered, as this mode only reads saved results.
  // Without a file name the arguments go on to Google Benchmark.
  if (argc >= 3 && std::strcmp(argv[1], "--table") == 0) {
    const auto zwykly = CzytajJson(argv[2]);
    // A second file that cannot be read is treated like one not given: its columns show dashes.
    // Only the first is required.
    const auto duze = argc >= 4 ? CzytajJson(argv[3]) : std::nullopt;
    if (!zwykly) {
      std::fprintf(stderr, "cannot read %s\n", argv[2]);
      return 2;
    }
    return Tabela(&*zwykly, duze ? &*duze : nullptr);
  }
  // Has to stay ahead of the Qt application object and of the profiles, which enlarge the process.
  pomiar::UruchomStarter();
  QCoreApplication aplikacja(argc, argv);
  // Takes the library's own options out of argv. All the registrations must follow before the run,
  // which picks from what is registered by then.
  benchmark::Initialize(&argc, argv);
  pomiar::RejestrujPliki();
  pomiar::RejestrujSejf();
  pomiar::RejestrujSilnik();
  pomiar::RejestrujSynchronizacje();
  pomiar::RejestrujProcesy();
  TRaport raport;
  benchmark::RunSpecifiedBenchmarks(&raport);
  std::printf("\n");
  // A live run is a single pass, so the hugetlb columns hold dashes.
  Tabela(&raport.wyniki, nullptr);
  benchmark::Shutdown();
  return 0;
}
