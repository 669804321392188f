// The master password in the windows: its dialogs (a new one typed twice
// with a hint of its strength, the present one asked before a change or a
// removal) and the passwords page while locked (the unlock field in the
// list's place, what a wrong password says, the wait after five, and the
// list back once unlocked). The keys are derived on another thread.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/sesja.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/skarbiec.h"
#include "support/tymczasowy.h"
#include "windows/formhasla.h"
#include "windows/formhaslaedycja.h"
#include "windows/formhasloglowne.h"
#include "windows/gospodarz.h"
#include "windows/panelodblokowania.h"
#include "windows/pracawtle.h"

namespace {

const TDateTime kTeraz = dt::ZCzesci(2026, 12, 15, 10, 8, 36);
// A TDateTime counts days, so a second is 1 / (24 * 60 * 60) of one; the last test moves the
// profile's clock in multiples of it.
constexpr double kSekunda = 1.0 / 86400.0;
const QString kGlowne = QStringLiteral("Długie hasło główne 77");

class TGospodarz : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return QDate(2026, 12, 15); }
  void PrzypomnieniaZmienione(bool) override {}
};

class HasloGlowne : public ::testing::Test {
 protected:
  // The order matters: the phrases must be in before a window is built, since the tests compare
  // English texts, and the cost is set before the first key is derived. The one entry is saved at
  // once, so each test begins with a passwords.xml on disk that encryption can later be seen to
  // remove.
  HasloGlowne() {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
    Ustawienia() = TUstawieniaUzytkownika{};
    Skarbiec().UstawKoszt({1, 64});
    PrzygotujKolekcje();
    THasloObj& h = Hasla().Nowy();
    h.folder_id = Hasla().folders.FolderNr(0)->id;
    h.name = "Bank";
    h.login = "ala";
    h.pass = "tajne-PIN-4711";
    EXPECT_TRUE(ZapiszHasla());
  }
  // The settings, the vault and the password list are shared by the whole program and outlive the
  // fixture, so each is put back here for the next test. The body runs before the members are
  // destroyed, so the test profile still exists meanwhile.
  ~HasloGlowne() override {
    Skarbiec().Zablokuj(false);
    Skarbiec().UstawKoszt(sejf::kKosztDomyslny);
    Hasla().Wyczysc();
    Ustawienia() = TUstawieniaUzytkownika{};
  }
  // The file with the passwords in the clear: the tests take its presence or absence as the proof
  // of how they are stored.
  QString Jawny() const { return profil.Folder() + QStringLiteral("passwords.xml"); }
  // The dialog's work, ended.
  static void Dokoncz(TFormHasloGlowne& d) {
    // For a click that gets past the field checks and starts the derivation. The tests call
    // okClick() directly where a check stops the click, or where the running state itself is
    // examined.
    d.okClick();
    EXPECT_TRUE(d.Praca().Czekaj());
  }
  static void Wpisz(QLineEdit* e, const QString& tekst) { e->setText(tekst); }
  // The texts shown since `pokazane` was last cleared, oldest first, so a comparison checks their
  // order and number too.
  QStringList Pokazane() const {
    QStringList t;
    for (const auto& o : prezenter.pokazane) t << o.tresc;
    return t;
  }

  // Both are members, thus built before the constructor's body, which needs the profile's folder
  // to save into.
  TProfilTestowy profil{QStringLiteral("Ala"), kTeraz};
  TPrezenterTestowy prezenter;
};

