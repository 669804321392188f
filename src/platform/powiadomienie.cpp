#include "platform/powiadomienie.h"

#include "platform/foldery.h"

#include <QFile>
#include <QSocketNotifier>

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The requests as they travel, in the order of TProsba.
const QByteArray kWiadomosci[] = {QByteArrayLiteral("show\n"), QByteArrayLiteral("new-reminder\n"),
                                  QByteArrayLiteral("show-today\n")};
// A client that sends more than this without a whole message is dropped.
constexpr qsizetype kNajdluzszaWiadomosc = 64;

std::optional<sockaddr_un> Adres(const QString& nazwa) {
  const QByteArray sciezka = QFile::encodeName(nazwa);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  // The path must leave room for a closing zero: with a sun_path of 108 bytes, as on Linux, 107
  // bytes fit and 108 give nullopt. The zero itself comes from the value initialisation above.
  if (sciezka.isEmpty() || size_t(sciezka.size()) >= sizeof(adres.sun_path)) return std::nullopt;
  std::memcpy(adres.sun_path, sciezka.constData(), size_t(sciezka.size()));
  return adres;
}

int NoweGniazdo() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits up to `ms` for `zdarzenia` on the socket.
bool Czekaj(int gniazdo, short zdarzenia, int ms) {
  pollfd p{gniazdo, zdarzenia, 0};
  int wynik;
  do {
    wynik = ::poll(&p, 1, ms);
  } while (wynik < 0 && errno == EINTR);
  // An error or hang-up alone also wakes poll, but does not count as ready.
  return wynik > 0 && (p.revents & zdarzenia) != 0;
}

// Connects within `ms`; the socket, or -1.
int Polacz(const sockaddr_un& adres, int ms) {
  const int gniazdo = NoweGniazdo();
  if (gniazdo < 0) return -1;
  if (::connect(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) == 0)
    return gniazdo;
  if (errno == EINPROGRESS || errno == EAGAIN) {
    int blad = 0;
    socklen_t dlugosc = sizeof blad;
    // A socket also turns writable after a failed connect, so SO_ERROR is read for the real
    // outcome.
    if (Czekaj(gniazdo, POLLOUT, ms) &&
        ::getsockopt(gniazdo, SOL_SOCKET, SO_ERROR, &blad, &dlugosc) == 0 && blad == 0)
      return gniazdo;
  }
  ::close(gniazdo);
  return -1;
}

}  // namespace

TKanalPokazania::TKanalPokazania(QString nazwa, QObject* parent)
    : QObject(parent), nazwa_(std::move(nazwa)) {}

TKanalPokazania::~TKanalPokazania() {
  while (!klienci_.empty()) Rozlacz(klienci_.begin()->first);
  if (serwer_ >= 0) {
    // The notifier goes before its descriptor is closed, so it never watches a closed number.
    delete nasluch_;
    ::close(serwer_);
    // The name is free again for the next start.
    ::unlink(QFile::encodeName(nazwa_).constData());
  }
}

QString TKanalPokazania::DomyslnaNazwa() {
  return FolderPrywatny() + QStringLiteral("/velmars-organizer.socket");
}

