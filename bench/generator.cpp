/*
 * Builds a synthetic profile by drawing every random choice from one TLosowanie seeded once per
 * call. GenerujProfil fills reminders, contacts, notes and passwords in that order, and
 * DodajReguly later enriches the rules of existing reminders from a generator of its own. Because
 * the draws form a single sequence, adding, removing or reordering one changes everything
 * generated after it. Several draws are also skipped when an earlier condition fails, so the
 * number of draws per record varies.
 */
#include "generator.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kImiona[] = {"Anna",      "Jan",       "Małgorzata", "Piotr",   "Katarzyna",
                               "Krzysztof", "Agnieszka", "Andrzej",    "Barbara", "Tomasz",
                               "Ewa",       "Paweł",     "Zofia",      "Michał",  "Łucja",
                               "Józef",     "Jadwiga",   "Stanisław"};
const char* const kNazwiska[] = {"Nowak",     "Kowalski",    "Wiśniewska", "Wójcik",    "Kowalczyk",
                                 "Kamińska",  "Lewandowski", "Zieliński",  "Szymańska", "Woźniak",
                                 "Dąbrowski", "Kozłowska",   "Jankowski",  "Mazur",     "Żak"};
const char* const kMiasta[] = {"Warszawa", "Kraków",    "Łódź",        "Wrocław",
                               "Poznań",   "Gdańsk",    "Szczecin",    "Bydgoszcz",
                               "Lublin",   "Białystok", "Zielona Góra"};
const char* const kUlice[] = {"ul. Marszałkowska", "ul. Długa",    "al. Jerozolimskie",
                              "ul. Świętokrzyska", "ul. Źródlana", "os. Słoneczne"};
const char* const kTytuly[] = {"Spotkanie z klientem", "Wizyta u lekarza",
                               "Zapłacić rachunki",    "Urodziny %1",
                               "Rocznica ślubu (%1)",  "Przegląd samochodu",
                               "Zebranie w szkole",    "Odebrać paczkę",
                               "Zadzwonić do mamy",    "Trening",
                               "Wyjazd służbowy",      "Imieniny szefa"};
const char* const kSlowa[] = {"proszę",  "pamiętać",  "o",       "zabraniu",   "dokumentów",
                              "zażółć",  "gęślą",     "jaźń",    "spotkanie",  "w",
                              "biurze",  "na",        "piętrze", "kawa",       "herbata",
                              "źródło",  "ćwiczenia", "później", "koniecznie", "rachunek",
                              "telefon", "wiadomość", "środa",   "piątek",     "ŻÓŁW"};
const char* const kIkony[] = {"*note*", "*reminder*", "*birthday*", "*nameday*"};

class TLosowanie {
 public:
  explicit TLosowanie(uint32_t ziarno) : los_(ziarno) {}
  // Both bounds are inclusive and od must not exceed do_. The algorithm of
  // uniform_int_distribution is left to the standard library, so a seed repeats its profile only
  // with the same library.
  int Liczba(int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(los_); }
  // For 30 the draws 0 to 29 succeed; 0 never succeeds and 100 always does.
  bool Szansa(int procent) { return Liczba(0, 99) < procent; }
  // Taking the array by reference lets N follow its length, so a text table can grow without
  // touching any index range.
  template <std::size_t N>
  const char* Z(const char* const (&tablica)[N]) {
    return tablica[std::size_t(Liczba(0, int(N) - 1))];
  }
  // Joins slowMin to slowMax words, repeats allowed. About 8 in 100 separators are line breaks, so
  // even short names and passwords made here can span lines.
  std::string Zdanie(int slowMin, int slowMax) {
    std::string s;
    const int n = Liczba(slowMin, slowMax);
    for (int i = 0; i < n; ++i) {
      if (i) s += (Szansa(8) ? "\n" : " ");
      s += Z(kSlowa);
    }
    return s;
  }
  // Days stop at 28 so that the date exists in every month, February included. Minutes are
  // multiples of five, from 0 to 55.
  TDateTime Moment(int rokOd, int rokDo) {
    return dt::ZCzesci(Liczba(rokOd, rokDo), Liczba(1, 12), Liczba(1, 28), Liczba(0, 23),
                       Liczba(0, 11) * 5);
  }

