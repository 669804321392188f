#pragma once
// Playing a short wave file (a reminder's sound) without waiting for it.

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// Why a sound did not play.
enum class TBladDzwieku : int {
  BrakModulu = 0,      // the program's sound module is not installed
  BrakUrzadzenia = 1,  // no audio device (or no sound server) answers
  ZlyPlik = 2,         // the file is no sound the player can read
};

class IOdtwarzaczDzwieku {
 public:
  virtual ~IOdtwarzaczDzwieku() = default;
  // Returns at once. A file that does not exist plays nothing and reports
  // nothing; any other failure is told to OnBlad.
  virtual void Odtworz(const QString& plikWav) = 0;
  virtual void Zatrzymaj() = 0;

  // Told, on the window thread, when a sound could not be played: during
  // Odtworz, or later (a file is read in the background).
  std::function<void(TBladDzwieku, const QString& plik)> OnBlad;

 protected:
  void Zglos(TBladDzwieku powod, const QString& plik) const {
    if (OnBlad) OnBlad(powod, plik);
  }
};

// Says in a warning box why a sound did not play: after the present event
// (never inside the showing of a window), through the message presenter.
// With `razNaPrzebieg` each cause is said only the first time in the run
// (an alarm's sound: alarms must not nag); otherwise every time (the
// user's own trial of a sound).
void PowiedzOBledzieDzwieku(TBladDzwieku powod, const QString& plik, bool razNaPrzebieg);
// As at the start of a run: every cause may be said again (for tests).
void ZapomnijBledyDzwieku();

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
