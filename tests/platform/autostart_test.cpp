/*
 * Writes desktop entries with TAutostart into a temporary folder and reads them back as a desktop
 * would, so a path counts as right when it survives the round trip unchanged. Klucze splits the
 * written file into its header and a key map, and RozbierzExec then undoes the escaping of the
 * Exec value. Zastosuj answers with a text that is empty on success, so the tests compare it with
 * an empty QString and then look at Wlaczony or at the file itself.
 */
#include "platform/autostart.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

using platform::TAutostart;

namespace {

// Reads an Exec value the way a desktop does: string escapes first, then the
// Exec quoting, then %% in each argument. Nothing on any other field code or
// on malformed quoting.
std::optional<QStringList> RozbierzExec(const QString& wartosc) {
  // The string escapes come off in a pass of their own because the quoting below has backslashes
  // too. Inside quotes the file holds \\$HOME, this pass leaves \$HOME, and the quoting pass turns
  // that into $HOME.
  QString tekst;
  for (qsizetype i = 0; i < wartosc.size(); ++i) {
    if (wartosc[i] != u'\\') {
      tekst += wartosc[i];
      continue;
    }
    if (++i == wartosc.size()) return std::nullopt;
    switch (wartosc[i].unicode()) {
      case 's': tekst += u' '; break;
      case 'n': tekst += u'\n'; break;
      case 't': tekst += u'\t'; break;
      case 'r': tekst += u'\r'; break;
      case '\\': tekst += u'\\'; break;
      default: return std::nullopt;  // not a string escape: the file would be rejected
    }
  }

  QStringList argumenty;
  QString biezacy;
  // Kept apart from biezacy being empty: a quoted "" is an argument with no characters, while a
  // run of spaces makes none.
  bool wArgumencie = false;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar z = tekst[i];
    if (z == u' ') {
      if (wArgumencie) argumenty << biezacy;
      biezacy.clear();
      wArgumencie = false;
    } else if (z == u'"') {
      wArgumencie = true;
      // Ends at the closing quote or gives up at the end of the text. Since i is left on that
      // quote, the outer loop goes on behind it, and text that follows without a space joins the
      // same argument: "a"b gives ab.
      for (++i;; ++i) {
        if (i == tekst.size()) return std::nullopt;
        if (tekst[i] == u'"') break;
        if (tekst[i] == u'\\') {
          if (++i == tekst.size() || !QStringLiteral("\"`$\\").contains(tekst[i]))
            return std::nullopt;
        }
        biezacy += tekst[i];
      }
    } else if (QStringLiteral("\\`$'\t\n").contains(z)) {
      return std::nullopt;  // reserved outside quotes
    } else {
      wArgumencie = true;
      biezacy += z;
    }
  }
  if (wArgumencie) argumenty << biezacy;

  // Percent signs are undone last, in quoted and unquoted arguments alike: 100%% becomes 100%,
  // while %u or a % at the end rejects the whole value.
  for (QString& argument : argumenty) {
    QString wynik;
    for (qsizetype i = 0; i < argument.size(); ++i) {
      if (argument[i] == u'%') {
        if (++i == argument.size() || argument[i] != u'%') return std::nullopt;
      }
      wynik += argument[i];
    }
    argument = wynik;
  }
  return argumenty;
}

// The first non-empty line goes out through naglowek, the others become keys; a repeated key keeps
// its last value. The checks are EXPECT because ASSERT cannot return from a function with a
// result.
QMap<QString, QString> Klucze(const QString& sciezka, QString* naglowek) {
  QFile plik(sciezka);
  EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
  const QStringList linie = QString::fromUtf8(plik.readAll()).split(u'\n', Qt::SkipEmptyParts);
  QMap<QString, QString> klucze;
  *naglowek = linie.value(0);
  for (qsizetype i = 1; i < linie.size(); ++i) {
    // Only the first = divides, so a value may contain more of them. Zero would mean an empty key,
    // -1 a line without any =.
    const qsizetype rowna = linie[i].indexOf(u'=');
    EXPECT_GT(rowna, 0) << linie[i].toStdString();
    klucze.insert(linie[i].left(rowna), linie[i].mid(rowna + 1));
  }
  return klucze;
}

