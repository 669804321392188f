// Scenarios of the sync as the window runs it, against a real server
// (Radicale, started by each test on 127.0.0.1): set up in the options
// window, a sync at the profile's opening, a reminder made in the window
// sent some time after the change, an event a phone put on the server in
// the list after the Synchronizuj command; a refused password asked for
// once and not at every retry; an untrusted certificate shown by its
// fingerprint and accepted only when the user says so.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/synchronizacjawoknie.h"
#include "lang/frazy.h"
#include "platform/sejfhasel.h"
#include "storage/podsumowanie.h"
#include "support/radicale.h"
#include "support/scenariusz.h"
#include "support/sejftestowy.h"
#include "sync/klientdav.h"
#include "sync/polaczenie.h"
#include "sync/transportqt.h"
#include "sync/ustawienia.h"
#include "windows/formedycja.h"
#include "windows/frmhaslosynchronizacji.h"
#include "windows/frmopcje.h"
#include "windows/haslaprzebiegu.h"
#include "windows/stronasynchronizacji.h"

namespace {

using dt::ZCzesci;

const QString kHaslo = QStringLiteral("tajne hasło");

class Synchronizacja : public TScenariusz {
 protected:
  void SetUp() override {
    if (TRadicale::Program().isEmpty())
      GTEST_SKIP() << "Radicale is not installed (scripts/deps.sh installs it)";
    serwer = std::make_unique<TRadicale>(Tls());
    serwer->DodajUzytkownika(QStringLiteral("ola"), kHaslo);
    QString blad;
    ASSERT_TRUE(serwer->Uruchom(&blad)) << blad.toStdString();
    platform::UstawSejfHasel(&sejf);
    HaslaPrzebiegu().Wyczysc();
  }
  void TearDown() override {
    Zakoncz();
    platform::UstawSejfHasel(nullptr);
    HaslaPrzebiegu().Wyczysc();
  }
  virtual bool Tls() const { return false; }

  TSynchronizacjaWOknie& S() { return *Okno().Synchronizacja(); }

  // Events until `warunek` holds (at most 60 s: only a failing run waits
  // that long, a loaded sanitized one too).
  static bool Czekaj(const std::function<bool()>& warunek) {
    QElapsedTimer czas;
    czas.start();
    while (!warunek() && czas.elapsed() < 60000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(2);
    }
    return warunek();
  }
  // The timer, due now: it fires and the run it starts goes to its end.
  void Uplywa(QTimer* t) {
    ASSERT_TRUE(t->isActive());
    t->stop();
    QMetaObject::invokeMethod(t, "timeout");
    ASSERT_TRUE(Czekaj([this] { return !S().Trwa(); }));
  }

  // The sync page of the options, filled as the user does, then a search.
  void Ustaw(const std::function<void(TStronaSynchronizacji&)>& poSzukaniu) {
    GdyOtworzy([this, poSzukaniu](QWidget* w) {
      auto* o = qobject_cast<TfrmOpcje*>(w);
      ASSERT_NE(o, nullptr);
      TStronaSynchronizacji& s = *o->tabSynchronizacja();
      o->Strony()->setCurrentWidget(&s);
      EXPECT_FALSE(s.edSerwer()->isEnabled());
      s.chWlaczona()->click();
      QTest::keyClicks(s.edSerwer(), serwer->Adres().toString());
      QTest::keyClicks(s.edUzytkownik(), QStringLiteral("ola"));
      s.edHaslo()->insert(kHaslo);  // (QTest types no Polish letters)
      // This computer needs no consent for plain HTTP.
      EXPECT_FALSE(s.chHttp()->isEnabled());
      s.btnZnajdz()->click();
      EXPECT_TRUE(s.Szuka());
      EXPECT_TRUE(s.pasekZnajdowania()->isVisible());
      EXPECT_FALSE(s.btnZnajdz()->isEnabled());
      EXPECT_TRUE(Czekaj([&s] { return !s.Szuka(); }));
      poSzukaniu(s);
      o->btnZamknij()->click();
    });
    EXPECT_TRUE(Polecenie(Okno().ActionOpcje()));
    EXPECT_TRUE(WszystkieOdpowiedziane());
  }

  QString PlikUstawien() const { return FolderProfilu() + QStringLiteral("sync.xml"); }
  synchro::TUstawieniaSynchronizacji UstawieniaNaDysku() const {
    synchro::TUstawieniaSynchronizacji u;
    EXPECT_TRUE(synchro::WczytajUstawieniaSynchronizacji(FolderProfilu(), u, nullptr));
    return u;
  }

