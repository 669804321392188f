// The sync engine without a network: an in-memory collection stands in for
// the server, so that what real servers rarely do on cue (a token that
// expires, a write that loses a race, an item the organizer cannot hold,
// a server without sync tokens, an edit made while the sync runs) happens
// exactly when the test says.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "sync/lokalne.h"
#include "sync/mapowanie.h"
#include "sync/silnik.h"

namespace {

using namespace synchro;

// Plays sync runs between a simulated device and a server held in memory, then compares the
// device's table, the server's items and the counters of the run. The fake collection gives each
// write a fresh etag and logs each write and deletion made through its methods in a numbered
// journal, from which it answers what changed since a token such as "v3". A test puts another
// device's changes straight into the collection, with a time of its choosing, and then runs the
// device. Each run starts from the state the previous one left, so the order of the runs decides
// what counts as new. The last test leaves the server out and checks the text forms that the
// comparison relies on.
class TFalszywaKolekcja : public IKolekcjaDav {
 public:
  struct TElement {
    std::string tresc, etag;
    qint64 czas = 0;
  };
  std::string Sciezka() const override { return "/ola/kal/"; }
  bool ObslugujeTokeny() const override { return tokeny; }
  // Reads the journal from the token's number on: "v3" gives the entries numbered 4 and up. An
  // empty token starts from 0 and marks the answer as a full listing, in which deleted items are
  // simply absent instead of being reported as removed.
  TStatus Zmiany(const std::string& token, TZmiany& z) override {
    ++zapytan;
    z = TZmiany();
    z.wszystkie = token.empty();
    // Must stand before the token is parsed, because std::stoi would throw on a text such as
    // "v-stale". The empty token is still accepted, so a full listing can follow the refusal.
    if (wygasl && !token.empty()) return Status(TKod::TokenNiewazny);
    const int od = token.empty() ? 0 : std::stoi(token.substr(1));
    // Folds several journal entries for one href into one answer, judged by what exists now: an
    // item written twice is reported once, and one written and then deleted counts as removed.
    std::map<std::string, bool> zmienione;
    for (const auto& [w, href] : dziennik)
      if (w > od) zmienione[href] = elementy.count(href) > 0;
    for (const auto& [href, jest] : zmienione) {
      if (jest) z.zmienione.push_back({href, elementy[href].etag});
      else if (!token.empty()) z.usuniete.push_back(href);
    }
    // Names the newest journal entry, so the next query with this token returns later changes
    // only.
    z.token = "v" + std::to_string(wersja);
    return {};
  }
  TStatus Czlonkowie(std::vector<TCzlonek>& c) override {
    ++zapytan;
    c.clear();
    for (const auto& [href, e] : elementy) c.push_back({href, e.etag});
    return {};
  }
  // Appends to both lists without clearing them. An href that is gone lands in brak and the call
  // still succeeds.
  TStatus Pobierz(const std::vector<std::string>& hrefy, std::vector<TZasob>& z,
                  std::vector<std::string>& brak) override {
    ++zapytan;
    for (const std::string& h : hrefy) {
      const auto it = elementy.find(h);
      if (it == elementy.end()) {
        brak.push_back(h);
        continue;
      }
      z.push_back({h, it->second.etag, it->second.tresc, it->second.czas});
    }
    return {};
  }
  // An empty etag means "create" and conflicts with an existing item; any other etag must match
  // the stored one, and a vanished item conflicts too. A refused write still counts in zapytan,
  // but not in zapisow.
  TStatus Zapisz(const std::string& href, const std::string& tresc, const std::string& etag,
                 std::string& nowy) override {
    ++zapytan;
    // Runs before the look-up, so that a change made by the hook is what the etag is compared
    // with.
    if (przedZapisem) przedZapisem(href);
    const auto it = elementy.find(href);
    if (etag.empty() ? it != elementy.end() : (it == elementy.end() || it->second.etag != etag))
      return Status(TKod::Konflikt);
    Ustaw(href, tresc, czasSerwera);
    nowy = elementy[href].etag;
    ++zapisow;
    return {};
  }
  // An empty etag deletes whatever version is there. The journal entry stays behind, which is how
  // Zmiany can later report the removal.
  TStatus Usun(const std::string& href, const std::string& etag) override {
    ++zapytan;
    const auto it = elementy.find(href);
    if (it == elementy.end()) return Status(TKod::Brak);
    if (!etag.empty() && it->second.etag != etag) return Status(TKod::Konflikt);
    elementy.erase(it);
    dziennik.emplace_back(++wersja, href);
    return {};
  }
  qint64 CzasZmiany(const std::string& href) override {
    const auto it = elementy.find(href);
    return it == elementy.end() ? 0 : it->second.czas;
  }

