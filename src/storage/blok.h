#pragma once
// The scrambled text block: a 32-bit little-endian length followed by the
// text in pieces of at most 255 bytes, each byte XOR-ed with a fixed mask
// that restarts with every piece. Used by "user.dat" and the note text files.

#include <QIODevice>
#include <string>

namespace blok {

// Mask byte k (0 … 254) of every piece. Fixed forever: files depend on it.
unsigned char Maska(int k);

// Writes one block at the device's position. Throws std::runtime_error when
// the device does not take every byte.
void ZapiszBlok(QIODevice& strumien, const std::string& tekst);

// Reads one block at the device's position. Throws std::runtime_error when
// the length is negative or runs past the end of the device (checked before
// any memory is taken for it) or when reading fails.
std::string CzytajBlok(QIODevice& strumien);

// Convenience: a whole file holding one block.
bool ZapiszBlokDoPliku(const QString& sciezka, const std::string& tekst, QString* blad = nullptr);
bool CzytajBlokZPliku(const QString& sciezka, std::string& tekst, QString* blad = nullptr);

}  // namespace blok
