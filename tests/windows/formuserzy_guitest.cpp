#include "windows/formuserzy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include "app/sesja.h"
#include "model/kolekcje.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

TEST(OczyscNazweUzytkownika, KeepsAllowedCharactersAndReplacesTheRest) {
  struct {
    QString wpisana, oczyszczona;
  } przypadki[] = {
      {QStringLiteral("Jan/Kowalski 2"), QStringLiteral("Jan-Kowalski 2")},
      {QStringLiteral(u"Łucja Żak"), QStringLiteral(u"Łucja Żak")},
      {QStringLiteral("Ala (dom)_!  "), QStringLiteral("Ala (dom)_!")},
      {QStringLiteral(" Ola"), QStringLiteral(" Ola")},
      {QStringLiteral(".."), QStringLiteral("--")},
      {QStringLiteral("a\\b:c*d.e"), QStringLiteral("a-b-c-d-e")},
      {QStringLiteral(u"Zoë 😀"), QStringLiteral("Zo- -")},
      {QStringLiteral(u"Za\u0328"), QStringLiteral(u"Zą")},  // combined into one letter
      {QStringLiteral("   "), QString()},
      {QString(201, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(OczyscNazweUzytkownika(p.wpisana), p.oczyszczona) << p.wpisana.toStdString();
}

const TDateTime kTeraz = dt::ZCzesci(2026, 5, 4, 12, 0);

class TWidokTestowy : public IWidokSesji {
 public:
  void PokazBezProfilu() override { zdarzenia.append(QStringLiteral("bez")); }
  void ZastosujUstawieniaOkna() override {}
  void PokazProfil(const QString& n) override { zdarzenia.append(QStringLiteral("profil:") + n); }
  void ZastosujKolorRamek() override {}
  void ZapamietajOkno() override {}
  void OdswiezListeUzytkownikow() override {}
  QStringList zdarzenia;
};

class FormUserzyTest : public ::testing::Test {
 protected:
  FormUserzyTest() {
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
  }

  static QString Korzen() { return Lokalizacje().FolderUzytkownikow(); }
  static void Profil(const QString& nazwa) {
    QDir().mkpath(Korzen() + nazwa);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(Korzen() + nazwa + QStringLiteral("/user.dat"),
                                        nazwa.toStdString()));
  }
  void Otworz(const QString& nazwa) {
    sesja.UstawProfil(nazwa);
    sesja.userstart();
    ASSERT_TRUE(sesja.Otwarta());
  }
  void Zaznacz(const QString& nazwa) {
    const auto znalezione = okno.Lista()->findItems(nazwa, Qt::MatchExactly);
    ASSERT_EQ(znalezione.size(), 1) << nazwa.toStdString();
    okno.Lista()->setCurrentItem(znalezione.first());
  }
  static QStringList Foldery() {
    return QDir(Korzen()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  static std::string WPliku(const QString& nazwa) {
    std::string tekst;
    blok::CzytajBlokZPliku(Korzen() + nazwa + QStringLiteral("/user.dat"), tekst);
    return tekst;
  }
  static std::string OstatniWPliku() {
    TKonfiguracjaGlowna k;
    QString blad;
    konfiguracja::Wczytaj(Lokalizacje().FolderGlowny() + QStringLiteral("mainconfig.xml"), k,
                          &blad);
    return k.last_username;
  }
  QStringList Komunikaty() const {
    QStringList teksty;
    for (const auto& k : prezenter.pokazane) teksty.append(k.tresc);
    return teksty;
  }
  void Nacisnij(QWidget* w, Qt::Key klawisz) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // An empty users root, no profile open.
  TProfilTestowy profil{QString(),
                        kTeraz,
                        {{"Obecny_uytkownik_", "Current user: "},
                         {"aden", "none"},
                         {"Najpierw_podaj_nazw_uytkownika", "Enter a name"},
                         {"Najpierw_zaznacz_uytkownika", "Select a user"},
                         {"Taki_uytkownik_ju_istnieje", "Exists"},
                         {"Czy_na_pewno_chcesz_skasowa_uytkownika", "Delete "},
                         {"Jest_to_nieodwracalne_i_wszystkie_dane_u", "No undo."}}};
  TPrezenterTestowy prezenter;
  TWidokTestowy widok;
  TSesja sesja{widok};
  TFormUserzy okno{sesja, [this] { okno.WypelnijListe(ListaProfili(Korzen())); }};
};

TEST_F(FormUserzyTest, ShowingSelectsTheCurrentUser) {
  Profil(QStringLiteral("Bob"));
  Profil(QStringLiteral("anna"));
  Profil(QStringLiteral("Cezary"));
  Otworz(QStringLiteral("Bob"));
  okno.show();

  ASSERT_EQ(okno.Lista()->count(), 3);
  EXPECT_EQ(okno.Lista()->item(0)->text(), QStringLiteral("anna"));
  EXPECT_EQ(okno.Lista()->visualItemRect(okno.Lista()->item(0)).height(), 32);
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Bob"));
  EXPECT_EQ(okno.wybrany()->text(), QStringLiteral("Bob"));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Bob"));
  for (QPushButton* b : {okno.dodaj(), okno.zmiennazwe(), okno.usun(), okno.przelacz(),
                         okno.wyloguj()})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

  // Clicking a row copies its name; Enter in the list switches to it.
  Zaznacz(QStringLiteral("Cezary"));
  EXPECT_EQ(okno.wybrany()->text(), QStringLiteral("Cezary"));
  Nacisnij(okno.Lista(), Qt::Key_Return);
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Cezary"));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Cezary"));

  // Enter in the name field adds a user under a new name.
  okno.wybrany()->setText(QStringLiteral("Dorota"));
  Nacisnij(okno.wybrany(), Qt::Key_Return);
  EXPECT_TRUE(QFileInfo(Korzen() + QStringLiteral("Dorota")).isDir());
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Dorota"));
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Cezary"));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormUserzyTest, RefusedActionsShowTheirMessageAndChangeNothing) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  okno.show();
  struct {
    void (TFormUserzy::*akcja)();
    const char* zaznaczony;  // nullptr: no row selected
    QString nazwa, komunikat;
  } przypadki[] = {
      {&TFormUserzy::dodajClick, nullptr, QStringLiteral("anna"), QStringLiteral("Exists")},
      {&TFormUserzy::dodajClick, nullptr, QStringLiteral("  "), QStringLiteral("Enter a name")},
      {&TFormUserzy::dodajClick, nullptr, QString(), QStringLiteral("Enter a name")},
      {&TFormUserzy::zmiennazweClick, nullptr, QStringLiteral("Ewa"),
       QStringLiteral("Select a user")},
      {&TFormUserzy::zmiennazweClick, "Bob", QStringLiteral("ANNA"), QStringLiteral("Exists")},
      // Its own folder counts too: only the letter case would change.
      {&TFormUserzy::zmiennazweClick, "Bob", QStringLiteral("bob"), QStringLiteral("Exists")},
  };
  for (const auto& p : przypadki) {
    prezenter.pokazane.clear();
    if (p.zaznaczony)
      Zaznacz(QString::fromLatin1(p.zaznaczony));
    else
      okno.Lista()->clearSelection();
    okno.wybrany()->setText(p.nazwa);
    (okno.*p.akcja)();
    EXPECT_EQ(Komunikaty(), QStringList{p.komunikat}) << p.nazwa.toStdString();
    ASSERT_FALSE(prezenter.pokazane.empty());
    EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
    EXPECT_EQ(Foldery(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
  }
  EXPECT_FALSE(sesja.Otwarta());
}

TEST_F(FormUserzyTest, TheFirstUserBecomesCurrentAtOnce) {
  okno.show();
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: none"));
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
  EXPECT_FALSE(okno.przelacz()->isEnabled());

  okno.wybrany()->setText(QStringLiteral("Ewa/Nowak  "));
  okno.dodajClick();

  const QString ewa = QStringLiteral("Ewa-Nowak");
  EXPECT_EQ(okno.wybrany()->text(), ewa);
  EXPECT_EQ(WPliku(ewa), "Ewa-Nowak");
  EXPECT_TRUE(QFileInfo(Korzen() + ewa + QStringLiteral("/notes")).isDir());
  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(sesja.Profil(), ewa);
  EXPECT_EQ(OstatniWPliku(), "Ewa-Nowak");
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Ewa-Nowak"));
  EXPECT_TRUE(okno.wyloguj()->isEnabled());

  // The second one is only added and selected.
  okno.wybrany()->setText(QStringLiteral(u"Łukasz"));
  okno.dodajClick();
  EXPECT_EQ(sesja.Profil(), ewa);
  ASSERT_EQ(okno.Lista()->count(), 2);
  EXPECT_EQ(okno.Lista()->item(1)->text(), QStringLiteral(u"Łukasz"));
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral(u"Łukasz"));
  EXPECT_EQ(WPliku(QStringLiteral(u"Łukasz")), "Łukasz");
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormUserzyTest, RenamingAnotherUserKeepsItsPasswordsReadable) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  TListaHasel boba;
  boba.folders.DodajFolder("x", nullptr);
  THasloObj& haslo = boba.Nowy();
  haslo.folder_id = 1;
  haslo.login = "bob.l";
  ASSERT_TRUE(ZapiszPlikDanych(Korzen() + QStringLiteral("Bob/passwords.xml"),
                               hasla::Dokument(boba, "Bob")));
  Otworz(QStringLiteral("Anna"));
  okno.show();

  Zaznacz(QStringLiteral("Bob"));
  okno.wybrany()->setText(QStringLiteral("Robert"));
  okno.zmiennazweClick();

  EXPECT_EQ(Foldery(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Robert")}));
  EXPECT_EQ(WPliku(QStringLiteral("Robert")), "Robert");
  TListaHasel wczytane;
  QString blad;
  ASSERT_TRUE(hasla::Wczytaj(Korzen() + QStringLiteral("Robert/passwords.xml"), wczytane, "x",
                             "Robert", kTeraz, &blad));
  ASSERT_EQ(wczytane.Count(), 1);
  EXPECT_EQ(wczytane[0].login, "bob.l");
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Robert"));
  EXPECT_EQ(sesja.Profil(), QStringLiteral("Anna"));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormUserzyTest, RenamingTheCurrentUserReopensTheSessionUnderTheNewName) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  THasloObj& haslo = Hasla().Nowy();
  haslo.folder_id = Hasla().folders.FolderNr(0)->id;
  haslo.login = "anna.k";
  okno.show();
  widok.zdarzenia.clear();

  okno.wybrany()->setText(QStringLiteral("Anna Maria"));
  okno.zmiennazweClick();

  const QString nowa = QStringLiteral("Anna Maria");
  EXPECT_EQ(Foldery(), QStringList{nowa});
  EXPECT_EQ(WPliku(nowa), "Anna Maria");
  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(sesja.Profil(), nowa);
  EXPECT_EQ(OstatniWPliku(), "Anna Maria");
  EXPECT_EQ(widok.zdarzenia,
            (QStringList{QStringLiteral("bez"), QStringLiteral("profil:Anna Maria")}));
  // The session's passwords were written under the new key and read back.
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].login, "anna.k");
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: Anna Maria"));
  EXPECT_EQ(okno.Zaznaczony(), nowa);
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormUserzyTest, DeletingAsksAndRemovesOnlyTheProfileFolder) {
  Profil(QStringLiteral("Anna"));
  Profil(QStringLiteral("Bob"));
  // Bob's folder links to data elsewhere; the profile Cezary is itself a link.
  const QString gdzieIndziej = profil.folder.Plik(QStringLiteral("elsewhere/"));
  profil.folder.Zapisz(QStringLiteral("elsewhere/keep.txt"), "keep");
  ASSERT_TRUE(blok::ZapiszBlokDoPliku(gdzieIndziej + QStringLiteral("user.dat"), "Cezary"));
  ASSERT_TRUE(QFile::link(gdzieIndziej, Korzen() + QStringLiteral("Bob/link")));
  ASSERT_TRUE(QFile::link(gdzieIndziej, Korzen() + QStringLiteral("Cezary")));
  Otworz(QStringLiteral("Anna"));
  okno.show();
  ASSERT_EQ(okno.Lista()->count(), 3);

  Zaznacz(QStringLiteral("Bob"));
  prezenter.odpowiedz = komunikat::Nie;
  okno.usunClick();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Pytanie);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Delete Bob?\r\nNo undo."));
  EXPECT_EQ(Foldery().size(), 3);

  prezenter.odpowiedz = komunikat::Tak;
  okno.usunClick();
  Zaznacz(QStringLiteral("Cezary"));
  okno.usunClick();
  EXPECT_EQ(Foldery(), QStringList{QStringLiteral("Anna")});
  EXPECT_EQ(profil.folder.Czytaj(QStringLiteral("elsewhere/keep.txt")), "keep");
  EXPECT_TRUE(sesja.Otwarta());

  // The current user: the session ends before its folder goes.
  Zaznacz(QStringLiteral("Anna"));
  okno.usunClick();
  EXPECT_TRUE(Foldery().isEmpty());
  EXPECT_FALSE(sesja.Otwarta());
  EXPECT_TRUE(sesja.Profil().isEmpty());
  EXPECT_EQ(OstatniWPliku(), "");
  EXPECT_TRUE(okno.lbTytul()->text().endsWith(QStringLiteral("none")));
  EXPECT_EQ(okno.Lista()->count(), 0);
  EXPECT_FALSE(okno.usun()->isEnabled());
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
}

TEST_F(FormUserzyTest, SigningOutEndsTheSessionAndForgetsTheName) {
  Profil(QStringLiteral("Anna"));
  Otworz(QStringLiteral("Anna"));
  okno.show();

  okno.wylogujClick();

  EXPECT_FALSE(sesja.Otwarta());
  EXPECT_TRUE(sesja.Profil().isEmpty());
  EXPECT_TRUE(KonfiguracjaGlowna().last_username.empty());
  EXPECT_TRUE(QFileInfo::exists(Korzen() + QStringLiteral("Anna/userconfig.xml")));
  EXPECT_EQ(okno.lbTytul()->text(), QStringLiteral("Current user: none"));
  EXPECT_FALSE(okno.wyloguj()->isEnabled());
  EXPECT_TRUE(okno.przelacz()->isEnabled());  // Anna stays listed and selected
  EXPECT_EQ(okno.Zaznaczony(), QStringLiteral("Anna"));
}

}  // namespace
