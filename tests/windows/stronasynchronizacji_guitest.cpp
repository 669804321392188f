// The options' sync page on its own (no server): what it stores and what
// never goes into the settings file, the consent to plain HTTP to another
// computer, and a page without a profile.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "lang/frazy.h"
#include "platform/sejfhasel.h"
#include "storage/lokalizacje.h"
#include "support/sejftestowy.h"
#include "support/tymczasowy.h"
#include "sync/ustawienia.h"
#include "windows/frmopcje.h"
#include "windows/haslaprzebiegu.h"
#include "windows/stronasynchronizacji.h"

namespace {

class StronaSynchronizacji : public ::testing::Test {
 protected:
  StronaSynchronizacji() {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
    // The store is registered by address and stays a member of the fixture, so the destructor must
    // unregister it before the members are destroyed.
    platform::UstawSejfHasel(&sejf);
  }
  ~StronaSynchronizacji() override {
    platform::UstawSejfHasel(nullptr);
    // This password store is global as well; emptying it stops one test's password from turning up
    // in the next.
    HaslaPrzebiegu().Wyczysc();
  }
  // Reads the file anew at each call, so the tests compare what was saved and not what a page
  // still holds in memory.
  synchro::TUstawieniaSynchronizacji NaDysku() const {
    synchro::TUstawieniaSynchronizacji u;
    EXPECT_TRUE(synchro::WczytajUstawieniaSynchronizacji(profil.Folder(), u, nullptr));
    return u;
  }

