/*
 * Checks the block format down to its bytes: a four-byte length, lowest byte first, then the text
 * XORed with a repeating mask. Zapisz and Czytaj run the writer and the reader on memory buffers,
 * so tests can compare raw bytes or damage them, while Strumien feeds the same bytes through a
 * device that cannot seek. The last test goes through real files and their error results.
 */
#include "storage/blok.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

QByteArray Zapisz(const std::string& tekst) {
  QByteArray bajty;
  QBuffer b(&bajty);
  b.open(QIODevice::WriteOnly);
  blok::ZapiszBlok(b, tekst);
  return bajty;
}

std::string Czytaj(QByteArray bajty) {
  QBuffer b(&bajty);
  b.open(QIODevice::ReadOnly);
  return blok::CzytajBlok(b);
}

// Builds the length prefix by hand, so the expected bytes do not come from the writer being
// tested. The unsigned cast makes the shifts work on the bit pattern of negative lengths too: 600
// gives 58 02 00 00 and -1 gives FF FF FF FF.
QByteArray Dlugosc(qint32 n) {
  QByteArray d(4, '\0');
  for (int i = 0; i < 4; ++i) d[i] = static_cast<char>((static_cast<quint32>(n) >> (8 * i)) & 0xFF);
  return d;
}

// A device that hands out its bytes a few at a time and cannot seek.
class Strumien : public QIODevice {
 public:
  explicit Strumien(QByteArray dane) : dane_(std::move(dane)) { open(ReadOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* cel, qint64 ile) override {
    // The limit of 7 makes longer blocks arrive over several calls; at the end of the data n is 0.
    const qint64 n = std::min<qint64>({ile, 7, dane_.size() - poz_});
    std::copy_n(dane_.constData() + poz_, n, cel);
    poz_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray dane_;
  qint64 poz_ = 0;
};

TEST(Blok, MaskTableMatchesItsFormula) {
  const long double a = 1.7320508075688772935L;
  const long double b = 9973.0L;
  for (int k = 0; k < 255; ++k) {
    // The cast drops the fraction before the low byte is taken: k = 0 gives 9973, which is 0x26F5,
    // so the mask byte is 0xF5.
    const auto t = static_cast<long long>(cosl(static_cast<long double>(k) * a) * b);
    ASSERT_EQ(blok::Maska(k), static_cast<unsigned char>(t & 0xFF)) << k;
  }
}

TEST(Blok, EmptyTextIsWrittenAsOneTwo) {
  const QByteArray bajty = Zapisz("");
  // A wrong size has to stop the test here, because bytes 4 and 5 are indexed below.
  ASSERT_EQ(bajty.size(), 6);
  EXPECT_EQ(bajty.left(4), Dlugosc(2));
  EXPECT_EQ(static_cast<unsigned char>(bajty[4]), 0x01 ^ blok::Maska(0));
  EXPECT_EQ(static_cast<unsigned char>(bajty[5]), 0x02 ^ blok::Maska(1));
  EXPECT_EQ(Czytaj(bajty), "");
}

TEST(Blok, PiecesRestartTheMask) {
  std::string tekst(600, '\0');
  // The step 31 is odd, so the first 256 characters take every byte value once.
  for (size_t i = 0; i < tekst.size(); ++i) tekst[i] = static_cast<char>(i * 31 + 7);
  const QByteArray bajty = Zapisz(tekst);
  ASSERT_EQ(bajty.size(), 604);
  EXPECT_EQ(bajty.left(4), Dlugosc(600));
  // Pieces of 255, 255 and 90 bytes, each masked from k = 0.
  for (size_t i = 0; i < tekst.size(); ++i) {
    // For i = 300 this is Maska(45), found at byte 304 after the length prefix.
    const auto oczekiwany =
        static_cast<unsigned char>(static_cast<unsigned char>(tekst[i]) ^ blok::Maska(i % 255));
    ASSERT_EQ(static_cast<unsigned char>(bajty[4 + static_cast<int>(i)]), oczekiwany) << i;
  }
  EXPECT_EQ(Czytaj(bajty), tekst);
}

TEST(Blok, RoundTripsOnEveryKindOfDevice) {
  for (const std::string& tekst :
       {std::string("a"), std::string("\x01\x02\x03", 3), std::string("Zażółć gęślą jaźń"),
        std::string(255, 'x'), std::string(256, 'y'), std::string(100000, 'z')}) {
    // The extra bytes show that the length, not the end of the data, decides where the text stops.
    const QByteArray bajty = Zapisz(tekst) + "tail";
    EXPECT_EQ(Czytaj(bajty), tekst);
    Strumien s(bajty);
    EXPECT_EQ(blok::CzytajBlok(s), tekst);
    EXPECT_EQ(s.readAll(), "tail");
  }
}

TEST(Blok, BadLengthsFailBeforeReading) {
  // Negative lengths, lengths larger than what follows (5 with only 4 bytes there), and a prefix
  // that is itself cut to 2 or 0 bytes.
  const QByteArray przypadki[] = {
      Dlugosc(-1),
      Dlugosc(INT32_MIN),
      Dlugosc(5) + "abcd",
      Dlugosc(INT32_MAX) + "abc",
      QByteArray("\x01\x00", 2),
      QByteArray(),
  };
  for (const QByteArray& bajty : przypadki) {
    EXPECT_THROW(Czytaj(bajty), std::runtime_error) << bajty.toHex().constData();
    Strumien s(bajty);
    EXPECT_THROW(blok::CzytajBlok(s), std::runtime_error) << bajty.toHex().constData();
  }
}

TEST(Blok, WholeFile) {
  QTemporaryDir katalog;
  ASSERT_TRUE(katalog.isValid());
  const QString sciezka = katalog.filePath("user.dat");
  const std::string tekst = "line one\r\nline two";
  QString blad;
  ASSERT_TRUE(blok::ZapiszBlokDoPliku(sciezka, tekst, &blad)) << blad.toStdString();
  // Qt also reports the owner's rights as the current user's.
  const auto prawa =
      QFile::permissions(sciezka) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser);
  EXPECT_EQ(prawa, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  std::string wynik;
  ASSERT_TRUE(blok::CzytajBlokZPliku(sciezka, wynik, &blad)) << blad.toStdString();
  EXPECT_EQ(wynik, tekst);

  QFile uciety(sciezka);
  // Ten bytes cannot hold the 18-byte text, so the read has to fail and say why.
  ASSERT_TRUE(uciety.resize(10));
  EXPECT_FALSE(blok::CzytajBlokZPliku(sciezka, wynik, &blad));
  EXPECT_FALSE(blad.isEmpty());
  EXPECT_FALSE(blok::CzytajBlokZPliku(katalog.filePath("missing.dat"), wynik, &blad));
  EXPECT_FALSE(blok::ZapiszBlokDoPliku(katalog.filePath("no/such/dir/x.dat"), tekst, &blad));
}

}  // namespace
