// The contact editor: validation, what OK writes into the contact list and
// the order it leaves, the automatic display name, the age label, the city
// and country lists, the name-day search and the section layout.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "support/tymczasowy.h"
#include "windows/formadresedycja.h"
#include "windows/formedimienin.h"

namespace {

// Drives the contact editor as a user would, by filling its fields and clicking OK, and then reads
// the result from the global contact list. The fixture replaces the global clock, phrases and name
// template with fixed ones, empties the contacts and place suggestions, and sets up a root folder
// with one folded child. One window serves a whole test, so tests that loop refill it and reset
// what the previous pass left. Error messages are caught by the test presenter instead of being
// shown. The destructor puts the saved globals back, so tests do not affect one another.
class FormAdresEdycja : public ::testing::Test {
 protected:
  FormAdresEdycja()
      : frazy_(Frazy()), imiona_(Imieniny()), szablon_(KonfiguracjaGlowna().user_full_name) {
    // Ages are counted from this day, so the expected numbers do not drift with the calendar.
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 8, 36));
    UstawZegar(&zegar);
    Frazy().Wyczysc();
    Frazy().DodajFraze("Musisz_poda_przynajmniej_imi_nazwisko", "Name missing");
    Frazy().DodajFraze("Nie_znaleziono_w_bazie_imienia_", "Not found: ");
    Frazy().DodajFraze("Wiek_", "Age ");
    Frazy().DodajFraze("_lat", " years");
    Frazy().DodajFraze("Dodaj", "Add");
    Frazy().DodajFraze("Popraw", "Change");
    const char* miesiace[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                              "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                              "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Builds the keys mies_01 to mies_12: m = 8 gives "mies_09", and m = 9 is the first without an
    // added zero.
    for (int m = 0; m < 12; ++m)
      Frazy().DodajFraze("mies_" + std::string(m < 9 ? "0" : "") + std::to_string(m + 1),
                         miesiace[m]);
    // The window is a member and was built before these phrases existed, so its texts have to be
    // read again.
    okno.odswiezwszystkieteksty();
    // The default template makes the built names predictable whatever the configuration holds.
    // PrzygotujSzablon must follow each change of the template, here and in the destructor.
    KonfiguracjaGlowna().user_full_name = TKonfiguracjaGlowna().user_full_name;
    PrzygotujSzablon();
    PodpowiedziAdresow().Wyczysc();
    Kontakty().Wyczysc();
    auto& foldery = Kontakty().folders;
    korzen = foldery.DodajFolder("Kontakty", nullptr)->folder.id;
    praca = foldery.DodajFolderDo("Praca", korzen)->folder.id;
    // Folded on purpose, so that a test can see OK open the folder that receives a contact.
    foldery.FolderPoId(praca)->folded = true;
  }
  // Runs before the members are destroyed, so the global clock pointer is reset while zegar still
  // exists. The contacts and suggestions are emptied, not restored.
  ~FormAdresEdycja() override {
    Kontakty().Wyczysc();
    PodpowiedziAdresow().Wyczysc();
    KonfiguracjaGlowna().user_full_name = szablon_;
    PrzygotujSzablon();
    Imieniny() = imiona_;
    Frazy() = frazy_;
    UstawZegar(nullptr);
  }

  TAdresObj& Kontakt(const char* imie, const char* nazwisko) {
    TAdresObj& k = Kontakty().Nowy();
    k.firstname = imie;
    k.lastname = nazwisko;
    k.folder_id = korzen;
    return k;
  }
  // A new contact with a first name, confirmed.
  void DodajNowy(const char* imie) {
    okno.WypelnijNowy(QDate(2026, 12, 20), 0);
    okno.imie()->setText(QString::fromUtf8(imie));
    okno.ok()->click();
  }

