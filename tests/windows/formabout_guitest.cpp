// The help windows: the about texts, the data folders of the information
// window, the support text, and how each window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>

#include "lang/frazy.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"
#include "windows/formabout.h"

namespace {

using dt::ZCzesci;

// Checks the program's version text and the help windows, by building each window directly and
// reading its labels, text boxes and buttons. A fixture supplies short English phrases, so the
// expected texts do not depend on a real language file, while folders, addresses and the version
// are taken from the program itself. The closing tests create windows on the heap and watch them
// through QPointer, delivering the deferred deletions by hand because no event loop is running.
TEST(WersjaProgramu, FourNumbersJoinedByDots) {
  // Missing parts become 0, a fifth is dropped, and a part that is no number counts as 0 without
  // shifting the rest: "3.x.7" gives 3.0.7.0.
  const std::pair<const char*, const char*> przypadki[] = {
      {"0.1.0", "0.1.0.0"},     {"2", "2.0.0.0"}, {"1.2.3.4", "1.2.3.4"},
      {"1.2.3.4.5", "1.2.3.4"}, {"", "0.0.0.0"},  {"3.x.7", "3.0.7.0"},
  };
  for (const auto& [wersja, oczekiwana] : przypadki)
    EXPECT_EQ(WersjaZCzterechLiczb(QString::fromLatin1(wersja)), QString::fromLatin1(oczekiwana))
        << wersja;
  EXPECT_EQ(WersjaProgramu(), WersjaZCzterechLiczb(QStringLiteral(ORGANIZER_VERSION)));
}

class OknaPomocy : public ::testing::Test {
 protected:
  // The doubled backslash puts a backslash and an "n" into the phrase, as two characters; the
  // windows are expected to show a real line break there and to fill each %s in order.
  TProfilTestowy profil_{QStringLiteral("Anna"),
                         ZCzesci(2026, 3, 10, 9, 0),
                         {{"O_programie", "About"},
                          {"abo_t1", "version"},
                          {"abo_t2", "Author:"},
                          {"abo_t3", "What it is."},
                          {"abo_t4", "Free."},
                          {"abo_t5", "At your own risk."},
                          {"abo_licencje", "Licences"},
                          {"abo_ikony", "Icons:"},
                          {"abo_imieniny", "Name days: public lists."},
                          {"abo_pliki_licencji", "Texts in:\\n%s"},
                          {"Inf_title", "Data locations"},
                          {"Inf_text", "Main:\\n%s\\nUsers:\\n%s\\nYou:\\n%s"},
                          {"Don_title", "Support"},
                          {"Don_t1", "Send to"},
                          {"Don_t2", "\\n\\nThanks!"},
                          {"Zamknij", "Close"}}};
};

TEST_F(OknaPomocy, AboutTextsInOrder) {
  const QString tytul = QStringLiteral("Velmar's Personal Organizer\nversion ") + WersjaProgramu();
  EXPECT_EQ(TFormAbout::TekstTytulu(), tytul);
  const QString autor = QString::fromLatin1(oprogramie::kAutor);
  const QStringList linie = {
      QStringLiteral("Author: ") + autor,
      QString(),
      QStringLiteral("What it is."),
      QString(),
      QStringLiteral("Free."),
      QStringLiteral("At your own risk."),
      QString(),
      // The years run to the build's.
      QStringLiteral("\u00A9 2014\u2013%1 ").arg(oprogramie::RokKompilacji()) + autor,
  };
  // The expected line above uses the same function, so a wrong year would match itself; this check
  // catches it.
  EXPECT_GE(oprogramie::RokKompilacji(), 2026);
  // The addresses only where the build gives them.
  QStringList zAdresami = linie;
  // An address the build leaves empty must add no line, not even a blank one.
  for (const QString& adres : {oprogramie::StronaProgramu(), oprogramie::EmailAutora()})
    if (!adres.isEmpty()) zAdresami << adres;
  EXPECT_EQ(TFormAbout::TekstOProgramie().split(QLatin1Char('\n')), zAdresami);
  for (const QString& adres : zAdresami) EXPECT_FALSE(adres.contains(QLatin1String("example.")));

  QAction strona;
  // The null second argument stands for a missing support command, which is why btnWsparcie is
  // expected to be hidden.
  TFormAbout okno(&strona, nullptr);
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("About"));
  EXPECT_EQ(okno.lbTitle()->text(), tytul);
  EXPECT_TRUE(okno.lbAbout()->text().contains(QStringLiteral("What it is.")));
  EXPECT_TRUE(okno.btnOtworzStrone()->isDefault());
  EXPECT_TRUE(okno.btnWsparcie()->isHidden());
  // A hidden command (no address in this build) takes its button along;
  // Close is then the default.
  strona.setVisible(false);
  // Built after the action was hidden, since this case is about the state a window finds when it
  // is created.
  TFormAbout bezStrony(&strona, nullptr);
  EXPECT_TRUE(bezStrony.btnOtworzStrone()->isHidden());
  EXPECT_TRUE(bezStrony.btnZamknij()->isDefault());
  // The licences name the three picture sets and where their texts are.
  const QString licencje = okno.memLicencje()->toPlainText();
  for (const char* zbior : {"Noto Emoji", "Tabler Icons", "Lucide", "Name days: public lists."})
    EXPECT_TRUE(licencje.contains(QString::fromLatin1(zbior))) << zbior;
  EXPECT_TRUE(licencje.contains(QDir::toNativeSeparators(FolderLicencji())));
}

