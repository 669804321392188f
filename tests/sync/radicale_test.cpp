// The sync against a real server: Radicale started by each test on
// 127.0.0.1. Two profiles of one users root act as two devices of one
// account (a laptop and a tablet), driven through the command line as a
// user or a script would; a third party edits the server with plain HTTP
// requests as a phone would.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <map>
#include <set>

#include "app/polecenia.h"
#include "app/sesja.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/foldery.h"
#include "platform/sejfhasel.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/przypomnieniaxml.h"
#include "support/radicale.h"
#include "support/tymczasowy.h"
#include "sync/polaczenie.h"
#include "sync/stan.h"
#include "sync/transportqt.h"
#include "sync/ustawienia.h"

namespace {

constexpr const char* kHaslo = "tajne hasło";

class TBazy : public platform::IFolderyBazowe {
 public:
  explicit TBazy(QString f) : f_(std::move(f)) {}
  QString FolderWspolny() const override { return f_ + QStringLiteral("shared"); }
  QString FolderKonta() const override { return f_ + QStringLiteral("account"); }

 private:
  QString f_;
};

// The desktop's secret store, in memory.
class TSejfTestowy : public platform::ISejfHasel {
 public:
  bool Zapisz(const QString& k, const QByteArray& h, QString*) override {
    hasla[k] = h;
    return true;
  }
  bool Czytaj(const QString& k, QByteArray& h, QString* blad) override {
    const auto it = hasla.find(k);
    if (it == hasla.end()) {
      if (blad) *blad = QStringLiteral("no such entry");
      return false;
    }
    h = it->second;
    return true;
  }
  bool Usun(const QString& k, QString*) override { return hasla.erase(k) > 0; }
  std::map<QString, QByteArray> hasla;
};

struct TWynik {
  int kod = -1;
  QString wyjscie, bledy;
};

TDateTime M(int r, int mi, int d, int g = 0, int m = 0) { return dt::ZCzesci(r, mi, d, g, m, 0); }

class SynchronizacjaRadicale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TRadicale::Program().isEmpty())
      GTEST_SKIP() << "Radicale is not installed (scripts/deps.sh installs it)";
    ZapewnijAplikacje();
    serwer = std::make_unique<TRadicale>(Tls());
    serwer->DodajUzytkownika(QStringLiteral("ola"), QString::fromUtf8(kHaslo));
    QString blad;
    ASSERT_TRUE(serwer->Uruchom(&blad)) << blad.toStdString();
    folder.Zapisz(QStringLiteral("cfg.xml"),
                  ("<config><paths><main_config>" + folder.Plik(QStringLiteral("main")) +
                   "</main_config><user_files_root>" + folder.Plik(QStringLiteral("users")) +
                   "</user_files_root></paths></config>")
                      .toUtf8());
    srodowisko.folderProgramu = folder.Sciezka();
    srodowisko.folderDanych = FolderZrodel();
    srodowisko.bazy = &bazy;
    srodowisko.limitSynchronizacjiMs = 10000;
    QDir().mkpath(folder.Plik(QStringLiteral("main")));
    for (const char* p : {"Laptop", "Tablet"}) {
      QDir().mkpath(folder.Plik(QStringLiteral("users/") + QString::fromLatin1(p)));
      ASSERT_TRUE(blok::ZapiszBlokDoPliku(Plik(p, "user.dat"), p));
    }
    platform::UstawSejfHasel(&sejf);
  }
  void TearDown() override {
    platform::UstawSejfHasel(nullptr);
    Frazy().Wyczysc();
    KonfiguracjaGlowna() = TKonfiguracjaGlowna();
    Ustawienia() = TUstawieniaUzytkownika();
    ListaIkon() = TListaIkon();
    Przypomnienia().Wyczysc();
    ::Kontakty().UsunElementy();
  }
  virtual bool Tls() const { return false; }

  QString Plik(const char* profil, const char* nazwa) const {
    return folder.Plik(QStringLiteral("users/") + QString::fromLatin1(profil) + QLatin1Char('/') +
                       QString::fromLatin1(nazwa));
  }

  TWynik Uruchom(const char* profil, QStringList argumenty, const QByteArray& wejscie = {}) {
    TWynik w;
    QTextStream out(&w.wyjscie), err(&w.bledy);
    QBuffer bufor;
    bufor.setData(wejscie);
    bufor.open(QIODevice::ReadOnly);
    srodowisko.wejscie = &bufor;
    argumenty = QStringList{QStringLiteral("organizer"), QStringLiteral("--config"),
                            folder.Plik(QStringLiteral("cfg.xml")), QStringLiteral("--profile"),
                            QString::fromLatin1(profil), QStringLiteral("sync")} +
                argumenty;
    w.kod = polecenia::Wykonaj(argumenty, out, err, srodowisko);
    srodowisko.wejscie = nullptr;
    return w;
  }
  void Ustaw(const char* profil, QStringList dalej = {}) {
    const TWynik w = Uruchom(profil,
                             QStringList{QStringLiteral("--setup"), serwer->Adres().toString(),
                                         QStringLiteral("--user"), QStringLiteral("ola")} + dalej,
                             QByteArray(kHaslo) + '\n');
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
  }
  void Synchronizuj(const char* profil) {
    const TWynik w = Uruchom(profil, {});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString() << w.wyjscie.toStdString();
  }

  // A profile's files as the program reads them.
  TTabelaPrzypomnien Przyp(const char* profil) {
    TTabelaPrzypomnien t;
    TListaIkon ikony;
    EXPECT_TRUE(przypomnieniaxml::Wczytaj(Plik(profil, "reminders.xml"), t, ikony, nullptr));
    return t;
  }
  void Zapisz(const char* profil, const TTabelaPrzypomnien& t) {
    folder.Zapisz(QStringLiteral("users/") + QString::fromLatin1(profil) + QStringLiteral("/reminders.xml"),
                  QByteArray::fromStdString(przypomnieniaxml::Dokument(t)));
  }
  void Kontakty(const char* profil, TListaKontaktow& k) {
    k.UsunElementy();
    k.folders.Wyczysc();
    k.folders.DodajFolder("Kontakty", nullptr);
    EXPECT_TRUE(ksiazka::Wczytaj(Plik(profil, "addressbook.xml"), k, "Kontakty", nullptr, nullptr));
  }
  void Zapisz(const char* profil, const TListaKontaktow& k) {
    folder.Zapisz(QStringLiteral("users/") + QString::fromLatin1(profil) + QStringLiteral("/addressbook.xml"),
                  QByteArray::fromStdString(ksiazka::Dokument(k)));
  }
  static TPrzypomnienie& Dodaj(TTabelaPrzypomnien& t, const char* nazwa, TDateTime od, uint8_t typ,
                               int32_t powt = PowtJednorazowo) {
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = nazwa;
    p.fromdate = od;
    p.type = typ;
    p.repeating = powt;
    p.icon = typ ? "*reminder*" : "*note*";
    return p;
  }
  static const TPrzypomnienie* Znajdz(const TTabelaPrzypomnien& t, const std::string& nazwa,
                                      bool wKoszu = false) {
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      if (t[i].name == nazwa && t[i].deleted == wKoszu) return &t[i];
    return nullptr;
  }
  // Names of the entries, "(trash)" marking those in the trash.
  static std::multiset<std::string> Nazwy(const TTabelaPrzypomnien& t) {
    std::multiset<std::string> w;
    for (int i = 0; i < t.LiczbaWpisow(); ++i) w.insert(t[i].name + (t[i].deleted ? " (trash)" : ""));
    return w;
  }

  // The items the server keeps, counted in its storage folder.
  int NaSerwerze(const char* rozszerzenie) const {
    int n = 0;
    QDirIterator it(serwer->FolderDanych(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      // Radicale's caches sit in folders of their own, named with a dot.
      if (!f.contains(QStringLiteral("/.")) && f.endsWith(QString::fromLatin1(rozszerzenie))) ++n;
    }
    return n;
  }
  synchro::TUstawieniaSynchronizacji UstawieniaProfilu(const char* profil) const {
    synchro::TUstawieniaSynchronizacji u;
    EXPECT_TRUE(synchro::WczytajUstawieniaSynchronizacji(
        folder.Plik(QStringLiteral("users/") + QString::fromLatin1(profil) + QLatin1Char('/')), u, nullptr));
    return u;
  }

  // A phone: plain HTTP requests to the server.
  synchro::TOdpowiedz Telefon(const QByteArray& metoda, const QUrl& adres, const QByteArray& tresc = {},
                              QList<QPair<QByteArray, QByteArray>> naglowki = {}) {
    synchro::TTransportQt transport({serwer->Odcisk()}, 10000);
    synchro::TPolaczenie p(transport, {serwer->Adres(), QStringLiteral("ola"), kHaslo, false});
    synchro::TZapytanie z{metoda, adres, std::move(naglowki), tresc};
    if (!tresc.isEmpty() && metoda == "PUT") z.Naglowek("Content-Type", "text/calendar; charset=utf-8");
    if (metoda == "PROPFIND") z.Naglowek("Depth", "1");
    return p.Wyslij(z);
  }

  TFolderTestowy folder;
  TBazy bazy{folder.Sciezka()};
  polecenia::TSrodowisko srodowisko;
  TSejfTestowy sejf;
  std::unique_ptr<TRadicale> serwer;
};

