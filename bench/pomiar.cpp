/*
 * Builds the synthetic profiles on first use, saves each one's four data files in a temporary
 * folder and keeps them until the process ends. Both public lookups share one cache keyed by size
 * and rules, so callers get references to the same object and must not alter it. It also computes
 * the median for Mierz.
 */
#include "pomiar.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <map>
#include <memory>

#include "storage/hasla.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"

namespace pomiar {

QString TProfilNaDysku::Plik(int rodzaj) const {
  return folder.path() + QStringLiteral("/") + QString::fromLatin1(kPliki[rodzaj]) +
         QStringLiteral(".xml");
}

long long TProfilNaDysku::Rozmiar(int rodzaj) const { return QFileInfo(Plik(rodzaj)).size(); }

std::string Dokument(const TProfilSyntetyczny& p, int rodzaj) {
  switch (rodzaj) {
    case 0: return przypomnieniaxml::Dokument(p.przypomnienia);
    case 1: return ksiazka::Dokument(p.kontakty);
    case 2: return notatki::Dokument(p.notatki);
    default: return hasla::Dokument(p.hasla, kProfil);
  }
}

namespace {

TProfilNaDysku& ProfilDany(int n, bool zRegulami) {
  static std::map<std::pair<int, bool>, std::unique_ptr<TProfilNaDysku>> gotowe;
  auto& p = gotowe[{n, zRegulami}];
  if (!p) {
    p = std::make_unique<TProfilNaDysku>();
    p->n = n;
    p->zRegulami = zRegulami;
    // The seed depends on the size alone, so both variants start from identical reminders.
    GenerujProfil(n, 20261215u + unsigned(n), p->profil);
    if (zRegulami) DodajReguly(p->profil.przypomnienia, kProcentRegul, 25u + unsigned(n));
    for (int r = 0; r < kRodzajow; ++r) {
      QFile f(p->Plik(r));
      const std::string d = Dokument(p->profil, r);
      // A partly written file would falsify every later measurement, so the run stops here.
      if (!f.open(QIODevice::WriteOnly) || f.write(d.data(), qint64(d.size())) != qint64(d.size()))
        std::abort();
    }
  }
  return *p;
}

}  // namespace

TProfilNaDysku& Profil(int n) { return ProfilDany(n, false); }
TProfilNaDysku& ProfilZRegulami(int n) { return ProfilDany(n, true); }

double TCzasy::Mediana() const {
  if (ms_.empty()) return 0;
  std::vector<double> v = ms_;
  // Partial sorting suffices. For 4, 1, 3, 2 the upper middle is 3 and the largest value before it
  // 2, giving 2.5.
  const std::size_t k = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
  if (v.size() % 2) return v[k];
  const double gorna = v[k];
  const double dolna = *std::max_element(v.begin(), v.begin() + std::ptrdiff_t(k));
  return (dolna + gorna) / 2;
}

void Ustaw(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3)->MinTime(1.5);
}

}  // namespace pomiar