 private:
  std::mt19937 los_;
};

// A folder tree of a few levels; returns the ids in creation order.
std::vector<int32_t> Foldery(TElementObjLista& lista, const char* korzen, int ile, TLosowanie& l) {
  lista.Wyczysc();
  std::vector<int32_t> id;
  id.push_back(lista.folders.DodajFolder(korzen, nullptr)->folder.id);
  for (int i = 1; i < ile; ++i) {
    // The parent is drawn from the folders made so far, so it already exists and no cycle can
    // arise; the depth is left to chance.
    const int32_t rodzic = id[std::size_t(l.Liczba(0, int(id.size()) - 1))];
    TWezelFolderu* w =
        lista.folders.DodajFolderDo(std::string(l.Z(kMiasta)) + " " + std::to_string(i), rodzic);
    w->folder.folded = l.Szansa(30);
    id.push_back(w->folder.id);
  }
  return id;
}

}  // namespace

void GenerujProfil(int ilePrzypomnien, uint32_t ziarno, TProfilSyntetyczny& p) {
  TLosowanie l(ziarno);

  p.przypomnienia.Wyczysc();
  p.przypomnienia.Rezerwuj(ilePrzypomnien);
  for (int i = 0; i < ilePrzypomnien; ++i) {
    TPrzypomnienie& r = p.przypomnienia[p.przypomnienia.NowyWpis()];
    r.name = l.Z(kTytuly);
    r.content = l.Szansa(70) ? l.Zdanie(3, 25) : std::string();
    r.priority = uint8_t(l.Liczba(0, 4));
    r.type = uint8_t(l.Szansa(60) ? 1 : 0);
    r.icon = l.Z(kIkony);
    // 55% happen once; the other 45% are shared evenly by the kinds 1 to 4, about 11% each.
    r.repeating = l.Szansa(55) ? 0 : l.Liczba(1, 4);
    r.fromdate = l.Moment(2015, 2030);
    // The chance is drawn only for repeating reminders, so about 13.5% of all (45% of 30%) get an
    // end date. It falls 30 to 2000 days after the start and is 0 otherwise.
    r.todate_enabled = r.repeating != 0 && l.Szansa(30);
    r.todate = r.todate_enabled ? dt::DodajDni(r.fromdate, l.Liczba(30, 2000)) : 0;
    r.anniversary_enabled = l.Szansa(10);
    r.anniversary = r.anniversary_enabled ? l.Liczba(1950, 2020) : 0;
    r.special_occasion = l.Szansa(5);
    // A holiday is always a special occasion too, which makes it about 2% of the reminders.
    r.holiday = r.special_occasion && l.Szansa(40);
    r.deleteaftershow = l.Szansa(10);
    r.deleted = l.Szansa(8);
    r.defaultStyle = l.Szansa(75);
    // Only a quarter get a look of their own; the rest keep the values the new entry came with.
    if (!r.defaultStyle) {
      r.soundfile = l.Szansa(50) ? "/home/użytkownik/Dźwięki/dzwonek.wav" : "";
      r.vertical_position = uint8_t(l.Liczba(0, 2));
      r.horizontal_position = uint8_t(l.Liczba(0, 2));
      r.animation_type = uint8_t(l.Liczba(0, 4));
      r.window_width = l.Liczba(0, 2);
      r.auto_background_color = l.Szansa(50);
      r.background_color = l.Liczba(0, 0xFFFFFF);
    }
  }

  // Integer division rounds down: 1000 reminders give 500 contacts, a single one gives none,
  // though the folders are still built.
  const int ileKontaktow = ilePrzypomnien / 2;
  const auto folderyK = Foldery(p.kontakty, "Kontakty", 12, l);
  p.kontakty.Rezerwuj(ileKontaktow);
  for (int i = 0; i < ileKontaktow; ++i) {
    TAdresObj& k = p.kontakty.Nowy();
    k.folder_id = folderyK[std::size_t(l.Liczba(0, int(folderyK.size()) - 1))];
    k.deleted = l.Szansa(5);
    k.firstname = l.Z(kImiona);
    k.lastname = l.Z(kNazwiska);
    k.nickname = l.Szansa(20) ? l.Z(kSlowa) : "";
    k.titles = l.Szansa(15) ? "dr" : "";
    k.display_name = l.Szansa(10) ? k.firstname + " z pracy" : "";
    k.contact_type = uint8_t(l.Liczba(0, 5));
    k.street = std::string(l.Z(kUlice)) + " " + std::to_string(l.Liczba(1, 150));
    k.city = l.Z(kMiasta);
    k.country = "Polska";
    // A nine-digit number, followed in 30% of the contacts by a second number on its own line in
    // the same field.
    k.phonenumbers = "+48 " + std::to_string(l.Liczba(500000000, 899999999)) +
                     (l.Szansa(30) ? "\n22 " + std::to_string(l.Liczba(1000000, 9999999)) : "");
    k.emails = l.Szansa(60) ? k.firstname + "." + k.lastname + "@example.pl" : "";
    k.websites = l.Szansa(10) ? "https://example.pl/" + std::to_string(i) : "";
    k.info = l.Szansa(30) ? l.Zdanie(2, 15) : "";
    k.birthday_enabled = l.Szansa(60);
    // The time of day is dropped from the drawn moment; 0 stands for no birthday.
    k.birthday = k.birthday_enabled ? dt::TylkoData(l.Moment(1940, 2015)) : 0;
    k.birthday_reminder = k.birthday_enabled && l.Szansa(80);
    // Drawn independently of birthday_enabled, so a contact without a birthday can hold a lead of
    // 1 to 14 too. The daily variant below needs a nonzero lead.
    k.birthday_early_reminder = uint16_t(l.Szansa(30) ? l.Liczba(1, 14) : 0);
    k.birthday_early_daily_reminder = k.birthday_early_reminder && l.Szansa(50);
    k.nameday_enabled = l.Szansa(40);
    // Only month and day vary; the year is the same for every name day.
    k.nameday = k.nameday_enabled ? dt::ZCzesci(2004, l.Liczba(1, 12), l.Liczba(1, 28)) : 0;
    k.nameday_reminder = k.nameday_enabled && l.Szansa(70);
    k.nameday_early_reminder = uint16_t(l.Szansa(20) ? l.Liczba(1, 7) : 0);
    k.nameday_early_daily_reminder = k.nameday_early_reminder && l.Szansa(50);
  }

  const int ileNotatek = ilePrzypomnien / 10;
  const auto folderyN = Foldery(p.notatki, "Notatki", 8, l);
  p.notatki.Rezerwuj(ileNotatek);
  for (int i = 0; i < ileNotatek; ++i) {
    TNotkaObj& n = p.notatki.Nowy();
    n.folder_id = folderyN[std::size_t(l.Liczba(0, int(folderyN.size()) - 1))];
    n.deleted = l.Szansa(5);
    n.name = l.Zdanie(1, 5);
    std::string plik;
    // Fifteen letters, each taking two draws: one for the case, one for the letter. Names are not
    // compared with earlier ones.
    for (int k = 0; k < 15; ++k)
      plik += char(l.Liczba(0, 1) ? 'a' + l.Liczba(0, 25) : 'A' + l.Liczba(0, 25));
    n.filename = plik + ".dat";
    n.date = l.Moment(2015, 2026);
  }

  const int ileHasel = ilePrzypomnien / 10;
  const auto folderyH = Foldery(p.hasla, "Hasła", 6, l);
  p.hasla.Rezerwuj(ileHasel);
  for (int i = 0; i < ileHasel; ++i) {
    THasloObj& h = p.hasla.Nowy();
    h.folder_id = folderyH[std::size_t(l.Liczba(0, int(folderyH.size()) - 1))];
    h.deleted = l.Szansa(5);
    h.name = std::string("Konto ") + l.Z(kMiasta) + " " + std::to_string(i);
    h.login = std::string(l.Z(kImiona)) + std::to_string(l.Liczba(1, 999));
    h.pass = l.Zdanie(2, 3) + std::to_string(l.Liczba(10, 99)) + "!";
    h.url = "https://logowanie.example.pl/" + std::to_string(i);
    h.info = l.Szansa(40) ? l.Zdanie(2, 12) : "";
    h.date = l.Moment(2015, 2026);
  }
}

