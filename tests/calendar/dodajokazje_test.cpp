/*
 * Adds holiday entries to an in-memory reminder table over a span of years and checks the records
 * that come out, the questions asked about duplicates and the wording of the real question window.
 * The fixture supplies the phrases, and its Dodaj helper runs one adding action whose callback
 * logs each question and gives a fixed answer. Each test then reads the shared table and that log,
 * so a test that adds in several rounds has to empty them in between. Only the last test goes
 * through ZapytajOOkazje and a test presenter instead of the callback.
 */
#include "calendar/dodajokazje.h"

#include <gtest/gtest.h>

#include <vector>

#include "lang/frazy.h"
#include "model/przypomnienia.h"
#include "support/tymczasowy.h"

namespace {

// Entry numbers as UtworzSwieto takes them. The tests rely on 0 being a movable entry and 7 a
// fixed one.
constexpr int kWielkanoc = 0;
constexpr int kPoniedzialek = 1;
constexpr int kBozeNarodzenie = 7;
constexpr int kNowyRok = 9;
constexpr int kNiepodleglosc = 22;
constexpr int kKonstytucja = 28;
constexpr int kZmianaCzasu = 36;

class DodajOkazje : public ::testing::Test {
 protected:
  DodajOkazje() {
    // The phrase table outlives a single test, so it is emptied before these phrases go in and
    // again in the destructor. Entries without a phrase here are used only where the name is not
    // checked.
    Frazy().Wyczysc();
    Frazy().DodajFraze("Swieta_Wielkanoc", "Easter Sunday");
    Frazy().DodajFraze("Swieta_Boze Narodzenie1", "Christmas Day");
    Frazy().DodajFraze("Swieta_Nowy Rok", "New Year %1");
    Frazy().DodajFraze("Swieta_TakieJuzIstnieje", "“%s” dated %s exists.\\nAgain?");
  }
  ~DodajOkazje() override { Frazy().Wyczysc(); }

  // The 2026 given here does not decide the dates of the records: those follow the span passed to
  // Dodaj, as the 2015 to 2017 Easters below show.
  static TSwietoElem Swieto(int numer) { return *UtworzSwieto(numer, 2026); }

  // Adds the entries as one action; the questions it asked are kept.
  TDodawanieOkazji Dodaj(int od, int do_, std::initializer_list<int> numery,
                         TOdpowiedzOkazja odpowiedz = TOdpowiedzOkazja::Nie,
                         bool przypomnienie = true) {
    // One object serves the whole list, so an answer for all, or a cancel, given at one entry
    // still holds for the entries after it.
    TDodawanieOkazji d(tabela, od, do_, [this, odpowiedz](const std::string& n, TDateTime t) {
      pytania.push_back({n, t});
      return odpowiedz;
    });
    for (int n : numery) d.DodajSwieto(Swieto(n), przypomnienie);
    return d;
  }

  TTabelaPrzypomnien tabela;
  std::vector<std::pair<std::string, TDateTime>> pytania;
};

TEST_F(DodajOkazje, MovableEntryGivesOneTimeRecordPerYearFixedOneYearlyRecord) {
  Dodaj(2015, 2017, {kWielkanoc});
  Dodaj(2015, 2017, {kBozeNarodzenie}, TOdpowiedzOkazja::Nie, false);
  ASSERT_EQ(tabela.LiczbaWpisow(), 4);

  const TDateTime wielkanoc[] = {dt::ZCzesci(2015, 4, 5), dt::ZCzesci(2016, 3, 27),
                                 dt::ZCzesci(2017, 4, 16)};
  // Indexes 0 to 2 are the Easters in year order; Christmas, added by the second call, follows at
  // 3.
  for (int i = 0; i < 3; ++i) {
    const TPrzypomnienie& p = tabela[i];
    EXPECT_EQ(p.name, "Easter Sunday");
    EXPECT_EQ(p.fromdate, wielkanoc[i]);
    EXPECT_EQ(p.todate, wielkanoc[i]);
    EXPECT_EQ(p.repeating, PowtJednorazowo);
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.icon, "*reminder*");
    EXPECT_TRUE(p.holiday);
  }

  const TPrzypomnienie& p = tabela[3];
  EXPECT_EQ(p.name, "Christmas Day");
  EXPECT_EQ(p.fromdate, dt::ZCzesci(2015, 12, 25));
  // The yearly record carries the end of the span, but with todate_enabled off.
  EXPECT_EQ(p.todate, dt::ZCzesci(2017, 12, 25));
  EXPECT_FALSE(p.todate_enabled);
  EXPECT_EQ(p.repeating, PowtCoRok);
  EXPECT_EQ(p.type, 0);
  EXPECT_EQ(p.icon, "*note*");
  EXPECT_EQ(p.priority, 2);
  EXPECT_TRUE(p.special_occasion);
  EXPECT_TRUE(p.holiday);
  // The rest keeps the defaults of a new record.
  EXPECT_TRUE(p.defaultStyle);
  EXPECT_EQ(p.window_width, 1);
  EXPECT_TRUE(pytania.empty());
}

