#include "platform/dzwiek.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

TOdtwarzaczQt::TOdtwarzaczQt(QObject* parent) : QObject(parent) {}

TOdtwarzaczQt::~TOdtwarzaczQt() = default;

void TOdtwarzaczQt::Odtworz(const QString& plikWav) {
  Zatrzymaj();
  const QFileInfo info(plikWav);
  if (plikWav.isEmpty() || !info.isFile() || !info.isReadable()) return;

  // The audio device is opened only when a sound is first played, so a
  // machine without one costs nothing until then.
  if (!efekt_) efekt_ = new QSoundEffect(this);
  // Loading is asynchronous: play() before the file is ready starts it as
  // soon as it is. A file QSoundEffect cannot decode just stays silent.
  efekt_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  efekt_->play();
}

void TOdtwarzaczQt::Zatrzymaj() {
  if (efekt_) efekt_->stop();
}

}  // namespace platform