TEST_F(HasloGlowne, SettingOneAsksForItTwiceHintsItsStrengthAndEncrypts) {
  TFormHasloGlowne d(TFormHasloGlowne::Ustaw);
  d.show();
  // There is no present password to ask for yet, so this mode has no such field.
  EXPECT_EQ(d.edObecne(), nullptr);
  // Nothing typed, a repetition that differs, a weak one declined.
  d.okClick();
  Wpisz(d.edNowe(), kGlowne);
  Wpisz(d.edPowtorz(), kGlowne + QLatin1Char('!'));
  d.okClick();
  // The hint follows the text of the first field alone: the repetition still holds the long
  // password at this point.
  Wpisz(d.edNowe(), QStringLiteral("kot"));
  EXPECT_TRUE(d.lbSila()->text().startsWith(QStringLiteral("Weak")));
  Wpisz(d.edPowtorz(), QStringLiteral("kot"));
  // The question about a weak password comes before any derivation, so No leaves the dialog open,
  // no work running and the passwords still in the clear.
  prezenter.odpowiedz = komunikat::Nie;
  d.okClick();
  EXPECT_EQ(Pokazane(),
            (QStringList{QStringLiteral("The master password cannot be empty."),
                         QStringLiteral("The new password and its repetition differ."),
                         QStringLiteral("This password is easy to guess. Use it all the same?")}));
  EXPECT_FALSE(d.Praca().Trwa());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  EXPECT_TRUE(d.isVisible());

  prezenter.pokazane.clear();
  prezenter.odpowiedz = 0;
  Wpisz(d.edNowe(), kGlowne);
  EXPECT_EQ(d.lbSila()->text(), QStringLiteral("Strong."));
  Wpisz(d.edPowtorz(), kGlowne);
  d.okClick();
  // The key is derived on another thread: the dialog waits, the program not.
  EXPECT_TRUE(d.Praca().Trwa());
  EXPECT_FALSE(d.ok()->isEnabled());
  EXPECT_TRUE(d.edNowe()->isReadOnly());
  ASSERT_TRUE(d.Praca().Czekaj());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
  EXPECT_FALSE(QFileInfo::exists(Jawny()));
  // Success empties the field, so the password does not stay in the closed dialog.
  EXPECT_TRUE(d.edNowe()->text().isEmpty());
  EXPECT_EQ(Pokazane(), QStringList{Fraza("passwd_master_set_done")});
  // Locking and unlocking again shows that the typed password is the one that opens the vault and
  // that the entry came through encryption unchanged.
  Skarbiec().Zablokuj();
  EXPECT_EQ(Skarbiec().Odblokuj(HasloZTekstu(kGlowne).Widok()).rodzaj,
            TWynikOdblokowania::Odblokowano);
  EXPECT_EQ(Hasla()[0].pass, "tajne-PIN-4711");
}

TEST_F(HasloGlowne, ChangingAndRemovingAskForThePresentOneWhichAlsoUnlocks) {
  ASSERT_TRUE(Skarbiec().WlaczSzyfrowanie(HasloZTekstu(kGlowne).Widok()));
  EXPECT_FALSE(TFormHasloGlowne::Mozliwe(TFormHasloGlowne::Ustaw));
  {
    TFormHasloGlowne d(TFormHasloGlowne::Zmien);
    d.show();
    Wpisz(d.edNowe(), QStringLiteral("Nowe hasło główne 2027"));
    Wpisz(d.edPowtorz(), QStringLiteral("Nowe hasło główne 2027"));
    // With the present password left empty the click ends at a message and starts no work; the
    // wrong one below is found out only after the derivation, hence Dokoncz.
    d.okClick();
    Wpisz(d.edObecne(), QStringLiteral("nie to"));
    Dokoncz(d);
    EXPECT_EQ(Pokazane(), (QStringList{QStringLiteral("Enter the present master password."),
                                       QStringLiteral("Wrong master password.")}));
    EXPECT_TRUE(d.isVisible());
    prezenter.pokazane.clear();
    Wpisz(d.edObecne(), kGlowne);
    Dokoncz(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Pokazane(), QStringList{QStringLiteral("The master password was changed.")});
  }
  Skarbiec().Zablokuj();
  // The vault was locked first, so this proves that the old password no longer opens it. The
  // refusal also counts as a wrong try, which matters below.
  EXPECT_EQ(Skarbiec().Odblokuj(HasloZTekstu(kGlowne).Widok()).rodzaj,
            TWynikOdblokowania::ZleHaslo);

  // Locked, the present password unlocks first; a wrong one is a wrong try.
  prezenter.pokazane.clear();
  TFormHasloGlowne d(TFormHasloGlowne::Usun);
  d.show();
  EXPECT_EQ(d.edNowe(), nullptr);
  Wpisz(d.edObecne(), kGlowne);
  Dokoncz(d);
  // The refused Odblokuj above and this dialog's try make two.
  EXPECT_EQ(Skarbiec().ZleProby(), 2);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  // Unlocked, then the question: No leaves the passwords encrypted.
  Wpisz(d.edObecne(), QStringLiteral("Nowe hasło główne 2027"));
  // Set before the work ends, because the question is asked as soon as the password proves right.
  // The unlocking stays in force although the removal is declined.
  prezenter.odpowiedz = komunikat::Nie;
  Dokoncz(d);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(QFileInfo::exists(Jawny()));
  // A second dialog is needed as the first has ended with Rejected. The vault is unlocked by now,
  // yet the password is asked for again.
  TFormHasloGlowne d2(TFormHasloGlowne::Usun);
  d2.show();
  Wpisz(d2.edObecne(), QStringLiteral("Nowe hasło główne 2027"));
  prezenter.odpowiedz = komunikat::Tak;
  Dokoncz(d2);
  EXPECT_EQ(d2.result(), QDialog::Accepted);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Jawne);
  ASSERT_TRUE(QFileInfo::exists(Jawny()));
  EXPECT_EQ(
      Pokazane(),
      (QStringList{QStringLiteral("Wrong master password."), Fraza("passwd_master_remove_question"),
                   Fraza("passwd_master_remove_question"), Fraza("passwd_master_remove_done")}));
  TListaHasel jawne;
  QString blad;
  // Read straight from the file into a separate list, so the check rests on what is on disk and
  // not on the list in memory.
  ASSERT_TRUE(hasla::Wczytaj(Jawny(), jawne, "Passwords", "Ala", kTeraz, &blad));
  ASSERT_EQ(jawne.Count(), 1);
  EXPECT_EQ(jawne[0].pass, "tajne-PIN-4711");
}

