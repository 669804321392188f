#pragma once
// The toolkit's colour names the data files may hold in place of a number
// (clRed, clWindow, …), with the value each stands for.

#include <cstdint>
#include <string_view>

namespace xmlkonw {

// The value of a colour name, letter case ignored; false for no such name.
bool KolorZNazwy(std::string_view nazwa, int32_t& kolor);

}  // namespace xmlkonw
