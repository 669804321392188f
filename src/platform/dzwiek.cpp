#include "platform/dzwiek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QtGlobal>

#include <set>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "platform/zasoby.h"

namespace platform {

namespace {

// The module beside the program (the build tree), else where it is
// installed, or where an installation moved as a whole keeps it. Loaded
// once and never unloaded: its players live until the program ends.
TTworcaOdtwarzacza Tworca() {
  static const TTworcaOdtwarzacza tworca = []() -> TTworcaOdtwarzacza {
    for (const QString& folder : FolderyModulow()) {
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

namespace {
std::set<TBladDzwieku>& Powiedziane() {
  static std::set<TBladDzwieku> powiedziane;
  return powiedziane;
}
}  // namespace

void ZapomnijBledyDzwieku() { Powiedziane().clear(); }

void PowiedzOBledzieDzwieku(TBladDzwieku powod, const QString& plik, bool razNaPrzebieg) {
  if (razNaPrzebieg && !Powiedziane().insert(powod).second) return;
  QString tekst;
  switch (powod) {
    case TBladDzwieku::BrakModulu: tekst = Fraza("dzwiek_brak_modulu"); break;
    case TBladDzwieku::BrakUrzadzenia: tekst = Fraza("dzwiek_brak_urzadzenia"); break;
    case TBladDzwieku::ZlyPlik:
      tekst =
          Fraza("dzwiek_zly_plik").replace(QStringLiteral("%s"), QDir::toNativeSeparators(plik));
      break;
  }
  // A box opened inside a window's showing or a timer's tick would run its
  // own event loop there.
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [tekst] { Komunikat(komunikat::Ostrzezenie, tekst); });
}

TOdtwarzaczQt::TOdtwarzaczQt(QObject* parent) : QObject(parent) {}

TOdtwarzaczQt::~TOdtwarzaczQt() = default;

void TOdtwarzaczQt::Odtworz(const QString& plikWav) {
  Zatrzymaj();
  const QFileInfo info(plikWav);
  if (plikWav.isEmpty() || !info.isFile() || !info.isReadable()) return;
  if (!odtwarzacz_) {
    if (const TTworcaOdtwarzacza tworca = Tworca()) {
      odtwarzacz_ = tworca(this);
      odtwarzacz_->OnBlad = [this](TBladDzwieku powod, const QString& plik) { Zglos(powod, plik); };
    }
  }
  if (odtwarzacz_) odtwarzacz_->Odtworz(info.absoluteFilePath());
  else Zglos(TBladDzwieku::BrakModulu, plikWav);
}

void TOdtwarzaczQt::Zatrzymaj() {
  if (odtwarzacz_) odtwarzacz_->Zatrzymaj();
}

}  // namespace platform
