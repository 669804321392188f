/*
 * Drives the trash page through real key, mouse and action events and checks what it does to four
 * shared collections: reminders, contacts, notes and passwords. The fixture fills the collections
 * directly, and odswiezkosz then gathers the entries marked as deleted into the grid. Restoring
 * clears that mark in memory and writes no file, while emptying asks first and saves all four
 * files whatever the answer. Effects are observed through the recording host, the notes'
 * on_change, the page's OnZmiana and the files in the profile folder.
 */
#include "windows/formkosz.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "storage/notatki.h"
#include "support/tymczasowy.h"
#include "windows/gospodarz.h"

namespace {

// Host double that logs calls as words in one list, so tests can check their order as well as
// their presence. The save flag of PrzypomnieniaZmienione gets its own word, which makes an
// unwanted request to save visible.
class TGospodarzKosza : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return {}; }
  void PrzypomnieniaZmienione(bool zapisz) override {
    wywolania.push_back(zapisz ? "reminders+save" : "reminders");
  }
  void KontaktyZmienione() override { wywolania.push_back("contacts"); }
  void ElementyZmienione() override { wywolania.push_back("elements"); }
  void ZapomnijOstatnie() override { wywolania.push_back("forget"); }
  std::vector<std::string> wywolania;
};

// Sends the press straight to the widget, whatever has the focus and without the shortcut handling
// a real key goes through. sendEvent returns after delivery, so the event can live on the stack.
void Klawisz(QWidget* w, int klawisz) {
  QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

void Nacisnij(TVelmarGrid& g, int row, Qt::MouseButton guzik, Qt::KeyboardModifiers mod) {
  QWidget* v = g.viewport();
  // The cell's rectangle is in grid coordinates while the event goes to the viewport, so the
  // viewport's offset is taken off. With a viewport at (1, 1), a centre at (50, 60) becomes (49,
  // 59).
  const QPoint p = g.CellRect(1, row).center() - v->geometry().topLeft();
  for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Qt expects buttons() to describe the state after the event: the button is held on the press
    // and no longer on the release.
    const bool wcisniety = typ == QEvent::MouseButtonPress;
    QMouseEvent e(typ, QPointF(p), QPointF(v->mapToGlobal(p)), guzik,
                  wcisniety ? guzik : Qt::NoButton, mod);
    QCoreApplication::sendEvent(v, &e);
  }
}

// An open profile whose collections hold one root folder each; the page
// shown at a usual size.
class FormKoszTest : public ::testing::Test {
 protected:
  FormKoszTest() {
    KonfiguracjaGlowna().user_full_name = TKonfiguracjaGlowna{}.user_full_name;
    PrzygotujSzablon();
    Przypomnienia().Wyczysc();
    // The casts give the three lists one common type, without which the braces could not form a
    // single list to loop over.
    for (TElementObjLista* l :
         {static_cast<TElementObjLista*>(&Kontakty()), static_cast<TElementObjLista*>(&Notatki()),
          static_cast<TElementObjLista*>(&Hasla())}) {
      l->Wyczysc();
      // The helpers below put their entries into FolderNr(0), so each list needs this folder
      // before they are called.
      l->folders.DodajFolder("root", nullptr);
    }
    // The callback captures this, and the notes outlive the fixture; the destructor must therefore
    // reset it.
    Notatki().on_change = [this](int co) { zmianyNotatek.push_back(co); };
    okno = std::make_unique<TFormKosz>(gospodarz);
    okno->OnZmiana = [this](int ile) { zmiany.push_back(ile); };
    okno->resize(600, 400);
    okno->show();
  }
  ~FormKoszTest() override {
    // The window goes first, so it no longer exists while the collections are emptied.
    okno.reset();
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    Notatki().Wyczysc();
    Notatki().on_change = nullptr;
    Hasla().Wyczysc();
  }

  // Fields are set directly, without telling the window. The fixed date matters because the grid
  // shows it after the name.
  void Przypomnienie(const char* nazwa, bool usuniete) {
    const int i = Przypomnienia().NowyWpis();
    Przypomnienia()[i].name = nazwa;
    Przypomnienia()[i].fromdate = dt::ZCzesci(2024, 5, 6, 7, 8);
    Przypomnienia()[i].deleted = usuniete;
  }
  TAdresObj& Kontakt(const char* imie, const char* nazwisko) {
    TAdresObj& k = Kontakty().Nowy();
    k.firstname = imie;
    k.lastname = nazwisko;
    k.folder_id = Kontakty().folders.FolderNr(0)->id;
    return k;
  }
  // Writes a text file for the note too, so that emptying the trash has something on disk to
  // remove.
  TNotkaObj& Notatka(const char* nazwa, bool usunieta) {
    TNotkaObj& n = Notatki().Nowy();
    n.name = nazwa;
    n.filename = std::string(nazwa) + ".dat";
    n.deleted = usunieta;
    n.folder_id = Notatki().folders.FolderNr(0)->id;
    ZapiszTekstNotatki(n.filename, "text");
    return n;
  }
  THasloObj& Haslo(const char* nazwa, bool usuniete) {
    THasloObj& h = Hasla().Nowy();
    h.name = nazwa;
    h.deleted = usuniete;
    h.folder_id = Hasla().folders.FolderNr(0)->id;
    return h;
  }
  // Starts at 1 because row 0 is the header; an empty trash therefore has a RowCount of 1 and
  // gives an empty list here.
  QStringList Wiersze() const {
    QStringList w;
    TVelmarGrid& g = *okno->koszgrid();
    for (int r = 1; r < g.RowCount(); ++r) w << g.Cell(0, r) + QStringLiteral(" | ") + g.Cell(1, r);
    return w;
  }
  bool ZapisaneCztery() const {
    for (const char* plik : {"reminders.xml", "addressbook.xml", "notes.xml", "passwords.xml"})
      if (!QFile::exists(profil.Folder() + QString::fromLatin1(plik))) return false;
    return true;
  }

