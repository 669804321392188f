#include "platform/dzwiek.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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
    << kProbkowanie << kProbkowanie               // byte rate = rate × 1 byte
    << quint16(1) << quint16(8);                  // block align, bits per sample
  s.writeRawData("data", 4);
  s << quint32(probki.size());
  s.writeRawData(probki.constData(), probki.size());
  return s.status() == QDataStream::Ok;
}

// The player is a module beside the program; without it reminders are silent.
TEST(OdtwarzaczQt, ModuleIsBesideTheProgram) { EXPECT_TRUE(platform::ModulDzwiekuJest()); }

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
  for (const QString& plik : {katalog.filePath("missing.wav"), QString(), katalog.path(), nieWav, wav, wav}) {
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
