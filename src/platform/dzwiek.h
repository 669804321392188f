#pragma once
// Playing a short wave file (a reminder's sound) without waiting for it.

#include <QObject>
#include <QString>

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
// The player lives in a module beside the program ("organizer-dzwiek"), so
// that Qt Multimedia and the sound server's libraries are loaded with the
// first sound rather than at every start. Without the module, nothing plays.
class TOdtwarzaczQt : public QObject, public IOdtwarzaczDzwieku {
  Q_OBJECT
 public:
  explicit TOdtwarzaczQt(QObject* parent = nullptr);
  ~TOdtwarzaczQt() override;

  void Odtworz(const QString& plikWav) override;
  void Zatrzymaj() override;

 private:
  IOdtwarzaczDzwieku* odtwarzacz_ = nullptr;  // the module's, a child of this object
};

// Whether the module is there to play sounds (loads it on the first call).
bool ModulDzwiekuJest();

// What the module exports: a player whose QObject is a child of `rodzic`.
using TTworcaOdtwarzacza = IOdtwarzaczDzwieku* (*)(QObject* rodzic);
inline constexpr char kTworcaOdtwarzacza[] = "organizer_utworz_odtwarzacz";

}  // namespace platform
