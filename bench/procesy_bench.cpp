// Whole programs, each run as a fresh process: the wall time of a run and
// its peak resident memory (the kernel's maximum RSS of the child).
//
// - agenda: `organizer agenda` for one day and for 30 days from 15 December
//   2026 over each synthetic profile, next to calcurse and Remind over the
//   same reminders, birthdays and name days (written in their own formats);
// - next, holidays and --version, next to Remind doing the nearest thing
//   (the next occurrence of every reminder, the same 39 days of the year,
//   an empty file);
// - start-up: from starting the organizer to its first painted main window
//   (the start-up probe, ORGANIZER_START_PROBE) with an empty profile and
//   with each synthetic one, next to a bare Qt Widgets window started the
//   same way (organizer_golyokno). Both on the offscreen platform.
//
// The programs find their data through XDG_CONFIG_HOME / XDG_DATA_HOME of a
// home of their own per profile.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/swieta.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "pomiar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"

extern char** environ;

namespace pomiar {
namespace {

const QDate kDzien(2026, 12, 15);

// ---------------------------------------------------------------------------
// Homes with a profile, and the same data for calcurse and Remind

bool Zapisz(const QString& plik, const std::string& tresc) {
  QDir().mkpath(QFileInfo(plik).absolutePath());
  QFile f(plik);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(tresc.data(), qint64(tresc.size())) == qint64(tresc.size());
}

// calcurse: "mm/dd/yyyy @ hh:mm -> mm/dd/yyyy @ hh:mm {1D -> mm/dd/yyyy} |text"
// for timed items, "mm/dd/yyyy [1] {1Y} text" for all-day ones.
std::string DataCalcurse(const QDate& d) {
  return d.toString(QStringLiteral("MM/dd/yyyy")).toStdString();
}

// Remind: "REM 15 Dec 2026 *1 UNTIL 31 Jan 2027 AT 10:00 MSG text".
std::string DataRemind(const QDate& d) {
  static const char* const kMies[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return std::to_string(d.day()) + " " + kMies[d.month() - 1] + " " + std::to_string(d.year());
}

// Text safe in both formats: one line; Remind's '%' and '[' escaped.
std::string TekstRemind(std::string t) {
  std::string w;
  for (char c : t) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == '%') w += "%%";
    else if (c == '[') w += "[\"[\"]";
    else w += c;
  }
  return w;
}
std::string TekstCalcurse(std::string t) {
  for (char& c : t)
    if (c == '\n' || c == '\r') c = ' ';
  return t;
}

void ObceFormaty(const TProfilSyntetyczny& p, const QString& apts, const QString& rem) {
  static const char* const kCal[] = {"", "1D", "1W", "1M", "1Y"};
  std::string c, r;
  c.reserve(std::size_t(p.przypomnienia.LiczbaWpisow()) * 80);
  r.reserve(std::size_t(p.przypomnienia.LiczbaWpisow()) * 80);
  for (int i = 0; i < p.przypomnienia.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& z = p.przypomnienia[i];
    if (z.deleted || z.repeating < 0 || z.repeating > 4) continue;
    const QDate d = dt::Data(z.fromdate);
    const QTime t = dt::Czas(z.fromdate);
    const std::string godz = t.toString(QStringLiteral("HH:mm")).toStdString();
    const QDate koniec = dt::Data(z.todate);
    const bool doKiedy = z.repeating != 0 && z.todate_enabled && koniec.isValid();
    // calcurse
    std::string powt;
    // calcurse refuses a repeated appointment that starts at 00:00 ("not on
    // start day"): such ones start a minute later there.
    const std::string godzCal = z.repeating != 0 && godz == "00:00" ? "00:01" : godz;
    if (z.repeating != 0) {
      powt = std::string(" {") + kCal[z.repeating];
      if (doKiedy) powt += " -> " + DataCalcurse(koniec);
      powt += "}";
    }
    if (z.special_occasion) {
      c += DataCalcurse(d) + " [1]" + powt + " " + TekstCalcurse(z.name) + "\n";
    } else {
      c += DataCalcurse(d) + " @ " + godzCal + " -> " + DataCalcurse(d) + " @ " + godzCal + powt +
           " |" + TekstCalcurse(z.name) + "\n";
    }
    // Remind
    std::string rem1 = "REM ";
    switch (z.repeating) {
      case 0: rem1 += DataRemind(d); break;
      case 1: rem1 += DataRemind(d) + " *1"; break;
      case 2: rem1 += DataRemind(d) + " *7"; break;
      case 3: rem1 += std::to_string(d.day()) + " FROM " + DataRemind(d); break;
      default: rem1 += DataRemind(d).substr(0, DataRemind(d).rfind(' ')) + " FROM " + DataRemind(d);
    }
    if (doKiedy) rem1 += " UNTIL " + DataRemind(koniec);
    if (!z.special_occasion) rem1 += " AT " + godz;
    r += rem1 + " MSG " + TekstRemind(z.name) + "\n";
  }
  // Birthdays and name days, every year.
  for (int i = 0; i < p.kontakty.Count(); ++i) {
    const TAdresObj& k = p.kontakty[i];
    if (k.deleted) continue;
    const std::string imie = k.firstname + " " + k.lastname;
    const QDate u = dt::Data(k.birthday), m = dt::Data(k.nameday);
    if (k.birthday_enabled && u.isValid()) {
      c += DataCalcurse(u) + " [1] {1Y} Urodziny " + TekstCalcurse(imie) + "\n";
      // Remind knows no year before 1990: older birthdays count from then.
      const QDate od = u.year() < 1990 ? QDate(1990, 1, 1) : u;
      r += "REM " + std::to_string(u.day()) + " " +
           DataRemind(u).substr(DataRemind(u).find(' ') + 1, 3) + " FROM " + DataRemind(od) +
           " MSG Urodziny " + TekstRemind(imie) + "\n";
    }
    if (k.nameday_enabled && m.isValid()) {
      c += DataCalcurse(QDate(1990, m.month(), m.day())) + " [1] {1Y} Imieniny " +
           TekstCalcurse(imie) + "\n";
      r += "REM " + std::to_string(m.day()) + " " +
           DataRemind(m).substr(DataRemind(m).find(' ') + 1, 3) + " MSG Imieniny " +
           TekstRemind(imie) + "\n";
    }
  }
  if (!Zapisz(apts, c) || !Zapisz(rem, r)) std::abort();
}

// A home whose organizer opens the profile at once (no language chooser, no
// autostart entry); `n` 0 is an empty profile.
struct TDom {
  QTemporaryDir folder;
  QString Config() const { return folder.path() + QStringLiteral("/config"); }
  QString Data() const { return folder.path() + QStringLiteral("/data"); }
  QString Run() const { return folder.path() + QStringLiteral("/run"); }
  QString Calcurse() const { return folder.path() + QStringLiteral("/calcurse"); }
  QString CalcurseConf() const { return folder.path() + QStringLiteral("/calcurse-conf"); }
  QString Remind() const { return folder.path() + QStringLiteral("/reminders.rem"); }
  // The year's 39 holidays and occasions, and no reminder at all, for Remind.
  QString SwietaRemind() const { return folder.path() + QStringLiteral("/holidays.rem"); }
  QString PustyRemind() const { return folder.path() + QStringLiteral("/empty.rem"); }
};

// The holidays and occasions of `rok` as the organizer lists them, one
// Remind line a day.
std::string SwietaRemind(int rok) {
  UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
  WczytajJezyk(JezykDomyslny());
  std::string r;
  for (const TSwietoElem& e : ListaNaRok(static_cast<uint16_t>(rok)))
    r += "REM " + DataRemind(dt::Data(e.Data)) + " MSG " +
         TekstRemind(WstawRocznice(e.Nazwa, rok, e.RokPoczatku, e.Data)) + "\n";
  Frazy().Wyczysc();
  return r;
}

TDom& Dom(int n) {
  static std::map<int, std::unique_ptr<TDom>> domy;
  auto& d = domy[n];
  if (d) return *d;
  d = std::make_unique<TDom>();
  // ORGANIZER_BENCH_KEEP keeps the homes for a look afterwards.
  if (qEnvironmentVariableIsSet("ORGANIZER_BENCH_KEEP")) d->folder.setAutoRemove(false);
  const QString glowny = d->Config() + QStringLiteral("/Kestrane/Velmars Personal Organizer/");
  const QString profil = d->Data() + QStringLiteral("/Kestrane/Velmars Personal Organizer/Users/") +
                         QString::fromUtf8(kProfil) + QStringLiteral("/");
  QDir().mkpath(glowny);
  QDir().mkpath(profil + QStringLiteral("notes"));
  QDir().mkpath(d->Run());
  QFile::setPermissions(d->Run(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  TKonfiguracjaGlowna k;
  k.last_username = kProfil;
  k.show_language_selection = false;
  k.start_with_windows = false;
  k.selected_language = "Polski";
  bool ok = Zapisz(glowny + QStringLiteral("mainconfig.xml"), konfiguracja::Dokument(k)) &&
            blok::ZapiszBlokDoPliku(profil + QStringLiteral("user.dat"), kProfil);
  ok = ok && Zapisz(d->SwietaRemind(), SwietaRemind(kDzien.year())) &&
       Zapisz(d->PustyRemind(), std::string());
  if (n > 0) {
    TProfilNaDysku& p = Profil(n);
    for (int r = 0; r < kRodzajow; ++r)
      ok = ok &&
           QFile::copy(p.Plik(r), profil + QString::fromLatin1(kPliki[r]) + QStringLiteral(".xml"));
    QDir().mkpath(d->Calcurse());
    QDir().mkpath(d->CalcurseConf());
    ok = ok && Zapisz(d->Calcurse() + QStringLiteral("/todo"), std::string());
    ObceFormaty(p.profil, d->Calcurse() + QStringLiteral("/apts"), d->Remind());
  }
  if (!ok) {
    std::fprintf(stderr, "cannot prepare the home of profile %d\n", n);
    std::abort();
  }
  return *d;
}

// ---------------------------------------------------------------------------
// Running a program

// What a run watches for: nothing (it runs to its end), the first paint
// (the start-up probe's line ends it) or the memory after the window was
// shown and hidden (the memory probe's line ends it).
enum TSonda : uint8_t { BezSondy = 0, SondaMalowania = 1, SondaPamieci = 2 };

struct TPrzebieg {
  double ms = 0;            // start to exit, or to the probe's line
  double rssMb = 0;         // peak resident memory
  double rezydentnaMb = 0;  // the memory probe's resident memory
  long linie = 0;           // lines of standard output
  bool ok = false;
  std::string bledy;  // standard error when it failed
};

long long TerazNs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Runs `argv` with `env` added to the environment. With a probe, the run
// ends at the probe's line on standard output.
TPrzebieg UruchomWprost(const std::vector<std::string>& argv, std::vector<std::string> env,
                        TSonda sonda) {
  TPrzebieg w;
  int wyjscie[2], bledy[2];
  if (::pipe2(wyjscie, O_CLOEXEC) != 0 || ::pipe2(bledy, O_CLOEXEC) != 0) std::abort();
  std::vector<std::string> srodowisko;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    bool nadpisane = false;
    for (const auto& x : env)
      if (s.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) nadpisane = true;
    if (!nadpisane) srodowisko.push_back(s);
  }
  const long long start = TerazNs();
  if (sonda != BezSondy) env.push_back("ORGANIZER_START_PROBE=" + std::to_string(start));
  if (sonda == SondaPamieci) env.push_back("ORGANIZER_MEMORY_PROBE=1");
  const std::string klucz = sonda == SondaPamieci ? "resident-kib" : "first-paint-ms";
  for (const auto& x : env) srodowisko.push_back(x);
  std::vector<char*> a, e;
  for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  for (const auto& s : srodowisko) e.push_back(const_cast<char*>(s.c_str()));
  e.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    ::dup2(wyjscie[1], 1);
    ::dup2(bledy[1], 2);
    ::execve(a[0], a.data(), e.data());
    ::_exit(127);
  }
  ::close(wyjscie[1]);
  ::close(bledy[1]);
  std::string tekst;
  char bufor[1 << 16];
  bool sondaJest = false;
  pollfd p[2] = {{wyjscie[0], POLLIN, 0}, {bledy[0], POLLIN, 0}};
  int otwarte = 2;
  while (otwarte > 0) {
    // calcurse needs minutes for the largest profile: ten of them before a
    // silent program counts as hung.
    if (::poll(p, 2, 600000) <= 0) break;
    for (auto& f : p) {
      if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = ::read(f.fd, bufor, sizeof bufor);
      if (n <= 0) {
        ::close(f.fd);
        f.fd = -1;
        --otwarte;
        continue;
      }
      if (f.fd == wyjscie[0]) {
        for (ssize_t i = 0; i < n; ++i) w.linie += bufor[i] == '\n';
        if (sonda != BezSondy && !sondaJest) {
          tekst.append(bufor, std::size_t(n));
          const std::size_t gdzie = tekst.find(klucz);
          if (gdzie != std::string::npos && tekst.find('\n', gdzie) != std::string::npos) {
            sondaJest = true;
            w.ms = double(TerazNs() - start) / 1e6;
            w.rezydentnaMb = std::strtod(tekst.c_str() + gdzie + klucz.size(), nullptr) / 1024.0;
          }
        }
      } else {
        w.bledy.append(bufor, std::size_t(n));
      }
    }
  }
  for (auto& f : p)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  rusage zuzycie{};
  if (::wait4(pid, &status, 0, &zuzycie) != pid) std::abort();
  if (sonda == BezSondy) w.ms = double(TerazNs() - start) / 1e6;
  w.rssMb = double(zuzycie.ru_maxrss) / 1024.0;
  w.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (sonda == BezSondy || sondaJest);
  return w;
}

// The programs are started by a small process forked when the benchmark
// begins, before it holds its profiles. A program forked from the benchmark
// itself would report the benchmark's memory as its own peak: the kernel
// keeps a process's highest resident size across exec.
int g_zlecenia = -1;  // requests to the launcher
int g_wyniki = -1;    // and its answers

void Pisz(int fd, const void* dane, std::size_t ile) {
  const char* p = static_cast<const char*>(dane);
  while (ile > 0) {
    const ssize_t n = ::write(fd, p, ile);
    if (n <= 0) std::abort();
    p += n;
    ile -= std::size_t(n);
  }
}

bool Czytaj(int fd, void* dane, std::size_t ile) {
  char* p = static_cast<char*>(dane);
  while (ile > 0) {
    const ssize_t n = ::read(fd, p, ile);
    if (n <= 0) return false;
    p += n;
    ile -= std::size_t(n);
  }
  return true;
}

void PiszNapisy(int fd, const std::vector<std::string>& napisy) {
  const uint32_t ile = uint32_t(napisy.size());
  Pisz(fd, &ile, sizeof ile);
  for (const std::string& s : napisy) {
    const uint32_t n = uint32_t(s.size());
    Pisz(fd, &n, sizeof n);
    Pisz(fd, s.data(), n);
  }
}

bool CzytajNapisy(int fd, std::vector<std::string>& napisy) {
  uint32_t ile = 0;
  if (!Czytaj(fd, &ile, sizeof ile)) return false;
  napisy.assign(ile, std::string());
  for (std::string& s : napisy) {
    uint32_t n = 0;
    if (!Czytaj(fd, &n, sizeof n)) return false;
    s.resize(n);
    if (n > 0 && !Czytaj(fd, s.data(), n)) return false;
  }
  return true;
}

TPrzebieg Uruchom(const std::vector<std::string>& argv, std::vector<std::string> env,
                  TSonda sonda) {
  if (g_zlecenia < 0) return UruchomWprost(argv, std::move(env), sonda);
  PiszNapisy(g_zlecenia, argv);
  PiszNapisy(g_zlecenia, env);
  const uint8_t s = sonda;
  Pisz(g_zlecenia, &s, 1);
  TPrzebieg w;
  uint8_t ok = 0;
  std::vector<std::string> bledy;
  if (!Czytaj(g_wyniki, &w.ms, sizeof w.ms) || !Czytaj(g_wyniki, &w.rssMb, sizeof w.rssMb) ||
      !Czytaj(g_wyniki, &w.rezydentnaMb, sizeof w.rezydentnaMb) ||
      !Czytaj(g_wyniki, &w.linie, sizeof w.linie) || !Czytaj(g_wyniki, &ok, 1) ||
      !CzytajNapisy(g_wyniki, bledy))
    std::abort();
  w.ok = ok != 0;
  if (!bledy.empty()) w.bledy = bledy.front();
  return w;
}

std::string Program(const char* nazwa) {
  const QString obok =
      QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(nazwa);
  if (QFileInfo(obok).isExecutable()) return obok.toStdString();
  return QStandardPaths::findExecutable(QString::fromLatin1(nazwa)).toStdString();
}

std::vector<std::string> Srodowisko(const TDom& d) {
  return {"XDG_CONFIG_HOME=" + d.Config().toStdString(),
          "XDG_DATA_HOME=" + d.Data().toStdString(),
          "XDG_RUNTIME_DIR=" + d.Run().toStdString(),
          "QT_QPA_PLATFORM=offscreen",
          "LC_ALL=C.UTF-8",
          "TZ=UTC"};
}

// One program of a side-by-side measurement.
struct TProgram {
  std::string nazwa;  // names its counters: <nazwa>_ms, <nazwa>_rss
  std::vector<std::string> argv;
  bool raz = false;  // too slow to repeat: one run, no warm-up
};

// The programs run in turns, so that a change of the machine's load falls
// on all of them alike: one untimed run of each first, then in every
// benchmark iteration one run of each. The first program's time is the
// iteration's time; every program's median and peak resident memory are
// counters ("median_ms" and "rss_mb" for the first one too).
void Przebiegi(benchmark::State& s, const std::vector<TProgram>& programy,
               const std::vector<std::string>& env, TSonda sonda) {
  const auto blad = [&s](const std::string& tekst) {
    s.SkipWithError(tekst.c_str());
    for (auto _ : s) {
    }
  };
  for (const TProgram& p : programy) {
    if (p.argv.empty() || p.argv[0].empty()) return blad(p.nazwa + " is not installed");
    if (p.raz) continue;
    const TPrzebieg w = Uruchom(p.argv, env, sonda);
    if (!w.ok) {
      std::fprintf(stderr, "%s failed:\n%s\n", p.argv[0].c_str(), w.bledy.c_str());
      return blad(p.nazwa + " failed");
    }
  }
  std::vector<TCzasy> czasy(programy.size()), rezydentne(programy.size());
  std::vector<double> rss(programy.size(), 0);
  bool pierwsza = true;
  for (auto _ : s) {
    for (std::size_t i = 0; i < programy.size(); ++i) {
      if (programy[i].raz && !pierwsza) continue;
      const TPrzebieg w = Uruchom(programy[i].argv, env, sonda);
      if (!w.ok) {
        std::fprintf(stderr, "%s failed:\n%s\n", programy[i].argv[0].c_str(), w.bledy.c_str());
        s.SkipWithError((programy[i].nazwa + " failed").c_str());
        return;
      }
      if (i == 0) s.SetIterationTime(w.ms / 1000.0);
      czasy[i].Dodaj(w.ms);
      rezydentne[i].Dodaj(w.rezydentnaMb);
      rss[i] = std::max(rss[i], w.rssMb);
    }
    pierwsza = false;
  }
  for (std::size_t i = 0; i < programy.size(); ++i) {
    s.counters[programy[i].nazwa + "_ms"] = czasy[i].Mediana();
    s.counters[programy[i].nazwa + "_rss"] = rss[i];
    if (sonda == SondaPamieci)
      s.counters[programy[i].nazwa + "_resident"] = rezydentne[i].Mediana();
  }
  s.counters["median_ms"] = czasy[0].Mediana();
  s.counters["rss_mb"] = rss[0];
}

// Runs of a few milliseconds are many, so that their medians hold on a busy
// machine.
void UstawProces(benchmark::internal::Benchmark* b, int n) {
  b->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(n >= 100000  ? 5
                   : n >= 10000 ? 9
                                : 21);
}

}  // namespace

