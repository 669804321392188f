#include "platform/powiadomienie.h"

#include "platform/foldery.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

#include <utility>

namespace platform {

namespace {

const QByteArray kPokaz = QByteArrayLiteral("show\n");
// A client that sends more than this without a whole message is dropped.
constexpr qsizetype kNajdluzszaWiadomosc = 64;

}  // namespace

TKanalPokazania::TKanalPokazania(QString nazwa, QObject* parent)
    : QObject(parent), nazwa_(std::move(nazwa)) {}

TKanalPokazania::~TKanalPokazania() = default;

QString TKanalPokazania::DomyslnaNazwa() {
  return FolderPrywatny() + QStringLiteral("/velmars-organizer.socket");
}

bool TKanalPokazania::Nasluchuj() {
  if (serwer_ && serwer_->isListening()) return true;
  if (!serwer_) {
    serwer_ = new QLocalServer(this);
    serwer_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(serwer_, &QLocalServer::newConnection, this, &TKanalPokazania::NowePolaczenie);
  }
  // A copy that still answers keeps the name. Asked before listening: with
  // access options Qt binds elsewhere and renames the socket into place,
  // which would silently take the name over from a live copy.
  {
    QLocalSocket proba;
    proba.connectToServer(nazwa_);
    if (proba.waitForConnected(200)) {
      proba.abort();
      return false;
    }
  }
  // Whatever is left under the name was left by a copy that crashed.
  QLocalServer::removeServer(nazwa_);
  return serwer_->listen(nazwa_);
}

bool TKanalPokazania::PoprosOPokazanie(const QString& nazwa, int msCzekania) {
  QLocalSocket gniazdo;
  gniazdo.connectToServer(nazwa);
  if (!gniazdo.waitForConnected(msCzekania)) return false;
  if (gniazdo.write(kPokaz) != kPokaz.size()) return false;
  while (gniazdo.bytesToWrite() > 0) {
    if (!gniazdo.waitForBytesWritten(msCzekania)) return false;
  }
  gniazdo.disconnectFromServer();
  return true;
}

void TKanalPokazania::NowePolaczenie() {
  while (QLocalSocket* gniazdo = serwer_->nextPendingConnection()) {
    connect(gniazdo, &QLocalSocket::readyRead, this, [this, gniazdo] { Czytaj(gniazdo); });
    connect(gniazdo, &QLocalSocket::disconnected, gniazdo, &QObject::deleteLater);
    // Bytes may have arrived, and the peer gone, before the connection was taken.
    Czytaj(gniazdo);
  }
}

void TKanalPokazania::Czytaj(QLocalSocket* gniazdo) {
  while (gniazdo->canReadLine()) {
    const QByteArray linia = gniazdo->readLine(kNajdluzszaWiadomosc + 1);
    if (linia == kPokaz) emit pokazOkno();
  }
  if (gniazdo->bytesAvailable() > kNajdluzszaWiadomosc) gniazdo->abort();
  if (gniazdo->state() == QLocalSocket::UnconnectedState) gniazdo->deleteLater();
}

}  // namespace platform
