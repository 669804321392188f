#pragma once
// The start-up probe, for measuring how long the program takes to show its
// window. With the environment variable ORGANIZER_START_PROBE set, the end
// of the first paint of the watched window prints
//   first-paint-ms <milliseconds since the process started>
// on standard output and ends the process at once: nothing is saved and no
// other window opens. The variable may hold the CLOCK_MONOTONIC moment (in
// nanoseconds) at which the launcher started the process; otherwise the
// kernel's start time of the process is used (10 ms steps).
//
// With ORGANIZER_MEMORY_PROBE set too, the first paint hides the window
// instead, and a second later
//   resident-kib <the process's resident memory in KiB>
// is printed and the process ends the same way: the memory of the program
// shown once and then hidden, as it sits in the notification area.
//
// Header-only, so that a bare Qt program can use the very same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace probastartu {

// VmRSS of /proc/self/status in KiB, -1 when unknown.
inline long RezydentnaKib() {
  long kib = -1;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char linia[256];
    while (std::fgets(linia, sizeof linia, f))
      if (std::strncmp(linia, "VmRSS:", 6) == 0) kib = std::strtol(linia + 6, nullptr, 10);
    std::fclose(f);
  }
  return kib;
}

inline double MsOdStartu() {
  timespec t{};
  const QByteArray zmienna = qgetenv("ORGANIZER_START_PROBE");
  const long long poczatek = std::strtoll(zmienna.constData(), nullptr, 10);
  if (poczatek > 1) {
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double((long long)t.tv_sec * 1000000000LL + t.tv_nsec - poczatek) / 1e6;
  }
  // Field 22 of /proc/self/stat: the start in clock ticks since boot.
  unsigned long long start = 0;
  if (FILE* f = std::fopen("/proc/self/stat", "r")) {
    char bufor[1024] = {};
    const size_t n = std::fread(bufor, 1, sizeof bufor - 1, f);
    std::fclose(f);
    bufor[n] = 0;
    const char* p = std::strrchr(bufor, ')');
    for (int pole = 2; p && *p && pole < 22; ++p)
      if (*p == ' ') ++pole;
    if (p) start = std::strtoull(p, nullptr, 10);
  }
  ::clock_gettime(CLOCK_BOOTTIME, &t);
  return (double(t.tv_sec) + double(t.tv_nsec) / 1e9 -
          double(start) / double(::sysconf(_SC_CLK_TCK))) *
         1000.0;
}

// Watches every paint of `okno` and its children; after the first one (the
// whole window is painted in that pass) it reports and exits.
class TSonda : public QObject {
 public:
  explicit TSonda(QWidget* okno) : QObject(okno), okno_(okno) {}

  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (!zgloszona_ && zdarzenie->type() == QEvent::Paint && obiekt->isWidgetType() &&
        static_cast<QWidget*>(obiekt)->window() == okno_) {
      zgloszona_ = true;
      if (!qEnvironmentVariableIsEmpty("ORGANIZER_MEMORY_PROBE")) {
        QTimer::singleShot(0, okno_, [okno = okno_] { okno->hide(); });
        QTimer::singleShot(1000, [] {
          std::printf("resident-kib %ld\n", RezydentnaKib());
          std::fflush(stdout);
          std::_Exit(0);
        });
        return false;
      }
      QTimer::singleShot(0, [] {
        std::printf("first-paint-ms %.3f\n", MsOdStartu());
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* okno_;
  bool zgloszona_ = false;
};

// Installs the probe when the variable is set.
inline void Zainstaluj(QWidget& okno) {
  if (qEnvironmentVariableIsEmpty("ORGANIZER_START_PROBE")) return;
  QCoreApplication::instance()->installEventFilter(new TSonda(&okno));
}

}  // namespace probastartu
