// The sound module: the reminder sound through Qt Multimedia's QSoundEffect.
// Loaded by the program with its first sound (platform/dzwiek.cpp).

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/dzwiek.h"

namespace {

class TOdtwarzaczMultimedia : public QObject, public platform::IOdtwarzaczDzwieku {
 public:
  explicit TOdtwarzaczMultimedia(QObject* rodzic) : QObject(rodzic) {}

  void Odtworz(const QString& plikWav) override {
    // The audio device is looked for only when a sound is first played, so
    // a machine without one costs nothing until then. Without one the
    // effect would only print a line on standard error.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      Zglos(platform::TBladDzwieku::BrakUrzadzenia, plikWav);
      return;
    }
    if (!efekt_) {
      efekt_ = new QSoundEffect(this);
      // A file QSoundEffect cannot decode ends in the error state.
      connect(efekt_, &QSoundEffect::statusChanged, this, [this] {
        if (efekt_->status() == QSoundEffect::Error)
          Zglos(platform::TBladDzwieku::ZlyPlik, efekt_->source().toLocalFile());
      });
    }
    // Loading is asynchronous: play() before the file is ready starts it as
    // soon as it is.
    efekt_->setSource(QUrl::fromLocalFile(plikWav));
    efekt_->play();
  }
  void Zatrzymaj() override {
    if (efekt_) efekt_->stop();
  }

 private:
  QSoundEffect* efekt_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::IOdtwarzaczDzwieku* organizer_utworz_odtwarzacz(
    QObject* rodzic) {
  return new TOdtwarzaczMultimedia(rodzic);
}
