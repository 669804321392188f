// The language chooser: the list of language files, choosing with fallbacks,
// the closing rules and the restart message of the change-language command.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "lang/frazy.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/formjezyk.h"

namespace {

// Keeps the language folder, the main configuration and the phrases, all shared by the whole
// process, and puts them back afterwards. In between, the program looks for languages in a
// temporary folder that starts without any. The destructor body runs before the members are
// destroyed, so the old folder path is back before the temporary folder object goes.
class FormJezyk : public ::testing::Test {
 protected:
  FormJezyk()
      : poprzedniFolder_(FolderJezykow()), konfiguracja_(KonfiguracjaGlowna()), frazy_(Frazy()) {
    UstawFolderJezykow(folder.Sciezka());
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    // An empty name means that no language has been chosen yet. It is cleared separately so that
    // tests start from that state whatever the default value is.
    KonfiguracjaGlowna().selected_language.clear();
  }
  ~FormJezyk() override {
    UstawFolderJezykow(poprzedniFolder_);
    KonfiguracjaGlowna() = konfiguracja_;
    Frazy() = frazy_;
  }

  // A language file whose phrase "kto" names the file.
  void Jezyk(const QString& plik) {
    // Jezyk("A.lng") writes "kto=A.lng", so Fraza("kto") later tells which file was really loaded.
    // The second phrase is the text expected in the restart message.
    folder.Zapisz(plik, "kto=" + plik.toUtf8() + "\nZrestartuj=Restart now\n");
  }
  static QStringList Pozycje(const TFormJezyk& okno) {
    QStringList p;
    for (int i = 0; i < okno.Jezyki()->count(); ++i) p.append(okno.Jezyki()->item(i)->text());
    return p;
  }
  static QString Wybrany(const TFormJezyk& okno) {
    // No current item gives a null string, which differs from the name of any listed language.
    return okno.Jezyki()->currentItem() ? okno.Jezyki()->currentItem()->text() : QString();
  }
  QStringList Komunikaty() const {
    QStringList k;
    for (const auto& o : prezenter.pokazane) k.append(o.tresc);
    return k;
  }

  TFolderTestowy folder;
  TPrezenterTestowy prezenter;

 private:
  QString poprzedniFolder_;
  TKonfiguracjaGlowna konfiguracja_;
  TPhraseList frazy_;
};

TEST_F(FormJezyk, ListsLanguageFilesSortedWithoutTheirEnding) {
  // The names are given out of order and with mixed case in the ending. Only the last ending is
  // cut, so "x.lng.lng" becomes "x.lng", while "lng.txt" is left out because it does not end in
  // .lng.
  for (const char* plik :
       {"Polski.lng", "English.LNG", "x.lng.lng", "Deutsch.Lng", "notes.txt", "lng.txt"})
    Jezyk(QString::fromLatin1(plik));
  TFormJezyk okno;
  EXPECT_EQ(Pozycje(okno), (QStringList{"Deutsch", "English", "Polski", "x.lng"}));
  EXPECT_EQ(okno.Jezyki()->currentRow(), 0);
  EXPECT_FALSE(okno.Zakonczyc());
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Velmar's Personal Organizer"));
  EXPECT_EQ(okno.Ok()->text(), QStringLiteral("OK"));
  EXPECT_TRUE(okno.Ok()->isDefault());
  EXPECT_TRUE(okno.Anuluj()->text().isEmpty());
  EXPECT_TRUE(Komunikaty().isEmpty());
}

// One case: the language in the configuration before showing, the row expected to be selected, and
// whether Cancel is enabled.
struct PrzypadekPokazania {
  const char* wybrany;
  const char* zaznaczony;
  bool anulujDostepny;
};
// GoogleTest finds this overload by argument type and uses it to name the case in messages;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const PrzypadekPokazania& p, std::ostream* os) {
  *os << "chosen \"" << p.wybrany << '"';
}

class FormJezykPokaz : public FormJezyk,
                       public ::testing::WithParamInterface<PrzypadekPokazania> {};

