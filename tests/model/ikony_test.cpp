#include "model/ikony.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "support/tymczasowy.h"

namespace {

// Pictures whose content starts with "bad" cannot be used.
class TObrazyTestowe : public IObrazyIkon {
 public:
  // The request is noted first and a real file is then written, which is what lets a second build
  // find the thumbnail.
  bool ZrobMiniature(const QString& obraz, const QString& miniatura) override {
    zrobione.append(QFileInfo(obraz).fileName());
    QFile f(miniatura);
    return f.open(QIODevice::WriteOnly) && f.write("thumb") == 5;
  }
  bool DodajObraz(const QString& obraz, const QString&) override {
    QFile f(obraz);
    return f.open(QIODevice::ReadOnly) && !f.readAll().startsWith("bad");
  }
  QStringList zrobione;
};

TEST(Ikony, ListHoldsBuiltInsThenUsablePictures) {
  TFolderTestowy folder;
  // A folder despite its ending, so it must not be listed as a picture.
  QDir().mkpath(folder.Plik(QStringLiteral("Icons/sub.png")));
  QDir().mkpath(folder.Plik(QStringLiteral("cfg/IconThumbs")));  // a folder: skipped
  for (const char* n : {"b.png", "A.PNG", "~thumb.c.png", "notes.txt"})
    folder.Zapisz(QStringLiteral("Icons/") + QString::fromLatin1(n), "ok");
  folder.Zapisz(QStringLiteral("Icons/zly.png"), "bad");
  QDir().mkpath(folder.Plik(QStringLiteral("cfg/IconThumbs")));
  folder.Zapisz(QStringLiteral("cfg/IconThumbs/~thumb.b.png"), "thumb");  // already made

  TObrazyTestowe obrazy;
  TListaIkon lista;
  lista.ZbudujListeIkon(folder.Plik(QStringLiteral("Icons")),
                        folder.Plik(QStringLiteral("cfg/IconThumbs")), &obrazy);

  // Four built-ins plus A.PNG and b.png. The thumbnail-like name, the text file and the picture
  // with bad content stay out.
  ASSERT_EQ(lista.Ile(), 6);
  EXPECT_EQ(lista.NazwaIkony(0, true), "*note*");
  EXPECT_EQ(lista.NazwaIkony(3, true), "*nameday*");
  EXPECT_EQ(lista.NazwaIkony(4, true), "A.PNG");
  EXPECT_EQ(lista.NazwaIkony(5, true), "b.png");
  // b.png already has its thumbnail. zly.png gets one although its content keeps it off the list.
  EXPECT_EQ(obrazy.zrobione, (QStringList{QStringLiteral("A.PNG"), QStringLiteral("zly.png")}));

  // A second build makes no thumbnails again.
  obrazy.zrobione.clear();
  lista.ZbudujListeIkon(folder.Plik(QStringLiteral("Icons")),
                        folder.Plik(QStringLiteral("cfg/IconThumbs")), &obrazy);
  EXPECT_TRUE(obrazy.zrobione.isEmpty());
  // A rebuild replaces the list instead of adding to it.
  EXPECT_EQ(lista.Ile(), 6);
}

TEST(Ikony, ThumbnailFolderIsCreated) {
  TFolderTestowy folder;
  TListaIkon lista;
  // With no picture folder and no picture handler the built-ins remain, and the missing parent
  // folders of the thumbnails are made too.
  lista.ZbudujListeIkon(folder.Plik(QStringLiteral("none")),
                        folder.Plik(QStringLiteral("a/b/IconThumbs")), nullptr);
  EXPECT_TRUE(QFileInfo(folder.Plik(QStringLiteral("a/b/IconThumbs"))).isDir());
  EXPECT_EQ(lista.Ile(), 4);
}

TEST(Ikony, LookUpIsExactAndNamesLoseTheirExtension) {
  TFolderTestowy folder;
  QDir().mkpath(folder.Plik(QStringLiteral("I")));
  // "abc" has no .png ending, so it is no picture.
  for (const char* n : {"sun.PNG", "abc", "x.png"}) folder.Zapisz(QStringLiteral("I/") + n, "ok");
  TObrazyTestowe obrazy;
  TListaIkon lista;
  lista.ZbudujListeIkon(folder.Plik(QStringLiteral("I")), folder.Plik(QStringLiteral("T")),
                        &obrazy);
  ASSERT_EQ(lista.Ile(), 6);
  EXPECT_EQ(lista.IndeksIkony("sun.PNG"), 4);
  // Lookup by name minds the case, even though the .png ending is accepted in either case.
  EXPECT_EQ(lista.IndeksIkony("sun.png"), -1);
  EXPECT_EQ(lista.IndeksIkony("*reminder*"), 1);
  // Built-in names have no ending to lose. Positions -1 and 6, just outside the list, give an
  // empty name.
  struct {
    int indeks;
    bool zRozszerzeniem;
    const char* nazwa;
  } przypadki[] = {{4, false, "sun"},        {4, true, "sun.PNG"}, {5, false, "x"},
                   {1, false, "*reminder*"}, {-1, false, ""},      {6, true, ""}};
  for (const auto& p : przypadki) EXPECT_EQ(lista.NazwaIkony(p.indeks, p.zRozszerzeniem), p.nazwa);
}

}  // namespace
