#pragma once
// Live heap bytes of the process, counted by the benchmark's own malloc.
#include <cstddef>

namespace pamiec {
std::size_t Teraz();
// Starts a new peak at the present level; Szczyt() is the highest level
// since then.
void ZerujSzczyt();
std::size_t Szczyt();
}  // namespace pamiec