  // The events the server keeps, counted in its storage folder.
  int NaSerwerze() const {
    int n = 0;
    QDirIterator it(serwer->FolderDanych(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
      if (const QString f = it.next();
          !f.contains(QStringLiteral("/.")) && f.endsWith(QStringLiteral(".ics")))
        ++n;
    return n;
  }
  // A phone: a plain HTTP request to the server.
  synchro::TOdpowiedz Telefon(const QByteArray& metoda, const QUrl& adres,
                              const QByteArray& tresc = {}) {
    synchro::TTransportQt transport({serwer->Odcisk()}, 10000);
    synchro::TPolaczenie p(transport,
                           {serwer->Adres(), QStringLiteral("ola"), kHaslo.toUtf8(), false});
    synchro::TZapytanie z{metoda, adres, {}, tresc};
    if (metoda == "PUT") z.Naglowek("Content-Type", "text/calendar; charset=utf-8");
    return p.Wyslij(z);
  }
  // The account's calendar, made as another device made it.
  QString Kalendarz() {
    synchro::TTransportQt transport({serwer->Odcisk()}, 10000);
    synchro::TPolaczenie p(transport,
                           {serwer->Adres(), QStringLiteral("ola"), kHaslo.toUtf8(), false});
    synchro::TKlientDav klient(p);
    synchro::TKonto konto;
    EXPECT_TRUE(klient.Odkryj(konto).Ok());
    synchro::TKolekcjaNaSerwerze k;
    EXPECT_TRUE(klient.Utworz(true, konto.domKalendarzy, QStringLiteral("Telefon"), k).Ok());
    return k.adres.toString();
  }
  QString KluczSejfu() const {
    return platform::KluczHaslaSynchronizacji(QStringLiteral("Ola"), QStringLiteral("ola"),
                                              serwer->Adres().toString());
  }

  std::unique_ptr<TRadicale> serwer;
  TSejfTestowy sejf;
};

TEST_F(Synchronizacja, SetUpInTheOptionsItSyncsAtOpeningAfterAChangeAndByHand) {
  Profil(QStringLiteral("Ola"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 10, 0))});
  Uruchom();
  EXPECT_FALSE(Okno().ActionSynchronizuj()->isEnabled());
  EXPECT_FALSE(Okno().statusBar()->isVisible());

  Ustaw([](TStronaSynchronizacji& s) {
    // The account had none: one of each, named after the profile.
    EXPECT_EQ(s.cbKalendarz()->currentText(),
              WstawWartosci(Fraza("Op_Sync_Nowa"), {QStringLiteral("Ola")}));
    EXPECT_EQ(s.cbKsiazka()->currentText(),
              WstawWartosci(Fraza("Op_Sync_Nowa"), {QStringLiteral("Ola")}));
    EXPECT_EQ(s.lbZnajdowanie()->text(),
              Wstaw(Fraza("Op_Sync_Znaleziono"), {QStringLiteral("1"), QStringLiteral("1")}));
  });
  // The password went to the secret store, never into the settings file.
  EXPECT_TRUE(Czekaj([this] { return sejf.hasla.count(KluczSejfu()) == 1; }));
  EXPECT_EQ(sejf.hasla[KluczSejfu()], kHaslo.toUtf8());
  QFile plik(PlikUstawien());
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_FALSE(plik.readAll().contains(kHaslo.toUtf8()));
  const synchro::TUstawieniaSynchronizacji u = UstawieniaNaDysku();
  EXPECT_EQ(u.serwer, serwer->Adres().toString());
  EXPECT_EQ(u.nazwaKalendarza, QStringLiteral("Ola"));
  EXPECT_TRUE(u.wlaczona);
  EXPECT_TRUE(Okno().ActionSynchronizuj()->isEnabled());
  EXPECT_TRUE(Okno().statusBar()->isVisible());

  // New settings sync soon; the window goes on meanwhile.
  Uplywa(S().TmrPoOtwarciu());
  EXPECT_EQ(NaSerwerze(), 1);
  const synchro::TOstatniWynik ostatni = synchro::WczytajStan(FolderProfilu()).ostatni;
  EXPECT_TRUE(ostatni.ok) << ostatni.komunikat.toStdString();
  EXPECT_EQ(ostatni.wyslane, 1);
  EXPECT_EQ(S().Stan()->text(), OpisOstatniejSynchronizacji(ostatni));