bool TKanalPokazania::Nasluchuj() {
  if (serwer_ >= 0) return true;
  const auto adres = Adres(nazwa_);
  if (!adres) return false;
  // A copy that still answers keeps the name.
  if (const int proba = Polacz(*adres, 200); proba >= 0) {
    ::close(proba);
    return false;
  }
  // A socket left under the name was left by a copy that crashed.
  const QByteArray sciezka = QFile::encodeName(nazwa_);
  struct stat st {};
  // Removal comes before bind, which fails on an existing name. Only a socket is removed: a
  // regular file or a symbolic link stays, and bind then fails.
  if (::lstat(sciezka.constData(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(sciezka.constData());

  const int gniazdo = NoweGniazdo();
  if (gniazdo < 0) return false;
  // Accessible to this user only, from the moment it exists.
  const mode_t maska = ::umask(077);
  const bool zwiazane =
      ::bind(gniazdo, reinterpret_cast<const sockaddr*>(&*adres), sizeof *adres) == 0;
  ::umask(maska);
  if (!zwiazane || ::chmod(sciezka.constData(), S_IRUSR | S_IWUSR) != 0 ||
      ::listen(gniazdo, 8) != 0) {
    ::close(gniazdo);
    // Only a name that this call created is taken away again.
    if (zwiazane) ::unlink(sciezka.constData());
    return false;
  }
  serwer_ = gniazdo;
  nasluch_ = new QSocketNotifier(serwer_, QSocketNotifier::Read, this);
  connect(nasluch_, &QSocketNotifier::activated, this, &TKanalPokazania::NowePolaczenie);
  return true;
}

bool TKanalPokazania::Popros(TProsba prosba, const QString& nazwa, int msCzekania) {
  const QByteArray& wiadomosc = kWiadomosci[std::size_t(prosba)];
  const auto adres = Adres(nazwa);
  if (!adres) return false;
  const int gniazdo = Polacz(*adres, msCzekania);
  if (gniazdo < 0) return false;
  qsizetype wyslane = 0;
  while (wyslane < wiadomosc.size()) {
    const ssize_t n = ::send(gniazdo, wiadomosc.constData() + wyslane,
                             size_t(wiadomosc.size() - wyslane), MSG_NOSIGNAL);
    if (n > 0) {
      wyslane += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
               Czekaj(gniazdo, POLLOUT, msCzekania)) {
      continue;
    } else {
      break;
    }
  }
  ::close(gniazdo);
  return wyslane == wiadomosc.size();
}

void TKanalPokazania::NowePolaczenie() {
  for (;;) {
    const int gniazdo = ::accept4(serwer_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (gniazdo < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more waiting
    }
    TKlient& k = klienci_[gniazdo];
    k.powiadamiacz = new QSocketNotifier(gniazdo, QSocketNotifier::Read, this);
    connect(k.powiadamiacz, &QSocketNotifier::activated, this,
            [this, gniazdo] { Czytaj(gniazdo); });
    // Bytes may have arrived, and the peer gone, before the connection was taken.
    Czytaj(gniazdo);
  }
}

void TKanalPokazania::Czytaj(int gniazdo) {
  const auto it = klienci_.find(gniazdo);
  if (it == klienci_.end()) return;
  QByteArray& bufor = it->second.bufor;
  bool koniec = false;
  char porcja[256];
  for (;;) {
    const ssize_t n = ::recv(gniazdo, porcja, sizeof porcja, 0);
    if (n > 0) {
      bufor.append(porcja, qsizetype(n));
      if (bufor.size() > 4 * kNajdluzszaWiadomosc) break;  // read on next time, or dropped below
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    koniec = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  std::vector<TProsba> prosby;
  int nowaLinia;
  while ((nowaLinia = int(bufor.indexOf('\n'))) >= 0) {
    const QByteArray linia = bufor.left(nowaLinia + 1);
    bufor.remove(0, nowaLinia + 1);
    for (std::size_t i = 0; i < std::size(kWiadomosci); ++i)
      if (linia == kWiadomosci[i]) prosby.push_back(TProsba(i));
  }
  if (koniec || bufor.size() > kNajdluzszaWiadomosc) Rozlacz(gniazdo);
  // Told last: a receiver may run a dialog's own event loop, in which this
  // connection is read again.
  for (const TProsba p : prosby) {
    if (p == TProsba::Pokaz) emit pokazOkno();
    emit prosba(p);
  }
}

void TKanalPokazania::Rozlacz(int gniazdo) {
  const auto it = klienci_.find(gniazdo);
  if (it == klienci_.end()) return;
  // Notifier and map entry go before the close, because the system may give the same number to the
  // next connection.
  delete it->second.powiadamiacz;
  klienci_.erase(it);
  ::close(gniazdo);
}

}  // namespace platform
