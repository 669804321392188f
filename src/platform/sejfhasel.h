#pragma once
// Where the sync's password is kept: the desktop's secret store (Secret
// Service or KWallet, through QtKeychain; never its plain-file fallback),
// or, where a computer has none, a file of the user's that only its owner
// can read, read again at every run. Never in a settings file, never
// written to a log or an output.

#include <QByteArray>
#include <QString>

namespace platform {

class ISejfHasel {
 public:
  virtual ~ISejfHasel() = default;
  // Each false with the reason in `blad` (no store, refused, not there).
  virtual bool Zapisz(const QString& klucz, const QByteArray& haslo, QString* blad) = 0;
  virtual bool Czytaj(const QString& klucz, QByteArray& haslo, QString* blad) = 0;
  virtual bool Usun(const QString& klucz, QString* blad) = 0;
};

// QtKeychain, waited for in a local event loop (at most `limitMs`).
class TSejfSystemowy : public ISejfHasel {
 public:
  explicit TSejfSystemowy(int limitMs = 15000) : limitMs_(limitMs) {}
  bool Zapisz(const QString& klucz, const QByteArray& haslo, QString* blad) override;
  bool Czytaj(const QString& klucz, QByteArray& haslo, QString* blad) override;
  bool Usun(const QString& klucz, QString* blad) override;

 private:
  int limitMs_;
};

// The program's store (the system's unless replaced; tests replace it).
ISejfHasel& SejfHasel();
void UstawSejfHasel(ISejfHasel* sejf);  // nullptr: the system's again

// The key of a sync password: the user at the server, for one profile.
QString KluczHaslaSynchronizacji(const QString& profil, const QString& uzytkownik,
                                 const QString& serwer);

// The first line of a password file. Refused (false, `blad`) when it is not
// a regular file of ours that no one else may read or write, or is empty.
bool CzytajPlikHasla(const QString& plik, QByteArray& haslo, QString* blad);

}  // namespace platform