TEST_F(OknaPomocy, SupportButtonClosesAboutThenShowsSupport) {
  QAction wsparcie;
  int pokazane = 0;
  QObject::connect(&wsparcie, &QAction::triggered, [&pokazane] { ++pokazane; });
  // Becomes null when the window is destroyed, which shows that it freed itself. It must be on the
  // heap for that.
  QPointer<TFormAbout> okno = new TFormAbout(nullptr, &wsparcie);
  okno->show();
  okno->btnWsparcie()->click();
  EXPECT_EQ(pokazane, 0);  // not while the about window is still there
  // Deferred deletions have to be sent explicitly, as processEvents leaves them queued when called
  // outside an event loop. The processEvents that follows delivers whatever the closing window
  // queued, the support command included.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_TRUE(okno.isNull());
  EXPECT_EQ(pokazane, 1);
}

TEST_F(OknaPomocy, InformationListsTheThreeFolders) {
  TfrmInfo okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Data locations"));
  const TLokalizacje& l = Lokalizacje();
  // The order of the three folders matters, because the phrase labels them by position alone.
  const QString oczekiwany = QStringLiteral("Main:\n%1\nUsers:\n%2\nYou:\n%3")
                                 .arg(QDir::toNativeSeparators(l.FolderGlowny()),
                                      QDir::toNativeSeparators(l.FolderUzytkownikow()),
                                      QDir::toNativeSeparators(profil_.Folder()));
  EXPECT_EQ(okno.memInfo()->toPlainText(), oczekiwany);
  EXPECT_TRUE(okno.memInfo()->isReadOnly());
}

TEST_F(OknaPomocy, SupportText) {
  TfrmDonate okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Support"));
  const QString email = oprogramie::EmailWsparcia();
  // The address is set between the two phrases with a space on each side, so one space remains
  // before the line break that opens the second phrase.
  EXPECT_EQ(okno.memInfo()->toPlainText(),
            QStringLiteral("Send to ") + email + QStringLiteral(" \n\nThanks!"));
  EXPECT_EQ(okno.lbEmailPayPal()->text(), email);
  const QString autor = okno.lbAutorInfo()->text();
  EXPECT_TRUE(autor.startsWith(QStringLiteral("Velmar's Personal Organizer\n")));
  // The author's address stands in angle brackets, and without an address the brackets go as well.
  EXPECT_EQ(autor.contains(QLatin1Char('<')), !oprogramie::EmailAutora().isEmpty());
}

// Escape and Enter both close the two small windows, which then free
// themselves.
TEST_F(OknaPomocy, EscapeAndEnterCloseTheSmallWindows) {
  for (int klawisz : {Qt::Key_Escape, Qt::Key_Return}) {
    // Fresh windows for each key, because the previous pair has freed itself.
    QPointer<QDialog> okna[] = {new TfrmInfo, new TfrmDonate};
    for (QPointer<QDialog>& okno : okna) {
      okno->show();
      QApplication::processEvents();
      QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
      // Sent to the focused widget, as a real key press would be, so the text box inside must let
      // the key through to the window. Without any focus the window gets it directly.
      QApplication::sendEvent(
          QApplication::focusWidget() ? QApplication::focusWidget() : okno.data(), &e);
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(okno.isNull()) << klawisz;
      // Does nothing when the window is already gone. After a failed check it removes the
      // leftover, so that it cannot take the focus from the next window.
      delete okno;
    }
  }
}

}  // namespace