  // The next start syncs at opening.
  Restart();
  EXPECT_EQ(S().TmrPoOtwarciu()->interval(), TSynchronizacjaWOknie::kPoOtwarciuMs);
  Uplywa(S().TmrPoOtwarciu());
  EXPECT_TRUE(synchro::WczytajStan(FolderProfilu()).ostatni.ok);
  EXPECT_TRUE(S().TmrCoIle()->isActive());
  EXPECT_EQ(S().TmrCoIle()->interval(), 15 * 60000);

  // A reminder made in the window goes to the server a while after the change.
  GdyOtworzy([](QWidget* w) {
    auto* e = qobject_cast<TFormEdycja*>(w);
    ASSERT_NE(e, nullptr);
    e->nazwa()->setText(QStringLiteral("Fryzjer"));
    e->ok()->click();
  });
  EXPECT_TRUE(Polecenie(Okno().ActionPNowe()));
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_TRUE(S().TmrPoZmianie()->isActive());
  EXPECT_EQ(S().TmrPoZmianie()->interval(), TSynchronizacjaWOknie::kPoZmianieMs);
  EXPECT_EQ(NaSerwerze(), 1);
  Uplywa(S().TmrPoZmianie());
  EXPECT_EQ(NaSerwerze(), 2);
  // The sync's own saves are no change of the user's.
  EXPECT_FALSE(S().TmrPoZmianie()->isActive());

  // A phone puts an event for today on the server; Synchronizuj brings it.
  const QByteArray zdarzenie =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//PL\r\nBEGIN:VEVENT\r\n"
      "UID:telefon-kino@example.org\r\nDTSTAMP:20261215T070000Z\r\n"
      "DTSTART:20261215T170000\r\nDTEND:20261215T190000\r\nSUMMARY:Kino\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  const synchro::TOdpowiedz o =
      Telefon("PUT", QUrl(u.kalendarz + QStringLiteral("kino.ics")), zdarzenie);
  ASSERT_TRUE(o.Dobra()) << o.status;
  EXPECT_FALSE(TytulyListy().contains(QStringLiteral("Kino")));
  ASSERT_TRUE(Polecenie(Okno().ActionSynchronizuj()));
  EXPECT_FALSE(Okno().ActionSynchronizuj()->isEnabled());  // while it runs
  ASSERT_TRUE(Czekaj([this] { return !S().Trwa(); }));
  EXPECT_TRUE(TytulyListy().contains(QStringLiteral("Kino")));
  EXPECT_TRUE(NazwyNaDysku().contains(QStringLiteral("Kino")));
  EXPECT_TRUE(Okno().ActionSynchronizuj()->isEnabled());
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(Synchronizacja, ARefusedPasswordIsAskedForOnceAndNotAgainAtEveryRetry) {
  Profil(QStringLiteral("Ola"));
  synchro::TUstawieniaSynchronizacji u;
  u.serwer = serwer->Adres().toString();
  u.uzytkownik = QStringLiteral("ola");
  u.kalendarz = Kalendarz();
  u.nazwaKalendarza = QStringLiteral("Telefon");
  synchro::ZapiszUstawieniaSynchronizacji(FolderProfilu(), u);
  sejf.hasla[KluczSejfu()] = "stare hasło";
  Uruchom();

  int pytan = 0;
  GdyOtworzy([&pytan](QWidget* w) {
    auto* h = qobject_cast<TfrmHasloSynchronizacji*>(w);
    ASSERT_NE(h, nullptr);
    ++pytan;
    // The server's answer above the question; the password as dots.
    EXPECT_EQ(h->lbPowod()->text(), Fraza("sync_blad_hasla"));
    EXPECT_EQ(h->edHaslo()->echoMode(), QLineEdit::Password);
    h->Anuluj()->click();
  });
  QTimer* start = S().TmrPoOtwarciu();
  start->stop();
  QMetaObject::invokeMethod(start, "timeout");
  ASSERT_TRUE(Czekaj([&] { return pytan == 1 && !S().Trwa(); }));
  EXPECT_EQ(S().Stan()->text(), Fraza("sync_brak_hasla"));

  // The retries (every so often, after changes) stay quiet.
  Uplywa(S().TmrCoIle());
  EXPECT_EQ(pytan, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(prezenter.pokazane.empty());
  EXPECT_FALSE(synchro::WczytajStan(FolderProfilu()).ostatni.ok);

  // By hand it asks again; the right password syncs and is kept.
  GdyOtworzy([](QWidget* w) {
    auto* h = qobject_cast<TfrmHasloSynchronizacji*>(w);
    ASSERT_NE(h, nullptr);
    h->edHaslo()->insert(kHaslo);
    EXPECT_TRUE(h->chZapamietaj()->isChecked());
    h->Ok()->click();
  });
  ASSERT_TRUE(Polecenie(Okno().ActionSynchronizuj()));
  ASSERT_TRUE(Czekaj([this] { return WszystkieOdpowiedziane() && !S().Trwa(); }));
  EXPECT_TRUE(synchro::WczytajStan(FolderProfilu()).ostatni.ok);
  EXPECT_EQ(sejf.hasla[KluczSejfu()], kHaslo.toUtf8());
  EXPECT_TRUE(prezenter.pokazane.empty());
}

// A server that takes the connection and never answers.
TEST_F(Synchronizacja, ARunGoingOnWhenTheProfileClosesIsCutOffAndNothingIsLost) {
  QTcpServer milczacy;
  ASSERT_TRUE(milczacy.listen(QHostAddress::LocalHost, 0));
  const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(milczacy.serverPort());
  Profil(QStringLiteral("Ola"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 10, 0))});
  synchro::TUstawieniaSynchronizacji u;
  u.serwer = adres;
  u.uzytkownik = QStringLiteral("ola");
  u.kalendarz = adres + QStringLiteral("ola/kalendarz/");
  synchro::ZapiszUstawieniaSynchronizacji(FolderProfilu(), u);
  sejf.hasla[platform::KluczHaslaSynchronizacji(QStringLiteral("Ola"), u.uzytkownik, adres)] =
      "hasło";
  Uruchom();

