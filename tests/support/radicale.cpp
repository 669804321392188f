#include "support/radicale.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "sync/transportqt.h"

QString TRadicale::Program() { return QStandardPaths::findExecutable(QStringLiteral("radicale")); }

TRadicale::TRadicale(bool tls) : tls_(tls) {
  QTcpServer wolny;
  if (wolny.listen(QHostAddress::LocalHost, 0)) port_ = wolny.serverPort();
}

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
  if (port_ == 0) return zle(QStringLiteral("no free port"));
  QByteArray hasla;
  for (const auto& [n, h] : uzytkownicy_) hasla += (n + QLatin1Char(':') + h + QLatin1Char('\n')).toUtf8();
  folder_.Zapisz(QStringLiteral("users"), hasla);
  if (tls_ && !QFile::exists(folder_.Plik(QStringLiteral("cert.pem")))) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), folder_.Plik(QStringLiteral("key.pem")),
                   QStringLiteral("-out"), folder_.Plik(QStringLiteral("cert.pem"))});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
      return zle(QStringLiteral("openssl failed: ") + QString::fromUtf8(openssl.readAllStandardError()));
  }
  QByteArray cfg = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port_) + "\n";
  if (tls_)
    cfg += "ssl = True\ncertificate = " + folder_.Plik(QStringLiteral("cert.pem")).toUtf8() +
           "\nkey = " + folder_.Plik(QStringLiteral("key.pem")).toUtf8() + "\n";
  cfg += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + folder_.Plik(QStringLiteral("users")).toUtf8() +
         "\nhtpasswd_encryption = plain\ndelay = 0\n"
         "[rights]\ntype = owner_only\n"
         "[storage]\nfilesystem_folder = " + FolderDanych().toUtf8() + "\n"
         "[web]\ntype = none\n"
         "[logging]\nlevel = warning\n";
  folder_.Zapisz(QStringLiteral("config"), cfg);

  proces_ = std::make_unique<QProcess>();
  proces_->setProcessChannelMode(QProcess::MergedChannels);
  proces_->start(Program(), {QStringLiteral("--config"), folder_.Plik(QStringLiteral("config"))});
  if (!proces_->waitForStarted(5000)) return zle(QStringLiteral("radicale did not start"));
  const QDeadlineTimer limit(15000);
  while (!limit.hasExpired()) {
    if (proces_->state() != QProcess::Running)
      return zle(QStringLiteral("radicale ended: ") + QString::fromUtf8(proces_->readAll()));
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, quint16(port_));
    if (s.waitForConnected(200)) return true;
    QThread::msleep(30);
  }
  return zle(QStringLiteral("radicale does not answer: ") + QString::fromUtf8(proces_->readAll()));
}

bool TRadicale::Dziala() const { return proces_ && proces_->state() == QProcess::Running; }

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

void TRadicale::Zabij() {
  if (!proces_) return;
  proces_->kill();
  proces_->waitForFinished(3000);
  proces_.reset();
}

QUrl TRadicale::Adres() const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port_));
}

QString TRadicale::Odcisk() const {
  QFile f(folder_.Plik(QStringLiteral("cert.pem")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const auto certy = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
  return certy.isEmpty() ? QString() : synchro::OdciskCertyfikatu(certy.front().toDer());
}

void ZapewnijAplikacje() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char nazwa[] = "core_tests";
  static char* argv[] = {nazwa, nullptr};
  static QCoreApplication aplikacja(argc, argv);
}