TEST_P(FormJezykPokaz, SelectsTheChosenLanguageOrTheFirst) {
  Jezyk(QStringLiteral("English.lng"));
  Jezyk(QStringLiteral("Polski.lng"));
  KonfiguracjaGlowna().selected_language = GetParam().wybrany;
  TFormJezyk okno;
  // Moves away from the first row, so the cases that expect "English" pass only if show() really
  // changes the selection.
  okno.Jezyki()->setCurrentRow(1);
  okno.show();
  EXPECT_EQ(Wybrany(okno), QString::fromUtf8(GetParam().zaznaczony));
  EXPECT_EQ(okno.Anuluj()->isEnabled(), GetParam().anulujDostepny);
}

// Cancel depends on a name being stored, not on its file being found: "Klingon" falls back to
// "English" and still leaves Cancel enabled, while the empty name disables it.
INSTANTIATE_TEST_SUITE_P(FormJezyk, FormJezykPokaz,
                         ::testing::Values(PrzypadekPokazania{"Polski", "Polski", true},
                                           // Exact comparison only.
                                           PrzypadekPokazania{"polski", "English", true},
                                           // The file was removed.
                                           PrzypadekPokazania{"Klingon", "English", true},
                                           PrzypadekPokazania{"", "English", false}));

TEST_F(FormJezyk, FirstStartCannotCloseWithoutChoosing) {
  Jezyk(QStringLiteral("English.lng"));
  Jezyk(QStringLiteral("Polski.lng"));
  TFormJezyk okno;
  okno.show();
  // Escape reaches a dialog as reject() and the window frame's button as close(), so both ways out
  // are tried while no language is chosen.
  okno.reject();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_FALSE(okno.close());
  EXPECT_TRUE(okno.isVisible());

  okno.Jezyki()->setCurrentRow(1);
  okno.Ok()->click();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.result(), QDialog::Accepted);
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, "Polski");
  EXPECT_FALSE(KonfiguracjaGlowna().show_language_selection);
  EXPECT_EQ(Fraza("kto"), QStringLiteral("Polski.lng"));
}

TEST_F(FormJezyk, CancelClosesOnceALanguageIsChosen) {
  Jezyk(QStringLiteral("English.lng"));
  KonfiguracjaGlowna().selected_language = "English";
  TFormJezyk okno;
  okno.show();
  okno.Anuluj()->click();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.result(), QDialog::Rejected);
  // The flag still has its default value: cancelling does not clear it, whereas OK does in the
  // test above.
  EXPECT_TRUE(KonfiguracjaGlowna().show_language_selection);
}

TEST_F(FormJezyk, UnreadableLanguageFallsToTheNextWrappingAround) {
  for (const char* plik : {"A.lng", "B.lng", "C.lng"}) Jezyk(QString::fromLatin1(plik));
  TFormJezyk okno;
  okno.Jezyki()->setCurrentRow(2);
  // The file goes after the constructor has listed it, so row 2 is still there but cannot be
  // loaded. The search then wraps from the last row to row 0 and stops at "A".
  ASSERT_TRUE(QFile::remove(folder.Plik(QStringLiteral("C.lng"))));
  ASSERT_TRUE(okno.wybierzjezyk());
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, "A");
  EXPECT_EQ(Wybrany(okno), QStringLiteral("A"));
  EXPECT_EQ(Fraza("kto"), QStringLiteral("A.lng"));
}

TEST_F(FormJezyk, NoSelectionLoadsTheFirst) {
  Jezyk(QStringLiteral("A.lng"));
  Jezyk(QStringLiteral("B.lng"));
  TFormJezyk okno;
  // Row -1 means no current item; the search then starts from the first row.
  okno.Jezyki()->setCurrentRow(-1);
  ASSERT_TRUE(okno.wybierzjezyk());
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, "A");
}

TEST_F(FormJezyk, LongNameIsRememberedCutTo200Bytes) {
  // 110 letters of two bytes make 220 bytes. The cut at 200 leaves exactly 100 whole letters, so
  // no letter is split. The file is still loaded under its full name; only the remembered one is
  // shorter.
  const QString nazwa(110, QChar(0x105));  // "ą", two bytes each
  Jezyk(nazwa + QStringLiteral(".lng"));
  TFormJezyk okno;
  ASSERT_TRUE(okno.wybierzjezyk());
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, QString(100, QChar(0x105)).toStdString());
}

