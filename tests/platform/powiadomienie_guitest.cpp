#include "platform/powiadomienie.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using platform::TKanalPokazania;

namespace {

// Runs the event loop until the channel has shown the window `ile` times in
// total; the time limit only keeps a broken build from hanging.
int CzekajNaPokazanie(TKanalPokazania& kanal, int ile = 1) {
  int licznik = 0;
  QEventLoop petla;
  QObject::connect(&kanal, &TKanalPokazania::pokazOkno, &petla, [&] {
    if (++licznik >= ile) petla.quit();
  });
  QTimer::singleShot(10000, &petla, &QEventLoop::quit);
  petla.exec();
  return licznik;
}

class KanalTest : public ::testing::Test {
 protected:
  QTemporaryDir katalog_;
  // A full path keeps the tests away from the real per-user socket.
  QString Nazwa() const { return katalog_.filePath("pokaz.sock"); }
};

TEST_F(KanalTest, AskingShowsTheWindow) {
  ASSERT_TRUE(katalog_.isValid());
  TKanalPokazania kanal(Nazwa());
  ASSERT_TRUE(kanal.Nasluchuj());

  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Nazwa()).constData(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0077, 0u) << "socket accessible to others";

  ASSERT_TRUE(TKanalPokazania::PoprosOPokazanie(Nazwa()));
  ASSERT_TRUE(TKanalPokazania::PoprosOPokazanie(Nazwa()));
  EXPECT_EQ(CzekajNaPokazanie(kanal, 2), 2);
}

// Each request arrives as its kind, in order; a line of no request is
// ignored.
TEST_F(KanalTest, EveryRequestArrivesAsItsKind) {
  ASSERT_TRUE(katalog_.isValid());
  TKanalPokazania kanal(Nazwa());
  ASSERT_TRUE(kanal.Nasluchuj());
  std::vector<platform::TProsba> prosby;
  QObject::connect(&kanal, &TKanalPokazania::prosba,
                   [&prosby](platform::TProsba p) { prosby.push_back(p); });
  using platform::TProsba;
  ASSERT_TRUE(TKanalPokazania::Popros(TProsba::NowePrzypomnienie, Nazwa()));
  {
    // Not a request: dropped without a word.
    const QByteArray sciezka = QFile::encodeName(Nazwa());
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::memcpy(adres.sun_path, sciezka.constData(), sciezka.size());
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    ASSERT_EQ(::write(gniazdo, "delete-all\n", 11), 11);
    ::close(gniazdo);
  }
  ASSERT_TRUE(TKanalPokazania::Popros(TProsba::PokazDzisiaj, Nazwa()));
  ASSERT_TRUE(TKanalPokazania::PoprosOPokazanie(Nazwa()));
  EXPECT_EQ(CzekajNaPokazanie(kanal, 1), 1);  // the "show" comes last
  EXPECT_EQ(prosby, (std::vector<TProsba>{TProsba::NowePrzypomnienie, TProsba::PokazDzisiaj,
                                          TProsba::Pokaz}));
}

TEST_F(KanalTest, NobodyListening) {
  ASSERT_TRUE(katalog_.isValid());
  EXPECT_FALSE(TKanalPokazania::PoprosOPokazanie(Nazwa(), 200));
}

TEST_F(KanalTest, LiveCopyKeepsItsSocket) {
  ASSERT_TRUE(katalog_.isValid());
  TKanalPokazania pierwszy(Nazwa());
  ASSERT_TRUE(pierwszy.Nasluchuj());
  TKanalPokazania drugi(Nazwa());
  EXPECT_FALSE(drugi.Nasluchuj());

  ASSERT_TRUE(TKanalPokazania::PoprosOPokazanie(Nazwa()));
  EXPECT_EQ(CzekajNaPokazanie(pierwszy), 1);
}

TEST_F(KanalTest, SocketOfCrashedCopyIsReplaced) {
  ASSERT_TRUE(katalog_.isValid());
  // What a crashed copy leaves: a bound socket file with nobody behind it.
  const QByteArray sciezka = QFile::encodeName(Nazwa());
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  ASSERT_LT(size_t(sciezka.size()), sizeof(adres.sun_path));
  std::memcpy(adres.sun_path, sciezka.constData(), sciezka.size());
  const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(gniazdo, 0);
  ASSERT_EQ(::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
  ::close(gniazdo);
  ASSERT_TRUE(QFile::exists(Nazwa()));
  EXPECT_FALSE(TKanalPokazania::PoprosOPokazanie(Nazwa(), 200));

  TKanalPokazania kanal(Nazwa());
  ASSERT_TRUE(kanal.Nasluchuj());
  ASSERT_TRUE(TKanalPokazania::PoprosOPokazanie(Nazwa()));
  EXPECT_EQ(CzekajNaPokazanie(kanal), 1);
}

}  // namespace