  TZegarUstawiany zegar;
  TPrezenterTestowy prezenter;
  // Declared before okno, which takes a reference to it: members are built in this order and
  // destroyed in reverse.
  TFormEdImienin imieniny;
  TFormAdresEdycja okno{imieniny};
  int32_t korzen = 0;
  int32_t praca = 0;

 private:
  // Copied in the initializer list, before the constructor's body overwrites the globals.
  TPhraseList frazy_;
  TImieniny imiona_;
  std::string szablon_;
};

TEST_F(FormAdresEdycja, OkNeedsANameTheTextsTestedAsTyped) {
  // One name field is enough, the nickname included, and three spaces count as a name because the
  // text is not trimmed for this test. A title alone is refused even though it yields a display
  // name, while a display name typed by the user is accepted on its own.
  struct {
    const char *tytuly, *imie, *nazwisko, *nick;
    bool automatyczna;
    const char* wyswietlana;
    bool przyjety;
  } przypadki[] = {
      {"", "", "", "Kowal", true, "", true},
      {"", "Jan", "", "", true, "", true},
      {"", "", "Kowalski", "", true, "", true},
      {"", "   ", "", "", true, "", true},
      {"", "", "", "", false, "Biuro", true},
      {"dr", "", "", "", true, "", false},  // the built name is no name of its own
      {"", "", "", "", false, "", false},
      {"", "", "", "", true, "", false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.tytuly) + "|" + c.imie + "|" + c.nazwisko + "|" + c.nick + "|" +
                 c.wyswietlana);
    prezenter.pokazane.clear();
    // The window is reused, so an Accepted left by an earlier case would hide a refusal.
    okno.setResult(0);
    const int przed = Kontakty().Count();
    okno.WypelnijNowy(QDate(2026, 12, 20), 0);
    okno.tytuly()->setText(QString::fromUtf8(c.tytuly));
    okno.imie()->setText(QString::fromUtf8(c.imie));
    okno.nazwisko()->setText(QString::fromUtf8(c.nazwisko));
    okno.nick()->setText(QString::fromUtf8(c.nick));
    // Set before the user's own name is typed, because while the box is ticked the display name is
    // built from the other fields.
    okno.chNazwaWyswietlanaAuto()->setChecked(c.automatyczna);
    if (!c.automatyczna) okno.edNazwaWyswietlana()->setText(QString::fromUtf8(c.wyswietlana));
    okno.ok()->click();
    if (c.przyjety) {
      EXPECT_TRUE(prezenter.pokazane.empty());
      EXPECT_EQ(Kontakty().Count(), przed + 1);
      EXPECT_EQ(okno.result(), QDialog::Accepted);
    } else {
      ASSERT_EQ(prezenter.pokazane.size(), 1u);
      EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
      EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Name missing"));
      EXPECT_EQ(Kontakty().Count(), przed);
      // The result is still the 0 set above: the window did not accept, and the user can correct
      // the entry.
      EXPECT_EQ(okno.result(), 0);
    }
  }
}