TEST_F(HasloGlowne, LockedThePageShowsTheUnlockFieldInTheListsPlace) {
  ASSERT_TRUE(Skarbiec().WlaczSzyfrowanie(HasloZTekstu(kGlowne).Widok()));
  Skarbiec().Zablokuj();
  TGospodarz gospodarz;
  TFormHaslaEdycja edytor;
  TFormHasla strona(gospodarz, edytor);
  strona.resize(700, 500);
  strona.UstawDostepnosc(true);
  strona.show();
  // Qt gives no focus widget without an active window, so the page is activated first. The focus
  // given to the page must then end up in the unlock field.
  QApplication::setActiveWindow(&strona);
  strona.setFocus();
  QApplication::processEvents();
  TPanelOdblokowania* panel = strona.PanelOdblokowania();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(strona.Grid()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), panel->edHaslo());
  // These commands need the list or an unlocked vault. The master password can still be changed or
  // removed, as that dialog unlocks by itself, while setting one is hidden because one exists.
  for (QAction* a : {strona.ActionHDodaj(), strona.ActionHGrpDodaj(), strona.ActionSzukaj(),
                     strona.ActionHZablokuj()})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(strona.ActionHHasloGlowne()->isEnabled());
  EXPECT_FALSE(strona.ActionHUstawHasloGlowne()->isVisible());
  EXPECT_FALSE(panel->btnOdblokuj()->isEnabled());  // nothing typed

  // Five wrong tries, typed and ended with Enter: then a wait, counted down.
  for (int proba = 1; proba <= 5; ++proba) {
    // A refused password stays in the field fully selected, so the next round's typing replaces
    // it; otherwise the second try would read "zlezle".
    QTest::keyClicks(panel->edHaslo(), QStringLiteral("zle"));
    QTest::keyClick(panel->edHaslo(), Qt::Key_Return);
    EXPECT_TRUE(panel->Praca().Trwa());
    EXPECT_FALSE(panel->btnOdblokuj()->isEnabled());
    EXPECT_TRUE(panel->edHaslo()->isReadOnly());
    ASSERT_TRUE(panel->Praca().Czekaj());
    EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
    EXPECT_EQ(panel->edHaslo()->selectedText(), panel->edHaslo()->text());
  }
  EXPECT_EQ(panel->lbKomunikat()->text(),
            QStringLiteral("Wrong master password.\nToo many failed attempts. Try again in 10 s."));
  // Even the right password cannot be sent during the wait: typing must not enable the button
  // again.
  panel->edHaslo()->setText(kGlowne);
  EXPECT_FALSE(panel->btnOdblokuj()->isEnabled());
  // The clock is moved and the timer's signal raised by hand, so the test does not really wait: 10
  // - 4 leaves 6 s, and 6 more end the wait and enable the button.
  profil.zegar.Przesun(4 * kSekunda);
  QMetaObject::invokeMethod(panel->findChild<QTimer*>(), "timeout");
  EXPECT_TRUE(panel->lbKomunikat()->text().endsWith(QStringLiteral("Try again in 6 s.")));
  profil.zegar.Przesun(6 * kSekunda);
  QMetaObject::invokeMethod(panel->findChild<QTimer*>(), "timeout");
  EXPECT_EQ(panel->lbKomunikat()->text(), QStringLiteral("Wrong master password."));
  ASSERT_TRUE(panel->btnOdblokuj()->isEnabled());

  QTest::mouseClick(panel->btnOdblokuj(), Qt::LeftButton);
  ASSERT_TRUE(panel->Praca().Czekaj());
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Odblokowane);
  EXPECT_FALSE(panel->isVisible());
  ASSERT_TRUE(strona.Grid()->isVisible());
  // Cell takes the column first, then the row.
  EXPECT_EQ(strona.Grid()->Cell(0, 2), QStringLiteral("Bank"));
  EXPECT_TRUE(panel->edHaslo()->text().isEmpty());
  EXPECT_TRUE(strona.ActionHDodaj()->isEnabled());

  // Ctrl+L locks at once.
  strona.Grid()->setFocus();
  QTest::keyClick(strona.Grid(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Skarbiec().Stan(), TStanHasel::Zablokowane);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), panel->edHaslo());
  // The panel reports in its own label, so no message box came up in the whole test, wrong tries
  // included.
  EXPECT_TRUE(prezenter.pokazane.empty());
}

}  // namespace