void UruchomStarter() {
  int zlecenia[2], wyniki[2];
  if (::pipe2(zlecenia, O_CLOEXEC) != 0 || ::pipe2(wyniki, O_CLOEXEC) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    ::close(zlecenia[1]);
    ::close(wyniki[0]);
    std::vector<std::string> argv, env;
    uint8_t sonda = 0;
    while (CzytajNapisy(zlecenia[0], argv) && CzytajNapisy(zlecenia[0], env) &&
           Czytaj(zlecenia[0], &sonda, 1)) {
      const TPrzebieg w = UruchomWprost(argv, env, TSonda(sonda));
      const uint8_t ok = w.ok;
      Pisz(wyniki[1], &w.ms, sizeof w.ms);
      Pisz(wyniki[1], &w.rssMb, sizeof w.rssMb);
      Pisz(wyniki[1], &w.rezydentnaMb, sizeof w.rezydentnaMb);
      Pisz(wyniki[1], &w.linie, sizeof w.linie);
      Pisz(wyniki[1], &ok, 1);
      PiszNapisy(wyniki[1], {w.bledy});
    }
    ::_exit(0);  // the benchmark has ended
  }
  ::close(zlecenia[0]);
  ::close(wyniki[1]);
  g_zlecenia = zlecenia[1];
  g_wyniki = wyniki[0];
}

