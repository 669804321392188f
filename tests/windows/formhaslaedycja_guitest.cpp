// The password editor: the hidden password and its copy, what OK writes
// into the password list, refusals and opening the address.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/rollbutton.h"
#include "model/kolekcje.h"
#include "platform/adresy.h"
#include "support/tymczasowy.h"
#include "windows/formhaslaedycja.h"

namespace {

// Stands in for the real address opener: it keeps each address given to Otworz, in call order, and
// reports success. A test can then compare exactly what the editor tried to open, with no browser
// started.
class TOtwieraczTestowy : public platform::IOtwieraczAdresow {
 public:
  bool Otworz(const QString& adres) override {
    otwarte << adres;
    return true;
  }
  QStringList otwarte;
};

// The password edit shows nothing of the password: no character of it.
bool NicNieWidac(const QLineEdit& e) {
  // The mode is checked first because QLineEdit::NoEcho displays an empty text, which would pass
  // the character loop below although the field is not a password edit.
  if (e.echoMode() != QLineEdit::Password) return false;
  // An empty text passes, since the loop has nothing to look for. Callers therefore need a filled
  // edit for the result to mean anything.
  for (QChar c : e.text())
    if (e.displayText().contains(c)) return false;
  return true;
}

// Each test starts with an emptied password list holding the folder "Hasła" and, inside it,
// "Banki". The members are built before the constructor body runs, so the window already exists
// when the folders are added; tests fill it through WypelnijEdycje or WypelnijNowe. The destructor
// empties the list, which is shared by the whole process, so nothing reaches the next test.
class FormHaslaEdycja : public ::testing::Test {
 protected:
  FormHaslaEdycja() {
    Hasla().Wyczysc();
    korzen = Hasla().folders.DodajFolder("Hasła", nullptr)->folder.id;
    TFolderObj& b = Hasla().folders.DodajFolderDo("Banki", korzen)->folder;
    // Starts folded so that the test of a new entry can see saving unfold it.
    b.folded = true;
    banki = b.id;
  }
  ~FormHaslaEdycja() override { Hasla().Wyczysc(); }

  // Puts an entry straight into the list, past the window and its trimming and sorting. The
  // reference lets a test change a single field afterwards. The fixed date of 2020 differs from
  // teraz, so an automatic date cannot be mistaken for it.
  THasloObj& Dodaj(const char* nazwa, const char* haslo = "tajne") {
    THasloObj& h = Hasla().Nowy();
    h.name = nazwa;
    h.login = "ala";
    h.pass = haslo;
    h.date = dt::ZCzesci(2020, 2, 3, 4, 5);
    h.folder_id = korzen;
    return h;
  }
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> w;
    for (int i = 0; i < Hasla().Count(); ++i) w.push_back(Hasla()[i].name);
    return w;
  }

  // Must stay above profil, which is initialised from it: members are built in order of
  // declaration.
  const TDateTime teraz = dt::ZCzesci(2026, 12, 15, 10, 8, 36);
  TProfilTestowy profil{
      QStringLiteral("Ala"),
      teraz,
      {{"Musisz_poda_nazw_hasa", "Name missing"}, {"Dodaj", "Add"}, {"Popraw", "Change"}}};
  TPrezenterTestowy prezenter;
  int32_t korzen = 0, banki = 0;
  TFormHaslaEdycja okno;
};

TEST_F(FormHaslaEdycja, OpensHiddenWithTheAutomaticDate) {
  Dodaj("Poczta", "Tajne-Hasło 9");
  ASSERT_TRUE(okno.WypelnijEdycje(0));
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Change"));
  EXPECT_EQ(okno.haslo()->text(), QStringLiteral("Tajne-Hasło 9"));
  // Whatever the last opening left behind.
  okno.odslonhasloClick();
  okno.cbAutoDataAktualizacji()->setChecked(false);
  EXPECT_FALSE(okno.HasloUkryte());

  okno.show();
  // The mask was removed and the automatic date unticked after WypelnijEdycje, so it has to be
  // show() that puts both back.
  EXPECT_TRUE(okno.HasloUkryte());
  EXPECT_TRUE(NicNieWidac(*okno.haslo()));
  EXPECT_TRUE(okno.cbAutoDataAktualizacji()->isChecked());
  EXPECT_FALSE(okno.dtDataAktualizacji()->isEnabled());
  // Although the field is disabled, it holds the entry's stored date of 2020 and not the current
  // one.
  EXPECT_EQ(okno.dtDataAktualizacji()->dateTime(), dt::DoQDateTime(Hasla()[0].date));

  // The eye shows and hides it again.
  okno.odslonhaslo()->click();
  EXPECT_EQ(okno.haslo()->displayText(), QStringLiteral("Tajne-Hasło 9"));
  okno.odslonhaslo()->click();
  EXPECT_TRUE(NicNieWidac(*okno.haslo()));
  okno.reject();
}