  // Declared first, so the profile is set up before the window is built and is destroyed after it.
  TProfilTestowy profil{QStringLiteral("Ala"),
                        dt::ZCzesci(2024, 6, 1, 12, 0),
                        {{"Przypomnienia", "Reminders"},
                         {"Adresy", "Contacts"},
                         {"Notatnik", "Notepad"},
                         {"Hasa", "Passwords"},
                         {"Oprnij_kosz", "Empty trash"},
                         {"Czy_chcesz_usun_wszystkie_elementy_z_k", "Empty the trash?"}}};
  TPrezenterTestowy prezenter;
  TGospodarzKosza gospodarz;
  std::unique_ptr<TFormKosz> okno;
  std::vector<int> zmiany;
  std::vector<int> zmianyNotatek;
};

TEST_F(FormKoszTest, EmptyTrashDisablesBothActions) {
  // Entries without the deleted mark must not be listed, so the trash is empty although two
  // collections are not.
  Przypomnienie("kept", false);
  Haslo("kept", false);
  okno->odswiezkosz();
  EXPECT_EQ(okno->koszgrid()->RowCount(), 1);
  EXPECT_EQ(okno->koszgrid()->RowHeight(0), 14);
  EXPECT_FALSE(okno->ActionKPrzywroc()->isEnabled());
  EXPECT_FALSE(okno->ActionWyrzucSmieci()->isEnabled());
  // OnZmiana is called for an empty trash too, with 0. The single value also shows that show() in
  // the fixture did not report anything.
  EXPECT_EQ(zmiany, std::vector<int>{0});
  EXPECT_EQ(okno->wyrzuc()->text(), QStringLiteral("Empty trash"));
}

TEST_F(FormKoszTest, RowsShowKindAndNameInCollectionOrder) {
  Kontakt("Jan", "Kowalski");
  Kontakt("Ewa", "Nowak").deleted = true;
  Kontakt("Adam", "Zet");
  Przypomnienie("Dentist", true);
  Notatka("shopping", true);
  okno->odswiezkosz();
  // The grid is not tied to the collections: the change appears only after the next odswiezkosz,
  // and the count goes from 3 to 4.
  Kontakty()[2].deleted = true;  // deleted in the address book afterwards
  okno->odswiezkosz();

  // The page formats dates for the system's locale, so the expected text is built the same way
  // instead of being written out.
  const QString kiedy =
      QLocale::system().toString(QDateTime(QDate(2024, 5, 6), QTime(7, 8)), QLocale::ShortFormat);
  // Rows are grouped by collection, not by time of creation: the reminder comes first although the
  // contacts were added before it. Jan Kowalski, who is not deleted, is left out.
  EXPECT_EQ(Wiersze(), (QStringList{QStringLiteral("Reminders | Dentist (") + kiedy + ')',
                                    QStringLiteral("Contacts | Nowak, Ewa"),
                                    QStringLiteral("Contacts | Zet, Adam"),
                                    QStringLiteral("Notepad | shopping")}));
  EXPECT_TRUE(okno->ActionKPrzywroc()->isEnabled());
  EXPECT_TRUE(okno->ActionWyrzucSmieci()->isEnabled());
  EXPECT_EQ(zmiany, (std::vector<int>{3, 4}));
  EXPECT_EQ(okno->koszgrid()->RowHeight(1), 25);
}

