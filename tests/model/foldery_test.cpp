/*
 * Builds a small folder tree and checks its numbering, its moves and what happens to elements when
 * folders go. Ids follow the order of creation while indexes follow the tree from top to bottom,
 * children right after their parent. Elements refer to a folder by id, which is why removing a
 * folder through the element list also has to rehome its elements. Most results are compared
 * through one string that shows the order and depth of the whole tree.
 */
#include "model/foldery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rekordy.h"

namespace {

// Names in folder-index order, each prefixed by its depth in dots.
std::string Drzewo(const TListaFolderow& d) {
  std::string s;
  for (int i = 0; i < d.Count(); ++i) {
    const TFolderObj* f = d.FolderNr(i);
    if (!s.empty()) s += ' ';
    s += std::string(std::size_t(f->Poziom()), '.') + f->name;
  }
  return s;
}

// root(1) { a(2) { a1(4) { a11(6) } a2(5) } b(3) }, plus top-level t(7).
class Foldery : public ::testing::Test {
 protected:
  // a11 is added after a2 but stands before it in the tree, so ids and indexes part: a2 has id 5
  // and index 4.
  void SetUp() override {
    auto* r = d.DodajFolder("root", nullptr);
    auto* a = d.DodajFolder("a", r);
    d.DodajFolder("b", r);
    auto* a1 = d.DodajFolder("a1", a);
    d.DodajFolder("a2", a);
    d.DodajFolder("a11", a1);
    d.DodajFolder("t", nullptr);
  }
  TListaFolderow& d = lista.folders;
  TListaKontaktow lista;
};

TEST_F(Foldery, IdsIndexesAndLookups) {
  EXPECT_EQ(Drzewo(d), "root .a ..a1 ...a11 ..a2 .b t");
  EXPECT_EQ(d.Count(), 7);
  EXPECT_EQ(d.LiczbaKorzeni(), 2);
  EXPECT_EQ(d.IndeksFolderu(5), 4);
  EXPECT_EQ(d.IndeksFolderu(99), -1);
  EXPECT_EQ(d.ZnajdzFolder(99), nullptr);
  EXPECT_EQ(d.FolderPoId(6)->name, "a11");
  EXPECT_EQ(d.FolderPoId(6)->Rodzic()->name, "a1");
  EXPECT_TRUE(d.CzyKorzen(1));
  EXPECT_TRUE(d.CzyKorzen(7));
  EXPECT_FALSE(d.CzyKorzen(2));
  EXPECT_EQ(d.DodajFolderDo("x", 99)->folder.Poziom(), 0);  // unknown parent: top level
  EXPECT_EQ(d.DodajFolderDo("y", 3)->folder.Rodzic()->name, "b");
}

TEST_F(Foldery, IdsRestartOnlyWhenTheElementListIsEmptied) {
  // Clearing just the folders keeps the id counter, so the next folder gets 8 after the seven of
  // the fixture. Clearing the whole list starts again at 1.
  d.Wyczysc();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_EQ(d.DodajFolder("n", nullptr)->folder.id, 8);
  lista.Wyczysc();
  EXPECT_EQ(d.DodajFolder("n", nullptr)->folder.id, 1);
}

TEST_F(Foldery, ErrorsCarryTheirTexts) {
  try {
    d.UsunFolder(42);
    // Reached only when the call above did not throw.
    FAIL();
  } catch (const TBladModelu& e) {
    // The text is compared letter for letter; this one has "ID" where the one from CzyKorzen has
    // "id".
    EXPECT_STREQ(e.what(), "Folder ID = 42 not found");
  }
  try {
    d.CzyKorzen(42);
    FAIL();
  } catch (const TBladModelu& e) {
    EXPECT_STREQ(e.what(), "Folder id = 42 not found");
  }
}

TEST_F(Foldery, MovesAmongSiblingsAndOutOfParents) {
  EXPECT_FALSE(d.WGore(4));  // first child
  EXPECT_FALSE(d.WDol(5));   // last child
  EXPECT_EQ(Drzewo(d), "root .a ..a1 ...a11 ..a2 .b t");
  // A folder changes places with its neighbour under the same parent and takes its subtree along,
  // so a11 follows a1.
  EXPECT_TRUE(d.WDol(4));
  EXPECT_EQ(Drzewo(d), "root .a ..a2 ..a1 ...a11 .b t");
  // Top-level folders are siblings of one another, so t passes root together with all that root
  // holds.
  EXPECT_TRUE(d.WGore(7));
  EXPECT_EQ(Drzewo(d), "t root .a ..a2 ..a1 ...a11 .b");

  EXPECT_FALSE(d.WLewo(2));  // directly under the root
  EXPECT_FALSE(d.WLewo(1));  // the root itself
  EXPECT_TRUE(d.WLewo(4));   // two levels below: right after its parent
  EXPECT_EQ(Drzewo(d), "t root .a ..a2 .a1 ..a11 .b");

  // The folder-level form moves a child of a top-level folder out as well.
  EXPECT_TRUE(d.FolderPoId(2)->WLewo());
  // A folder moved out lands right after its former parent's whole subtree, here behind b.
  EXPECT_EQ(Drzewo(d), "t root .a1 ..a11 .b a .a2");
  // It is at the top level now and has no parent left to leave.
  EXPECT_FALSE(d.FolderPoId(2)->WLewo());
  EXPECT_TRUE(d.FolderPoId(2)->WGore());
  EXPECT_EQ(Drzewo(d), "t a .a2 root .a1 ..a11 .b");
}

TEST_F(Foldery, MovingIntoAnotherFolder) {
  // Folder a is to go into b. Refused are the folder itself, places inside its own subtree, an
  // unknown target, and the parent it already has, as with a1 into a.
  struct Przypadek {
    int32_t a, b;
    bool moze;
  } przypadki[] = {{2, 2, false},  {2, 6, false}, {2, 4, false}, {4, 2, false},
                   {2, 99, false}, {4, 3, true},  {1, 7, true},  {7, 6, true}};
  for (const auto& p : przypadki)
    EXPECT_EQ(d.MoznaPrzeniesc(p.a, p.b), p.moze) << p.a << "→" << p.b;

  EXPECT_FALSE(d.Przenies(2, 4));
  EXPECT_TRUE(d.Przenies(4, 3));
  EXPECT_EQ(Drzewo(d), "root .a ..a2 .b ..a1 ...a11 t");
  // Descent holds at any depth: a11 reaches root through a1 and b.
  EXPECT_TRUE(TListaFolderow::JestPotomkiem(d.ZnajdzFolder(6), d.ZnajdzFolder(1)));
  EXPECT_FALSE(TListaFolderow::JestPotomkiem(d.ZnajdzFolder(1), d.ZnajdzFolder(6)));
  EXPECT_FALSE(TListaFolderow::JestPotomkiem(nullptr, d.ZnajdzFolder(1)));

  d.UstawZwiniecie(true);
  for (int i = 0; i < d.Count(); ++i) EXPECT_TRUE(d.FolderNr(i)->folded);
}

TEST_F(Foldery, RemovingAFolderMovesItsElementsToTheSurvivor) {
  auto dodaj = [&](int32_t folder, bool usuniety) {
    TAdresObj& k = lista.Nowy();
    k.folder_id = folder;
    k.deleted = usuniety;
  };
  dodaj(4, false);                 // a1
  dodaj(6, true);                  // a11
  dodaj(5, false);                 // a2
  dodaj(3, false);                 // b
  // The elements of the whole subtree, the deleted one included, move to the parent, root; the
  // element in b is not touched.
  lista.UsunFolderZElementami(2);  // a with its subtree
  EXPECT_EQ(Drzewo(d), "root .b t");
  EXPECT_EQ(lista[0].folder_id, 1);
  EXPECT_EQ(lista[1].folder_id, 1);
  EXPECT_EQ(lista[2].folder_id, 1);
  EXPECT_EQ(lista[3].folder_id, 3);

  // A top-level folder hands its elements to the first other folder.
  lista.UsunFolderZElementami(1);
  EXPECT_EQ(Drzewo(d), "t");
  for (int i = 0; i < lista.Count(); ++i) EXPECT_EQ(lista[i].folder_id, 7);

  // The last folder stays while elements exist, and the refused removal below leaves it in place.
  EXPECT_FALSE(lista.MoznaUsunacFolder(7));
  try {
    lista.UsunFolderZElementami(7);
    FAIL();
  } catch (const TBladModelu& e) {
    EXPECT_STREQ(e.what(), "Cannot remove last folder (id = 7)");
  }
  EXPECT_EQ(d.Count(), 1);

  lista.Usun(0);
  EXPECT_EQ(lista.Count(), 3);
  // Removes the elements but leaves the folders.
  lista.UsunElementy();
  lista.UsunFolderZElementami(7);  // with no elements the last folder goes
  EXPECT_EQ(d.Count(), 0);
}

TEST_F(Foldery, WhichFoldersMayBeRemoved) {
  EXPECT_TRUE(lista.MoznaUsunacFolder(1));  // two top-level folders
  EXPECT_TRUE(lista.MoznaUsunacFolder(7));
  EXPECT_TRUE(lista.MoznaUsunacFolder(4));
  EXPECT_FALSE(lista.MoznaUsunacFolder(99));
  // Root is now the only top-level folder and its subtree would go with it, so the answer is no
  // even though this list has no elements. UsunFolderZElementami is less strict there, as the test
  // above shows.
  d.UsunFolder(7);
  EXPECT_FALSE(lista.MoznaUsunacFolder(1));
}

TEST(ListaElementow, ChangeCallbackIsOptional) {
  TListaNotatek lista;
  lista.Zmieniono(1);  // nothing registered: nothing happens
  std::vector<int> wywolania;
  lista.on_change = [&](int co) { wywolania.push_back(co); };
  lista.Zmieniono(1);
  EXPECT_EQ(wywolania, std::vector<int>{1});
}

}  // namespace