TEST_F(FormHaslaEdycja, CopiesExactTextsAndTheHiddenPasswordStaysHidden) {
  // The outer spaces and Polish letters prove that copying changes nothing, unlike saving, which
  // trims the password.
  Dodaj("Bank", "  s3kr3t Ąę  ").login = "jan.kowalski";
  ASSERT_TRUE(okno.WypelnijEdycje(0));
  okno.show();
  QClipboard* schowek = QGuiApplication::clipboard();

  okno.kopiuj1()->click();
  EXPECT_EQ(schowek->text(), QStringLiteral("jan.kowalski"));

  // At the moment the clipboard takes it, the edit is still masked.
  bool ukryteWCzasieKopii = false;
  // The flag starts as false, so the test fails both when the password is visible and when no
  // signal arrives during the click.
  const auto polaczenie = QObject::connect(
      schowek, &QClipboard::dataChanged, [&] { ukryteWCzasieKopii = NicNieWidac(*okno.haslo()); });
  okno.kopiuj2()->click();
  // The clipboard outlives this test and is cleared below, which would otherwise call the lambda
  // again through its references to locals.
  QObject::disconnect(polaczenie);
  EXPECT_TRUE(ukryteWCzasieKopii);
  EXPECT_EQ(schowek->text(), QStringLiteral("  s3kr3t Ąę  "));
  // Clipboard managers that honour this hint, such as KDE's Klipper, keep the text out of their
  // history.
  EXPECT_EQ(schowek->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")),
            QByteArray("secret"));
  EXPECT_TRUE(NicNieWidac(*okno.haslo()));
  okno.reject();
  schowek->clear();
}

TEST_F(FormHaslaEdycja, NewEntryIsStoredTrimmedAndSorted) {
  Dodaj("zebra");
  Dodaj("ćma");
  Dodaj("Beta");
  // The argument is a position in the folder list, not an id: 1 is "Banki", as the combo box check
  // below confirms.
  okno.WypelnijNowe(1);
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Add"));
  EXPECT_EQ(okno.cmbFolder()->currentIndex(), 1);
  EXPECT_TRUE(okno.haslo()->text().isEmpty());
  okno.nazwa()->setText(QStringLiteral("  Alfa bank "));
  okno.login()->setText(QStringLiteral(" jan "));
  // Only the ends are cut: the two leading spaces and the tab go, the space inside "p@ss word"
  // stays.
  okno.haslo()->setText(QStringLiteral("  p@ss word\t"));
  okno.url()->setText(QStringLiteral(" https://bank.example.pl "));
  okno.info()->setPlainText(QStringLiteral("\n PIN w sejfie \n"));
  okno.ok()->click();

  EXPECT_EQ(okno.result(), QDialog::Accepted);
  EXPECT_TRUE(prezenter.pokazane.empty());
  // The entry added last moves to the front, which is why index 0 is read below. "ćma" follows
  // "zebra" because ć is ordered after z here, not next to c as in the Polish alphabet.
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Alfa bank", "Beta", "zebra", "ćma"}));
  const THasloObj& h = Hasla()[0];
  EXPECT_EQ(h.login, "jan");
  EXPECT_EQ(h.pass, "p@ss word");
  EXPECT_EQ(h.url, "https://bank.example.pl");
  EXPECT_EQ(h.info, "PIN w sejfie");
  EXPECT_EQ(h.date, teraz);
  EXPECT_EQ(h.folder_id, banki);
  EXPECT_FALSE(h.deleted);
  EXPECT_FALSE(Hasla().folders.FolderPoId(banki)->folded);
}