// Folder() is two levels below the temporary folder and is not created here, so switching on has
// to make both levels.
class AutostartTest : public ::testing::Test {
 protected:
  QTemporaryDir katalog_;
  QString Folder() const { return katalog_.filePath("config/autostart"); }
};

TEST_F(AutostartTest, EntryRunsTheProgramHidden) {
  ASSERT_TRUE(katalog_.isValid());
  const QStringList sciezki = {
      "/usr/bin/velmars-organizer",
      "/opt/My Programs/organizer",
      "/home/ja/\"cytat\"/it's/org",
      "/home/ja/$HOME/`date`/org",
      "/home/ja/100%/org %u %%f",
      "/home/ja/a\\b\\\\c\\/org\\",
      "/home/zażółć gęślą jaźń/ORGANIZER",
      "/tmp/new\nline\ttab\rret/org",
      " /lead space/org ",
  };
  // One object serves all the paths, so each pass must replace the entry left by the pass before.
  TAutostart autostart(Folder());
  for (const QString& sciezka : sciezki) {
    SCOPED_TRACE(sciezka.toStdString());
    ASSERT_EQ(autostart.Zastosuj(true, sciezka), QString());
    EXPECT_TRUE(autostart.Wlaczony());
    EXPECT_EQ(autostart.SciezkaWpisu(), Folder() + "/velmars-organizer.desktop");

    QString naglowek;
    const QMap<QString, QString> klucze = Klucze(autostart.SciezkaWpisu(), &naglowek);
    EXPECT_EQ(naglowek, "[Desktop Entry]");
    EXPECT_EQ(klucze.value("Type"), "Application");
    EXPECT_EQ(klucze.value("Name"), "Velmar's Personal Organizer");
    EXPECT_EQ(klucze.value("Icon"), "velmars-organizer");
    EXPECT_EQ(klucze.value("Terminal"), "false");
    EXPECT_EQ(klucze.value("X-GNOME-Autostart-enabled"), "true");
    const std::optional<QStringList> exec = RozbierzExec(klucze.value("Exec"));
    ASSERT_TRUE(exec.has_value()) << klucze.value("Exec").toStdString();
    // Compares the whole list: a space that lost its quoting would split the path and give more
    // than two arguments.
    EXPECT_EQ(*exec, QStringList({sciezka, "t"})) << klucze.value("Exec").toStdString();
  }
}

TEST_F(AutostartTest, OffRemovesTheEntry) {
  ASSERT_TRUE(katalog_.isValid());
  TAutostart autostart(Folder());
  ASSERT_EQ(autostart.Zastosuj(true, "/usr/bin/velmars-organizer"), QString());
  EXPECT_EQ(autostart.Zastosuj(false, "/usr/bin/velmars-organizer"), QString());
  EXPECT_FALSE(autostart.Wlaczony());
  EXPECT_FALSE(QFile::exists(autostart.SciezkaWpisu()));
}

// Switching off what is already off counts as success, not as a file that could not be removed.
TEST_F(AutostartTest, OffWithoutEntryReportsNothing) {
  ASSERT_TRUE(katalog_.isValid());
  TAutostart autostart(Folder());
  EXPECT_FALSE(autostart.Wlaczony());
  EXPECT_EQ(autostart.Zastosuj(false, "/usr/bin/velmars-organizer"), QString());
  EXPECT_FALSE(autostart.Wlaczony());
}

TEST_F(AutostartTest, UnwritableFolderReportsFailure) {
  ASSERT_TRUE(katalog_.isValid());
  QFile zwykly(katalog_.filePath("plain-file"));
  ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
  zwykly.close();

  // First the folder itself is a plain file, then its parent is one. Neither depends on
  // permissions, so the test holds for root as well.
  for (const QString& folder : {zwykly.fileName(), zwykly.fileName() + "/autostart"}) {
    SCOPED_TRACE(folder.toStdString());
    TAutostart autostart(folder);
    EXPECT_NE(autostart.Zastosuj(true, "/usr/bin/velmars-organizer"), QString());
    EXPECT_FALSE(autostart.Wlaczony());
  }
}

}  // namespace
