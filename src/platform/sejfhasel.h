#pragma once
// Where the sync's password is kept: the desktop's secret store (Secret
// Service or KWallet, through QtKeychain; never its plain-file fallback),
// or, where a computer has none, a file of the user's that only its owner
// can read, read again at every run. Never in a settings file, never
// written to a log or an output.

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

namespace platform {

class ISejfHasel {
 public:
  using TPoOdczycie = std::function<void(bool ok, const QByteArray& haslo, const QString& blad)>;
  using TPoZapisie = std::function<void(bool ok, const QString& blad)>;

  virtual ~ISejfHasel() = default;
  // Each false with the reason in `blad` (no store, refused, not there).
  virtual bool Zapisz(const QString& klucz, const QByteArray& haslo, QString* blad) = 0;
  virtual bool Czytaj(const QString& klucz, QByteArray& haslo, QString* blad) = 0;
  virtual bool Usun(const QString& klucz, QString* blad) = 0;

  // The same without waiting (the window's thread must not stop for the
  // store, which may ask the user to unlock it): `koniec` comes later from
  // the event loop of `kontekst`'s thread, and never once `kontekst` is
  // gone. By default the forms above, run from the event loop.
  virtual void CzytajPozniej(const QString& klucz, QObject* kontekst, TPoOdczycie koniec);
  virtual void ZapiszPozniej(const QString& klucz, const QByteArray& haslo, QObject* kontekst,
                             TPoZapisie koniec);
};

// QtKeychain, waited for in a local event loop (at most `limitMs`).
class TSejfSystemowy : public ISejfHasel {
 public:
  explicit TSejfSystemowy(int limitMs = 15000) : limitMs_(limitMs) {}
  bool Zapisz(const QString& klucz, const QByteArray& haslo, QString* blad) override;
  bool Czytaj(const QString& klucz, QByteArray& haslo, QString* blad) override;
  bool Usun(const QString& klucz, QString* blad) override;
  void CzytajPozniej(const QString& klucz, QObject* kontekst, TPoOdczycie koniec) override;
  void ZapiszPozniej(const QString& klucz, const QByteArray& haslo, QObject* kontekst,
                     TPoZapisie koniec) override;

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