// Works on the rules in place and appends to their lists, so it expects reminders that have not
// been through it before. Each reminder gets its own draw, deleted ones included, so `procent` is
// an average and not an exact share.
void DodajReguly(TTabelaPrzypomnien& t, int procent, uint32_t ziarno) {
  TLosowanie l(ziarno);
  static const int32_t kAlerty[] = {5, 10, 15, 30, 60, 120, 1440, 2880};
  for (int i = 0; i < t.LiczbaWpisow(); ++i) {
    if (!l.Szansa(procent)) continue;
    TPrzypomnienie& p = t[i];
    TRegulaPowtarzania& r = p.regula;
    // One to three alerts, possibly equal. The range 0 to 7 matches the eight entries of kAlerty
    // and must change with them.
    for (int a = l.Liczba(1, 3); a > 0; --a) r.alerts.push_back(kAlerty[l.Liczba(0, 7)]);
    r.alerts.push_back(0);
    const int32_t dzien = NumerDniaMomentu(p.fromdate);
    switch (p.repeating) {
      case PowtCodziennie: r.repeat_interval = l.Liczba(2, 5); break;
      case PowtCoTydzien: {
        // The start's own weekday goes in first, which keeps the start on its rule. Up to three
        // more are OR-ed in, and since repeats merge, the set ends with one to four days.
        r.weekdays = TRegulaPowtarzania::Bit(dt::DzienTygodniaISO(p.fromdate));
        for (int d = l.Liczba(0, 3); d > 0; --d)
          r.weekdays |= TRegulaPowtarzania::Bit(l.Liczba(1, 7));
        r.repeat_interval = l.Liczba(1, 3);
        break;
      }
      case PowtCoMiesiac:
      case PowtCoRok: {
        const int ktory = KtoryDzienTygodnia(p.fromdate);
        // A start on the last such weekday of its month becomes "last" half of the time, otherwise
        // its number is kept: a fourth Friday that is also the last can be either. A fifth one is
        // always "last", as the next line overrides the 4 that min() gives.
        r.weekday_ordinal = OstatniDzienTygodnia(p.fromdate) && l.Szansa(50)
                                ? TRegulaPowtarzania::kOstatni
                                : int8_t(std::min(ktory, 4));
        if (ktory > 4) r.weekday_ordinal = TRegulaPowtarzania::kOstatni;
        if (l.Szansa(30)) r.repeat_interval = l.Liczba(2, 3);
        break;
      }
      default: break;
    }
    if (p.repeating != PowtJednorazowo) {
      if (l.Szansa(25)) r.repeat_count = l.Liczba(5, 200);
      // Offsets start at 1, so the start itself is never excluded. The dates are not matched to
      // the rule and may fall on days without an occurrence.
      for (int w = l.Liczba(0, 3); w > 0; --w) r.excluded_dates.push_back(dzien + l.Liczba(1, 400));
      if (l.Szansa(10)) {
        TZmianaWystapienia z;
        // Replaces one day within 60 days of the start, moving it by two hours and renaming it.
        z.occurrence_date = dzien + l.Liczba(1, 60);
        z.moment = dt::DodajGodziny(MomentDnia(z.occurrence_date, p.fromdate), 2);
        z.override_name = p.name + " (przeniesione)";
        r.overrides.push_back(z);
      }
    } else if (l.Szansa(15)) {
      // For a one-time reminder only the moment is set, 1 to 30 days after the start;
      // occurrence_date keeps its default, since no existing day is replaced.
      TZmianaWystapienia z;
      z.moment = dt::DodajDni(p.fromdate, l.Liczba(1, 30));
      r.overrides.push_back(z);
    }
    // Has to follow the last push, as the lists above are filled in random order.
    r.Uporzadkuj();
  }
}