TEST_F(FormAdresEdycja, NewContactStoresEveryField) {
  // The second argument picks the folder by its place in the list: 1 is "Praca", the child of the
  // root.
  okno.WypelnijNowy(QDate(2026, 12, 20), 1);
  EXPECT_EQ(okno.Pozycja(), -1);
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Add"));
  EXPECT_EQ(okno.urodziny()->date(), QDate(2026, 12, 20));  // the calendar's day
  // Name days are kept in 2004, a leap year, so that 29 February can be chosen; the day and month
  // still come from the calendar.
  EXPECT_EQ(okno.imieninyb()->date(), QDate(2004, 12, 20));
  EXPECT_FALSE(okno.urodziny()->isEnabled());
  EXPECT_FALSE(okno.edNazwaWyswietlana()->isEnabled());
  ASSERT_EQ(okno.cmbFolder()->count(), 2);
  EXPECT_EQ(okno.cmbFolder()->currentIndex(), 1);

  // Spaces on both sides, to show that the leading one is kept and the trailing ones are cut.
  okno.tytuly()->setText(QStringLiteral(" dr  "));
  okno.imie()->setText(QStringLiteral("Jan  "));
  okno.nazwisko()->setText(QStringLiteral("Kowalski"));
  okno.adres()->setText(QStringLiteral("ul. Długa 1  "));
  okno.miasto()->setEditText(QStringLiteral("Kraków "));
  okno.kraj()->setEditText(QStringLiteral("Polska"));
  okno.kodPocztowy()->setText(QStringLiteral("31-001 "));
  okno.region()->setText(QStringLiteral("małopolskie"));
  okno.organizacja()->setText(QStringLiteral("Huta \"Kościuszko\""));
  okno.stanowisko()->setText(QStringLiteral("Inżynier"));
  okno.telefony()->setPlainText(QStringLiteral("601 222 333\n12 345 67 89  "));
  okno.info()->setPlainText(QStringLiteral("Lubi kawę"));
  okno.typKontaktu()->setCurrentIndex(3);
  okno.ChUrodziny()->setChecked(true);
  okno.urodziny()->setDate(QDate(1985, 3, 3));
  okno.przurodziny()->setChecked(true);
  okno.ChImieniny()->setChecked(true);
  okno.imieninyb()->setDate(QDate(2026, 2, 28));
  // The field has moved the date to 2004, so one step from 28 February gives the 29th; in 2026 it
  // would give 1 March.
  okno.imieninyb()->stepBy(1);  // a day the year 2026 does not have
  okno.ok()->click();

  ASSERT_EQ(Kontakty().Count(), 1);
  const TAdresObj& k = Kontakty()[0];
  EXPECT_EQ(k.titles, " dr");  // trailing spaces only
  EXPECT_EQ(k.firstname, "Jan");
  EXPECT_EQ(k.lastname, "Kowalski");
  EXPECT_EQ(k.nickname, "");
  // Empty stands for "automatic": the built name is not stored, so it can follow later changes of
  // the name fields.
  EXPECT_EQ(k.display_name, "");  // automatic
  EXPECT_EQ(k.street, "ul. Długa 1");
  EXPECT_EQ(k.city, "Kraków");
  EXPECT_EQ(k.country, "Polska");
  EXPECT_EQ(k.postal_code, "31-001");
  EXPECT_EQ(k.region, "małopolskie");
  EXPECT_EQ(k.organization, "Huta \"Kościuszko\"");
  EXPECT_EQ(k.job_title, "Inżynier");
  // With a start position of 0, rfind returns 0 only if the text begins with the prefix.
  EXPECT_EQ(k.uid.rfind("urn:uuid:", 0), 0u);  // a new contact's identity
  EXPECT_FALSE(k.birthday_no_year);
  // The break between the numbers is kept; just the spaces at the very end are cut.
  EXPECT_EQ(k.phonenumbers, "601 222 333\n12 345 67 89");
  EXPECT_EQ(k.info, "Lubi kawę");
  EXPECT_EQ(k.contact_type, 3);
  EXPECT_TRUE(k.birthday_enabled);
  EXPECT_EQ(k.birthday, dt::ZCzesci(1985, 3, 3));
  EXPECT_TRUE(k.birthday_reminder);
  EXPECT_TRUE(k.nameday_enabled);
  EXPECT_EQ(k.nameday, dt::ZCzesci(2004, 2, 29));
  EXPECT_FALSE(k.nameday_reminder);
  EXPECT_FALSE(k.deleted);
  EXPECT_EQ(k.folder_id, praca);
  EXPECT_FALSE(Kontakty().folders.FolderPoId(praca)->folded);  // opened to show it
}