  // What another device does.
  void Ustaw(const std::string& href, const std::string& tresc, qint64 czas) {
    // The etag changes even when the text is the same. It has a counter of its own, since wersja
    // also advances on deletions.
    elementy[href] = {tresc, "e" + std::to_string(++licznik), czas};
    dziennik.emplace_back(++wersja, href);
  }

  static TStatus Status(TKod k) {
    TStatus s;
    s.kod = k;
    return s;
  }

  std::map<std::string, TElement> elementy;
  // Pairs of version and href in ascending order. A test that erases from elementy directly leaves
  // no entry here, so an answer based on a token would not mention that removal.
  std::vector<std::pair<int, std::string>> dziennik;
  // CzasZmiany is not counted in zapytan, so tests that expect an exact number of requests need
  // not allow for it.
  int wersja = 0, licznik = 0, zapytan = 0, zapisow = 0;
  bool tokeny = true, wygasl = false;
  qint64 czasSerwera = 1000;
  std::function<void(const std::string&)> przedZapisem;
};

// One device: its reminder table and what it remembers of the server.
struct TUrzadzenie {
  TTabelaPrzypomnien tabela;
  TListaKontaktow kontakty;
  TStan stan;
  qint64 zmiana = 500;  // when its reminders file was last written
  // Runs between the copy and the changes being made, as the user would
  // while the sync works.
  std::function<void()> wTrakcie;

