/*
 * Runs a Radicale server as a child process for the sync tests. Uruchom writes the users file, the
 * certificate when TLS is on, and the config into the object's temporary folder, starts the
 * process and polls its log until the port is known; Adres and Odcisk then describe the server to
 * a client. The port and the folder outlive the process, so a stop followed by a start gives the
 * same address and data. A user added after Uruchom reaches the server only at the next start,
 * because only Uruchom writes the users file.
 */
#include "support/radicale.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QStandardPaths>

#include "sync/transportqt.h"

QString TRadicale::Program() { return QStandardPaths::findExecutable(QStringLiteral("radicale")); }

TRadicale::TRadicale(bool tls) : tls_(tls) {}

// Stops the process before the members are destroyed, so the server is not left running on a
// storage folder that is being removed.
TRadicale::~TRadicale() { Zatrzymaj(); }

void TRadicale::DodajUzytkownika(const QString& nazwa, const QString& haslo) {
  uzytkownicy_.emplace_back(nazwa, haslo);
}

bool TRadicale::Uruchom(QString* blad) {
  const auto zle = [&](const QString& t) {
    if (blad) *blad = t;
    return false;
  };
  if (Program().isEmpty()) return zle(QStringLiteral("radicale is not installed"));
  QByteArray hasla;
  for (const auto& [n, h] : uzytkownicy_)
    hasla += (n + QLatin1Char(':') + h + QLatin1Char('\n')).toUtf8();
  folder_.Zapisz(QStringLiteral("users"), hasla);
  // An existing certificate is kept, so the fingerprint from Odcisk stays the same across
  // restarts.
  if (tls_ && !QFile::exists(folder_.Plik(QStringLiteral("cert.pem")))) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), folder_.Plik(QStringLiteral("key.pem")),
                   QStringLiteral("-out"), folder_.Plik(QStringLiteral("cert.pem"))});
    // waitForFinished is also false when openssl could not be started, so that case ends here too,
    // with little or nothing in the error text.
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
      return zle(QStringLiteral("openssl failed: ") +
                 QString::fromUtf8(openssl.readAllStandardError()));
  }
  // The first start takes a port the system gives it (one chosen here and
  // let go could be taken by another test before the server binds it);
  // a start again takes the same, as the clients know it.
  QByteArray cfg = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port_) + "\n";
  if (tls_)
    cfg += "ssl = True\ncertificate = " + folder_.Plik(QStringLiteral("cert.pem")).toUtf8() +
           "\nkey = " + folder_.Plik(QStringLiteral("key.pem")).toUtf8() + "\n";
  cfg += "[auth]\ntype = htpasswd\nhtpasswd_filename = " +
         folder_.Plik(QStringLiteral("users")).toUtf8() +
         "\nhtpasswd_encryption = plain\ndelay = 0\n"
         "[rights]\ntype = owner_only\n"
         "[storage]\nfilesystem_folder = " +
         FolderDanych().toUtf8() +
         "\n"
         "[web]\ntype = none\n"
         "[logging]\nlevel = info\n";
  folder_.Zapisz(QStringLiteral("config"), cfg);

  // Its log goes to a file: a pipe nobody reads while a test waits on a
  // sync would fill and stop the server.
  const QString plikDziennika = folder_.Plik(QStringLiteral("radicale.log"));
  proces_ = std::make_unique<QProcess>();
  proces_->setProcessChannelMode(QProcess::MergedChannels);
  proces_->setStandardOutputFile(plikDziennika);
  proces_->start(Program(), {QStringLiteral("--config"), folder_.Plik(QStringLiteral("config"))});
  if (!proces_->waitForStarted(10000)) return zle(QStringLiteral("radicale did not start"));
  // It names the address it listens on, then says it is ready.
  static const QRegularExpression nasluch(
      QStringLiteral(R"(Listening on '\[?127\.0\.0\.1\]?:(\d+)')"));
  const QDeadlineTimer limit(60000);
  QString dziennik;
  do {
    // Waiting up to 50 ms for the process to end also paces the loop, and lets an early exit be
    // reported with its log instead of using up the whole minute.
    const bool skonczyl = proces_->waitForFinished(50);
    dziennik = QString::fromUtf8(folder_.Czytaj(QStringLiteral("radicale.log")));
    if (dziennik.contains(QLatin1String("Radicale server ready"))) {
      const QRegularExpressionMatch m = nasluch.match(dziennik);
      if (!m.hasMatch()) return zle(QStringLiteral("radicale named no port: ") + dziennik);
      // Kept for the next start, whose config then asks for this port instead of 0.
      port_ = m.captured(1).toInt();
      return true;
    }
    if (skonczyl || proces_->state() != QProcess::Running)
      return zle(QStringLiteral("radicale ended: ") + dziennik);
  } while (!limit.hasExpired());
  return zle(QStringLiteral("radicale is not ready: ") + dziennik);
}

bool TRadicale::Dziala() const { return proces_ && proces_->state() == QProcess::Running; }

// Takes about six seconds at worst: three for a normal end, three more after the kill. Does
// nothing when no process is held, so it can be called twice.
void TRadicale::Zatrzymaj() {
  if (!proces_) return;
  if (proces_->state() != QProcess::NotRunning) {
    proces_->terminate();
    if (!proces_->waitForFinished(3000)) {
      proces_->kill();
      proces_->waitForFinished(3000);
    }
  }
  proces_.reset();
}

// Gives the server no chance to finish its work, as in a crash. The port and the storage stay, so
// Uruchom can follow.
void TRadicale::Zabij() {
  if (!proces_) return;
  proces_->kill();
  proces_->waitForFinished(3000);
  proces_.reset();
}

QUrl TRadicale::Adres() const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                  .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                  .arg(port_));
}

// Empty when there is no cert.pem, as without TLS or before the first start.
QString TRadicale::Odcisk() const {
  QFile f(folder_.Plik(QStringLiteral("cert.pem")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const auto certy = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
  return certy.isEmpty() ? QString() : synchro::OdciskCertyfikatu(certy.front().toDer());
}

void ZapewnijAplikacje() {
  if (QCoreApplication::instance()) return;
  // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char nazwa[] = "core_tests";
  static char* argv[] = {nazwa, nullptr};
  static QCoreApplication aplikacja(argc, argv);
}