// "Year unknown": the date field drops its year, no age is shown, and the
// contact keeps its identity through the edit.
TEST_F(FormAdresEdycja, BirthdayWithoutItsYear) {
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  okno.imie()->setText(QStringLiteral("Ola"));
  okno.ChUrodziny()->setChecked(true);
  okno.urodziny()->setDate(QDate(1985, 3, 3));
  EXPECT_FALSE(okno.wiek()->text().isEmpty());
  okno.chBezRoku()->setChecked(true);
  EXPECT_TRUE(okno.wiek()->text().isEmpty());
  EXPECT_FALSE(okno.urodziny()->ZRokiem());
  // The day and month stay and the year becomes 2004, so a birthday on 29 February would remain a
  // valid date.
  EXPECT_EQ(okno.urodziny()->date(), QDate(2004, 3, 3));
  okno.ok()->click();
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_TRUE(Kontakty()[0].birthday_no_year);
  EXPECT_EQ(Kontakty()[0].birthday, dt::ZCzesci(2004, 3, 3));
  // Kept for comparison after the edit. A changed UID would make the sync take the contact for
  // another one.
  const std::string uid = Kontakty()[0].uid;

  ASSERT_TRUE(okno.WypelnijEdycje(0));
  EXPECT_TRUE(okno.chBezRoku()->isChecked());
  EXPECT_TRUE(okno.wiek()->text().isEmpty());
  // Unticking must work on a contact that was stored without its year, not just within the session
  // in which the box was ticked.
  okno.chBezRoku()->setChecked(false);  // the year comes back, and the age
  EXPECT_TRUE(okno.urodziny()->ZRokiem());
  EXPECT_FALSE(okno.wiek()->text().isEmpty());
  okno.ok()->click();
  EXPECT_FALSE(Kontakty()[0].birthday_no_year);
  EXPECT_EQ(Kontakty()[0].uid, uid);
}

TEST_F(FormAdresEdycja, EarlyRemindersOnlyTickedAndWithinAYear) {
  struct {
    bool zaznaczone;
    int dni;
    bool codziennie;
    int zapisane;
    bool codzienneZapisane;
  } przypadki[] = {
      {true, 0, true, 0, false},   {true, 1, false, 1, false}, {true, 364, true, 364, true},
      {true, 365, true, 0, false}, {false, 7, true, 0, false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.dni) + (c.zaznaczone ? " ticked" : " unticked"));
    // Leaves the list empty for each case, so that index 0 below is the contact just added.
    Kontakty().UsunElementy();
    okno.WypelnijNowy(QDate(2026, 12, 20), 0);
    okno.imie()->setText(QStringLiteral("Ewa"));
    okno.przwczurodziny()->setChecked(c.zaznaczone);
    okno.przwczurodzinyile()->setValue(c.dni);
    okno.przwczCodzUrodziny()->setChecked(c.codziennie);
    okno.przwczimieniny()->setChecked(c.zaznaczone);
    okno.przwczimieninyile()->setValue(c.dni);
    okno.przwczCodzImieniny()->setChecked(c.codziennie);
    okno.ok()->click();
    ASSERT_EQ(Kontakty().Count(), 1);
    const TAdresObj& k = Kontakty()[0];
    // Birthdays and name days get the same input and must follow the same rule, so one expected
    // pair serves both.
    EXPECT_EQ(k.birthday_early_reminder, c.zapisane);
    EXPECT_EQ(k.birthday_early_daily_reminder, c.codzienneZapisane);
    EXPECT_EQ(k.nameday_early_reminder, c.zapisane);
    EXPECT_EQ(k.nameday_early_daily_reminder, c.codzienneZapisane);
  }
}

