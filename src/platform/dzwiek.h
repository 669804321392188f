#pragma once
// Playing a short wave file (a reminder's sound) without waiting for it.

#include <QObject>
#include <QString>

class QSoundEffect;

namespace platform {

class IOdtwarzaczDzwieku {
 public:
  virtual ~IOdtwarzaczDzwieku() = default;
  // Returns at once. A missing or unreadable file plays nothing and reports
  // nothing: a sound is never worth an error message.
  virtual void Odtworz(const QString& plikWav) = 0;
  virtual void Zatrzymaj() = 0;
};

// Qt Multimedia's QSoundEffect. A new Odtworz stops the sound still playing.
class TOdtwarzaczQt : public QObject, public IOdtwarzaczDzwieku {
  Q_OBJECT
 public:
  explicit TOdtwarzaczQt(QObject* parent = nullptr);
  ~TOdtwarzaczQt() override;

  void Odtworz(const QString& plikWav) override;
  void Zatrzymaj() override;

 private:
  QSoundEffect* efekt_ = nullptr;  // made on the first sound; a child of this object
};

}  // namespace platform
