/*
 * Talks to the desktop's notification server over D-Bus. Pokaz asks for the capabilities if none
 * are known, fits text and sound to them, and returns the server's id. That id serves to replace
 * the notification through zastap, to close it with Zamknij, and to match it with the akcja and
 * zamkniete signals, which relay what the server sends. Mozliwosci and Pokaz block for up to
 * kCzekanieMs per D-Bus call; Zamknij does not wait.
 */
#include "platform/powiadomieniapulpitu.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include <algorithm>

namespace platform {

namespace {

const QString kSciezka = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterfejs = QStringLiteral("org.freedesktop.Notifications");

// A picture as the notification's "image-data" hint carries it: width,
// height, row length, alpha, bits per sample, samples per pixel, bytes.
struct TObrazDBus {
  QImage obraz;  // RGBA8888
};

QDBusArgument& operator<<(QDBusArgument& a, const TObrazDBus& o) {
  const QImage& i = o.obraz;
  a.beginStructure();
  // The order and types form the D-Bus signature (iiibiiay). The constants true, 8 and 4 hold only
  // for RGBA8888: a 48x48 picture has rows of 192 bytes and 9216 bytes in all.
  a << i.width() << i.height() << int(i.bytesPerLine()) << true << 8 << 4
    << QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes());
  a.endStructure();
  return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, TObrazDBus& o) {
  // Never received; QtDBus wants both directions of a registered type.
  o = TObrazDBus{};
  int w = 0, h = 0, wiersz = 0, bity = 0, kanaly = 0;
  bool alfa = false;
  QByteArray bajty;
  a.beginStructure();
  a >> w >> h >> wiersz >> alfa >> bity >> kanaly >> bajty;
  a.endStructure();
  return a;
}

// Each object copies its connection when constructed, so a change here reaches only objects made
// later.
std::optional<QDBusConnection>& MagistralaTestowa() {
  static std::optional<QDBusConnection> polaczenie;
  return polaczenie;
}

}  // namespace

}  // namespace platform

// The macro must stand at global scope, hence the namespace closed and reopened around it.
Q_DECLARE_METATYPE(platform::TObrazDBus)

namespace platform {

QDBusConnection TPowiadomieniaPulpitu::Magistrala() {
  return MagistralaTestowa() ? *MagistralaTestowa() : QDBusConnection::sessionBus();
}

void TPowiadomieniaPulpitu::UstawMagistrale(std::optional<QDBusConnection> polaczenie) {
  MagistralaTestowa() = std::move(polaczenie);
}

TPowiadomieniaPulpitu::TPowiadomieniaPulpitu(QDBusConnection polaczenie, QObject* parent)
    : QObject(parent), polaczenie_(std::move(polaczenie)) {
  // Without this registration QtDBus could not marshal the picture inside the hints' variant;
  // repeating it is harmless.
  qDBusRegisterMetaType<TObrazDBus>();
  const QString usluga = QString::fromLatin1(kUsluga);
  // Naming the service makes QtDBus take the signals of its owner only.
  polaczenie_.connect(usluga, kSciezka, kInterfejs, QStringLiteral("ActionInvoked"), this,
                      SLOT(PrzyjmijAkcje(uint, QString)));
  polaczenie_.connect(usluga, kSciezka, kInterfejs, QStringLiteral("NotificationClosed"), this,
                      SLOT(PrzyjmijZamkniecie(uint, uint)));
  auto* straznik =
      new QDBusServiceWatcher(usluga, polaczenie_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(straznik, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString& dawny, const QString&) {
            // A server that merely appears has an empty former owner and is passed over; one that
            // leaves or is replaced is reported.
            if (!dawny.isEmpty()) emit serwerOdszedl();
          });
}

QStringList TPowiadomieniaPulpitu::Mozliwosci() {
  // Cleared first, so a failed query leaves an empty list rather than an older server's answer.
  mozliwosci_.clear();
  if (!polaczenie_.isConnected()) return mozliwosci_;
  const QDBusMessage zapytanie = QDBusMessage::createMethodCall(
      QString::fromLatin1(kUsluga), kSciezka, kInterfejs, QStringLiteral("GetCapabilities"));
  const QDBusMessage odpowiedz = polaczenie_.call(zapytanie, QDBus::Block, kCzekanieMs);
  if (odpowiedz.type() == QDBusMessage::ReplyMessage && !odpowiedz.arguments().isEmpty())
    mozliwosci_ = odpowiedz.arguments().constFirst().toStringList();
  return mozliwosci_;
}

uint32_t TPowiadomieniaPulpitu::Pokaz(const TPowiadomienie& p) {
  if (!polaczenie_.isConnected()) return 0;
  // An empty list counts as not asked, so Pokaz may block twice: for this query and for Notify.
  if (mozliwosci_.isEmpty()) Mozliwosci();
  QVariantMap wskazowki;
  // The uchar makes the hint a D-Bus byte, as the specification requires; a pilnosc of 7 is sent
  // as 2.
  wskazowki.insert(QStringLiteral("urgency"),
                   QVariant::fromValue(uchar(std::min<int>(p.pilnosc, 2))));
  wskazowki.insert(QStringLiteral("desktop-entry"), QStringLiteral("velmars-organizer"));
  if (!p.obraz.isNull()) {
    // Converted because the streaming operator describes the bytes as RGBA8888 whatever the source
    // format was.
    TObrazDBus obraz{p.obraz.convertToFormat(QImage::Format_RGBA8888)};
    wskazowki.insert(QStringLiteral("image-data"), QVariant::fromValue(obraz));
  }
  if (!p.dzwiek.isEmpty() && mozliwosci_.contains(QStringLiteral("sound")))
    wskazowki.insert(QStringLiteral("sound-file"), p.dzwiek);
  // Plain text stays plain on a server that reads markup.
  const QString tresc =
      mozliwosci_.contains(QStringLiteral("body-markup")) ? p.tresc.toHtmlEscaped() : p.tresc;

  QDBusMessage wywolanie = QDBusMessage::createMethodCall(QString::fromLatin1(kUsluga), kSciezka,
                                                          kInterfejs, QStringLiteral("Notify"));
  // Until the user answers: an alarm does not go by itself.
  wywolanie << p.aplikacja << uint(p.zastap) << p.ikona << p.tytul << tresc << p.akcje << wskazowki
            << int(0);
  const QDBusMessage odpowiedz = polaczenie_.call(wywolanie, QDBus::Block, kCzekanieMs);
  // An error reply or a timeout ends here as 0, the id that Zamknij ignores.
  if (odpowiedz.type() != QDBusMessage::ReplyMessage || odpowiedz.arguments().isEmpty()) return 0;
  return odpowiedz.arguments().constFirst().toUInt();
}

void TPowiadomieniaPulpitu::Zamknij(uint32_t id) {
  if (id == 0 || !polaczenie_.isConnected()) return;
  QDBusMessage wywolanie = QDBusMessage::createMethodCall(
      QString::fromLatin1(kUsluga), kSciezka, kInterfejs, QStringLiteral("CloseNotification"));
  wywolanie << uint(id);
  // No answer is awaited: the server's NotificationClosed follows.
  polaczenie_.send(wywolanie);
}

void TPowiadomieniaPulpitu::PrzyjmijAkcje(uint id, const QString& klucz) { emit akcja(id, klucz); }

void TPowiadomieniaPulpitu::PrzyjmijZamkniecie(uint id, uint powod) { emit zamkniete(id, powod); }

}  // namespace platform