TEST_F(FormAdresEdycja, AutomaticDisplayNameFollowsTheNameFields) {
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  okno.tytuly()->setText(QStringLiteral("dr"));
  okno.imie()->setText(QStringLiteral("Jan"));
  okno.nazwisko()->setText(QStringLiteral("Kowalski"));
  // The pattern is title, surname, comma, first name; a nickname is added in brackets when there
  // is one.
  EXPECT_EQ(okno.edNazwaWyswietlana()->text(), QStringLiteral("dr Kowalski, Jan"));
  okno.nick()->setText(QStringLiteral("Kowal"));
  EXPECT_EQ(okno.edNazwaWyswietlana()->text(), QStringLiteral("dr Kowalski, Jan (Kowal)"));

  // Unticked, the name is the user's own and stays while the fields change.
  okno.chNazwaWyswietlanaAuto()->setChecked(false);
  EXPECT_TRUE(okno.edNazwaWyswietlana()->isEnabled());
  okno.edNazwaWyswietlana()->setText(QStringLiteral("Szef  "));
  // Would rebuild the name if the box were still ticked; here the user's text must stay, spaces
  // included, until OK trims it.
  okno.imie()->setText(QStringLiteral("Janusz"));
  EXPECT_EQ(okno.edNazwaWyswietlana()->text(), QStringLiteral("Szef  "));
  okno.ok()->click();
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty()[0].display_name, "Szef");
}

TEST_F(FormAdresEdycja, EditFillsTheControlsAndOkSortsByDisplayText) {
  Kontakt("Zofia", "Wójcik");
  TAdresObj& a = Kontakt("Anna", "Nowak");
  a.display_name = "Ania";
  a.birthday_early_reminder = 300;
  a.birthday_early_daily_reminder = true;
  a.nameday = dt::ZCzesci(2004, 7, 26);
  a.folder_id = praca;
  Kontakt("Łucja", "");  // "ł" sorts after every plain letter, byte by byte
  Kontakt("ewa", "");

  // Four contacts take the indexes 0 to 3, so 4 is refused.
  ASSERT_FALSE(okno.WypelnijEdycje(4));
  ASSERT_TRUE(okno.WypelnijEdycje(1));
  EXPECT_EQ(okno.Pozycja(), 1);
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Change"));
  EXPECT_FALSE(okno.chNazwaWyswietlanaAuto()->isChecked());
  EXPECT_EQ(okno.edNazwaWyswietlana()->text(), QStringLiteral("Ania"));
  // The tick is derived from the number of days: 300 sets it, while the name day's 0 leaves its
  // box clear.
  EXPECT_TRUE(okno.przwczurodziny()->isChecked());
  EXPECT_EQ(okno.przwczurodzinyile()->value(), 300);
  EXPECT_FALSE(okno.przwczimieniny()->isChecked());
  EXPECT_EQ(okno.imieninyb()->date(), QDate(2004, 7, 26));
  EXPECT_EQ(okno.cmbFolder()->currentIndex(), 1);

  okno.ok()->click();
  std::vector<std::string> kolejnosc;
  for (int i = 0; i < Kontakty().Count(); ++i) kolejnosc.push_back(NazwaKontaktu(Kontakty()[i]));
  // Case is ignored, since by raw bytes "W" would come before "e". The letter "ł" takes two bytes
  // in UTF-8, the first above any ASCII letter, which puts "Łucja" last.
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Ania", "ewa", "Wójcik, Zofia", "Łucja"}));
  // The edited contact was at 1 and sorting moved it to 0. Callers need the new position, because
  // the old index may now belong to another contact.
  EXPECT_EQ(okno.PozycjaPoZapisie(), 0);
  EXPECT_EQ(Kontakty()[0].birthday_early_reminder, 300);
  EXPECT_TRUE(Kontakty()[0].birthday_early_daily_reminder);
  EXPECT_EQ(Kontakty()[0].folder_id, praca);

  // Back to the automatic name: it is stored empty and the contact moves.
  ASSERT_TRUE(okno.WypelnijEdycje(0));
  okno.chNazwaWyswietlanaAuto()->setChecked(true);
  okno.ok()->click();
  // As "Nowak, Anna" the contact sorts between "ewa" and "Wójcik, Zofia", hence index 1.
  EXPECT_EQ(Kontakty()[1].display_name, "");
  EXPECT_EQ(NazwaKontaktu(Kontakty()[1]), "Nowak, Anna");
  EXPECT_EQ(okno.PozycjaPoZapisie(), 1);
}