TEST_F(FormJezyk, NoLanguageFilesEndsTheProgram) {
  Jezyk(QStringLiteral("readme.txt"));
  TFormJezyk okno;
  // The constructor alone finds the folder without languages, reports the error and sets this
  // flag; the window has not been shown.
  EXPECT_TRUE(okno.Zakonczyc());
  EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("No language files found!")});
  EXPECT_EQ(prezenter.pokazane.front().rodzaj, komunikat::Blad);
  EXPECT_FALSE(PokazWyborJezyka(nullptr));
}

TEST_F(FormJezyk, NoLoadableLanguageEndsTheProgram) {
  Jezyk(QStringLiteral("A.lng"));
  Jezyk(QStringLiteral("B.lng"));
  TFormJezyk okno;
  okno.show();
  // Both files were listed when the window was built, so OK has to try each row before giving up.
  QFile::remove(folder.Plik(QStringLiteral("A.lng")));
  QFile::remove(folder.Plik(QStringLiteral("B.lng")));
  okno.Ok()->click();
  EXPECT_TRUE(okno.Zakonczyc());
  // Here the window does close with no language chosen, unlike on a first start, because the
  // program is about to end.
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Correct language file not found!")});
  EXPECT_TRUE(KonfiguracjaGlowna().selected_language.empty());
}

// Runs `dzialanie` on the chooser once it is shown modally.
void GdyPokazany(std::function<void(TFormJezyk&)> dzialanie) {
  // A zero timer fires only when an event loop runs, here the one of the modal chooser. This must
  // therefore be called before ZmienJezyk, which returns only after the chooser closes. The action
  // is captured by copy because this function has returned by then.
  QTimer::singleShot(0, [dzialanie] {
    // The chooser is created inside ZmienJezyk, so the test has no pointer to it and looks it up
    // among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = dynamic_cast<TFormJezyk*>(w); okno && okno->isVisible()) {
        dzialanie(*okno);
        return;
      }
    ADD_FAILURE() << "the language chooser is not shown";
  });
}

// One case: the language picked while "English" is in use, and whether a restart message is due.
struct PrzypadekZmiany {
  const char* wybor;
  bool restart;
};
void PrintTo(const PrzypadekZmiany& p, std::ostream* os) { *os << "choose " << p.wybor; }

class FormJezykZmiana : public FormJezyk, public ::testing::WithParamInterface<PrzypadekZmiany> {};

TEST_P(FormJezykZmiana, AsksForRestartOnlyForAnotherLanguage) {
  Jezyk(QStringLiteral("English.lng"));
  Jezyk(QStringLiteral("Polski.lng"));
  KonfiguracjaGlowna().selected_language = "English";
  KonfiguracjaGlowna().show_language_selection = false;
  const QString wybor = QString::fromLatin1(GetParam().wybor);
  GdyPokazany([wybor](TFormJezyk& okno) {
    // value(0) gives null instead of reading past the end when no row matches.
    okno.Jezyki()->setCurrentItem(okno.Jezyki()->findItems(wybor, Qt::MatchExactly).value(0));
    okno.Ok()->click();
  });
  // True for a confirmed choice, whether or not it differs from the old one; the cancelled change
  // below expects true as well.
  EXPECT_TRUE(ZmienJezyk(nullptr));
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, wybor.toStdString());
  if (GetParam().restart) {
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Informacja);
    EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Restart now"));
  } else {
    EXPECT_TRUE(prezenter.pokazane.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(FormJezyk, FormJezykZmiana,
                         ::testing::Values(PrzypadekZmiany{"Polski", true},
                                           PrzypadekZmiany{"English", false}));

TEST_F(FormJezyk, ChangeCancelledKeepsTheLanguageSilently) {
  Jezyk(QStringLiteral("English.lng"));
  Jezyk(QStringLiteral("Polski.lng"));
  KonfiguracjaGlowna().selected_language = "English";
  GdyPokazany([](TFormJezyk& okno) {
    // The selection is moved before cancelling, to show that it has no effect on the configuration
    // without OK.
    okno.Jezyki()->setCurrentRow(1);
    okno.Anuluj()->click();
  });
  EXPECT_TRUE(ZmienJezyk(nullptr));
  EXPECT_EQ(KonfiguracjaGlowna().selected_language, "English");
  EXPECT_TRUE(prezenter.pokazane.empty());
}

}  // namespace
