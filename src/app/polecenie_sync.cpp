// The `sync` command of the command line (in the sync module): running a
// sync of the profile, setting it up, accepting a certificate and showing
// the settings and the last result. What the command line shares (the
// profile, its lock, the file messages) comes through TKontekstPolecenia.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdio>

#include <termios.h>
#include <unistd.h>

#include "app/polecenia.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/sejfhasel.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/podsumowanie.h"
#include "storage/przypomnieniaxml.h"
#include "sync/klientdav.h"
#include "sync/lokalne.h"
#include "sync/modul.h"
#include "sync/przebieg.h"
#include "sync/transportqt.h"

namespace synchro {

using namespace polecenia;

namespace {

bool Ma(const TKontekstPolecenia& k, const QString& opcja) { return k.opcje.count(opcja) != 0; }
// An absent option and one with an empty value both give an empty string; callers that must tell
// them apart ask Ma() first.
QString Wartosc(const TKontekstPolecenia& k, const QString& opcja) {
  const auto it = k.opcje.find(opcja);
  return it == k.opcje.end() ? QString() : it->second;
}

// Wrong usage: the message, and the usage text when the command's shape is wrong.
int BladUzycia(TKontekstPolecenia& k, const QString& tekst, bool zUzyciem = false) {
  // An empty text prints no line, and k.uzycie may be unset, so it is tested before the call. The
  // fixed result lets callers report and leave in one return statement.
  if (!tekst.isEmpty()) *k.bledy << tekst << Qt::endl;
  if (zUzyciem && k.uzycie) *k.bledy << k.uzycie() << Qt::endl;
  return ZleUzycie;
}

QString ZlaWartosc(const QString& wartosc) {
  return Tekst("cli_zla_wartosc", "Invalid value: %s", wartosc);
}

// The profile's sync settings; a file that cannot be read is reported.
bool CzytajUstawienia(const QString& folder, TUstawieniaSynchronizacji& u) {
  // The message is given here, so callers add none of their own and just return BladDanych on
  // false.
  QString blad;
  if (WczytajUstawieniaSynchronizacji(folder, u, &blad)) return true;
  BladOdczytuPliku(QDir::toNativeSeparators(PlikUstawienSynchronizacji(folder)) +
                   QStringLiteral("\r\n") + blad);
  return false;
}

// The storage function reports failure by throwing; here that becomes a message and false, so no
// exception leaves the command.
bool ZapiszUstawienia(const QString& folder, const TUstawieniaSynchronizacji& u) {
  try {
    ZapiszUstawieniaSynchronizacji(folder, u);
    return true;
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(PlikUstawienSynchronizacji(folder)) +
                    QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    return false;
  }
}

// Declared ahead because Synchronizuj() below chooses between them.
int KonfigurujSynchronizacje(TKontekstPolecenia& k);
int StanSynchronizacji(TKontekstPolecenia& k);
int PrzyjmijCertyfikat(TKontekstPolecenia& k);

// When a data file was last written (0: never), seconds since 1970.
qint64 ZmianaPliku(const QString& plik) {
  const QFileInfo f(plik);
  return f.exists() ? f.lastModified().toSecsSinceEpoch() : 0;
}

// A line of the terminal without its echo, when it is a terminal.
QByteArray CzytajHaslo(QIODevice* wejscie, QTextStream& bledy) {
  // A given device is read as it is; the terminal handling is for standard input alone. An empty
  // result means that no password came, which the setup treats as wrong usage.
  QByteArray linia;
  if (wejscie) {
    linia = wejscie->readLine();
  } else {
    // With piped input there is no prompt and no terminal setting is touched, so a script can feed
    // the password in. The prompt goes to the error stream, which keeps the results on the other
    // one clean.
    const bool terminal = ::isatty(0);
    termios stary{};
    if (terminal) {
      bledy << Tekst("cli_sync_podaj_haslo", "Password: ") << Qt::flush;
      ::tcgetattr(0, &stary);
      termios nowy = stary;
      // Just the echo bit is cleared in a copy; the untouched original in stary is what puts the
      // terminal back afterwards.
      nowy.c_lflag &= ~tcflag_t(ECHO);
      ::tcsetattr(0, TCSAFLUSH, &nowy);
    }
    // One line of at most 1023 bytes fits, as fgets keeps a byte for the ending zero. At the end
    // of input linia stays empty.
    char bufor[1024];
    if (std::fgets(bufor, sizeof bufor, stdin)) linia = bufor;
    // Has to come after the assignment above, which copied the text out of the buffer.
    sekret::Wymaz(bufor, sizeof bufor);
    if (terminal) {
      ::tcsetattr(0, TCSAFLUSH, &stary);
      // The user's Enter was not echoed either, so the line is ended here before other messages
      // follow.
      bledy << Qt::endl;
    }
  }
  while (linia.endsWith('\n') || linia.endsWith('\r')) linia.chop(1);
  // Only line ends were cut: "abc \r\n" gives "abc " with its space, since a space may belong to
  // the password.
  return linia;
}

// Chooses the mode and, when no other is asked for, runs the sync itself. The order of the tests
// matters: --setup comes before --accept-certificate, so the two together make a setup that also
// accepts the fingerprint, while --accept-certificate alone goes to PrzyjmijCertyfikat().
int Synchronizuj(TKontekstPolecenia& k) {
  if (!k.slowa.isEmpty()) return BladUzycia(k, ZlaWartosc(k.slowa.front()));
  if (Ma(k, QStringLiteral("--status"))) return StanSynchronizacji(k);
  if (Ma(k, QStringLiteral("--setup"))) return KonfigurujSynchronizacje(k);
  if (Ma(k, QStringLiteral("--accept-certificate"))) return PrzyjmijCertyfikat(k);
  // These options belong to the setup or the status. A plain run refuses them instead of ignoring
  // them, so that nobody believes that, say, --calendar changed the collection for this run.
  for (const char* o : {"--user", "--calendar", "--addressbook", "--insecure-http", "--json"})
    if (Ma(k, QString::fromLatin1(o)))
      return BladUzycia(
          k, Tekst("cli_zla_opcja", "Unknown option or missing value: %s", QString::fromLatin1(o)),
          true);

  // A run rewrites the data files, so it asks for the profile with zajmijDoZmiany() where the
  // other modes use otworzProfil(true). A refusal's exit code is passed on unchanged.
  if (const int kod = k.zajmijDoZmiany(); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TZadanie z;
  z.limitMs = k.limitMs;
  QString blad;
  if (!CzytajUstawienia(folder, z.ustawienia)) return BladDanych;
  if (!z.ustawienia.Skonfigurowana()) {
    (*k.bledy) << Tekst("cli_sync_nieskonfigurowana",
                        "Sync is not set up for profile \"%s\": run organizer sync --setup URL "
                        "--user NAME first.",
                        Lokalizacje().Profil())
               << Qt::endl;
    return ZleUzycie;
  }
  // The password: a file named now or at the setup, else the secret store.
  const QString plik = Ma(k, QStringLiteral("--password-file"))
                           ? Wartosc(k, QStringLiteral("--password-file"))
                           : z.ustawienia.plikHasla;
  // Despite its name, this tells whether a password was obtained at all, from the file or from the
  // store. A --password-file given now wins over the saved path but is not saved. The store's key
  // is made of the profile, user and server, and must be built just as KonfigurujSynchronizacje()
  // builds it, or the password is not found.
  const bool zPliku =
      !plik.isEmpty()
          ? platform::CzytajPlikHasla(plik, z.haslo, &blad)
          : platform::SejfHasel().Czytaj(
                platform::KluczHaslaSynchronizacji(Lokalizacje().Profil(), z.ustawienia.uzytkownik,
                                                   z.ustawienia.serwer),
                z.haslo, &blad);
  if (!zPliku) {
    (*k.bledy) << Tekst("cli_sync_brak_hasla",
                        "No password for the sync (%s): run sync --setup again, or give "
                        "--password-file FILE.",
                        blad)
               << Qt::endl;
    // A missing password counts as a failed sync (4), unlike missing settings above, which are
    // wrong usage (1).
    return BladSynchronizacji;
  }

  // The data is loaded only now, so missing settings or a missing password end the command before
  // this work.
  k.wczytajDane();
  // Never sync collections that were not read completely.
  if (!k.bezBledow()) return BladDanych;
  synchro::TKolekcjeLokalne lokalne(Przypomnienia(), Kontakty());
  // Every entry's UID is on the disk before any goes to the server, so that
  // a run cut off anywhere is matched again by the next.
  const synchro::TZmienioneKolekcje uidy = lokalne.NadajUidy();
  // A collection is saved only if it got new UIDs. When either save fails the command stops here,
  // before anything is sent.
  if ((uidy.przypomnienia && !ZapiszPrzypomnienia()) || (uidy.kontakty && !ZapiszKsiazke()))
    return BladDanych;
  // The file times are taken after the save above, so a file just rewritten for its UIDs counts
  // with its new time; a file that does not exist gives 0.
  z.obraz = lokalne.Obraz(ZmianaPliku(folder + QStringLiteral("reminders.xml")),
                          ZmianaPliku(folder + QStringLiteral("addressbook.xml")));
  z.stan = synchro::WczytajStan(folder);
  z.ikony = &ListaIkon();

  // The task is moved into the call and must not be used after it. The result is applied before
  // w.Ok() is looked at: if the connection breaks halfway, the changes and state returned so far
  // are still saved, the summary is printed, and only then does the command end with
  // BladSynchronizacji.
  synchro::TWynik w = synchro::Synchronizuj(std::move(z));
  const synchro::TZmienioneKolekcje zmienione = lokalne.Zastosuj(w.zmiany, w.stan);
  // The state only after the files it describes: a failed save leaves the
  // old state, from which the next run finds its way.
  if ((zmienione.przypomnienia && !ZapiszPrzypomnienia()) ||
      (zmienione.kontakty && !ZapiszKsiazke()))
    return BladDanych;
  try {
    synchro::ZapiszStan(folder, w.stan);
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(synchro::PlikStanu(folder)) + QStringLiteral("\r\n") +
                    QString::fromUtf8(e.what()));
    return BladDanych;
  }

  // The order of the list must follow the numbers in the text, %1 to %6, because a translation may
  // place them differently. A run that failed gets this line too.
  const synchro::TLiczniki& l = w.liczniki;
  (*k.wyjscie) << Wstaw(Tekst("cli_sync_podsumowanie",
                              "Sent: %1, received: %2, moved to the trash: %3, deleted on the "
                              "server: %4, conflicts: %5, left on the server: %6."),
                        {QString::number(l.wyslane), QString::number(l.pobrane),
                         QString::number(l.doKosza), QString::number(l.usuniete),
                         QString::number(l.konflikty), QString::number(l.pominiete)})
               << Qt::endl;
  if (l.konflikty > 0)
    (*k.wyjscie) << Tekst(
                        "cli_sync_konflikty",
                        "Of every entry changed on both sides, the other version is in the trash.")
                 << Qt::endl;
  // Notes go to the error stream and do not change the exit code: a run with notes but no error
  // still ends with 0.
  for (const QString& u : w.uwagi) (*k.bledy) << u << Qt::endl;
  if (!w.Ok()) {
    (*k.bledy) << synchro::OpisBledu(w.blad) << Qt::endl;
    return BladSynchronizacji;
  }
  return Sukces;
}

// Checks the usage, opens the profile, asks the server for its collections, stores the password
// and writes the settings last. Any earlier failure therefore leaves the settings file as it was,
// and a sync that worked before keeps its old server and user.
int KonfigurujSynchronizacje(TKontekstPolecenia& k) {
  for (const char* o : {"--status", "--json"})
    if (Ma(k, QString::fromLatin1(o)))
      return BladUzycia(
          k, Tekst("cli_zla_opcja", "Unknown option or missing value: %s", QString::fromLatin1(o)),
          true);
  if (!Ma(k, QStringLiteral("--user")))
    return BladUzycia(
        k, Tekst("cli_sync_wymaga", "sync --setup needs the server's address and --user NAME."),
        true);
  const QUrl serwer = synchro::AdresSerwera(Wartosc(k, QStringLiteral("--setup")));
  if (!serwer.isValid())
    return BladUzycia(k, Tekst("cli_sync_zly_adres", "Not a server address: %s",
                               Wartosc(k, QStringLiteral("--setup"))));
  // The consent is also kept in the settings below, because a plain sync refuses --insecure-http
  // and has to rely on the saved one.
  const bool http = Ma(k, QStringLiteral("--insecure-http"));
  if (!synchro::AdresDozwolony(serwer, http))
    return BladUzycia(k,
                      Tekst("cli_sync_http",
                            "Plain HTTP goes only to this computer; give --insecure-http to use it "
                            "with %s (the password and your data travel unencrypted).",
                            serwer.host()));
  // Opened only after the checks of the address, so a mistyped command ends without touching the
  // profile.
  if (const int kod = k.otworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  QString blad;
  // Unlike the other modes, the setup goes on from defaults when the settings cannot be read, so
  // it can replace a damaged file. When they can be read, fields not set here, such as wlaczona
  // and coIleMinut, keep their values.
  if (!synchro::WczytajUstawieniaSynchronizacji(folder, u, &blad))
    u = synchro::TUstawieniaSynchronizacji();
  // Certificates accepted for another server do not carry over.
  if (!synchro::TenSamSerwer(QUrl(u.serwer), serwer)) u.odciski.clear();
  // Must happen before the transport is built from u.odciski, so that the fingerprint already
  // counts for the connection this setup makes. One that is already in the list is not added
  // twice.
  if (Ma(k, QStringLiteral("--accept-certificate"))) {
    const QString o = synchro::NormalizujOdcisk(Wartosc(k, QStringLiteral("--accept-certificate")));
    if (o.isEmpty())
      return BladUzycia(k, Tekst("cli_sync_zly_odcisk", "Not a SHA-256 fingerprint: %s",
                                 Wartosc(k, QStringLiteral("--accept-certificate"))));
    if (!u.odciski.contains(o)) u.odciski << o;
  }
  // The address is saved in the form toString() gives, not as typed; the key of the secret store
  // is made from this same text at the setup and at each sync.
  u.serwer = serwer.toString();
  u.uzytkownik = Wartosc(k, QStringLiteral("--user"));
  u.zgodaNaHttp = http;

  QByteArray haslo;
  const QString plikHasla = Wartosc(k, QStringLiteral("--password-file"));
  // Only the option of this command counts, not a path saved by an earlier setup. Without it the
  // password is asked for again.
  if (!plikHasla.isEmpty()) {
    if (!platform::CzytajPlikHasla(plikHasla, haslo, &blad)) {
      (*k.bledy) << blad << Qt::endl;
      return ZleUzycie;
    }
  } else {
    haslo = CzytajHaslo(k.wejscie, (*k.bledy));
    if (haslo.isEmpty())
      return BladUzycia(
          k, Tekst("cli_sync_bez_hasla", "sync --setup reads the password from standard input."));
  }

  // Each object is built on the one before it: the transport, the connection with its login data,
  // the client. Odkryj() then fills konto with the collections and home addresses that wybierz
  // chooses from.
  synchro::TTransportQt transport(u.odciski, k.limitMs);
  synchro::TDanePolaczenia dane{serwer, u.uzytkownik, haslo, http};
  synchro::TPolaczenie polaczenie(transport, dane);
  synchro::TKlientDav klient(polaczenie);
  synchro::TKonto konto;
  synchro::TStatus s = klient.Odkryj(konto);
  // Each kind: the one named, else the profile's, else the first; none
  // there: a new one with the name given or the profile's.
  const auto wybierz = [&](bool kalendarz, QString& adres, QString& nazwa) {
    // Failure is reported through the captured s, which the callers test after each call. Example:
    // the server has "Home" and "Work" and the profile's name matches neither. Without --calendar
    // the first, "Home", is taken; with --calendar Private a new calendar "Private" is made.
    const auto& lista = kalendarz ? konto.kalendarze : konto.ksiazki;
    const QString opcja =
        kalendarz ? QStringLiteral("--calendar") : QStringLiteral("--addressbook");
    const QString chciana = Ma(k, opcja) ? Wartosc(k, opcja) : Lokalizacje().Profil();
    const synchro::TKolekcjaNaSerwerze* wybrana = synchro::WybierzKolekcje(lista, chciana);
    // A name given by option is not replaced by the first collection, since the user would then
    // sync with one they did not ask for.
    if (!wybrana && !Ma(k, opcja) && !lista.empty()) wybrana = &lista.front();
    // Declared outside the block below because wybrana may point to it until the end of the
    // lambda.
    synchro::TKolekcjaNaSerwerze nowa;
    bool utworzona = false;
    if (!wybrana) {
      const QUrl dom = kalendarz ? konto.domKalendarzy : konto.domKsiazek;
      if (dom.isEmpty()) return;
      s = klient.Utworz(kalendarz, dom, chciana, nowa);
      if (!s.Ok()) return;
      wybrana = &nowa;
      utworzona = true;
    }
    adres = wybrana->adres.toString();
    nazwa = wybrana->nazwa;
    (*k.wyjscie) << Tekst(kalendarz ? "cli_sync_kalendarz" : "cli_sync_ksiazka",
                          kalendarz ? "Calendar: %s" : "Address book: %s",
                          wybrana->nazwa + QStringLiteral(" <") + wybrana->adres.toString() +
                              QLatin1Char('>'))
                 << (utworzona ? QLatin1Char(' ') + Tekst("cli_sync_utworzona", "(made now)")
                               : QString())
                 << Qt::endl;
  };
  // The address book is tried only if the calendar went well; otherwise its call could overwrite
  // the error in s.
  if (s.Ok()) wybierz(true, u.kalendarz, u.nazwaKalendarza);
  if (s.Ok()) wybierz(false, u.ksiazka, u.nazwaKsiazki);
  if (!s.Ok()) {
    haslo.fill('\0');
    (*k.bledy) << synchro::OpisBledu(s) << Qt::endl;
    // Only this error has a way out by option, so the fingerprint the server showed is printed
    // ready for the next attempt.
    if (s.kod == synchro::TKod::Certyfikat)
      (*k.bledy) << Tekst("cli_sync_jak_przyjac",
                          "To accept it, run the setup again with --accept-certificate %s",
                          s.odcisk)
                 << Qt::endl;
    return BladSynchronizacji;
  }

  if (!plikHasla.isEmpty()) {
    // Later runs may start in another folder, so the path is made absolute: "haslo.txt" given in
    // /home/user is saved as "/home/user/haslo.txt".
    u.plikHasla = QFileInfo(plikHasla).absoluteFilePath();
    (*k.wyjscie) << Tekst("cli_sync_haslo_plik", "The password is read from %s at every sync.",
                          QDir::toNativeSeparators(u.plikHasla))
                 << Qt::endl;
  } else {
    // A path left from an earlier setup would win over the secret store at the next sync, so it is
    // cleared.
    u.plikHasla.clear();
    // Stored before the settings are written: if the store refuses, the command ends and the
    // settings do not point to a password that is not there.
    if (!platform::SejfHasel().Zapisz(
            platform::KluczHaslaSynchronizacji(Lokalizacje().Profil(), u.uzytkownik, u.serwer),
            haslo, &blad)) {
      haslo.fill('\0');
      (*k.bledy)
          << Tekst("cli_sync_brak_sejfu",
                   "The password cannot be kept in the desktop's secret store (%s). Give "
                   "--password-file FILE instead: a file only you can read, read at every sync.",
                   blad)
          << Qt::endl;
      return BladSynchronizacji;
    }
    (*k.wyjscie) << Tekst("cli_sync_haslo_sejf",
                          "The password is kept in the desktop's secret store.")
                 << Qt::endl;
  }
  haslo.fill('\0');
  if (!ZapiszUstawienia(folder, u)) return BladDanych;
  return Sukces;
}

// Adds a fingerprint to the saved settings without contacting the server; whether it fits the
// server's certificate shows at the next connection. Unreadable settings end the command here,
// because saving defaults over them would lose the server and the collections.
int PrzyjmijCertyfikat(TKontekstPolecenia& k) {
  const QString o = synchro::NormalizujOdcisk(Wartosc(k, QStringLiteral("--accept-certificate")));
  if (o.isEmpty())
    return BladUzycia(k, Tekst("cli_sync_zly_odcisk", "Not a SHA-256 fingerprint: %s",
                               Wartosc(k, QStringLiteral("--accept-certificate"))));
  if (const int kod = k.otworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  if (!CzytajUstawienia(folder, u)) return BladDanych;
  // Accepting the same fingerprint again succeeds and leaves one entry.
  if (!u.odciski.contains(o)) u.odciski << o;
  if (!ZapiszUstawienia(folder, u)) return BladDanych;
  (*k.wyjscie) << Tekst("cli_sync_przyjety", "Certificate accepted: %s", o) << Qt::endl;
  return Sukces;
}

// Shows the saved settings and the last result, without contacting the server. The exit code tells
// whether they could be read, not how the last sync went: a failed last run still gives 0.
int StanSynchronizacji(TKontekstPolecenia& k) {
  if (const int kod = k.otworzProfil(true); kod != Sukces) return kod;
  const QString folder = Lokalizacje().FolderUzytkownika();
  synchro::TUstawieniaSynchronizacji u;
  if (!CzytajUstawienia(folder, u)) return BladDanych;
  // An invalid o.czas stands for no run so far, and both forms of output below test it.
  const synchro::TOstatniWynik o = synchro::WczytajOstatniWynik(folder);
  // Never the password: only where it is kept.
  const QString haslo = !u.Skonfigurowana()     ? QString()
                        : u.plikHasla.isEmpty() ? QStringLiteral("secret store")
                                                : QStringLiteral("file ") + u.plikHasla;
  // Comes before the test for missing settings, so a script gets the same set of keys for a
  // profile without sync, with "configured" false.
  if (Ma(k, QStringLiteral("--json"))) {
    QJsonObject j;
    j[QStringLiteral("configured")] = u.Skonfigurowana();
    j[QStringLiteral("server")] = u.serwer;
    j[QStringLiteral("user")] = u.uzytkownik;
    j[QStringLiteral("calendar")] = QJsonObject{{QStringLiteral("name"), u.nazwaKalendarza},
                                                {QStringLiteral("url"), u.kalendarz}};
    j[QStringLiteral("addressbook")] =
        QJsonObject{{QStringLiteral("name"), u.nazwaKsiazki}, {QStringLiteral("url"), u.ksiazka}};
    j[QStringLiteral("enabled")] = u.wlaczona;
    j[QStringLiteral("interval_minutes")] = u.coIleMinut;
    j[QStringLiteral("insecure_http")] = u.zgodaNaHttp;
    j[QStringLiteral("password")] = haslo;
    j[QStringLiteral("accepted_certificates")] = QJsonArray::fromStringList(u.odciski);
    // Stays null when there was no run, so "last" is present either way and a script can test it
    // for null.
    QJsonValue ostatni;
    if (o.czas.isValid())
      ostatni = QJsonObject{{QStringLiteral("time"), o.czas.toString(Qt::ISODate)},
                            {QStringLiteral("ok"), o.ok},
                            {QStringLiteral("sent"), o.wyslane},
                            {QStringLiteral("received"), o.pobrane},
                            {QStringLiteral("trashed"), o.doKosza},
                            {QStringLiteral("deleted"), o.usuniete},
                            {QStringLiteral("conflicts"), o.konflikty},
                            {QStringLiteral("skipped"), o.pominiete},
                            {QStringLiteral("message"), o.komunikat}};
    j[QStringLiteral("last")] = ostatni;
    (*k.wyjscie) << QString::fromUtf8(QJsonDocument(j).toJson(QJsonDocument::Indented));
    return Sukces;
  }
  // The plain form stops after this one line, as the other values would be empty or mere defaults.
  if (!u.Skonfigurowana()) {
    (*k.wyjscie) << "configured: no" << Qt::endl;
    return Sukces;
  }
  (*k.wyjscie) << "server: " << u.serwer << '\n'
               << "user: " << u.uzytkownik << '\n'
               << "calendar: " << u.nazwaKalendarza << " <" << u.kalendarz << ">\n"
               << "addressbook: " << u.nazwaKsiazki << " <" << u.ksiazka << ">\n"
               << "enabled: " << (u.wlaczona ? "yes" : "no") << '\n'
               << "interval_minutes: " << u.coIleMinut << '\n'
               << "insecure_http: " << (u.zgodaNaHttp ? "yes" : "no") << '\n'
               << "password: " << haslo << '\n';
  // One line for each fingerprint, under the same key, so a reader must expect the key to repeat
  // or be absent.
  for (const QString& c : u.odciski) (*k.wyjscie) << "accepted_certificate: " << c << '\n';
  // The time is shown in local time here, while the JSON form writes it as it was read.
  if (o.czas.isValid()) {
    (*k.wyjscie) << "last: " << o.czas.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                 << (o.ok ? " ok" : " failed") << ", sent " << o.wyslane << ", received "
                 << o.pobrane << ", trashed " << o.doKosza << ", deleted " << o.usuniete
                 << ", conflicts " << o.konflikty << ", skipped " << o.pominiete << '\n';
    // The message may have several lines; joining them keeps one "key: value" pair on each line,
    // so "a\nb" is printed as "message: a; b".
    if (!o.komunikat.isEmpty())
      (*k.wyjscie) << "message: "
                   << QString(o.komunikat).replace(QLatin1Char('\n'), QStringLiteral("; ")) << '\n';
  } else {
    (*k.wyjscie) << "last: never\n";
  }
  (*k.wyjscie).flush();
  return Sukces;
}

}  // namespace

// The way in from the command line: the functions above are in an unnamed namespace and cannot be
// called from other files.
int WykonajPolecenie(TKontekstPolecenia& k) { return Synchronizuj(k); }

}  // namespace synchro