TEST_F(FormAdresEdycja, AgeCountsTheBirthdaysPassed) {
  struct {
    QDate urodziny;
    const char* wiek;
  } przypadki[] = {
      {QDate(1990, 12, 15), "Age 36 years"},
      {QDate(1990, 12, 16), "Age 35 years"},  // one day short
      // On the birthday itself, whatever the leap days between.
      {QDate(1988, 12, 15), "Age 38 years"},
      {QDate(1988, 12, 16), "Age 37 years"},
      {QDate(2026, 12, 15), "Age 0 years"},
      {QDate(2027, 6, 1), "Age 0 years"},  // not born yet: the fraction dropped
  };
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  for (const auto& c : przypadki) {
    // Changing the date alone must refresh the label, without OK.
    okno.urodziny()->setDate(c.urodziny);
    EXPECT_EQ(okno.wiek()->text(), QString::fromUtf8(c.wiek)) << c.wiek;
  }
}

TEST_F(FormAdresEdycja, PlacesAreListedOnceRegardlessOfCase) {
  PodpowiedziAdresow().DodajMiasto("Kraków");
  PodpowiedziAdresow().DodajKraj("Polska");
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  EXPECT_EQ(okno.miasto()->count(), 1);
  EXPECT_EQ(okno.miasto()->currentText(), QString());
  okno.imie()->setText(QStringLiteral("Jan"));
  // Matches the listed "Kraków" once the spaces are cut and case is ignored, the accented letter
  // included. The list keeps its first spelling, while the contact keeps the one typed.
  okno.miasto()->setEditText(QStringLiteral("KRAKÓW  "));
  okno.kraj()->setEditText(QStringLiteral("Czechy "));
  okno.ok()->click();
  ASSERT_EQ(okno.miasto()->count(), 1);
  EXPECT_EQ(okno.miasto()->itemText(0), QStringLiteral("Kraków"));
  // "Czechy" is new, so OK adds it after "Polska", ready for the next contact.
  ASSERT_EQ(okno.kraj()->count(), 2);
  EXPECT_EQ(okno.kraj()->itemText(1), QStringLiteral("Czechy"));
  EXPECT_EQ(Kontakty()[0].city, "KRAKÓW");

  // Refilling keeps them, without adding the read ones again.
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  EXPECT_EQ(okno.kraj()->count(), 2);
  EXPECT_EQ(okno.kraj()->currentText(), QString());
}