  // The order matters: UIDs are assigned before the picture is taken, the engine works on that
  // picture and on a copy of the state, and the changes reach the tables at the end. The state is
  // kept after Zastosuj has had it, so the next run starts from what that call left.
  TWynik Synchronizuj(IKolekcjaDav& serwer) {
    TKolekcjeLokalne lokalne(tabela, kontakty);
    lokalne.NadajUidy();
    const TObrazLokalny obraz = lokalne.Obraz(zmiana, zmiana);
    TWynik w;
    w.stan = stan;
    TSilnik().Synchronizuj(serwer, StronaZdarzen(obraz, nullptr), w);
    if (wTrakcie) wTrakcie();
    lokalne.Zastosuj(w.zmiany, w.stan);
    stan = w.stan;
    return w;
  }
  // Leaves the UID unset; the next Synchronizuj assigns it before the entry is compared with the
  // server.
  TPrzypomnienie& Dodaj(const char* nazwa) {
    TPrzypomnienie& p = tabela[tabela.NowyWpis()];
    p.name = nazwa;
    p.fromdate = dt::ZCzesci(2026, 3, 14, 9, 0);
    p.type = 1;
    return p;
  }
  // The trash flag has to match as well, so a plain search does not find an entry in the trash.
  // Returns null when nothing fits.
  TPrzypomnienie* Znajdz(const std::string& nazwa, bool wKoszu = false) {
    for (int i = 0; i < tabela.LiczbaWpisow(); ++i)
      if (tabela[i].name == nazwa && tabela[i].deleted == wKoszu) return &tabela[i];
    return nullptr;
  }
};

// Extra lines in dalej go inside the event and must bring their own line ends, as
// "STATUS:CANCELLED\r\n" does.
std::string Wydarzenie(const char* uid, const char* tytul, const char* dalej = "") {
  return std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:") + uid +
         "\r\nDTSTAMP:20260301T100000Z\r\nDTSTART:20260320T140000\r\nSUMMARY:" + tytul + "\r\n" +
         dalej + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

TEST(SilnikSynchronizacji, AnExpiredTokenListsEverythingAndNothingIsDuplicated) {
  TFalszywaKolekcja serwer;
  TUrzadzenie a;
  a.Dodaj("Dentysta");
  a.Synchronizuj(serwer);
  serwer.Ustaw("/ola/kal/t.ics", Wydarzenie("t", "Z telefonu"), 2000);
  serwer.wygasl = true;
  const TWynik w = a.Synchronizuj(serwer);
  ASSERT_TRUE(w.Ok());
  // The full listing names both items, but just the phone's is new here. Fetching or sending
  // "Dentysta" again would raise one of these counters.
  EXPECT_EQ(w.liczniki.pobrane, 1);
  EXPECT_EQ(w.liczniki.wyslane, 0);
  EXPECT_EQ(a.tabela.LiczbaWpisow(), 2);
  EXPECT_EQ(serwer.elementy.size(), 2u);
  EXPECT_EQ(a.stan.zdarzenia.token, "v" + std::to_string(serwer.wersja));
  // An item deleted meanwhile is found gone by the full listing, too.
  serwer.elementy.erase("/ola/kal/t.ics");
  // The erase above bypassed the journal, and wygasl is still set, so this token is refused and
  // the full listing has to reveal the loss. The local entry then goes to the trash instead of
  // vanishing.
  a.stan.zdarzenia.token = "v-stale";
  a.Synchronizuj(serwer);
  EXPECT_TRUE(a.Znajdz("Z telefonu", true));
}

TEST(SilnikSynchronizacji, WithoutSyncTokensETagsAreCompared) {
  TFalszywaKolekcja serwer;
  serwer.tokeny = false;
  TUrzadzenie a, b;
  a.Dodaj("Dentysta");
  a.Synchronizuj(serwer);
  b.Synchronizuj(serwer);
  ASSERT_TRUE(b.Znajdz("Dentysta"));
  b.Znajdz("Dentysta")->content = "gabinet 12";
  // Sends b's edit, which gives the item a new etag; a still remembers the old one, and that
  // difference is its sole clue.
  b.Synchronizuj(serwer);
  serwer.zapytan = 0;
  const TWynik w = a.Synchronizuj(serwer);
  EXPECT_EQ(w.liczniki.pobrane, 1);
  EXPECT_EQ(a.Znajdz("Dentysta")->content, "gabinet 12");
  EXPECT_EQ(serwer.zapytan, 2);  // the listing and the one changed item
  // Zmiany would have supplied a token, so an empty one shows that its answer was not stored.
  EXPECT_TRUE(a.stan.zdarzenia.token.empty());
}

TEST(SilnikSynchronizacji, AWriteThatLosesARaceFetchesTheOtherVersionAndKeepsBoth) {
  TFalszywaKolekcja serwer;
  TUrzadzenie a;
  a.Dodaj("Dentysta");
  a.Synchronizuj(serwer);
  a.Znajdz("Dentysta")->content = "moja wersja";
  const std::string href = a.stan.zdarzenia.Wpisy().front().href;
  // Another device writes just before this one does, and later than this
  // one's own change.
  serwer.przedZapisem = [&](const std::string& h) {
    serwer.przedZapisem = nullptr;
    std::string tekst = serwer.elementy[h].tresc;
    // 16 is the length of "SUMMARY:Dentysta", so the title alone is replaced and the UID stays,
    // which keeps it the same event.
    tekst.replace(tekst.find("SUMMARY:Dentysta"), 16, "SUMMARY:Dentysta (telefon)");
    // The new etag makes the device's pending write fail with a conflict. Time 900 is later than
    // the device's 500, so the phone's version wins and the local one moves to the trash.
    serwer.Ustaw(h, tekst, 900);
  };
  const TWynik w = a.Synchronizuj(serwer);
  ASSERT_TRUE(w.Ok());
  EXPECT_EQ(w.liczniki.konflikty, 1);
  ASSERT_TRUE(a.Znajdz("Dentysta (telefon)"));
  ASSERT_TRUE(a.Znajdz("Dentysta", true));
  EXPECT_EQ(a.Znajdz("Dentysta", true)->content, "moja wersja");
  EXPECT_NE(serwer.elementy[href].tresc.find("Dentysta (telefon)"), std::string::npos);
  // The copy in the trash must not be sent while it lies there.
  EXPECT_EQ(serwer.elementy.size(), 1u);
  // Restored from the trash, the copy goes to the server as an entry of its own.
  a.Znajdz("Dentysta", true)->deleted = false;
  a.Synchronizuj(serwer);
  EXPECT_EQ(serwer.elementy.size(), 2u);
}

TEST(SilnikSynchronizacji, AnEntryEditedWhileTheSyncRunsIsLeftAndBothVersionsSurviveNextTime) {
  TFalszywaKolekcja serwer;
  TUrzadzenie a;
  a.Dodaj("Dentysta");
  a.Synchronizuj(serwer);
  const std::string href = a.stan.zdarzenia.Wpisy().front().href;
  std::string tekst = serwer.elementy[href].tresc;
  tekst.replace(tekst.find("SUMMARY:Dentysta"), 16, "SUMMARY:Dentysta (telefon)");
  // Nothing has changed locally when the picture is taken, so the engine plans to take this
  // version over. The edit below then arrives before the plan is applied.
  serwer.Ustaw(href, tekst, 400);
  a.wTrakcie = [&] { a.Znajdz("Dentysta")->content = "wpisane w trakcie"; };
  a.Synchronizuj(serwer);
  a.wTrakcie = nullptr;
  // The user's edit stands; the server's version is not lost either.
  EXPECT_EQ(a.Znajdz("Dentysta")->content, "wpisane w trakcie");
  a.zmiana = 800;  // the edit is later than the phone's
  const TWynik w = a.Synchronizuj(serwer);
  // A conflict can be found now only if the previous run did not record the skipped version as
  // received. With 800 against 400 the local text wins and the phone's goes to the trash.
  EXPECT_EQ(w.liczniki.konflikty, 1);
  EXPECT_TRUE(a.Znajdz("Dentysta (telefon)", true));
  EXPECT_EQ(a.Znajdz("Dentysta")->content, "wpisane w trakcie");
  EXPECT_NE(serwer.elementy[href].tresc.find("wpisane w trakcie"), std::string::npos);
}

TEST(SilnikSynchronizacji, ItemsTheOrganizerCannotHoldAreLeftOnTheServerAndNotFetchedAgain) {
  TFalszywaKolekcja serwer;
  serwer.Ustaw("/ola/kal/odwolane.ics", Wydarzenie("o", "Odwołane", "STATUS:CANCELLED\r\n"), 100);
  serwer.Ustaw("/ola/kal/zadanie.ics",
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:z\r\n"
               "SUMMARY:Bez daty\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
               100);
  // A series with a moved occurrence, as a server keeps it: one object, the
  // series and its exception under one UID.
  serwer.Ustaw("/ola/kal/seria.ics",
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:s\r\n"
               "DTSTAMP:20260301T100000Z\r\nDTSTART:20260320T140000\r\nSUMMARY:Seria\r\n"
               "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:s\r\n"
               "DTSTAMP:20260301T100000Z\r\nRECURRENCE-ID:20260327T140000\r\n"
               "DTSTART:20260327T160000\r\nSUMMARY:Przesunięte\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
               100);
  TUrzadzenie a;
  TWynik w = a.Synchronizuj(serwer);
  // The cancelled event and the task without a date. They stay on the server, and the second run
  // must not count them again.
  EXPECT_EQ(w.liczniki.pominiete, 2);
  // The series comes as one reminder that keeps its moved occurrence.
  ASSERT_EQ(a.tabela.LiczbaWpisow(), 1);
  EXPECT_EQ(a.tabela[0].name, "Seria");
  EXPECT_EQ(a.tabela[0].repeating, PowtCoTydzien);
  ASSERT_EQ(a.tabela[0].regula.overrides.size(), 1u);
  EXPECT_EQ(a.tabela[0].regula.overrides[0].override_name.value_or(""), "Przesunięte");
  serwer.zapytan = 0;
  w = a.Synchronizuj(serwer);
  EXPECT_EQ(w.liczniki.pominiete, 0);
  // Just the question about changes: the skipped items are remembered, so no fetch follows.
  EXPECT_EQ(serwer.zapytan, 1);
  EXPECT_EQ(serwer.elementy.size(), 3u);
  EXPECT_EQ(serwer.zapisow, 0);
}

TEST(SilnikSynchronizacji, ARemovalHereAndAChangeThereDecidedByWhichCameLater) {
  for (const bool serwerPozniej : {true, false}) {
    TFalszywaKolekcja serwer;
    TUrzadzenie a;
    a.Dodaj("Dentysta");
    a.Synchronizuj(serwer);
    const std::string href = a.stan.zdarzenia.Wpisy().front().href;
    std::string tekst = serwer.elementy[href].tresc;
    tekst.replace(tekst.find("SUMMARY:Dentysta"), 16, "SUMMARY:Dentysta (telefon)");
    // Set against the device's 600, time 900 makes the server's change the later one and 300 the
    // earlier one.
    serwer.Ustaw(href, tekst, serwerPozniej ? 900 : 300);
    a.tabela.UsunWpis(0);  // the trash emptied
    a.zmiana = 600;
    const TWynik w = a.Synchronizuj(serwer);
    EXPECT_EQ(w.liczniki.konflikty, 1);
    ASSERT_EQ(a.tabela.LiczbaWpisow(), 1) << serwerPozniej;
    // The phone's title in both passes: the removed local entry is gone from the table, so
    // whatever is there now was fetched from the server.
    EXPECT_EQ(a.tabela[0].name, "Dentysta (telefon)");
    // The later change stands: back here, or gone there and kept in the trash.
    EXPECT_EQ(a.tabela[0].deleted, !serwerPozniej);
    EXPECT_EQ(serwer.elementy.size(), serwerPozniej ? 1u : 0u);
  }
}

TEST(SilnikSynchronizacji, ContactsTravelWithTheirFolderAsCategory) {
  TFalszywaKolekcja serwer;
  TUrzadzenie a, b;
  // Device b has no "Praca" folder, so the sync has to create it from the category.
  for (TUrzadzenie* u : {&a, &b}) u->kontakty.folders.DodajFolder("Kontakty", nullptr);
  const int32_t praca = a.kontakty.folders.DodajFolder("Praca", nullptr)->folder.id;
  TAdresObj& anna = a.kontakty.Nowy();
  anna.folder_id = praca;
  anna.firstname = "Anna";
  anna.nameday = dt::ZCzesci(2004, 7, 26);
  anna.nameday_enabled = true;
  // Takes the same steps in the same order as TUrzadzenie::Synchronizuj, but for the contacts'
  // side.
  const auto synchronizuj = [&](TUrzadzenie& u) {
    TKolekcjeLokalne lokalne(u.tabela, u.kontakty);
    lokalne.NadajUidy();
    TWynik w;
    w.stan = u.stan;
    TSilnik().Synchronizuj(serwer, StronaKontaktow(lokalne.Obraz(0, 0)), w);
    lokalne.Zastosuj(w.zmiany, w.stan);
    u.stan = w.stan;
  };
  synchronizuj(a);
  synchronizuj(b);
  ASSERT_EQ(b.kontakty.Count(), 1);
  EXPECT_EQ(b.kontakty.folders.FolderPoId(b.kontakty[0].folder_id)->name, "Praca");
  EXPECT_TRUE(b.kontakty[0].nameday_enabled);
  EXPECT_EQ(dt::Data(b.kontakty[0].nameday), QDate(2004, 7, 26));
  // Moved to the root folder on one side: moved on the other.
  b.kontakty[0].folder_id = b.kontakty.folders.FolderNr(0)->id;
  // b runs first to send the move, and a runs second to receive it; the other way round a would
  // see nothing yet.
  synchronizuj(b);
  synchronizuj(a);
  // Compared with a's own root, because folder ids belong to each device's list.
  EXPECT_EQ(a.kontakty[0].folder_id, a.kontakty.folders.FolderNr(0)->id);
}

TEST(MapowanieSynchronizacji, EveryFieldSurvivesTheRoundTripSoNothingLooksChanged) {
  TPrzypomnienie p;
  p.Wyczysc();
  p.name = "Urodziny %1";
  // Line breaks, semicolons and commas have to be escaped in iCalendar text, so a missing step in
  // either direction shows up here.
  p.content = "wiersz\r\ndrugi; z, przecinkiem";
  p.type = 0;
  p.icon = "*note*";
  p.repeating = PowtCoMiesiac;
  // The 250 milliseconds do not fit an iCalendar time, which ends at whole seconds, yet they must
  // come back.
  p.fromdate = dt::ZCzesci(2024, 1, 31, 7, 30, 15, 250);
  p.todate_enabled = true;
  p.todate = dt::ZCzesci(2027, 1, 31, 7, 30);
  p.anniversary_enabled = true;
  p.anniversary = 1990;
  p.special_occasion = true;
  p.holiday = true;
  p.defaultStyle = false;
  p.soundfile = "/usr/share/sounds/dzwonek.wav";
  p.vertical_position = 2;
  p.background_color = 0x123456;
  p.priority = 3;
  p.uid = "abc@velmars-organizer";
  TPrzypomnienie z;
  ASSERT_TRUE(CzytajWydarzenie(TekstWydarzenia(p), nullptr, z, nullptr));
  // A field that changed on the way would give another hash, and the entry would look edited at
  // each sync. A field missing from both texts would go unnoticed, so two are also compared
  // directly below.
  EXPECT_EQ(Skrot(TekstWydarzenia(z)), Skrot(TekstWydarzenia(p)));
  EXPECT_EQ(z.content, p.content);
  EXPECT_EQ(z.fromdate, p.fromdate);

  TAdresObj k;
  k.uid = "urn:uuid:1";
  k.firstname = "Zoë";
  // A semicolon separates the parts of a vCard name, so it must be escaped to stay within the
  // surname.
  k.lastname = "O'Neil; Smith";
  k.info = "linia 1\r\nlinia 2";
  k.birthday = dt::ZCzesci(2004, 2, 29);
  k.birthday_enabled = true;
  k.birthday_no_year = true;
  k.birthday_reminder = true;
  k.birthday_early_reminder = 3;
  k.emails = "zoe@example.org\r\nz@example.org";
  TKontaktWFolderze c;
  ASSERT_TRUE(CzytajKarte(TekstKarty(k, "Rodzina"), "/x.vcf", {"Rodzina"}, c, nullptr));
  EXPECT_EQ(c.folder, "Rodzina");
  EXPECT_EQ(Skrot(TekstKarty(c.kontakt, c.folder)), Skrot(TekstKarty(k, "Rodzina")));
  EXPECT_EQ(NazwaZasobu("urn:uuid:1", false), "1.vcf");
  EXPECT_EQ(NazwaZasobu("a/b c", true).size(), 44u);  // a hash: nothing unsafe reaches the path
}

}  // namespace
