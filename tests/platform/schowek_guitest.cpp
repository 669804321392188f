// The clipboard: a copied secret carries the managers' "keep no history"
// mark and is taken off again only while the clipboard still holds it.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include "platform/schowek.h"
#include "support/tymczasowy.h"

namespace {

QString Schowek() { return QGuiApplication::clipboard()->text(); }

// Lets a due removal run (a removal of 0 seconds is due at once).
void Obsluz() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

TEST(Schowek, PlainTextAndSecretWithItsMark) {
  platform::KopiujTekst(QStringLiteral("jan.kowalski"));
  EXPECT_EQ(Schowek(), QStringLiteral("jan.kowalski"));
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(
      QStringLiteral("x-kde-passwordManagerHint")));

  platform::KopiujSekret(QStringLiteral(" tajne Ąę "), -1);
  const QMimeData* dane = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(dane, nullptr);
  EXPECT_EQ(dane->text(), QStringLiteral(" tajne Ąę "));
  EXPECT_EQ(dane->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
}

TEST(Schowek, SecretIsRemovedOnlyWhileTheClipboardStillHoldsIt) {
  const QString sekret = QStringLiteral("s3kr3t");
  struct {
    const char* opis;
    void (*potem)();  // what happens before the removal is due
    const char* zostaje;
  } przypadki[] = {
      {"untouched", [] {}, ""},
      {"replaced by other text", [] { platform::KopiujTekst(QStringLiteral("inne")); }, "inne"},
      // A newer copy of the same secret restarts the count.
      {"copied again later", [] { platform::KopiujSekret(QStringLiteral("s3kr3t"), 3600); },
       "s3kr3t"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    platform::KopiujSekret(sekret, 0);
    c.potem();
    Obsluz();
    EXPECT_EQ(Schowek(), QString::fromUtf8(c.zostaje));
  }
  platform::KopiujTekst(QString());
}

TEST(Schowek, ALockTakesTheSecretOffAtOnceButNotWhatReplacedIt) {
  platform::KopiujSekret(QStringLiteral("s3kr3t"), 3600);
  EXPECT_TRUE(platform::WyczyscSekret());
  EXPECT_EQ(Schowek(), QString());
  platform::KopiujSekret(QStringLiteral("s3kr3t"), 3600);
  platform::KopiujTekst(QStringLiteral("inne"));
  EXPECT_FALSE(platform::WyczyscSekret());
  EXPECT_EQ(Schowek(), QStringLiteral("inne"));
  EXPECT_FALSE(platform::WyczyscSekret());
  platform::KopiujTekst(QString());
}

TEST(Schowek, ClearsOnlyTheSameText) {
  platform::KopiujTekst(QStringLiteral("abc"));
  EXPECT_FALSE(platform::WyczyscJesliTrzyma(QStringLiteral("ab")));
  EXPECT_EQ(Schowek(), QStringLiteral("abc"));
  EXPECT_TRUE(platform::WyczyscJesliTrzyma(QStringLiteral("abc")));
  EXPECT_EQ(Schowek(), QString());
}

}  // namespace
