#include "platform/jednakopia.h"

#include "platform/foldery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include <utility>

namespace platform {

TBlokadaJednejKopii::TBlokadaJednejKopii(QString sciezka)
    : sciezka_(std::move(sciezka)), sciezkaLokalna_(QFile::encodeName(sciezka_)) {}

TBlokadaJednejKopii::~TBlokadaJednejKopii() { Zwolnij(); }

bool TBlokadaJednejKopii::Zajmij() {
  if (deskryptor_ >= 0) return true;
  if (sciezkaLokalna_.isEmpty()) return false;

  // O_CLOEXEC: programs started from the organizer (a browser, a player) must
  // not inherit the descriptor and keep the lock alive after we exit.
  // O_NOFOLLOW: the file may live in a shared temporary folder.
  int fd;
  do {
    fd = ::open(sciezkaLokalna_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;

  int wynik;
  do {
    wynik = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (wynik != 0 && errno == EINTR);
  if (wynik != 0) {
    ::close(fd);
    return false;
  }
  deskryptor_ = fd;
  return true;
}

bool TBlokadaJednejKopii::Zajeta() const { return deskryptor_ >= 0; }

void TBlokadaJednejKopii::Zwolnij() {
  if (deskryptor_ < 0) return;
  // The file is left in place: removing it would let a copy that opened the
  // old file and a copy that creates a new one both believe they hold it.
  ::flock(deskryptor_, LOCK_UN);
  ::close(deskryptor_);
  deskryptor_ = -1;
}

QString TBlokadaJednejKopii::DomyslnaSciezka() {
  return FolderPrywatny() + QStringLiteral("/velmars-organizer.lock");
}

}  // namespace platform