void RejestrujProcesy() {
  const std::string dzien = kDzien.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  const std::string dzienUs = kDzien.toString(QStringLiteral("MM/dd/yyyy")).toStdString();
  for (int n : kRozmiary) {
    for (int dni : {1, 30}) {
      const std::string nazwa = "agenda/" + std::to_string(n) + "/" + std::to_string(dni);
      UstawProces(
          benchmark::RegisterBenchmark(
              nazwa.c_str(),
              [=](benchmark::State& s) {
                const TDom& d = Dom(n);
                std::vector<TProgram> programy;
                programy.push_back({"organizer",
                                    {Program("organizer"), "agenda", "--from", dzien, "--days",
                                     std::to_string(dni)}});
                // Remind gives a day, or whole weeks: five of them for the month.
                std::vector<std::string> remind{Program("remind"), "-q"};
                if (dni > 1) remind.push_back("-s+5");
                remind.push_back(d.Remind().toStdString());
                remind.push_back(dzien);
                programy.push_back({"remind", remind});
                // calcurse needs minutes for 100,000 items: that one day runs once.
                if (n < 100000 || dni == 1)
                  programy.push_back({"calcurse",
                                      {Program("calcurse"), "-C", d.CalcurseConf().toStdString(),
                                       "-D", d.Calcurse().toStdString(), "-Q", "--from", dzienUs,
                                       "--days", std::to_string(dni)},
                                      n >= 100000});
                Przebiegi(s, programy, Srodowisko(d), BezSondy);
              }),
          n);
    }
  }
  // The next alarm, beside Remind's next occurrence of every reminder (-n).
  for (int n : kRozmiary) {
    UstawProces(
        benchmark::RegisterBenchmark(
            ("next/" + std::to_string(n)).c_str(),
            [=](benchmark::State& s) {
              const TDom& d = Dom(n);
              Przebiegi(
                  s,
                  {{"organizer", {Program("organizer"), "next", "--after", dzien + " 10:00"}},
                   {"remind", {Program("remind"), "-q", "-n", d.Remind().toStdString(), dzien}}},
                  Srodowisko(d), BezSondy);
            }),
        n);
  }
  // Commands that read no profile: the year's holidays beside Remind
  // listing the same 39 days for twelve months, and the version beside
  // Remind reading an empty file (the bare start of each).
  UstawProces(benchmark::RegisterBenchmark(
                  "holidays",
                  [=](benchmark::State& s) {
                    const TDom& d = Dom(1000);
                    const std::string rok = std::to_string(kDzien.year());
                    Przebiegi(s,
                              {{"organizer", {Program("organizer"), "holidays", rok}},
                               {"remind",
                                {Program("remind"), "-q", "-s12", d.SwietaRemind().toStdString(),
                                 rok + "-01-01"}}},
                              Srodowisko(d), BezSondy);
                  }),
              1000);
  UstawProces(
      benchmark::RegisterBenchmark(
          "version",
          [=](benchmark::State& s) {
            const TDom& d = Dom(1000);
            Przebiegi(s,
                      {{"organizer", {Program("organizer"), "--version"}},
                       {"remind", {Program("remind"), "-q", d.PustyRemind().toStdString(), dzien}}},
                      Srodowisko(d), BezSondy);
          }),
      1000);
  for (int n : {0, 1000, 10000, 100000}) {
    UstawProces(benchmark::RegisterBenchmark(("startup/" + std::to_string(n)).c_str(),
                                             [n](benchmark::State& s) {
                                               Przebiegi(
                                                   s,
                                                   {{"organizer", {Program("organizer")}},
                                                    {"bare", {Program("organizer_golyokno")}}},
                                                   Srodowisko(Dom(n)), SondaMalowania);
                                             }),
                n);
  }
  // Resident memory after the window opened the profile, was painted and
  // was hidden (it then sits in the notification area), beside the bare
  // window shown and hidden the same way.
  for (int n : {0, 1000, 10000, 100000}) {
    benchmark::RegisterBenchmark(
        ("memory/" + std::to_string(n)).c_str(),
        [n](benchmark::State& s) {
          Przebiegi(
              s, {{"organizer", {Program("organizer")}}, {"bare", {Program("organizer_golyokno")}}},
              Srodowisko(Dom(n)), SondaPamieci);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
  }
}

}  // namespace pomiar
