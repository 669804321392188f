#include "platform/dzwiek.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace platform {

namespace {

// The module beside the program (the build tree), else where it is installed.
// Loaded once and never unloaded: its players live until the program ends.
TTworcaOdtwarzacza Tworca() {
  static const TTworcaOdtwarzacza tworca = []() -> TTworcaOdtwarzacza {
    for (const QString& folder : {QCoreApplication::applicationDirPath(),
                                  QStringLiteral(ORGANIZER_INSTALLED_LIB_DIR)}) {
      QLibrary modul(folder + QStringLiteral("/organizer-dzwiek"));
      if (auto f = reinterpret_cast<TTworcaOdtwarzacza>(modul.resolve(kTworcaOdtwarzacza)))
        return f;
    }
    qWarning("organizer: the sound module (organizer-dzwiek) is missing; reminders play no sound");
    return nullptr;
  }();
  return tworca;
}

}  // namespace

bool ModulDzwiekuJest() { return Tworca() != nullptr; }

TOdtwarzaczQt::TOdtwarzaczQt(QObject* parent) : QObject(parent) {}

TOdtwarzaczQt::~TOdtwarzaczQt() = default;

void TOdtwarzaczQt::Odtworz(const QString& plikWav) {
  Zatrzymaj();
  const QFileInfo info(plikWav);
  if (plikWav.isEmpty() || !info.isFile() || !info.isReadable()) return;
  if (!odtwarzacz_) {
    if (const TTworcaOdtwarzacza tworca = Tworca()) odtwarzacz_ = tworca(this);
  }
  if (odtwarzacz_) odtwarzacz_->Odtworz(info.absoluteFilePath());
}

void TOdtwarzaczQt::Zatrzymaj() {
  if (odtwarzacz_) odtwarzacz_->Zatrzymaj();
}

}  // namespace platform
