// The note editor: what OK writes into the note list and the note's text
// file, the update date, refusals, and the export to a text file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/rollbutton.h"
#include "model/kolekcje.h"
#include "storage/notatki.h"
#include "support/tymczasowy.h"
#include "windows/formnotkaedycja.h"

namespace {

// Each test starts from a root folder holding one folded subfolder. The members are built before
// the constructor body runs, so the window already exists when the folders are made; tests must
// call a Wypelnij method before they rely on what it shows.
class FormNotkaEdycja : public ::testing::Test {
 protected:
  FormNotkaEdycja() {
    // The note list is global to the process, so notes left by an earlier test have to go first.
    Notatki().Wyczysc();
    korzen = Notatki().folders.DodajFolder("Notatki", nullptr)->folder.id;
    TFolderObj& d = Notatki().folders.DodajFolderDo("Dom", korzen)->folder;
    // Folded on purpose: the first test checks that saving a note into this folder unfolds it.
    d.folded = true;
    dom = d.id;
  }
  ~FormNotkaEdycja() override {
    Notatki().Wyczysc();
    // The file chooser is set through a static method and outlives the window. The tests install
    // lambdas that refer to their own locals, so it must be taken away before the next test.
    TFormNotkaEdycja::UstawWyborPliku(nullptr);
  }

  // A note with its text file, as the notes file would give it.
  TNotkaObj& Dodaj(const char* nazwa, const char* tekst = "") {
    TNotkaObj& n = Notatki().Nowy();
    n.name = nazwa;
    n.filename = NowaNazwaNotatki();
    // A date far from teraz, so a check can tell an updated date from one left alone.
    n.date = dt::ZCzesci(2020, 2, 3, 4, 5);
    n.folder_id = korzen;
    EXPECT_TRUE(ZapiszTekstNotatki(n.filename, tekst));
    return n;
  }
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> w;
    for (int i = 0; i < Notatki().Count(); ++i) w.push_back(Notatki()[i].name);
    return w;
  }
  // Counts the files on disk, not the entries of the list, so a text file written without its note
  // shows up. The count is 0 when the folder does not exist.
  int PlikiNotatek() const {
    return int(QDir(profil.Folder() + QStringLiteral("notes")).entryList(QDir::Files).size());
  }

  // Must stay above profil, whose initialiser reads it: members are built in the order they are
  // declared.
  const TDateTime teraz = dt::ZCzesci(2026, 12, 15, 10, 8, 36);
  TProfilTestowy profil{QStringLiteral("Ala"),
                        teraz,
                        {{"Musisz_poda_nazw_notatki", "Title missing"},
                         {"Dodaj", "Add"},
                         {"Popraw", "Change"},
                         {"Eksport_do_pliku_tekstowego", "Export"}}};
  TPrezenterTestowy prezenter;
  int32_t korzen = 0, dom = 0;
  // Declared last, so it is built after the profile and the presenter and destroyed before them.
  TFormNotkaEdycja okno;
};

TEST_F(FormNotkaEdycja, NewNoteIsStoredWithItsTextFileAndSorted) {
  Dodaj("zebra");
  Dodaj("ćma");
  Dodaj("Beta");
  // The argument is a position in the folder list: 1 selects "Dom", and the saved note must then
  // carry the id dom.
  okno.WypelnijNowa(1);
  // A position of -1 marks a note that is not in the list yet.
  EXPECT_EQ(okno.Pozycja(), -1);
  EXPECT_EQ(okno.ok()->text(), QStringLiteral("Add"));
  EXPECT_EQ(okno.cmbFolder()->count(), 2);
  EXPECT_EQ(okno.cmbFolder()->currentIndex(), 1);
  EXPECT_TRUE(okno.nazwa()->text().isEmpty());
  // The title loses its outer blanks but the text must not lose any. QPlainTextEdit::toPlainText()
  // turns U+00A0 into a plain space, so the no-break space here fails the last check if the text
  // is read that way.
  const QString tekst = QStringLiteral("  Mleko\n\tChleb\u00A0razowy\n\n");
  okno.nazwa()->setText(QStringLiteral("  Alfa zakupy "));
  okno.tekst()->setPlainText(tekst);
  okno.ok()->click();

  EXPECT_EQ(okno.result(), QDialog::Accepted);
  EXPECT_TRUE(prezenter.pokazane.empty());
  // Lower-cased, then byte by byte as UTF-8: "ć" comes after "z".
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Alfa zakupy", "Beta", "zebra", "ćma"}));
  // The new note was added last but sorts first, so it is found at index 0.
  const TNotkaObj& n = Notatki()[0];
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{15}\\.dat$"))
                  .match(QString::fromStdString(n.filename))
                  .hasMatch());
  EXPECT_EQ(n.date, teraz);
  EXPECT_EQ(n.folder_id, dom);
  EXPECT_FALSE(n.deleted);
  EXPECT_FALSE(Notatki().folders.FolderPoId(dom)->folded);
  // The text is stored exactly as typed.
  EXPECT_EQ(QString::fromStdString(CzytajTekstNotatki(n.filename)), tekst);
}

