/*
 * Checks message boxes without opening a window. Opis turns a kind, text, caption and button list
 * into a description of the box, while Komunikat, KomunikatZPrzyciskami and BladZapisuPliku also
 * show it. The test presenter keeps each box shown in pokazane and supplies the answer. The
 * captions come from the shared phrase table, which the fixture fills before each test and clears
 * after it.
 */
#include "lang/komunikat.h"

#include <gtest/gtest.h>

#include "lang/frazy.h"
#include "support/tymczasowy.h"

namespace {

class KomunikatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Frazy().Wyczysc();
    for (const char* k :
         {"MB_Pytanie", "MB_Blad", "MB_Ostrzezenie", "MB_Info", "MB_OK", "MB_Anuluj", "MB_Tak",
          "MB_Nie", "MB_NieNaWszystkie", "MB_TakNaWszystkie"})
      Frazy().DodajFraze(k, std::string("<") + k + ">");
  }
  void TearDown() override { Frazy().Wyczysc(); }
  TPrezenterTestowy prezenter;
};

TEST_F(KomunikatTest, KindsGiveCaptionAndDefaultButtons) {
  struct {
    // The last two rows show that kinds without a caption of their own, 3 and 9 alike, become an
    // information box with one button. Only the question has two, with the second, 7, as its
    // default.
    int rodzaj;
    QString tytul;
    std::vector<int> przyciski;
    int domyslny;
  } przypadki[] = {
      {komunikat::Pytanie, QStringLiteral("<MB_Pytanie>"), {6, 7}, 7},
      {komunikat::Blad, QStringLiteral("<MB_Blad>"), {1}, 1},
      {komunikat::Ostrzezenie, QStringLiteral("<MB_Ostrzezenie>"), {1}, 1},
      {3, QStringLiteral("<MB_Info>"), {1}, 1},
      {9, QStringLiteral("<MB_Info>"), {1}, 1},
  };
  for (const auto& p : przypadki) {
    const auto okno = komunikat::Opis(p.rodzaj, QStringLiteral("m"), QString(), {});
    EXPECT_EQ(okno.tytul, p.tytul);
    std::vector<int> ids;
    // No button of these cases has the identifier 0, so 0 left here means that none was marked as
    // default.
    int domyslny = 0;
    for (const auto& b : okno.przyciski) {
      ids.push_back(b.id);
      if (b.domyslny) domyslny = b.id;
    }
    EXPECT_EQ(ids, p.przyciski);
    EXPECT_EQ(domyslny, p.domyslny);
  }
}

TEST_F(KomunikatTest, QuestionAnsweredWithEnterIsNo) {
  // No answer is set on the presenter, so it gives the default button, and for a question that is
  // No.
  EXPECT_EQ(Komunikat(komunikat::Pytanie, QStringLiteral("Sure?")), komunikat::Nie);
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].przyciski[0].tekst, QStringLiteral("<MB_Tak>"));
}

TEST_F(KomunikatTest, GivenCaptionWins) {
  Komunikat(komunikat::Blad, QStringLiteral("m"), QStringLiteral("Error"));
  EXPECT_EQ(prezenter.pokazane.at(0).tytul, QStringLiteral("Error"));
}

TEST_F(KomunikatTest, GivenButtonsKeepOrderAndNoneIsDefault) {
  // The answer must come back unchanged as the result; TakNaWszystkie is 10.
  prezenter.odpowiedz = komunikat::TakNaWszystkie;
  EXPECT_EQ(KomunikatZPrzyciskami(komunikat::Pytanie, QStringLiteral("m"), QString(),
                                  {6, 7, 2, 10, 9, 42}),
            10);
  const auto& okno = prezenter.pokazane.at(0);
  std::vector<int> ids;
  for (const auto& b : okno.przyciski) {
    ids.push_back(b.id);
    // A question has a default button only with its own button set; a list given by the caller
    // gets none, even though it contains 7.
    EXPECT_FALSE(b.domyslny);
  }
  EXPECT_EQ(ids, (std::vector<int>{6, 7, 2, 10, 9, 42}));
  EXPECT_EQ(okno.przyciski[3].tekst, QStringLiteral("<MB_TakNaWszystkie>"));
  EXPECT_EQ(okno.przyciski[5].tekst, QString());  // unknown identifier: no caption
}

TEST_F(KomunikatTest, FileErrorsJoinPhraseAndCause) {
  // The fixture does not define this phrase, so it is added here. Phrase and cause are joined by
  // CR LF.
  Frazy().DodajFraze("Wystpi_bd_podczas_zapisu_pliku", "Write failed");
  BladZapisuPliku(QStringLiteral("disk full"));
  EXPECT_EQ(prezenter.pokazane.at(0).tresc, QStringLiteral("Write failed\r\ndisk full"));
  EXPECT_EQ(prezenter.pokazane.at(0).rodzaj, komunikat::Blad);
}

}  // namespace