TEST_F(DodajOkazje, AnniversaryFromTheEntrysOriginYear) {
  // An origin year of 0 does not by itself mean that there is no anniversary: New Year has 0 with
  // the anniversary on, Christmas 0 with it off. The flag has to be checked along with the year.
  struct {
    int numer;
    int32_t rocznica;
    bool wlaczona;
    bool wolne;
  } przypadki[] = {{kKonstytucja, 1791, true, true}, {kNowyRok, 0, true, true},
                   {kWielkanoc, 0, true, true},      {kPoniedzialek, 0, true, true},
                   {kZmianaCzasu, 0, true, false},   {kBozeNarodzenie, 0, false, true},
                   {kNiepodleglosc, 0, false, true}, {23, 0, false, false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.numer);
    tabela.Wyczysc();
    Dodaj(2017, 2017, {c.numer});
    ASSERT_EQ(tabela.LiczbaWpisow(), 1);
    EXPECT_EQ(tabela[0].anniversary, c.rocznica);
    EXPECT_EQ(tabela[0].anniversary_enabled, c.wlaczona);
    EXPECT_EQ(tabela[0].holiday, c.wolne);
  }
  // The name keeps its "%1" for the calendar to fill in.
  tabela.Wyczysc();
  Dodaj(2017, 2017, {kNowyRok});
  EXPECT_EQ(tabela[0].name, "New Year %1");
  // With origin year 0 the anniversary is the year itself: 2017 - 0 gives "New Year 2017".
  EXPECT_EQ(tabela.NazwaZRocznica(0, dt::ZCzesci(2017, 1, 1)), "New Year 2017");
}

TEST_F(DodajOkazje, ReversedSpanAddsNoMovableEntryAndOneFixedEntry) {
  // A span from 2020 to 2018 holds no year to compute Easter for, while the fixed entry still gets
  // its single record, dated in the first year given.
  Dodaj(2020, 2018, {kWielkanoc, kBozeNarodzenie});
  ASSERT_EQ(tabela.LiczbaWpisow(), 1);
  EXPECT_EQ(tabela[0].name, "Christmas Day");
  EXPECT_EQ(tabela[0].fromdate, dt::ZCzesci(2020, 12, 25));
}

TEST_F(DodajOkazje, DuplicatesFollowTheAnswer) {
  // Both counts cover just the four duplicates: Easter of 2015, 2016 and 2017, and the yearly
  // Christmas.
  struct {
    TOdpowiedzOkazja odpowiedz;
    int pytan;
    int dodanych;
    bool zatrzymane;
  } przypadki[] = {
      {TOdpowiedzOkazja::Tak, 4, 4, false},
      {TOdpowiedzOkazja::Nie, 4, 0, false},
      {TOdpowiedzOkazja::TakNaWszystkie, 1, 4, false},
      {TOdpowiedzOkazja::NieNaWszystkie, 1, 0, false},
      {TOdpowiedzOkazja::Anuluj, 1, 0, true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(int(c.odpowiedz));
    tabela.Wyczysc();
    Dodaj(2015, 2017, {kWielkanoc, kBozeNarodzenie});
    // A deleted copy in the trash is no duplicate.
    tabela.Zduplikuj(0);
    tabela[4].deleted = true;
    // This is the date of Easter 2018. If deleted records counted as duplicates, answering Tak
    // would bring a fifth question.
    tabela[4].fromdate = dt::ZCzesci(2018, 4, 1);
    pytania.clear();

    const TDodawanieOkazji d = Dodaj(2015, 2018, {kWielkanoc, kBozeNarodzenie}, c.odpowiedz);
    EXPECT_EQ(int(pytania.size()), c.pytan);
    EXPECT_EQ(pytania.front().first, "Easter Sunday");
    EXPECT_EQ(pytania.front().second, dt::ZCzesci(2015, 4, 5));
    // 2018's Easter is new: added unless the action was stopped before it.
    EXPECT_EQ(d.Dodane(), c.dodanych + (c.zatrzymane ? 0 : 1));
    EXPECT_EQ(d.Zatrzymane(), c.zatrzymane);
    // Five records were there before: three Easters, one Christmas and the deleted copy.
    EXPECT_EQ(tabela.LiczbaWpisow(), 5 + d.Dodane());
  }
}

TEST_F(DodajOkazje, QuestionNamesTheOccasionAndOffersFiveButtons) {
  TPrezenterTestowy prezenter;
  const std::pair<int, TOdpowiedzOkazja> odpowiedzi[] = {
      {komunikat::Tak, TOdpowiedzOkazja::Tak},
      {komunikat::Nie, TOdpowiedzOkazja::Nie},
      {komunikat::Anuluj, TOdpowiedzOkazja::Anuluj},
      {komunikat::TakNaWszystkie, TOdpowiedzOkazja::TakNaWszystkie},
      {komunikat::NieNaWszystkie, TOdpowiedzOkazja::NieNaWszystkie},
  };
  for (const auto& [przycisk, odpowiedz] : odpowiedzi) {
    prezenter.odpowiedz = przycisk;
    EXPECT_EQ(ZapytajOOkazje("Easter Sunday", dt::ZCzesci(2016, 3, 27)), odpowiedz);
  }
  const komunikat::TOpisOkna& okno = prezenter.pokazane.front();
  EXPECT_EQ(okno.rodzaj, komunikat::Pytanie);
  // The name and the ISO date fill the two "%s" in turn, and the phrase's backslash and "n", two
  // separate characters, become a CR LF line break.
  EXPECT_EQ(okno.tresc, QStringLiteral("“Easter Sunday” dated 2016-03-27 exists.\r\nAgain?"));
  std::vector<int> przyciski;
  for (const auto& b : okno.przyciski) {
    przyciski.push_back(b.id);
    EXPECT_FALSE(b.domyslny);
  }
  // The comparison covers the order of the buttons as well as their ids.
  EXPECT_EQ(przyciski, (std::vector<int>{6, 7, 2, 10, 9}));
}

}  // namespace