TEST_F(FormKoszTest, ThreeSelectedRowsAreRestoredWithoutSaving) {
  Przypomnienie("alarm", true);
  Kontakt("Jan", "Kowalski").deleted = true;
  Notatka("note", true);
  Haslo("bank", true);
  okno->odswiezkosz();
  TVelmarGrid& g = *okno->koszgrid();

  // A plain press picks one row, Shift widens the range, a right press inside
  // the range keeps it for the menu.
  Nacisnij(g, 2, Qt::LeftButton, Qt::NoModifier);
  Nacisnij(g, 4, Qt::LeftButton, Qt::ShiftModifier);
  Nacisnij(g, 3, Qt::RightButton, Qt::NoModifier);
  // One entry of each kind gives row 1 to the reminder, 2 to the contact, 3 to the note and 4 to
  // the password, so only the reminder stays unselected.
  EXPECT_EQ(g.SelectedRows(), (std::vector<int>{2, 3, 4}));
  QAction* przywroc = okno->PopupMenuKosz()->actions().value(0);
  ASSERT_EQ(przywroc, okno->ActionKPrzywroc());
  przywroc->trigger();

  ASSERT_EQ(Wiersze().size(), 1);
  EXPECT_TRUE(Wiersze()[0].startsWith(QStringLiteral("Reminders | alarm (")));
  EXPECT_FALSE(Kontakty()[0].deleted || Notatki()[0].deleted || Hasla()[0].deleted);
  // Of the three restored kinds only the contact is announced to the host. The note is reported
  // through on_change, checked next, and the password causes no host call.
  EXPECT_EQ(gospodarz.wywolania, std::vector<std::string>{"contacts"});
  EXPECT_EQ(zmianyNotatek, std::vector<int>{1});

  // Enter restores the selected reminder; nothing is written.
  Nacisnij(g, 1, Qt::RightButton, Qt::NoModifier);
  Klawisz(&g, Qt::Key_Return);
  EXPECT_FALSE(Przypomnienia()[0].deleted);
  // The word is "reminders" and not "reminders+save", so the host is told of the change without
  // being asked to write it.
  EXPECT_EQ(gospodarz.wywolania, (std::vector<std::string>{"contacts", "reminders"}));
  EXPECT_EQ(g.RowCount(), 1);
  EXPECT_FALSE(QFile::exists(profil.Folder() + QStringLiteral("reminders.xml")));
}

TEST_F(FormKoszTest, DeleteKeyNeverEmptiesTheTrash) {
  Przypomnienie("alarm", true);
  okno->odswiezkosz();
  // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the key
  // arrive as an ordinary press.
  QKeyEvent nadpisanie(QEvent::ShortcutOverride, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(okno->koszgrid(), &nadpisanie);
  EXPECT_TRUE(nadpisanie.isAccepted());  // no window shortcut takes the key
  Klawisz(okno->koszgrid(), Qt::Key_Delete);
  EXPECT_TRUE(prezenter.pokazane.empty());
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_EQ(okno->koszgrid()->RowCount(), 2);
}

TEST_F(FormKoszTest, AnsweringNoKeepsTheTrashButSavesTheFourFiles) {
  Przypomnienie("alarm", true);
  Notatka("note", true);
  okno->odswiezkosz();
  // The answer must be set before the click, because the presenter gives it while the click is
  // still being handled.
  prezenter.odpowiedz = komunikat::Nie;
  okno->wyrzuc()->click();

  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Empty the trash?"));
  EXPECT_EQ(Wiersze().size(), 2);
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_TRUE(gospodarz.wywolania.empty());
  // Saving does not depend on the answer: the files exist although nothing was removed and the
  // host was not called.
  EXPECT_TRUE(ZapisaneCztery());
}

TEST_F(FormKoszTest, AnsweringYesEmptiesForgetsTheLastBatchAndSaves) {
  Przypomnienie("r0", false);
  Przypomnienie("r1", true);
  Przypomnienie("r2", false);
  Notatka("kept", false);
  TNotkaObj& stara = Notatka("old", true);
  QString plik;
  // The path is taken now, while the entry exists; emptying removes the entry that stara refers
  // to, so it must not be used afterwards.
  ASSERT_TRUE(SciezkaNotatki(stara.filename, plik));
  okno->odswiezkosz();
  prezenter.odpowiedz = komunikat::Tak;
  okno->ActionWyrzucSmieci()->trigger();

  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 2);
  // Removing "r1" moves "r2" from index 2 to 1, and the two kept reminders stay in their order.
  EXPECT_EQ(Przypomnienia()[1].name, "r2");
  ASSERT_EQ(Notatki().Count(), 1);
  EXPECT_EQ(Notatki()[0].name, "kept");
  EXPECT_FALSE(QFile::exists(plik));
  // The host is first told to forget the last batch and only then that the reminders have changed.
  EXPECT_EQ(gospodarz.wywolania, (std::vector<std::string>{"forget", "reminders"}));
  EXPECT_EQ(zmianyNotatek, std::vector<int>{1});
  EXPECT_EQ(okno->koszgrid()->RowCount(), 1);
  EXPECT_FALSE(okno->ActionWyrzucSmieci()->isEnabled());
  EXPECT_EQ(zmiany.back(), 0);
  ASSERT_TRUE(ZapisaneCztery());
  // Read back into a separate list to prove that saving came after the removal: a file written
  // earlier would still contain "old".
  TListaNotatek zapisane;
  ASSERT_TRUE(notatki::Wczytaj(profil.Folder() + QStringLiteral("notes.xml"), zapisane, "root", 0,
                               nullptr));
  ASSERT_EQ(zapisane.Count(), 1);
  EXPECT_EQ(zapisane[0].name, "kept");
}

}  // namespace