TEST_F(FormAdresEdycja, NameDaySearchPicksTheBestDatabaseName) {
  // Replaces the database with three names whose positions are the indexes expected below. The
  // pairs hold the day first, then the month.
  Imieniny().Wyczysc();
  Imieniny().Dodaj({"Adam", {{24, 12}}});
  Imieniny().Dodaj({"Anna", {{26, 7}, {29, 2}}});
  Imieniny().Dodaj({"Annabella", {{1, 3}}});
  int pytania = 0;
  int indeks = -1;
  QDate biezacy;
  QDate odpowiedz;
  // Stands in for the window that asks for a day: it records what it was given and returns the
  // test's answer. An invalid date means the user cancelled.
  okno.WybierzDzienImienin = [&](int i, QDate b) {
    ++pytania;
    indeks = i;
    biezacy = b;
    return odpowiedz;
  };
  struct {
    const char* imie;
    int indeks;
  } przypadki[] = {
      {"anna", 1},       // equal, in any case
      {"Anny", 1},       // inflected: the last letter dropped
      {"Annabelli", 2},  // the longest start that begins a name
      {"ad", 0},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.imie);
    okno.WypelnijNowy(QDate(2026, 12, 20), 0);
    okno.imie()->setText(QString::fromUtf8(c.imie));
    odpowiedz = QDate(2004, 2, 29);
    okno.WybierzImieninyClick();
    EXPECT_EQ(indeks, c.indeks);
    // The window is offered the date the field holds at that moment, here the calendar's day moved
    // to 2004.
    EXPECT_EQ(biezacy, QDate(2004, 12, 20));
    EXPECT_EQ(okno.imieninyb()->date(), QDate(2004, 2, 29));
    // Picking a day also ticks the name day; otherwise the date would sit in a disabled field.
    EXPECT_TRUE(okno.ChImieniny()->isChecked());
    EXPECT_TRUE(okno.imieninyb()->isEnabled());
  }
  EXPECT_TRUE(prezenter.pokazane.empty());

  // Cancelled: nothing changes.
  okno.WypelnijNowy(QDate(2026, 12, 20), 0);
  okno.imie()->setText(QStringLiteral("Anna"));
  odpowiedz = QDate();
  okno.WybierzImieninyClick();
  EXPECT_EQ(okno.imieninyb()->date(), QDate(2004, 12, 20));
  EXPECT_FALSE(okno.ChImieniny()->isChecked());

  // Not even the first letter: one error naming the text, nothing asked.
  pytania = 0;
  okno.imie()->setText(QStringLiteral("Xawery"));
  okno.WybierzImieninyClick();
  EXPECT_EQ(pytania, 0);
  // The count starts from none, as checked after the loop, so this is the one message for the
  // failed search.
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Not found: Xawery"));
  EXPECT_FALSE(okno.ChImieniny()->isChecked());
}

TEST_F(FormAdresEdycja, SectionsRestackAndFitTheWindow) {
  okno.UstawPoczatkowyUklad();
  // Listed in the same order as the expected states below: the first three sections start open,
  // the last two folded.
  const TRollButton* guziki[] = {okno.rollbNazwa(), okno.rollbAdres(), okno.rollbOkazje(),
                                 okno.rollbKontakty(), okno.rollbInformacje()};
  const bool oczekiwane[] = {false, false, false, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(guziki[i]->Rolled(), oczekiwane[i]) << i;
  // 19 is the height left to a folded section, and the sums below subtract it for that reason.
  EXPECT_EQ(okno.pnlKontakty()->maximumHeight(), 19);

  // Folded sections give their room back; opened ones take theirs.
  const int start = okno.height();
  okno.rollbNazwa()->click();
  // A section's unrolled size includes the 19 that stay visible, so folding frees the difference
  // only.
  EXPECT_EQ(okno.height(), start - (okno.rollbNazwa()->RCUnRolledSize() - 19));
  okno.rollbAdres()->click();
  okno.rollbOkazje()->click();
  // Measured with the sections folded, as the base from which the two openings are added up.
  const int przed = okno.height();
  okno.rollbKontakty()->click();
  EXPECT_FALSE(okno.rollbKontakty()->Rolled());
  EXPECT_EQ(okno.height(), przed + okno.rollbKontakty()->RCUnRolledSize() - 19);
  okno.rollbInformacje()->click();
  const int otwarte = okno.height();
  // Both sections already took up 19 while folded, hence the 2 * 19: opening adds just the rest of
  // each.
  EXPECT_EQ(otwarte, przed + okno.rollbKontakty()->RCUnRolledSize() +
                         okno.rollbInformacje()->RCUnRolledSize() - 2 * 19);

  // The open information section takes what a taller window gives.
  okno.show();
  // The window is shown first and events are processed after, so that the layout is really applied
  // before the panel is measured.
  okno.resize(okno.width(), otwarte + 100);
  QCoreApplication::processEvents();
  // A lower bound: the panel must take at least the extra 100, and the layout may give it more.
  EXPECT_GE(okno.pnlInformacje()->height(), okno.rollbInformacje()->RCUnRolledSize() + 100);
  okno.hide();
}

}  // namespace
