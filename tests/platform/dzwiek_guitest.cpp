#include "platform/dzwiek.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <utility>
#include <vector>

#include "lang/frazy.h"
#include "support/tymczasowy.h"

using platform::TOdtwarzaczQt;

namespace {

// A valid RIFF/WAVE file: 8-bit unsigned mono PCM, a short square wave.
bool ZapiszWav(const QString& sciezka) {
  constexpr quint32 kProbkowanie = 8000;
  QByteArray probki;
  for (int i = 0; i < 800; ++i) probki.append(char((i / 10) % 2 ? 0xa0 : 0x60));

  QFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly)) return false;
  QDataStream s(&plik);
  s.setByteOrder(QDataStream::LittleEndian);
  s.writeRawData("RIFF", 4);
  s << quint32(36 + probki.size());
  s.writeRawData("WAVEfmt ", 8);
  s << quint32(16) << quint16(1) << quint16(1)  // PCM, mono
    << kProbkowanie << kProbkowanie             // byte rate = rate × 1 byte
    << quint16(1) << quint16(8);                // block align, bits per sample
  s.writeRawData("data", 4);
  s << quint32(probki.size());
  s.writeRawData(probki.constData(), probki.size());
  return s.status() == QDataStream::Ok;
}

// The player is a module beside the program; without it reminders are silent.
TEST(OdtwarzaczQt, ModuleIsBesideTheProgram) { EXPECT_TRUE(platform::ModulDzwiekuJest()); }

// Without an audio device (here: no sound server where the player looks
// for one) the sound fails with its cause, at once; a file that is not
// there is no failure.
TEST(OdtwarzaczQt, WithoutAnAudioDeviceTheFailureIsTold) {
  qputenv("PULSE_SERVER", "unix:/nonexistent/organizer-test/native");
  QTemporaryDir katalog;
  ASSERT_TRUE(katalog.isValid());
  const QString wav = katalog.filePath("dzwonek.wav");
  ASSERT_TRUE(ZapiszWav(wav));
  TOdtwarzaczQt odtwarzacz;
  std::vector<std::pair<platform::TBladDzwieku, QString>> bledy;
  odtwarzacz.OnBlad = [&](platform::TBladDzwieku b, const QString& plik) {
    bledy.push_back({b, plik});
  };
  odtwarzacz.Odtworz(katalog.filePath("brak.wav"));
  EXPECT_TRUE(bledy.empty());
  odtwarzacz.Odtworz(wav);
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].first, platform::TBladDzwieku::BrakUrzadzenia);
  EXPECT_EQ(QFileInfo(bledy[0].second).canonicalFilePath(), QFileInfo(wav).canonicalFilePath());
  qunsetenv("PULSE_SERVER");
}

// Alarms say each cause once in the run, the user's trial every time; the
// box comes after the event that failed.
TEST(BladDzwieku, AlarmsSayEachCauseOnceTheTrialEveryTime) {
  TPrezenterTestowy prezenter;
  const TPhraseList frazy = Frazy();
  Frazy().DodajFraze("dzwiek_brak_urzadzenia", "No audio device.");
  Frazy().DodajFraze("dzwiek_zly_plik", "Cannot play:\\n%s");
  platform::ZapomnijBledyDzwieku();
  using platform::TBladDzwieku;
  platform::PowiedzOBledzieDzwieku(TBladDzwieku::BrakUrzadzenia, QString(), true);
  EXPECT_TRUE(prezenter.pokazane.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(prezenter.pokazane.size(), 1u);
  platform::PowiedzOBledzieDzwieku(TBladDzwieku::BrakUrzadzenia, QString(), true);
  platform::PowiedzOBledzieDzwieku(TBladDzwieku::ZlyPlik, QStringLiteral("/d/a.wav"), true);
  platform::PowiedzOBledzieDzwieku(TBladDzwieku::ZlyPlik, QStringLiteral("/d/b.wav"), true);
  platform::PowiedzOBledzieDzwieku(TBladDzwieku::BrakUrzadzenia, QString(), false);
  QCoreApplication::processEvents();
  ASSERT_EQ(prezenter.pokazane.size(), 3u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Ostrzezenie);
  EXPECT_TRUE(prezenter.pokazane[1].tresc.contains(QStringLiteral("/d/a.wav")));
  EXPECT_EQ(prezenter.pokazane[2].tresc, QStringLiteral("No audio device."));
  platform::ZapomnijBledyDzwieku();
  Frazy() = frazy;
}

TEST(OdtwarzaczQt, PlaysOrSkipsWithoutBlocking) {
  QTemporaryDir katalog;
  ASSERT_TRUE(katalog.isValid());
  const QString wav = katalog.filePath("dzwonek.wav");
  ASSERT_TRUE(ZapiszWav(wav));
  const QString nieWav = katalog.filePath("tekst.wav");
  {
    QFile plik(nieWav);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("not a sound at all");
  }

  auto odtwarzacz = std::make_unique<TOdtwarzaczQt>();
  platform::IOdtwarzaczDzwieku& dzwiek = *odtwarzacz;
  dzwiek.Zatrzymaj();  // nothing played yet
  for (const QString& plik :
       {katalog.filePath("missing.wav"), QString(), katalog.path(), nieWav, wav, wav}) {
    dzwiek.Odtworz(plik);
    QCoreApplication::processEvents();
  }
  dzwiek.Zatrzymaj();
  dzwiek.Odtworz(wav);
  // Destroyed while the sound plays. Qt Multimedia's cache leaks a sample
  // whose player goes while the sample is still being read on its loading
  // thread: the test gives the reading time to end first.
  QElapsedTimer zegar;
  zegar.start();
  while (zegar.elapsed() < 300) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  odtwarzacz.reset();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
