/*
 * Checks a trash that spans reminders, contacts, notes and passwords. Deleted items stay in their
 * own lists with a flag set, and a trash entry is just a kind and a position in that list.
 * Restoring clears the flag, while emptying really removes the items. Since removal shifts or
 * swaps positions, entries read before emptying no longer fit afterwards.
 */
#include "model/kosz.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "storage/notatki.h"
#include "support/tymczasowy.h"

namespace {

// Reminders "0" … "n-1", contacts, notes and passwords named by the letters
// of `nazwy`; the given positions are deleted.
class Kosz : public ::testing::Test {
 protected:
  Kosz() {
    const std::initializer_list<TElementObjLista*> listy = {&kontakty, &notatki, &hasla};
    for (TElementObjLista* l : listy) {
      korzen = l->folders.DodajFolder("root", nullptr)->folder.id;
      folder = l->folders.DodajFolderDo("sub", korzen)->folder.id;
      l->folders.DodajFolder("second top-level", nullptr);
    }
  }

  void DodajPrzypomnienia(int ile, std::set<int> usuniete) {
    for (int i = 0; i < ile; ++i) {
      const int k = tabela.NowyWpis();
      tabela[k].name = std::to_string(i);
      tabela[k].deleted = usuniete.count(i) > 0;
    }
  }
  // Contacts carry their name in display_name, the others in name. The branch not taken is
  // discarded for each T, so a type needs only the field it has.
  template <typename T>
  static void Elementy(TListaElementow<T>& lista, const std::string& nazwy, std::set<int> usuniete,
                       int32_t folder) {
    for (char c : nazwy) {
      T& e = lista.Nowy();
      if constexpr (std::is_same_v<T, TAdresObj>) e.display_name = std::string(1, c);
      else e.name = std::string(1, c);
      e.folder_id = folder;
      // Count() - 1 is the position of the element just added, so the set speaks of positions in
      // the whole list.
      e.deleted = usuniete.count(lista.Count() - 1) > 0;
    }
  }
  std::string Nazwy() const {
    std::string s;
    for (int i = 0; i < tabela.LiczbaWpisow(); ++i) s += (s.empty() ? "" : " ") + tabela[i].name;
    return s;
  }
  template <typename T>
  static std::string Nazwy(const TListaElementow<T>& lista) {
    std::string s;
    for (int i = 0; i < lista.Count(); ++i) {
      if constexpr (std::is_same_v<T, TAdresObj>) s += lista[i].display_name;
      else s += lista[i].name;
    }
    return s;
  }

