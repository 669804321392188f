#include "platform/dzwiek.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace platform {

namespace {

// The module beside the program (the build tree), else where it is
// installed, or where an installation moved as a whole keeps it. Loaded
// once and never unloaded: its players live until the program ends.
TTworcaOdtwarzacza Tworca() {
  static const TTworcaOdtwarzacza tworca = []() -> TTworcaOdtwarzacza {
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {program, QStringLiteral(ORGANIZER_INSTALLED_LIB_DIR),
          program + QStringLiteral("/" ORGANIZER_LIB_FROM_BIN)}) {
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