// One window serves both rounds, so the second also shows that nothing of the first is carried
// over. In the first the date comes from the clock, in the second from the date field.
TEST_F(FormNotkaEdycja, UpdateDateIsNowUnlessGivenByHand) {
  const TDateTime reczna = dt::ZCzesci(2025, 1, 2, 3, 4);
  for (bool automatyczna : {true, false}) {
    SCOPED_TRACE(automatyczna);
    Notatki().Wyczysc();
    Notatki().folders.DodajFolder("Notatki", nullptr);
    TNotkaObj& stara = Dodaj("Liczniki", "Prąd\r\nGaz");
    // Dodaj files the note under korzen, the id taken in the constructor. The folder has just been
    // made anew, so the note is moved to the one that exists now.
    stara.folder_id = Notatki().folders.FolderNr(0)->id;
    const std::string plik = stara.filename;
    // Taken after Dodaj has written its file and compared after saving, so files from the earlier
    // round do not matter.
    const int pliki = PlikiNotatek();

    ASSERT_TRUE(okno.WypelnijEdycje(0));
    EXPECT_EQ(okno.ok()->text(), QStringLiteral("Change"));
    // The file holds CR LF, while the editor works with a single LF.
    EXPECT_EQ(okno.tekst()->toPlainText(), QStringLiteral("Prąd\nGaz"));
    EXPECT_EQ(okno.dtDataAktualizacji()->dateTime(), dt::DoQDateTime(stara.date));
    // Opening always switches the automatic date on, whatever was left.
    okno.cbAutoDataAktualizacji()->setChecked(false);
    okno.show();
    EXPECT_TRUE(okno.cbAutoDataAktualizacji()->isChecked());
    EXPECT_FALSE(okno.dtDataAktualizacji()->isEnabled());
    if (!automatyczna) {
      // The date field is disabled while the box is ticked, so the box is cleared before a date is
      // entered by hand.
      okno.cbAutoDataAktualizacji()->setChecked(false);
      EXPECT_TRUE(okno.dtDataAktualizacji()->isEnabled());
      okno.dtDataAktualizacji()->setDateTime(dt::DoQDateTime(reczna));
    }
    okno.tekst()->setPlainText(QStringLiteral("Prąd 0123"));
    okno.ok()->click();
    EXPECT_FALSE(okno.isVisible());

    ASSERT_EQ(Notatki().Count(), 1);
    // Both sides go through the same conversion, so they are compared as QDateTime values and not
    // as raw TDateTime ones.
    EXPECT_EQ(dt::DoQDateTime(Notatki()[0].date), dt::DoQDateTime(automatyczna ? teraz : reczna));
    EXPECT_EQ(Notatki()[0].filename, plik);  // a body file is never renamed
    EXPECT_EQ(CzytajTekstNotatki(plik), "Prąd 0123");
    EXPECT_EQ(PlikiNotatek(), pliki);
  }
  // One note is left, at index 0, so 1 is just past the end and -1 just before the start.
  EXPECT_FALSE(okno.WypelnijEdycje(1));
  EXPECT_FALSE(okno.WypelnijEdycje(-1));
}

// From the title, Tab goes into the text (where a further Tab is typed).
TEST_F(FormNotkaEdycja, TabGoesFromTheTitleIntoTheText) {
  okno.WypelnijNowa(0);
  okno.show();
  // QApplication::focusWidget() gives null unless a window of the application is active, so the
  // window is activated before the focus is set.
  QApplication::setActiveWindow(&okno);
  okno.nazwa()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(okno.nazwa(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), okno.tekst());
  okno.hide();
}

TEST_F(FormNotkaEdycja, EmptyTitleIsRefused) {
  for (const char* nazwa : {"", "  \t "}) {
    prezenter.pokazane.clear();
    // The dialog keeps its result between rounds. It is set to 0 here so that the check below
    // proves the refusal did not accept the dialog.
    okno.setResult(0);
    okno.WypelnijNowa(0);
    okno.nazwa()->setText(QString::fromUtf8(nazwa));
    okno.tekst()->setPlainText(QStringLiteral("coś"));
    okno.okClick();
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
    EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Title missing"));
    EXPECT_EQ(okno.result(), 0);
    EXPECT_EQ(Notatki().Count(), 0);
    // No file either, so the title is checked before the text is written.
    EXPECT_EQ(PlikiNotatek(), 0);
  }
}