  TTabelaPrzypomnien tabela;
  TListaKontaktow kontakty;
  TListaNotatek notatki;
  TListaHasel hasla;
  // Declared after the four collections because members are constructed in order of declaration
  // and this one is built from them.
  TKosz kosz{tabela, kontakty, notatki, hasla};
  int32_t korzen = 0, folder = 0;  // the same ids in every tree
};

TEST_F(Kosz, EntriesComeAsRemindersContactsNotesPasswordsEachInListOrder) {
  // Filled in the reverse of the expected order, so the result can only come from the kinds, not
  // from when things were added.
  Elementy(hasla, "xy", {0}, korzen);
  Elementy(notatki, "abc", {1}, korzen);
  Elementy(kontakty, "pqrs", {0, 2}, korzen);
  DodajPrzypomnienia(4, {3, 1});
  const std::vector<TWpisKosza> oczekiwane = {{KoszPrzypomnienie, 1}, {KoszPrzypomnienie, 3},
                                              {KoszKontakt, 0},       {KoszKontakt, 2},
                                              {KoszNotatka, 1},       {KoszHaslo, 0}};
  EXPECT_EQ(kosz.Wpisy(), oczekiwane);

  kosz.Przywroc(oczekiwane);
  EXPECT_TRUE(kosz.Wpisy().empty());
}

TEST_F(Kosz, RestoredElementKeepsItsFolderOrGoesToTheRootWhenTheFolderIsGone) {
  Elementy(kontakty, "ab", {0, 1}, folder);
  Elementy(notatki, "ab", {0, 1}, folder);
  Elementy(hasla, "ab", {0, 1}, folder);
  for (uint8_t rodzaj : {KoszKontakt, KoszNotatka, KoszHaslo}) {
    SCOPED_TRACE(int(rodzaj));
    TElementObjLista& lista = *kosz.Lista(rodzaj);
    EXPECT_TRUE(kosz.Przywroc({rodzaj, 0}));
    // This removes the folder alone; the second element still names it when its turn to be
    // restored comes, and is then sent to the root.
    lista.folders.UsunFolder(folder);
    EXPECT_TRUE(kosz.Przywroc({rodzaj, 1}));
    EXPECT_FALSE(lista.Element(0)->deleted);
    EXPECT_EQ(lista.Element(0)->folder_id, folder);  // restored while it still existed
    EXPECT_FALSE(lista.Element(1)->deleted);
    EXPECT_EQ(lista.Element(1)->folder_id, korzen);
  }
}

TEST_F(Kosz, UnknownKindsAndPositionsAreIgnored) {
  DodajPrzypomnienia(2, {0, 1});
  Elementy(kontakty, "a", {0}, korzen);
  // Kinds 0 and 5 do not exist. The others have a valid kind but a position below zero or past the
  // end, as with position 0 of the empty note list.
  const std::vector<TWpisKosza> zle = {
      {0, 0},           {5, 0},           {KoszPrzypomnienie, -1}, {KoszPrzypomnienie, 2},
      {KoszKontakt, 1}, {KoszNotatka, 0}, {KoszHaslo, -3}};
  for (const TWpisKosza& w : zle) EXPECT_FALSE(kosz.Przywroc(w)) << int(w.rodzaj) << w.pozycja;
  EXPECT_EQ(kosz.Wpisy().size(), 3u);

  std::vector<TWpisKosza> mieszane = zle;
  mieszane.push_back({KoszPrzypomnienie, 1});
  mieszane.push_back({KoszKontakt, 0});
  // Bad entries in a batch are passed over without stopping it, and only items really restored are
  // counted.
  const TLicznikKosza licznik = kosz.Przywroc(mieszane);
  EXPECT_EQ(licznik[KoszPrzypomnienie], 1);
  EXPECT_EQ(licznik[KoszKontakt], 1);
  EXPECT_EQ(licznik.Razem(), 2);
  // Reminder 1 is back in use, so the one at position 0 is all that remains in the trash.
  EXPECT_EQ(kosz.Wpisy(), (std::vector<TWpisKosza>{{KoszPrzypomnienie, 0}}));
}

// Worked from the end with 1 and 3 deleted: 4 fills place 3, giving 0 1 2 4, then fills place 1,
// giving 0 4 2. Reminders thus lose their order, unlike the element lists in the next test.
TEST_F(Kosz, EmptyingMovesTheLastReminderIntoEachFreedPlace) {
  struct {
    std::set<int> usuniete;
    const char* zostaje;
  } const przypadki[] = {
      {{1, 3}, "0 4 2"},     {{4}, "0 1 2 3"},  {{0, 4}, "3 1 2"},
      {{0, 1, 2, 3, 4}, ""}, {{}, "0 1 2 3 4"},
  };
  for (const auto& p : przypadki) {
    // Starting from an empty table keeps names and positions equal for each case.
    tabela.Wyczysc();
    DodajPrzypomnienia(5, p.usuniete);
    // The callback is left empty, as this test has no notes to hand over.
    EXPECT_EQ(kosz.Oproznij({})[KoszPrzypomnienie], int(p.usuniete.size()));
    EXPECT_EQ(Nazwy(), p.zostaje);
  }
}

TEST_F(Kosz, EmptyingRemovesElementsKeepingTheOrderAndHandsEachNoteOverFirst) {
  Elementy(kontakty, "abcde", {1, 3}, korzen);
  Elementy(notatki, "fghi", {0, 2, 3}, korzen);
  Elementy(hasla, "jk", {}, korzen);
  std::vector<std::string> przekazane;
  const TLicznikKosza licznik = kosz.Oproznij([&](const TNotkaObj& n) {
    // The note is handed over before its removal, with its name and flag still readable.
    EXPECT_TRUE(n.deleted);
    przekazane.push_back(n.name);
  });
  EXPECT_EQ(Nazwy(kontakty), "ace");
  EXPECT_EQ(Nazwy(notatki), "g");
  EXPECT_EQ(Nazwy(hasla), "jk");
  EXPECT_EQ(przekazane, (std::vector<std::string>{"f", "h", "i"}));
  // Slot 2 counts the contacts and slot 3 the notes.
  EXPECT_EQ(licznik.ile, (std::array<int, 5>{0, 0, 2, 3, 0}));
}

TEST_F(Kosz, EmptyingDeletesTheNoteBodyFileAndRemovesANoteWhoseFileIsMissing) {
  TProfilTestowy profil(QStringLiteral("Ala"), dt::ZCzesci(2024, 5, 6, 7, 8));
  Elementy(notatki, "abc", {0, 1}, korzen);
  for (int i = 0; i < 3; ++i) notatki[i].filename = "note" + std::to_string(i) + ".dat";
  // The second note gets no file, though it is marked deleted; the missing file must not keep it
  // in the list.
  for (int i : {0, 2}) ASSERT_TRUE(ZapiszTekstNotatki(notatki[i].filename, "text"));
  QString sciezka[3];
  // The paths are taken beforehand because emptying moves the third note to position 0.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SciezkaNotatki(notatki[i].filename, sciezka[i]));

  kosz.Oproznij(UsunPlikNotatki);
  EXPECT_EQ(Nazwy(notatki), "c");
  EXPECT_FALSE(QFile::exists(sciezka[0]));
  EXPECT_TRUE(QFile::exists(sciezka[2]));
}

}  // namespace