  QTimer* start = S().TmrPoOtwarciu();
  start->stop();
  QMetaObject::invokeMethod(start, "timeout");
  QTcpSocket* polaczenie = nullptr;
  ASSERT_TRUE(Czekaj([&] {
    if (!polaczenie && milczacy.hasPendingConnections())
      polaczenie = milczacy.nextPendingConnection();
    return polaczenie && polaczenie->bytesAvailable() > 0;
  }));
  EXPECT_TRUE(S().Trwa());
  EXPECT_FALSE(Okno().ActionSynchronizuj()->isEnabled());

  // Signing off: the request in flight is cut off, the worker waited for.
  Okno().Sesja().userkoniec();
  EXPECT_FALSE(S().Trwa());
  EXPECT_TRUE(Czekaj([&] { return polaczenie->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_FALSE(Okno().ActionSynchronizuj()->isEnabled());
  EXPECT_FALSE(Okno().statusBar()->isVisible());
  // The files whole: the reminder with the UID given before the run.
  const TTabelaPrzypomnien t = PrzypomnieniaNaDysku();
  ASSERT_EQ(t.LiczbaWpisow(), 1);
  EXPECT_EQ(t[0].name, "Dentysta");
  EXPECT_FALSE(t[0].uid.empty());
  EXPECT_TRUE(prezenter.pokazane.empty());
  EXPECT_FALSE(start->isActive());
}

class SynchronizacjaTls : public Synchronizacja {
 protected:
  bool Tls() const override { return true; }
};

TEST_F(SynchronizacjaTls, AnUntrustedCertificateIsShownByItsFingerprintAndAcceptedOnlyWhenAsked) {
  Profil(QStringLiteral("Ola"));
  Uruchom();
  const QString odcisk = serwer->Odcisk();
  ASSERT_FALSE(odcisk.isEmpty());
  prezenter.odpowiedz = komunikat::Nie;
  Ustaw([&](TStronaSynchronizacji& s) {
    // Refused: nothing found, nothing accepted.
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    // The whole fingerprint, eight bytes a line.
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(
          prezenter.pokazane[0].tresc.contains(odcisk.mid(24 * i, 23) + QStringLiteral("\r\n")))
          << prezenter.pokazane[0].tresc.toStdString();
    EXPECT_EQ(s.cbKalendarz()->currentData().toString(), QString());
    // Asked again, and accepted.
    prezenter.odpowiedz = komunikat::Tak;
    s.btnZnajdz()->click();
    EXPECT_TRUE(Czekaj([&s] { return !s.Szuka(); }));
    EXPECT_EQ(prezenter.pokazane.size(), 2u);
    EXPECT_FALSE(s.cbKalendarz()->currentData().toString().isEmpty());
  });
  EXPECT_EQ(UstawieniaNaDysku().odciski, QStringList{odcisk});
  // The window's sync takes that certificate.
  Uplywa(S().TmrPoOtwarciu());
  EXPECT_TRUE(synchro::WczytajStan(FolderProfilu()).ostatni.ok)
      << synchro::WczytajStan(FolderProfilu()).ostatni.komunikat.toStdString();
  EXPECT_EQ(prezenter.pokazane.size(), 2u);
}

}  // namespace