TEST_F(FormHaslaEdycja, EditedEntryTakesADateGivenByHand) {
  Dodaj("Poczta");
  ASSERT_TRUE(okno.WypelnijEdycje(0));
  okno.show();
  // Has to come after show(), which ticks the box again and disables the date field.
  okno.cbAutoDataAktualizacji()->setChecked(false);
  EXPECT_TRUE(okno.dtDataAktualizacji()->isEnabled());
  const TDateTime reczna = dt::ZCzesci(2025, 1, 2, 3, 4);
  okno.dtDataAktualizacji()->setDateTime(dt::DoQDateTime(reczna));
  okno.login()->setText(QStringLiteral("ola"));
  okno.ok()->click();
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].login, "ola");
  EXPECT_EQ(Hasla()[0].pass, "tajne");
  EXPECT_EQ(dt::DoQDateTime(Hasla()[0].date), dt::DoQDateTime(reczna));
  // One entry is stored, so index 1 is just past the end and is refused.
  EXPECT_FALSE(okno.WypelnijEdycje(1));
}

TEST_F(FormHaslaEdycja, EmptyNameIsRefusedWithAWarning) {
  for (const char* nazwa : {"", "   "}) {
    prezenter.pokazane.clear();
    // Accepted is 1, so a result still at 0 after OK shows that the dialog was not accepted.
    okno.setResult(0);
    okno.WypelnijNowe(0);
    okno.nazwa()->setText(QString::fromUtf8(nazwa));
    okno.haslo()->setText(QStringLiteral("x"));
    okno.ok1Click();
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Ostrzezenie);
    EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Name missing"));
    EXPECT_EQ(okno.result(), 0);
    EXPECT_EQ(Hasla().Count(), 0);
  }
}

TEST_F(FormHaslaEdycja, OpensOnlyUsableAddresses) {
  TOtwieraczTestowy otwieracz;
  okno.UstawOtwieracz(&otwieracz);
  okno.WypelnijNowe(0);
  struct {
    const char* adres;
    bool mozna;
  } przypadki[] = {
      {" www.example.pl ", true}, {"", false}, {"  ", false}, {"javascript:alert(1)", false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.adres);
    otwieracz.otwarte.clear();
    okno.url()->setText(QString::fromUtf8(c.adres));
    EXPECT_EQ(okno.btnOtworz()->isEnabled(), c.mozna);
    // Called directly, because a click on a disabled button does nothing. The handler itself must
    // refuse the three unusable addresses.
    okno.btnOtworzClick();
    EXPECT_EQ(otwieracz.otwarte,
              c.mozna ? QStringList{QStringLiteral("www.example.pl")} : QStringList{});
  }
  EXPECT_EQ(Hasla().Count(), 0);
}

// Tab goes down the window as it is seen: from the name through the
// password's fields, to the folded section's header and the foot.
TEST_F(FormHaslaEdycja, TabGoesDownTheWindowFromTheName) {
  okno.WypelnijNowe(1);
  // Without a usable address btnOtworz is disabled, and Tab skips disabled widgets, so the
  // expected list would not match.
  okno.url()->setText(QStringLiteral("https://bank.example/"));
  okno.show();
  // QApplication::focusWidget() gives null while no window of the program is active, and the key
  // presses below need a receiver.
  QApplication::setActiveWindow(&okno);
  okno.nazwa()->setFocus(Qt::TabFocusReason);
  // The name is not listed because it holds the focus before the first Tab.
  const std::vector<QWidget*> oczekiwane = {
      okno.login(),          okno.kopiuj1(), okno.haslo(),     okno.odslonhaslo(),
      okno.kopiuj2(),        okno.url(),     okno.btnOtworz(), okno.info(),
      okno.rollbDodatkowe(), okno.ok(),      okno.anuluj()};
  std::vector<QWidget*> kolejne;
  for (size_t i = 0; i < oczekiwane.size(); ++i) {
    // Each Tab goes to the widget reached by the previous one. A widget that keeps the key, as a
    // plain text edit does by default, would show up twice in a row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    kolejne.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(kolejne, oczekiwane);
  okno.hide();
}

}  // namespace