TEST_F(SynchronizacjaRadicale, TwoDevicesCreateEditAndDeleteAndConverge) {
  TTabelaPrzypomnien laptop;
  Dodaj(laptop, "Dentysta", M(2026, 3, 14, 9, 5), 1).content = "Gabinet 12\nz kartą";
  Dodaj(laptop, "Imieniny mamy", M(2026, 5, 26), 0, PowtCoRok);
  Zapisz("Laptop", laptop);
  TListaKontaktow k;
  Kontakty("Laptop", k);
  const int32_t praca = k.folders.DodajFolder("Praca", nullptr)->folder.id;
  TAdresObj& anna = k.Nowy();
  anna.folder_id = praca;
  anna.firstname = "Anna";
  anna.lastname = "Nowak";
  anna.birthday = M(1990, 3, 20);
  anna.birthday_enabled = true;
  anna.phonenumbers = "+48 600 100 200";
  Zapisz("Laptop", k);
  TTabelaPrzypomnien tablet;
  Dodaj(tablet, "Basen", M(2026, 3, 16, 18, 0), 1, PowtCoTydzien);
  Zapisz("Tablet", tablet);

  Ustaw("Laptop");
  Ustaw("Tablet");
  // Both chose the one calendar and address book the laptop made.
  EXPECT_EQ(UstawieniaProfilu("Laptop").kalendarz, UstawieniaProfilu("Tablet").kalendarz);
  EXPECT_EQ(UstawieniaProfilu("Laptop").nazwaKalendarza, QStringLiteral("Laptop"));
  Synchronizuj("Laptop");
  Synchronizuj("Tablet");
  Synchronizuj("Laptop");
  const std::multiset<std::string> wszystkie{"Basen", "Dentysta", "Imieniny mamy"};
  EXPECT_EQ(Nazwy(Przyp("Laptop")), wszystkie);
  EXPECT_EQ(Nazwy(Przyp("Tablet")), wszystkie);
  // The birthday travelled inside the card, not as an event.
  EXPECT_EQ(NaSerwerze(".ics"), 3);
  EXPECT_EQ(NaSerwerze(".vcf"), 1);
  Kontakty("Tablet", k);
  ASSERT_EQ(k.Count(), 1);
  EXPECT_EQ(k[0].lastname, "Nowak");
  EXPECT_TRUE(k[0].birthday_enabled);
  EXPECT_EQ(dt::Data(k[0].birthday), QDate(1990, 3, 20));
  EXPECT_EQ(k.folders.FolderPoId(k[0].folder_id)->name, "Praca");
  tablet = Przyp("Tablet");
  const TPrzypomnienie* d = Znajdz(tablet, "Dentysta");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->content, "Gabinet 12\nz kartą");
  EXPECT_EQ(d->fromdate, M(2026, 3, 14, 9, 5));

  // The laptop edits; the tablet puts one in the trash, empties the
  // trash of another and changes the contact.
  laptop = Przyp("Laptop");
  const_cast<TPrzypomnienie*>(Znajdz(laptop, "Dentysta"))->name = "Dentysta o 10";
  Zapisz("Laptop", laptop);
  tablet = Przyp("Tablet");
  const_cast<TPrzypomnienie*>(Znajdz(tablet, "Basen"))->deleted = true;
  for (int i = 0; i < tablet.LiczbaWpisow(); ++i)
    if (tablet[i].name == "Imieniny mamy") tablet.UsunWpis(i);
  Zapisz("Tablet", tablet);
  Kontakty("Tablet", k);
  k[0].phonenumbers = "+48 600 999 000";
  Zapisz("Tablet", k);

  Synchronizuj("Tablet");
  Synchronizuj("Laptop");
  Synchronizuj("Tablet");
  // Emptied from the tablet's trash: gone from the server, and in the
  // laptop's trash, where it can be restored.
  EXPECT_EQ(Nazwy(Przyp("Laptop")),
            (std::multiset<std::string>{"Basen", "Dentysta o 10", "Imieniny mamy (trash)"}));
  // Only in the tablet's trash: still on the server and on the laptop.
  EXPECT_EQ(Nazwy(Przyp("Tablet")), (std::multiset<std::string>{"Basen (trash)", "Dentysta o 10"}));
  EXPECT_EQ(NaSerwerze(".ics"), 2);
  Kontakty("Laptop", k);
  EXPECT_EQ(k[0].phonenumbers, "+48 600 999 000");

  // Nothing left to do: a run changes nothing.
  const QByteArray przed = folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml"));
  const TWynik w = Uruchom("Laptop", {});
  EXPECT_EQ(w.kod, 0);
  EXPECT_TRUE(w.wyjscie.contains(QStringLiteral("0, ")) || w.wyjscie.contains(QStringLiteral(": 0")))
      << w.wyjscie.toStdString();
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Laptop/reminders.xml")), przed);
}

}  // namespace
