// The language files shipped with the program define every phrase the
// program looks up, with a real text, and agree on the placeholders.
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "lang/frazy.h"
#include "support/tymczasowy.h"

namespace {

// Reads one key per line and drops empty lines. A function that returns a value cannot use
// ASSERT_TRUE, so a file that fails to open records a failure and gives an empty list.
QList<QByteArray> Klucze() {
  QFile f(FolderZrodel() + QStringLiteral("/tests/lang/klucze.txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QList<QByteArray> klucze;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (!l.isEmpty()) klucze.append(l);
  return klucze;
}

// Collects the placeholders of a text in sorted order, because a translation may put them
// elsewhere in the sentence. Repeats are kept: "%s %d %s" gives %d, %s, %s, so dropping one %s is
// noticed.
QStringList Symbole(const QString& tekst) {
  static const QRegularExpression wzor(QStringLiteral("%[sd1-9]"));
  QStringList s;
  for (auto it = wzor.globalMatch(tekst); it.hasNext();) s.append(it.next().captured());
  s.sort();
  return s;
}

class JezykPlik : public ::testing::TestWithParam<const char*> {};

TEST_P(JezykPlik, DefinesEveryKeyWithText) {
  TPhraseList lista;
  lista.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/") +
                          QString::fromLatin1(GetParam()) + QStringLiteral(".lng"));
  const auto klucze = Klucze();
  ASSERT_GT(klucze.size(), 400);
  for (const QByteArray& k : klucze) {
    EXPECT_TRUE(lista.Ma(k.toStdString())) << k.constData();
    // A lone space is a real text where a fragment joins two others.
    EXPECT_FALSE(lista.Fraza(k.toStdString()).isEmpty()) << k.constData();
  }
}

// A key given twice keeps only one of its texts: two changes of one phrase
// joined by putting both lines in the file lose one of them.
TEST_P(JezykPlik, DefinesEachKeyOnce) {
  QFile f(FolderZrodel() + QStringLiteral("/Lng/") + QString::fromLatin1(GetParam()) +
          QStringLiteral(".lng"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QSet<QByteArray> klucze;
  QStringList dwa;
  for (const QByteArray& l : f.readAll().split('\n')) {
    const qsizetype rowna = l.indexOf('=');
    if (rowna < 0) continue;
    if (klucze.contains(l.left(rowna))) dwa.append(QString::fromUtf8(l.left(rowna)));
    klucze.insert(l.left(rowna));
  }
  EXPECT_EQ(dwa, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jezyki, JezykPlik, ::testing::Values("Polski", "English"));

TEST(Jezyki, PlaceholdersAgree) {
  TPhraseList pl, en;
  pl.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  en.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  for (const QByteArray& k : Klucze())
    EXPECT_EQ(Symbole(pl.Fraza(k.toStdString())), Symbole(en.Fraza(k.toStdString())))
        << k.constData();
}

TEST(Jezyki, PolishUsesItsOwnLetters) {
  TPhraseList pl;
  pl.WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/Polski.lng"));
  EXPECT_EQ(pl.Fraza("Wystpi_bd_podczas_zapisu_pliku"),
            QStringLiteral("Wystąpił błąd podczas zapisu pliku:"));
  EXPECT_EQ(pl.Fraza("mies_09"), QStringLiteral("Wrzesień"));
}

}  // namespace

TEST(Jezyki, AnUpperCaseEndingLoadsToo) {
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("Klingon.LNG"), "Program=Ngoq\n");
  // The language folder is shared by the whole process, so it is put back at the end for later
  // tests.
  const QString poprzedni = FolderJezykow();
  UstawFolderJezykow(folder.Sciezka());
  EXPECT_TRUE(WczytajJezyk(QStringLiteral("Klingon")));
  EXPECT_EQ(Fraza("Program"), QStringLiteral("Ngoq"));
  EXPECT_FALSE(WczytajJezyk(QStringLiteral("Vulcan")));
  UstawFolderJezykow(poprzedni);
}
