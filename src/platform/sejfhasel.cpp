/*
 * Reads, writes and deletes passwords in the desktop's secret store through QtKeychain, and can
 * take one from a private file instead. The blocking methods build a job on the stack and wait in
 * Wykonaj; the deferred ones build it on the heap and leave it to UruchomPozniej, which reports
 * through a callback. Both helpers give an unanswered request the same error text.
 */
#include "platform/sejfhasel.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kUsluga = "velmars-organizer";

// Runs a job to its end (or to the time limit).
bool Wykonaj(QKeychain::Job& zadanie, int limitMs, QString* blad) {
  // The callers keep the job on their stack, so it must not delete itself.
  zadanie.setAutoDelete(false);
  zadanie.setInsecureFallback(false);
  QEventLoop petla;
  QObject::connect(&zadanie, &QKeychain::Job::finished, &petla, &QEventLoop::quit);
  bool czas = false;
  // The loop is the timer's context, so a late timeout cannot touch these locals after the return.
  QTimer::singleShot(limitMs, &petla, [&] {
    czas = true;
    petla.quit();
  });
  zadanie.start();
  petla.exec(QEventLoop::ExcludeUserInputEvents);
  // Checked before the job's error: an unfinished job still reports NoError and would pass for a
  // success.
  if (czas) {
    if (blad) *blad = QStringLiteral("the secret store does not answer");
    return false;
  }
  if (zadanie.error() != QKeychain::NoError) {
    if (blad) *blad = zadanie.errorString();
    return false;
  }
  return true;
}

// Starts a job that deletes itself when done; `koniec` once, on `kontekst`'s
// thread, with the job still there when it finished (null at the time limit).
void UruchomPozniej(QKeychain::Job* zadanie, QObject* kontekst, int limitMs,
                    std::function<void(QKeychain::Job* gotowe, const QString& blad)> koniec) {
  zadanie->setAutoDelete(true);
  zadanie->setInsecureFallback(false);
  // Shared by both handlers below; an emptied function means the answer has been given, so
  // whichever comes first wins.
  auto raz =
      std::make_shared<std::function<void(QKeychain::Job*, const QString&)>>(std::move(koniec));
  QObject::connect(zadanie, &QKeychain::Job::finished, kontekst, [raz](QKeychain::Job* z) {
    if (!*raz) return;
    // Emptied before the call, because the callback may run an event loop in which the other
    // handler fires.
    const auto k = std::move(*raz);
    *raz = nullptr;
    k(z, z->error() != QKeychain::NoError ? z->errorString() : QString());
  });
  // The timer is not stopped when the job finishes; it then finds the function empty. Destroying
  // the context drops both handlers, so the callback never runs after that.
  QTimer::singleShot(limitMs, kontekst, [raz] {
    if (!*raz) return;
    const auto k = std::move(*raz);
    *raz = nullptr;
    k(nullptr, QStringLiteral("the secret store does not answer"));
  });
  zadanie->start();
}

ISejfHasel* gSejf = nullptr;

}  // namespace

void ISejfHasel::CzytajPozniej(const QString& klucz, QObject* kontekst, TPoOdczycie koniec) {
  // The lambda holds a bare pointer to this store, which must therefore outlive the pending call.
  QTimer::singleShot(0, kontekst, [this, klucz, koniec = std::move(koniec)] {
    QByteArray haslo;
    QString blad;
    const bool ok = Czytaj(klucz, haslo, &blad);
    koniec(ok, haslo, blad);
    haslo.fill('\0');
  });
}

void ISejfHasel::ZapiszPozniej(const QString& klucz, const QByteArray& haslo, QObject* kontekst,
                               TPoZapisie koniec) {
  QTimer::singleShot(
      0, kontekst, [this, klucz, haslo = QByteArray(haslo), koniec = std::move(koniec)]() mutable {
        QString blad;
        const bool ok = Zapisz(klucz, haslo, &blad);
        haslo.fill('\0');
        if (koniec) koniec(ok, blad);
      });
}

bool TSejfSystemowy::Zapisz(const QString& klucz, const QByteArray& haslo, QString* blad) {
  QKeychain::WritePasswordJob z(QString::fromLatin1(kUsluga));
  z.setKey(klucz);
  z.setBinaryData(haslo);
  return Wykonaj(z, limitMs_, blad);
}