TEST_F(FormNotkaEdycja, TextThatCannotBeWrittenChangesNothing) {
  // A file where the notes folder should be.
  profil.folder.Zapisz(QStringLiteral("users/Ala/notes"), "x");
  okno.WypelnijNowa(0);
  okno.nazwa()->setText(QStringLiteral("Nowa"));
  okno.okClick();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter.pokazane[0].tresc.startsWith(QStringLiteral("Write failed")));
  // The list must not end up with a note whose text never reached the disk.
  EXPECT_EQ(Notatki().Count(), 0);
  EXPECT_EQ(okno.result(), 0);
}

TEST_F(FormNotkaEdycja, ExportWritesCrLfUtf8WithoutMarkAndReplacesTheFile) {
  const QString cel = profil.folder.Plik(QStringLiteral("eksport.txt"));
  // The old content is 100 bytes and the export only 12, so a write that did not cut the file
  // would leave x characters at its end.
  profil.folder.Zapisz(QStringLiteral("eksport.txt"), QByteArray(100, 'x'));
  QStringList pytania;
  // Stands in for the file dialog: it records the window title and the proposed name, then answers
  // with the path to write.
  TFormNotkaEdycja::UstawWyborPliku([&](QWidget*, const QString& tytul, const QString& nazwa) {
    pytania << tytul << nazwa;
    return cel;
  });
  okno.WypelnijNowa(0);
  okno.nazwa()->setText(QStringLiteral("Lista.txt"));
  okno.tekst()->setPlainText(QStringLiteral("a\nb\u00A0ż\n\n"));
  okno.show();
  // The editor's button runs the editor's action.
  ASSERT_EQ(okno.SpeedButton1()->defaultAction(), okno.ActionNExportuj());
  okno.SpeedButton1()->click();

  // ".txt" is added to the title even when the title already ends with it, so "Lista.txt" is
  // proposed as "Lista.txt.txt".
  EXPECT_EQ(pytania, (QStringList{QStringLiteral("Export"), QStringLiteral("Lista.txt.txt")}));
  EXPECT_EQ(profil.folder.Czytaj(QStringLiteral("eksport.txt")),
            QByteArray("a\r\nb\xC2\xA0\xC5\xBC\r\n\r\n"));
  EXPECT_TRUE(prezenter.pokazane.empty());
  // An export saves nothing of the note.
  EXPECT_EQ(Notatki().Count(), 0);
  EXPECT_EQ(PlikiNotatek(), 0);
  EXPECT_TRUE(okno.isVisible());
  // Exporting leaves the window open, so the test closes it itself.
  okno.reject();
}

TEST_F(FormNotkaEdycja, ExportFailureIsReportedAndCancelDoesNothing) {
  // The folder "brak" is never made, so opening the file fails. The lambda refers to cel itself,
  // so changing cel later changes its answer.
  QString cel = profil.folder.Plik(QStringLiteral("brak/eksport.txt"));
  TFormNotkaEdycja::UstawWyborPliku([&](QWidget*, const QString&, const QString&) { return cel; });
  okno.WypelnijNowa(0);
  okno.nazwa()->setText(QStringLiteral("Lista"));
  okno.tekst()->setPlainText(QStringLiteral("a"));
  okno.Exportuj();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
  EXPECT_TRUE(prezenter.pokazane[0].tresc.startsWith(QStringLiteral("Write failed")));
  EXPECT_FALSE(QFile::exists(cel));
  EXPECT_EQ(okno.nazwa()->text(), QStringLiteral("Lista"));

  // An empty path is what a cancelled file dialog returns.
  cel.clear();
  okno.Exportuj();
  // Still the one message from the failed export: the list was not cleared, so a report on cancel
  // would make it two.
  EXPECT_EQ(prezenter.pokazane.size(), 1u);
}

TEST_F(FormNotkaEdycja, AdditionalSectionGrowsTheWindowBelowTheMainOne) {
  okno.UstawPoczatkowyUklad();
  ASSERT_TRUE(okno.rollbDodatkowe()->Rolled());
  EXPECT_FALSE(okno.rollbGlowne()->Rolled());
  const int wysokosc = okno.height();
  okno.rollbDodatkowe()->click();
  EXPECT_FALSE(okno.rollbDodatkowe()->Rolled());
  EXPECT_GE(okno.rollbDodatkowe()->RCUnRolledSize(), 96);
  // The window grows by the unrolled size less 19: a section of 96 adds 77. Folding it again must
  // give back exactly that much.
  EXPECT_EQ(okno.height(), wysokosc + okno.rollbDodatkowe()->RCUnRolledSize() - 19);
  // The main section cannot fold.
  okno.rollbGlowne()->click();
  EXPECT_FALSE(okno.rollbGlowne()->Rolled());
  okno.rollbDodatkowe()->click();
  EXPECT_EQ(okno.height(), wysokosc);
}

}  // namespace
