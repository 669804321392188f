#pragma once
// HTTP over Qt Network for the sync: one request at a time, waited for in a
// local event loop of the calling thread (the sync's worker thread, or the
// command line's main thread). Redirects and credentials are the
// connection's business (sync/polaczenie.h); this only carries bytes.
//
// TLS: the system's trusted certificates decide; a certificate they refuse
// is still taken when its SHA-256 fingerprint is one the user accepted, and
// otherwise the answer names the fingerprint so that the user can decide.

#include <QStringList>

#include <atomic>
#include <memory>

#include "sync/http.h"

class QNetworkAccessManager;

namespace synchro {

class TTransportQt : public ITransport {
 public:
  // `przyjete`: accepted fingerprints (hex, any case, colons optional).
  // `przerwij` (may be null) stops a request in flight when set.
  TTransportQt(QStringList przyjete, int limitMs, const std::atomic<bool>* przerwij = nullptr);
  ~TTransportQt() override;

  TOdpowiedz Wyslij(const TZapytanie& zapytanie) override;

 private:
  std::unique_ptr<QNetworkAccessManager> siec_;
  QStringList przyjete_;
  int limitMs_;
  const std::atomic<bool>* przerwij_;
};

// "AB:CD:…" of the certificate's DER bytes.
QString OdciskCertyfikatu(const QByteArray& der);
// A fingerprint as the user may type it, made comparable (upper case hex
// with colons); empty when it is no SHA-256 fingerprint.
QString NormalizujOdcisk(const QString& odcisk);

}  // namespace synchro