bool TSejfSystemowy::Czytaj(const QString& klucz, QByteArray& haslo, QString* blad) {
  QKeychain::ReadPasswordJob z(QString::fromLatin1(kUsluga));
  z.setKey(klucz);
  if (!Wykonaj(z, limitMs_, blad)) return false;
  // Reached only on success, so a failed read leaves the caller's value as it was.
  haslo = z.binaryData();
  return true;
}

bool TSejfSystemowy::Usun(const QString& klucz, QString* blad) {
  QKeychain::DeletePasswordJob z(QString::fromLatin1(kUsluga));
  z.setKey(klucz);
  return Wykonaj(z, limitMs_, blad);
}

void TSejfSystemowy::CzytajPozniej(const QString& klucz, QObject* kontekst, TPoOdczycie koniec) {
  auto* z = new QKeychain::ReadPasswordJob(QString::fromLatin1(kUsluga));
  z->setKey(klucz);
  UruchomPozniej(z, kontekst, limitMs_,
                 [koniec = std::move(koniec)](QKeychain::Job* gotowe, const QString& blad) {
                   QByteArray haslo;
                   // The job is null at the time limit. The cast holds because the job started
                   // here is a ReadPasswordJob.
                   if (gotowe && blad.isEmpty())
                     haslo = static_cast<QKeychain::ReadPasswordJob*>(gotowe)->binaryData();
                   koniec(gotowe && blad.isEmpty(), haslo, blad);
                   haslo.fill('\0');
                 });
}

void TSejfSystemowy::ZapiszPozniej(const QString& klucz, const QByteArray& haslo, QObject* kontekst,
                                   TPoZapisie koniec) {
  auto* z = new QKeychain::WritePasswordJob(QString::fromLatin1(kUsluga));
  z->setKey(klucz);
  z->setBinaryData(haslo);
  UruchomPozniej(z, kontekst, limitMs_,
                 [koniec = std::move(koniec)](QKeychain::Job* gotowe, const QString& blad) {
                   if (koniec) koniec(gotowe && blad.isEmpty(), blad);
                 });
}

ISejfHasel& SejfHasel() {
  static TSejfSystemowy systemowy;
  return gSejf ? *gSejf : systemowy;
}

// The pointer is not owned: a replacement must live for as long as it is set.
void UstawSejfHasel(ISejfHasel* sejf) { gSejf = sejf; }

QString KluczHaslaSynchronizacji(const QString& profil, const QString& uzytkownik,
                                 const QString& serwer) {
  const QUrl u(serwer);
  // User "ala", host "nas", port 8443 and profile "dom" give "sync ala@nas:8443 (dom)". Without an
  // explicit port, port() is -1 and the colon is left out. Stored passwords are found by this
  // exact text, so another format would lose them.
  return QStringLiteral("sync %1@%2 (%3)")
      .arg(uzytkownik,
           u.host() + (u.port() > 0 ? QLatin1Char(':') + QString::number(u.port()) : QString()),
           profil);
}

bool CzytajPlikHasla(const QString& plik, QByteArray& haslo, QString* blad) {
  const QByteArray sciezka = QFile::encodeName(plik);
  // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps a FIFO
  // with no writer from blocking the open.
  const int fd = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (blad) *blad = QStringLiteral("cannot open %1").arg(plik);
    return false;
  }
  struct stat s {};
  QByteArray dane;
  // Examines the open descriptor, not the path, so the file checked is the file read. Mode 0640
  // leaves 040 under the mask and is refused; 0600 leaves 0.
  bool ok = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid() &&
            (s.st_mode & 077) == 0 && s.st_size <= 4096;
  if (ok) {
    dane.resize(qsizetype(s.st_size));
    ok = ::read(fd, dane.data(), std::size_t(dane.size())) == ssize_t(dane.size());
  } else if (blad) {
    *blad =
        QStringLiteral("%1 must be a file of yours that only you can read (chmod 600)").arg(plik);
  }
  ::close(fd);
  if (!ok) {
    dane.fill('\0');
    return false;
  }
  // "abc\r\nrest" has its newline at 4; the first 4 bytes are taken and the carriage return is
  // cut, leaving "abc". With no newline the whole content counts.
  const qsizetype koniec = dane.indexOf('\n');
  haslo = dane.left(koniec < 0 ? dane.size() : koniec);
  if (haslo.endsWith('\r')) haslo.chop(1);
  dane.fill('\0');
  if (haslo.isEmpty()) {
    if (blad) *blad = QStringLiteral("%1 holds no password").arg(plik);
    return false;
  }
  return true;
}

}  // namespace platform
