/*
 * Works out the column widths of one grid and carries them between the grid and the user settings.
 * Zastosuj takes them from the settings, Rozciagnij shows them, either narrowed to the contents or
 * with one column stretched, and Zapamietaj puts them back. The remembered widths (zastosowane_)
 * are kept apart from those last shown by the contents' rule (pokazane_), since a drag is
 * recognised by a grid width that differs from the one shown.
 */
#include "windows/szerokoscikolumn.h"

#include <algorithm>
#include <utility>

#include "controls/velmargrid.h"

namespace {
constexpr int kNajwezszaRozciagana = 32;
// No column the user sizes is kept narrower (as the fitting of the columns
// keeps them).
constexpr int kNajwezszaZapamietana = 16;
}  // namespace

std::vector<int> SzerokosciWedlugTresci(const std::vector<int32_t>& zapamietane,
                                        const std::vector<int>& potrzebne, int rozciagana,
                                        int miejsce) {
  const int ile = int(zapamietane.size());
  std::vector<int> w(zapamietane.begin(), zapamietane.end());
  int najszersza = 0;
  for (int k = 0; k < ile; ++k) {
    if (k == rozciagana) continue;
    // A column beyond the end of `potrzebne` counts as -1, so it keeps its remembered width.
    const int potrzeba = k < int(potrzebne.size()) ? potrzebne[std::size_t(k)] : -1;
    int& s = w[std::size_t(k)];
    if (potrzeba == 0) s = kPustaKolumna;
    else if (potrzeba > 0) s = std::min(s, potrzeba);
    najszersza = std::max(najszersza, s);
  }
  // Room left for the stretched column if no other were wider than `granica`; it may be negative.
  // With 200 pixels and columns of 100 and 60, the limit falls from 100 to 70, where 200 - 70 - 60
  // leaves 70, and the three end as 70, 60 and 70.
  const auto reszta = [&](int granica) {
    int r = miejsce;
    for (int k = 0; k < ile; ++k)
      if (k != rozciagana) r -= std::min(w[std::size_t(k)], granica);
    return r;
  };
  // The widest columns give way until the stretched one is as wide as they
  // are.
  int granica = najszersza;
  while (granica > kNajwezszaTekstowa && reszta(granica) < granica) --granica;
  int suma = 0;
  for (int k = 0; k < ile; ++k)
    if (k != rozciagana) suma += w[std::size_t(k)] = std::min(w[std::size_t(k)], granica);
  if (rozciagana >= 0 && rozciagana < ile)
    w[std::size_t(rozciagana)] = std::max(kNajwezszaRozciagana, miejsce - suma);
  return w;
}

TSzerokosciKolumn::TSzerokosciKolumn(TVelmarGrid& siatka, TSiatka ktora,
                                     std::vector<int32_t> projekt, int rozciagana)
    : siatka_(siatka), ktora_(ktora), rozciagana_(rozciagana), zastosowane_(std::move(projekt)) {
  for (int k = 0; k < siatka_.ColCount() && k < int(zastosowane_.size()); ++k)
    siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  Zastosuj();
}

void TSzerokosciKolumn::Zastosuj() {
  const auto& zapisane = Ustawienia().column_widths[ktora_];
  // Widths saved for another number of columns are passed over, and the grid keeps what it has.
  if (zapisane.size() != std::size_t(siatka_.ColCount()) || zapisane == zastosowane_) return;
  zastosowane_ = zapisane;
  for (int k = 0; k < siatka_.ColCount(); ++k) siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  Rozciagnij();
}

void TSzerokosciKolumn::Zapamietaj() {
  const int ile = siatka_.ColCount();
  auto& zapisane = Ustawienia().column_widths[ktora_];
  if (potrzebne_ && pokazane_.size() == std::size_t(ile) &&
      zastosowane_.size() == std::size_t(ile)) {
    // Only what the user sized is taken: a column narrowed for want of
    // contents keeps the width it comes back with, and so does one that
    // holds nothing now.
    const std::vector<int> potrzebne = potrzebne_();
    for (int k = 0; k < ile; ++k) {
      const bool pusta = k < int(potrzebne.size()) && potrzebne[std::size_t(k)] == 0;
      if (k != rozciagana_ && !pusta && siatka_.ColWidth(k) != pokazane_[std::size_t(k)])
        zastosowane_[std::size_t(k)] = std::max(kNajwezszaZapamietana, siatka_.ColWidth(k));
    }
    // The stretched column's width depends on all the others, so they are laid out again before it
    // is read and stored.
    Rozciagnij();
    zastosowane_[std::size_t(rozciagana_)] = siatka_.ColWidth(rozciagana_);
    zapisane = zastosowane_;
    return;
  }
  // Without a contents' rule the grid's widths are the remembered ones, so after fitting they are
  // stored as they stand.
  DopasujKolumny(siatka_);
  zapisane.resize(std::size_t(ile));
  for (int k = 0; k < ile; ++k) zapisane[std::size_t(k)] = siatka_.ColWidth(k);
  zastosowane_ = zapisane;
}

void TSzerokosciKolumn::UstawWedlugTresci(std::function<std::vector<int>()> potrzebne) {
  potrzebne_ = std::move(potrzebne);
  Rozciagnij();
}

void TSzerokosciKolumn::Rozciagnij() {
  // A hidden grid has no width of its own yet.
  if (!siatka_.isVisible()) return;
  const int ile = siatka_.ColCount();
  if (potrzebne_ && zastosowane_.size() == std::size_t(ile)) {
    pokazane_ =
        SzerokosciWedlugTresci(zastosowane_, potrzebne_(), rozciagana_, siatka_.ClientWidth() - 1);
    for (int k = 0; k < ile; ++k) siatka_.SetColWidth(k, pokazane_[std::size_t(k)]);
    return;
  }
  if (zastosowane_.size() == std::size_t(ile))
    for (int k = 0; k < ile; ++k)
      if (k != rozciagana_) siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  RozciagnijKolumne(siatka_, rozciagana_);
}
