#pragma once
// The sync settings of a profile, in "sync.xml" of the profile folder: the
// server, the user, the chosen calendar and address book, whether and how
// often the window syncs, whether plain HTTP to another computer is
// allowed, the certificates the user accepted and, where there is no
// secret store, the file that holds the password. The password itself is
// never here (platform/sejfhasel.h).
//
//   <sync>
//     <server>https://dav.example.org/</server>
//     <user>ola</user>
//     <calendar name="Ola">https://dav.example.org/ola/4f…/</calendar>
//     <addressbook name="Ola">https://dav.example.org/ola/9c…/</addressbook>
//     <enabled>true</enabled>
//     <interval_minutes>15</interval_minutes>
//     <insecure_http>false</insecure_http>
//     <password_file>/home/ola/.config/dav-password</password_file>
//     <certificates><sha256>AB:CD:…</sha256></certificates>
//   </sync>

#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>

namespace synchro {

struct TUstawieniaSynchronizacji {
  QString serwer;
  QString uzytkownik;
  QString kalendarz, nazwaKalendarza;  // the collection's address and name
  QString ksiazka, nazwaKsiazki;
  bool wlaczona = true;
  int coIleMinut = 15;  // 0: only by hand and on changes
  bool zgodaNaHttp = false;
  QString plikHasla;
  QStringList odciski;  // accepted certificates, SHA-256 "AB:CD:…"

  bool Skonfigurowana() const { return !serwer.isEmpty() && !uzytkownik.isEmpty(); }
  bool operator==(const TUstawieniaSynchronizacji&) const = default;
  static constexpr int kNajdluzszyOdstep = 24 * 60;
};

namespace ustawienia {
std::string Dokument(const TUstawieniaSynchronizacji& u);
bool Czytaj(const std::string& tekst, TUstawieniaSynchronizacji& u, QString* blad);
}  // namespace ustawienia

// The server's address as a user typed it ("https://" put before an
// address without a scheme); invalid when it is no http or https address
// of a host, or names a user.
QUrl AdresSerwera(const QString& tekst);

QString PlikUstawienSynchronizacji(const QString& folderProfilu);
// False (and `blad`) when the file exists but cannot be read; a missing
// file gives the defaults (not configured).
bool WczytajUstawieniaSynchronizacji(const QString& folderProfilu, TUstawieniaSynchronizacji& u,
                                     QString* blad);
// Atomic, owner-only. Throws kopie::BladZapisu.
void ZapiszUstawieniaSynchronizacji(const QString& folderProfilu,
                                    const TUstawieniaSynchronizacji& u);

}  // namespace synchro
