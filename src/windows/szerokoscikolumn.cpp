/*
 * Copies column widths between one grid and its entry in the user settings, in both directions.
 * zastosowane_ holds the last set exchanged, so equal settings are skipped and a resize starts
 * again from those widths instead of the squeezed ones.
 */
#include "windows/szerokoscikolumn.h"

#include <utility>

#include "controls/velmargrid.h"

TSzerokosciKolumn::TSzerokosciKolumn(TVelmarGrid& siatka, TSiatka ktora,
                                     std::vector<int32_t> projekt, int rozciagana)
    : siatka_(siatka), ktora_(ktora), rozciagana_(rozciagana), zastosowane_(std::move(projekt)) {
  for (int k = 0; k < siatka_.ColCount() && k < int(zastosowane_.size()); ++k)
    siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  Zastosuj();
}

void TSzerokosciKolumn::Zastosuj() {
  const auto& zapisane = Ustawienia().column_widths[ktora_];
  // A saved list whose length differs from the grid's column count is ignored, and the current
  // widths stay.
  if (zapisane.size() != std::size_t(siatka_.ColCount()) || zapisane == zastosowane_) return;
  zastosowane_ = zapisane;
  for (int k = 0; k < siatka_.ColCount(); ++k) siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  Rozciagnij();
}

void TSzerokosciKolumn::Zapamietaj() {
  // Fitting comes first, so that the loop below reads back the fitted widths.
  DopasujKolumny(siatka_);
  auto& zapisane = Ustawienia().column_widths[ktora_];
  zapisane.resize(std::size_t(siatka_.ColCount()));
  for (int k = 0; k < siatka_.ColCount(); ++k) zapisane[std::size_t(k)] = siatka_.ColWidth(k);
  zastosowane_ = zapisane;
}

void TSzerokosciKolumn::Rozciagnij() {
  // A hidden grid has no width of its own yet.
  if (!siatka_.isVisible()) return;
  if (zastosowane_.size() == std::size_t(siatka_.ColCount()))
    for (int k = 0; k < siatka_.ColCount(); ++k)
      if (k != rozciagana_) siatka_.SetColWidth(k, zastosowane_[std::size_t(k)]);
  RozciagnijKolumne(siatka_, rozciagana_);
}
