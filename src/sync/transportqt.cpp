/*
 * Sends an HTTP request through Qt and waits for the answer in a local event loop, so the caller
 * sees a plain blocking call. While it waits, the signal handlers only set flags, note certificate
 * details or abort the reply; the outcome is decided once the loop has ended. Certificate
 * fingerprints the user accepted are brought to the same written form as computed ones, so that
 * comparing strings is enough.
 */
#include "sync/transportqt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace synchro {

// The 32 bytes of the hash become 64 hex digits, written as 32 upper-case pairs with colons
// between them.
QString OdciskCertyfikatu(const QByteArray& der) {
  const QByteArray hex =
      QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex().toUpper();
  QStringList pary;
  for (int i = 0; i < hex.size(); i += 2) pary << QString::fromLatin1(hex.mid(i, 2));
  return pary.join(QLatin1Char(':'));
}

// Colons, spaces and letter case do not matter: "ab cd" and "AB:CD" start the same fingerprint.
// Any other character, or a count other than 64 digits, gives an empty string, which the
// constructor leaves out.
QString NormalizujOdcisk(const QString& odcisk) {
  QString hex;
  for (const QChar c : odcisk) {
    if (c == QLatin1Char(':') || c.isSpace()) continue;
    if (!isxdigit(c.toLatin1())) return {};
    hex += c.toUpper();
  }
  if (hex.size() != 64) return {};
  QStringList pary;
  for (int i = 0; i < hex.size(); i += 2) pary << hex.mid(i, 2);
  return pary.join(QLatin1Char(':'));
}

TTransportQt::TTransportQt(QStringList przyjete, int limitMs, const std::atomic<bool>* przerwij)
    : siec_(std::make_unique<QNetworkAccessManager>()), limitMs_(limitMs), przerwij_(przerwij) {
  for (const QString& o : przyjete)
    if (const QString n = NormalizujOdcisk(o); !n.isEmpty()) przyjete_ << n;
  // Redirects are followed (or not) by the connection, which knows where
  // the password may go; nothing is cached or kept between runs.
  siec_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  siec_->setCookieJar(nullptr);
}

TTransportQt::~TTransportQt() = default;

TOdpowiedz TTransportQt::Wyslij(const TZapytanie& z) {
  TOdpowiedz o;
  QNetworkRequest r(z.adres);
  for (const auto& [n, w] : z.naglowki) r.setRawHeader(n, w);
  // This limits the time without any transfer, not the length of the whole request.
  r.setTransferTimeout(limitMs_);
  r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // The password is ours to send, never Qt's to remember.
  r.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);

  auto* dane = new QBuffer;
  dane->setData(z.tresc);
  dane->open(QIODevice::ReadOnly);
  QNetworkReply* odp = siec_->sendCustomRequest(r, z.metoda, dane);
  // The buffer has to live as long as the reply reads from it, so the reply owns it and deletes
  // it.
  dane->setParent(odp);

  bool certyfikatPrzyjety = false;
  QObject::connect(odp, &QNetworkReply::sslErrors, odp, [&](const QList<QSslError>& bledy) {
    const QSslCertificate cert = odp->sslConfiguration().peerCertificate();
    const QString odcisk = OdciskCertyfikatu(cert.toDer());
    // Errors are ignored only for a certificate whose fingerprint is on the list. Otherwise Qt
    // ends the connection, and the fingerprint kept in `o` marks the failure as one of the
    // certificate.
    if (!cert.isNull() && przyjete_.contains(odcisk)) {
      certyfikatPrzyjety = true;
      odp->ignoreSslErrors(bledy);
      return;
    }
    o.odcisk = odcisk;
    QStringList opisy;
    for (const QSslError& b : bledy) opisy << b.errorString();
    o.opis = opisy.join(QStringLiteral("; "));
  });

  // No answer of a DAV server needs more; a larger one is cut off.
  constexpr qint64 kNajwiecej = qint64(256) << 20;
  bool zaDuzo = false;
  QObject::connect(odp, &QNetworkReply::downloadProgress, odp, [&](qint64 odebrane, qint64) {
    if (odebrane > kNajwiecej && !zaDuzo) {
      zaDuzo = true;
      odp->abort();
    }
  });
  QEventLoop petla;
  QObject::connect(odp, &QNetworkReply::finished, &petla, &QEventLoop::quit);
  QTimer straznik;
  bool przerwane = false;
  if (przerwij_) {
    // The flag sends no signal, so it is polled every 50 ms.
    QObject::connect(&straznik, &QTimer::timeout, &petla, [&] {
      if (przerwij_->load()) {
        przerwane = true;
        odp->abort();
      }
    });
    straznik.start(50);
  }
  // A reply already finished would never quit the loop, hence the check. User input is held back
  // while waiting.
  if (!odp->isFinished()) petla.exec(QEventLoop::ExcludeUserInputEvents);

  const QVariant status = odp->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // An aborted reply may already have a status, so the flags are tested before it. A 404 or 412
  // counts as an answer and reaches the last branch.
  if (przerwane) {
    o.blad = TBladPolaczenia::Przerwane;
  } else if (!o.odcisk.isEmpty() && !certyfikatPrzyjety) {
    o.blad = TBladPolaczenia::Certyfikat;
  } else if (zaDuzo) {
    o.blad = TBladPolaczenia::Siec;
    o.opis = QStringLiteral("the answer is larger than 256 MiB");
  } else if (!status.isValid()) {
    o.blad = TBladPolaczenia::Siec;
    o.opis = odp->errorString();
  } else {
    o.status = status.toInt();
    for (const auto& [n, w] : odp->rawHeaderPairs()) o.naglowki.append(qMakePair(n, w));
    o.tresc = odp->readAll();
  }
  delete odp;
  return o;
}

}  // namespace synchro