  TProfilTestowy profil{QStringLiteral("Ola"), dt::ZCzesci(2026, 12, 15, 9, 0)};
  // Takes the place of the message boxes: it answers with odpowiedz and keeps each message in
  // pokazane.
  TPrezenterTestowy prezenter;
  TSejfTestowy sejf;
};

TEST_F(StronaSynchronizacji, StoresTheSettingsAndKeepsThePasswordOnlyInTheSecretStore) {
  {
    // The inner block destroys this page before the checks, so nothing below can come from its
    // fields.
    TStronaSynchronizacji s(true);
    // Off until switched on, and nothing to store then.
    EXPECT_FALSE(s.edSerwer()->isEnabled());
    s.Zapisz();
    EXPECT_FALSE(QFile::exists(synchro::PlikUstawienSynchronizacji(profil.Folder())));
    s.chWlaczona()->click();
    EXPECT_TRUE(s.edSerwer()->isEnabled());
    // The search button needs both a server and a user; it becomes available once the two fields
    // below are filled.
    EXPECT_FALSE(s.btnZnajdz()->isEnabled());
    // The spaces around the address and the missing scheme are deliberate input: saving has to
    // trim the one and add the other.
    s.edSerwer()->setText(QStringLiteral(" dav.example.org/ola/ "));
    s.edUzytkownik()->setText(QStringLiteral("ola"));
    EXPECT_TRUE(s.btnZnajdz()->isEnabled());
    s.edHaslo()->setText(QStringLiteral("sekret-123"));
    EXPECT_EQ(s.edHaslo()->echoMode(), QLineEdit::Password);
    s.speCoIle()->setValue(30);
    s.Zapisz();
  }
  QApplication::processEvents();
  const synchro::TUstawieniaSynchronizacji u = NaDysku();
  EXPECT_EQ(u.serwer, QStringLiteral("https://dav.example.org/ola/"));  // https when none is given
  EXPECT_EQ(u.uzytkownik, QStringLiteral("ola"));
  EXPECT_EQ(u.coIleMinut, 30);
  EXPECT_TRUE(u.wlaczona);
  QFile f(synchro::PlikUstawienSynchronizacji(profil.Folder()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Searches the raw bytes, so the password would be found under whatever field name it was
  // written.
  EXPECT_FALSE(f.readAll().contains("sekret-123"));
  // The key uses the address as saved, with its https prefix, and not the text typed into the
  // field.
  const QString klucz =
      platform::KluczHaslaSynchronizacji(QStringLiteral("Ola"), QStringLiteral("ola"), u.serwer);
  EXPECT_EQ(sejf.hasla[klucz], QByteArray("sekret-123"));

  // Shown again: the values, the password only as kept somewhere.
  TStronaSynchronizacji s(true);
  EXPECT_TRUE(s.chWlaczona()->isChecked());
  EXPECT_EQ(s.edSerwer()->text(), u.serwer);
  // The field stays empty even though a password is stored; the placeholder is what tells the user
  // so.
  EXPECT_TRUE(s.edHaslo()->text().isEmpty());
  EXPECT_EQ(s.edHaslo()->placeholderText(), Fraza("Op_Sync_Haslo_w_sejfie"));
  EXPECT_EQ(s.speCoIle()->value(), 30);
  EXPECT_EQ(s.lbOstatnia()->text(), Fraza("sync_nigdy"));
  // Switched off, the settings stay for later.
  s.chWlaczona()->click();
  // Unlike the first save above, this one does write while switched off, because a settings file
  // already exists.
  s.Zapisz();
  EXPECT_FALSE(NaDysku().wlaczona);
  EXPECT_EQ(NaDysku().serwer, u.serwer);
}

TEST_F(StronaSynchronizacji, PlainHttpToAnotherComputerNeedsConsentGivenAfterAWarning) {
  TStronaSynchronizacji s(true);
  s.chWlaczona()->click();
  s.edUzytkownik()->setText(QStringLiteral("ola"));
  s.edSerwer()->setText(QStringLiteral("http://192.0.2.7:5232/"));
  // A disabled check box ignores click(), so without this the checks below would fail for a
  // misleading reason.
  ASSERT_TRUE(s.chHttp()->isEnabled());
  // The answer has to be set before the click, since the question is asked and answered while
  // click() runs.
  prezenter.odpowiedz = komunikat::Nie;
  s.chHttp()->click();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter.pokazane[0].tresc.contains(Fraza("Op_Sync_Http_ostrzezenie")));
  EXPECT_TRUE(prezenter.pokazane[0].tresc.contains(QStringLiteral("192.0.2.7")));
  // The click alone would have ticked the box; the refusal has to take the tick back.
  EXPECT_FALSE(s.chHttp()->isChecked());
  prezenter.odpowiedz = komunikat::Tak;
  s.chHttp()->click();
  EXPECT_TRUE(s.chHttp()->isChecked());
  // The page is not shown in this test, so isVisible() would be false for every label. isHidden()
  // tells whether the label itself was hidden.
  EXPECT_FALSE(s.lbOstrzezenie()->isHidden());
  EXPECT_FALSE(s.lbOstrzezenie()->parentWidget()->isHidden());
  s.Zapisz();
  EXPECT_TRUE(NaDysku().zgodaNaHttp);

  // To this computer plain HTTP needs none: the consent is not kept.
  s.edSerwer()->setText(QStringLiteral("http://localhost:5232/"));
  EXPECT_FALSE(s.chHttp()->isEnabled());
  EXPECT_TRUE(s.lbOstrzezenie()->parentWidget()->isHidden());
  s.Zapisz();
  EXPECT_FALSE(NaDysku().zgodaNaHttp);
  // One question for the refusal and one for the consent; switching to localhost added none.
  EXPECT_EQ(prezenter.pokazane.size(), 2u);
}

TEST_F(StronaSynchronizacji, TheListsBelongToTheAccountTheyWereFoundOn) {
  TStronaSynchronizacji s(true);
  s.chWlaczona()->click();
  s.edSerwer()->setText(QStringLiteral("https://dav.example.org/"));
  s.edUzytkownik()->setText(QStringLiteral("ola"));
  // A discovery result made by hand, so no server is needed. The kalendarz and ksiazka fields are
  // indices into the two lists: 1 selects "Ola", 0 the single address book.
  synchro::TOdkrycieKonta o;
  o.ok = true;
  o.kalendarze = {
      {QStringLiteral("https://dav.example.org/ola/dom/"), QStringLiteral("Dom"), false},
      {QStringLiteral("https://dav.example.org/ola/ola/"), QStringLiteral("Ola"), false}};
  o.ksiazki = {
      {QStringLiteral("https://dav.example.org/ola/k/"), QStringLiteral("Kontakty"), true}};
  o.kalendarz = 1;
  o.ksiazka = 0;
  s.PokazOdkrycie(o);
  // The suggested ones chosen; "none" offered after them.
  EXPECT_EQ(s.cbKalendarz()->currentText(), QStringLiteral("Ola"));
  // Two calendars and the "none" entry.
  EXPECT_EQ(s.cbKalendarz()->count(), 3);
  EXPECT_EQ(s.cbKsiazka()->currentText(),
            WstawWartosci(Fraza("Op_Sync_Nowa"), {QStringLiteral("Kontakty")}));
  // Another path on the same server keeps them; another user does not.
  s.edSerwer()->setText(QStringLiteral("https://dav.example.org:443/dav/"));
  EXPECT_EQ(s.cbKalendarz()->count(), 3);
  s.edUzytkownik()->setText(QStringLiteral("ola2"));
  // Only "none" is left, with empty data, so saving cannot carry a calendar of the first account
  // over to the second.
  EXPECT_EQ(s.cbKalendarz()->count(), 1);
  EXPECT_EQ(s.cbKalendarz()->currentData().toString(), QString());
  s.Zapisz();
  EXPECT_TRUE(NaDysku().kalendarz.isEmpty());
  EXPECT_TRUE(NaDysku().ksiazka.isEmpty());
}

TEST_F(StronaSynchronizacji, TabGoesThroughThePageInOrderThenToClose) {
  TfrmOpcje okno([] {}, true);
  TStronaSynchronizacji& s = *okno.tabSynchronizacja();
  // Widgets on a tab that is not current are hidden and could not take the focus.
  okno.Strony()->setCurrentWidget(&s);
  // Tab skips disabled widgets. Switching on, a server with a user, and a plain http address to
  // another computer together enable every field expected below.
  s.chWlaczona()->click();
  s.edSerwer()->setText(QStringLiteral("http://192.0.2.7/"));
  s.edUzytkownik()->setText(QStringLiteral("ola"));
  okno.show();
  // Without an active window focusWidget() would be null and the key presses would have no target.
  QApplication::setActiveWindow(&okno);
  s.chWlaczona()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> kolejne;
  // Eight stops on the page and a ninth on the window's Close button.
  for (int i = 0; i < 9; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    kolejne.push_back(QApplication::focusWidget());
  }
  const std::vector<QWidget*> oczekiwane = {s.edSerwer(),  s.edUzytkownik(), s.edHaslo(),
                                            s.btnZnajdz(), s.cbKalendarz(),  s.cbKsiazka(),
                                            s.speCoIle(),  s.chHttp(),       okno.btnZamknij()};
  EXPECT_EQ(kolejne, oczekiwane);
  okno.hide();
}

TEST_F(StronaSynchronizacji, WithoutAProfileNothingCanBeChangedOrStored) {
  // Done before the page is built, so that it starts without the fixture's profile.
  Lokalizacje().UstawProfil(QString());
  TStronaSynchronizacji s(true);
  EXPECT_FALSE(s.chWlaczona()->isEnabled());
  EXPECT_FALSE(s.edSerwer()->isEnabled());
  EXPECT_FALSE(s.btnZnajdz()->isEnabled());
  EXPECT_NE(s.findChild<QLabel*>(QStringLiteral("lbBezProfilu")), nullptr);
}

}  // namespace
