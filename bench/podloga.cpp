/*
 * Reads and writes the four data files with plain pugixml, as a floor against which the program's
 * own loading and saving is measured. Each reader loads the whole document, copies its records
 * into simple local structures and returns their number; each writer builds a whole document from
 * the lists in memory and saves it unindented. Reminders form a flat list, while the other three
 * kinds sit in nested groups, which Grupy reads and PiszGrupy writes recursively. The small value
 * helpers come in pairs, so that DataZ reads back what Data writes. A failed load or save throws.
 */
#include "podloga.h"

#include "storage/hasla.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace podloga {
namespace {

// from_chars neither throws nor skips spaces. It stops at the first character that is not part of
// the number, so "12abc" gives 12, while empty, non-numeric or overflowing text leaves the 0.
long LiczbaZ(const char* t) {
  long w = 0;
  std::from_chars(t, t + std::strlen(t), w);
  return w;
}

// Only this exact lower-case word is true; "1" or "TRUE" reads as false.
bool LogicznaZ(const char* t) { return std::strcmp(t, "true") == 0; }

// Days since 1899-12-30 plus the time of day, from "yyyy-mm-ddThh:nn:ssZ".
double DataZ(const char* t) {
  // The digits used end with the seconds, at 19 characters. Shorter text, an empty element
  // included, gives 0; the closing Z is not needed.
  if (std::strlen(t) < 19) return 0;
  // Turns ile characters from position od into a number, without checking that they are digits.
  auto d = [t](int od, int ile) {
    int w = 0;
    for (int i = od; i < od + ile; ++i) w = w * 10 + (t[i] - '0');
    return w;
  };
  int y = d(0, 4), m = d(5, 2);
  const int dd = d(8, 2);
  // January and February are counted with the year before, so a leap day comes last in its year
  // and shifts no other month.
  y -= m <= 2;
  // Rounds down for negative years as well, which keeps yoe between 0 and 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Months are numbered from March = 0, and (153 * month + 2) / 5 gives the days before each: 0
  // for March, 31 for April, 61 for May.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + dd - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. 719468 moves the start from 0000-03-01 to 1970-01-01 and
  // 25569 from there to 1899-12-30. For 2000-03-01 the era is 5 and doe is 0, so the result is
  // 730485 - 719468 + 25569 = 36586.
  const long dni = long(era) * 146097 + doe - 719468 + 25569;
  // The time becomes a fraction of a day: 12:00:00 is 43200 / 86400 = 0.5.
  return double(dni) + (d(11, 2) * 3600 + d(14, 2) * 60 + d(17, 2)) / 86400.0;
}

// The numbers and flags have no initial values of their own, so an object must be created with
// empty braces to start at zero.
struct TPrzypomnienieGole {
  std::string name, content, icon, soundfile;
  long type, priority, repeating, anniversary, vertical, horizontal, animation, width, colour;
  double fromdate, todate;
  bool todate_enabled, special, holiday, anniv_enabled, deleteaftershow, defaultStyle, autocolour,
      deleted;
};

// A missing or malformed file throws, so it cannot be measured as an empty one.
void Zaladuj(pugi::xml_document& d, const char* plik) {
  if (!d.load_file(plik)) throw std::runtime_error("parse");
}

// Goes through the groups under rodzic depth first and returns the sum of what czytaj gives for
// each record. Subgroups come before a group's own records, in the order PiszGrupy writes them. A
// null node has no children, so a missing root gives 0.
template <typename F>
long Grupy(pugi::xml_node rodzic, const char* rekord, F&& czytaj) {
  long n = 0;
  for (pugi::xml_node g = rodzic.child("group"); g; g = g.next_sibling("group")) {
    // The same callable is handed down by reference, so all levels append to one list.
    n += Grupy(g, rekord, czytaj);
    (void)g.attribute("name").value();
    (void)g.attribute("folded").as_bool();
    // The group's two attributes are looked up and dropped, so reading them is part of the
    // measured work although no folder is kept.
    for (pugi::xml_node r = g.child(rekord); r; r = r.next_sibling(rekord)) n += czytaj(r);
  }
  return n;
}

// The text is passed as a C string, so it would end at the first zero byte.
void Tekst(pugi::xml_node e, const char* n, const std::string& t) {
  e.append_child(n).text().set(t.c_str());
}
void Liczba(pugi::xml_node e, const char* n, long w) { e.append_child(n).text().set(w); }
// Writes the two words that LogicznaZ tells apart.
void Logiczna(pugi::xml_node e, const char* n, bool w) {
  e.append_child(n).text().set(w ? "true" : "false");
}
// The inverse of DataZ. For 36586.5 the day number is 730485, so era is 5 and doe, yoe and doy are
// 0; the month comes out as March, the day as 1 and the year as 2000, and the text is
// 2000-03-01T12:00:00Z.
void Data(pugi::xml_node e, const char* n, double w) {
  char b[96];
  const long dni = long(w) - 25569 + 719468;
  const long era = (dni >= 0 ? dni : dni - 146096) / 146097;
  const long doe = dni - era * 146097;
  // Takes the leap days out of doe before dividing by 365, which gives the year within the era, 0
  // to 399.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  // Turns the count from March back into a calendar month: 0 to 9 become March to December, 10 and
  // 11 January and February.
  const long m = mp + (mp < 10 ? 3 : -9);
  // January and February were counted with the previous year, so one is added back.
  const long y = yoe + era * 400 + (m <= 2);
  // Most times of day have no exact binary fraction; adding a half second rounds them instead of
  // cutting 10:05:00 down to 10:04:59.
  const long s = long((w - double(long(w))) * 86400 + 0.5);
  std::snprintf(b, sizeof b, "%04ld-%02ld-%02ldT%02ld:%02ld:%02ldZ", y, m, d, s / 3600, s / 60 % 60,
                s % 60);
  e.append_child(n).text().set(b);
}

// Writes one folder with its subfolders and then its own records. The whole list is scanned for
// each folder, so the work grows as folders times records: 12 folders and 50,000 contacts take
// 600,000 comparisons. A record whose folder_id matches no folder in the tree is not written.
template <typename L, typename F>
void PiszGrupy(pugi::xml_node rodzic, const TWezelFolderu* w, const L& lista, const char* rekord,
               F&& pisz) {
  pugi::xml_node g = rodzic.append_child("group");
  g.append_attribute("id").set_value(w->folder.id);
  g.append_attribute("name").set_value(w->folder.name.c_str());
  g.append_attribute("folded").set_value(w->folder.folded ? "true" : "false");
  for (const auto& d : w->dzieci) PiszGrupy(g, d.get(), lista, rekord, pisz);
  for (int i = 0; i < lista.Count(); ++i) {
    if (lista[i].folder_id != w->folder.id) continue;
    pugi::xml_node r = g.append_child(rekord);
    // The id is the index in the whole list, so it is unique across folders and need not be
    // consecutive within one.
    r.append_attribute("id").set_value(i);
    pisz(r, lista[i], i);
  }
}

// Raw format leaves out indentation and line breaks. A failed save throws.
void Zapisz(pugi::xml_document& d, const char* plik) {
  if (!d.save_file(plik, "", pugi::format_raw)) throw std::runtime_error("save");
}

}  // namespace

// Every reader walks a record's children once and dispatches on the exact
// name: the fastest plain way to fill a record with pugixml.
long ParsujPrzypomnienia(const char* plik) {
  pugi::xml_document d;
  Zaladuj(d, plik);
  std::vector<TPrzypomnienieGole> t;
  // A missing element gives a null node whose children are an empty range, so the result is then
  // 0.
  pugi::xml_node rs = d.child("calendar").child("reminders");
  for (pugi::xml_node e : rs.children()) {
    // The braces zero the numbers and flags, which matters for elements that the file leaves out,
    // such as the look of a default-style reminder.
    TPrzypomnienieGole r{};
    for (pugi::xml_node c : e.children()) {
      // The name and value point into the document, so they are compared without a copy and must
      // be copied to outlive it. An element without text gives an empty string, not null.
      const std::string_view n = c.name();
      const char* v = c.child_value();
      if (n == "name") r.name = v;
      else if (n == "type") r.type = LiczbaZ(v);
      else if (n == "content") r.content = v;
      else if (n == "repeating") r.repeating = LiczbaZ(v);
      else if (n == "priority") r.priority = LiczbaZ(v);
      else if (n == "icon") r.icon = v;
      else if (n == "fromdate") r.fromdate = DataZ(v);
      else if (n == "todate") r.todate = DataZ(v);
      else if (n == "todate_enabled") r.todate_enabled = LogicznaZ(v);
      else if (n == "anniversary") r.anniversary = LiczbaZ(v);
      else if (n == "special_occasion") r.special = LogicznaZ(v);
      else if (n == "holiday") r.holiday = LogicznaZ(v);
      else if (n == "anniversary_enabled") r.anniv_enabled = LogicznaZ(v);
      else if (n == "deleteaftershow") r.deleteaftershow = LogicznaZ(v);
      else if (n == "defaultStyle") r.defaultStyle = LogicznaZ(v);
      else if (n == "soundfile") r.soundfile = v;
      else if (n == "vertical_position") r.vertical = LiczbaZ(v);
      else if (n == "horizontal_position") r.horizontal = LiczbaZ(v);
      else if (n == "animation_type") r.animation = LiczbaZ(v);
      else if (n == "window_width") r.width = LiczbaZ(v);
      else if (n == "auto_background_color") r.autocolour = LogicznaZ(v);
      else if (n == "background_color") r.colour = LiczbaZ(v);
      else if (n == "deleted") r.deleted = LogicznaZ(v);
    }
    // Moving hands over the strings' buffers instead of copying them a second time.
    t.push_back(std::move(r));
  }
  return long(t.size());
}

long ParsujKsiazke(const char* plik) {
  pugi::xml_document d;
  Zaladuj(d, plik);
  // The defaults cover any element absent from the record.
  struct K {
    std::string firstname, lastname, nickname, titles, display, phones, emails, www, info, street,
        city, country;
    long typ = 0, e1 = 0, e2 = 0;
    double b = 0, n = 0;
    bool be = false, br = false, bd = false, ne = false, nr = false, nd = false, del = false;
  };
  std::vector<K> l;
  // The callback returns 1 for each record to suit Grupy's sum; the sum is not used here, as the
  // list's size is the same number.
  Grupy(d.child("addressbook"), "contact", [&](pugi::xml_node c) {
    K k;
    for (pugi::xml_node p : c.children()) {
      const std::string_view n = p.name();
      const char* v = p.child_value();
      if (n == "firstname") k.firstname = v;
      else if (n == "lastname") k.lastname = v;
      else if (n == "nickname") k.nickname = v;
      else if (n == "titles") k.titles = v;
      else if (n == "display_name") k.display = v;
      else if (n == "contact_type") k.typ = LiczbaZ(v);
      else if (n == "addresses") {
        // Only the first address is read. If there is none, the loop has nothing to walk and the
        // three fields stay empty.
        for (pugi::xml_node a : p.child("address").children()) {
          const std::string_view an = a.name();
          if (an == "street") k.street = a.child_value();
          else if (an == "city") k.city = a.child_value();
          else if (an == "country") k.country = a.child_value();
        }
      } else if (n == "phonenumbers") k.phones = v;
      else if (n == "emails") k.emails = v;
      else if (n == "websites") k.www = v;
      else if (n == "info") k.info = v;
      else if (n == "birthday") k.b = DataZ(v);
      else if (n == "birthday_enabled") k.be = LogicznaZ(v);
      else if (n == "birthday_reminder") k.br = LogicznaZ(v);
      else if (n == "birthday_early_reminder") k.e1 = LiczbaZ(v);
      else if (n == "birthday_early_daily_reminder") k.bd = LogicznaZ(v);
      else if (n == "nameday") k.n = DataZ(v);
      else if (n == "nameday_enabled") k.ne = LogicznaZ(v);
      else if (n == "nameday_reminder") k.nr = LogicznaZ(v);
      else if (n == "nameday_early_reminder") k.e2 = LiczbaZ(v);
      else if (n == "nameday_early_daily_reminder") k.nd = LogicznaZ(v);
      else if (n == "deleted") k.del = LogicznaZ(v);
    }
    l.push_back(std::move(k));
    return 1L;
  });
  return long(l.size());
}

// Follows the same path as the contacts, with a smaller record.
long ParsujNotatki(const char* plik) {
  pugi::xml_document d;
  Zaladuj(d, plik);
  struct N {
    std::string plik, nazwa;
    double data = 0;
    bool usunieta = false;
  };
  std::vector<N> l;
  Grupy(d.child("notes"), "note", [&](pugi::xml_node e) {
    N n;
    for (pugi::xml_node p : e.children()) {
      const std::string_view nazwa = p.name();
      const char* v = p.child_value();
      if (nazwa == "filename") n.plik = v;
      else if (nazwa == "name") n.nazwa = v;
      else if (nazwa == "date") n.data = DataZ(v);
      else if (nazwa == "deleted") n.usunieta = LogicznaZ(v);
    }
    l.push_back(std::move(n));
    return 1L;
  });
  return long(l.size());
}

// Logins and passwords are decoded like the program does: the scrambled
// form is the value encoding of those two fields.
long ParsujHasla(const char* plik, const std::string& klucz) {
  // klucz must be the one the file was written with. Decoding runs twice for each record that has
  // both fields, and its time counts towards the floor.
  pugi::xml_document d;
  Zaladuj(d, plik);
  struct H {
    std::string name, login, pass, url, info;
    double data = 0;
    bool usuniete = false;
  };
  std::vector<H> l;
  Grupy(d.child("passwords"), "password", [&](pugi::xml_node e) {
    H h;
    for (pugi::xml_node p : e.children()) {
      const std::string_view n = p.name();
      const char* v = p.child_value();
      if (n == "name") h.name = v;
      else if (n == "login") h.login = Odszyfruj(v, klucz);
      else if (n == "pass") h.pass = Odszyfruj(v, klucz);
      else if (n == "url") h.url = v;
      else if (n == "info") h.info = v;
      else if (n == "date") h.data = DataZ(v);
      else if (n == "deleted") h.usuniete = LogicznaZ(v);
    }
    l.push_back(std::move(h));
    return 1L;
  });
  return long(l.size());
}

// Reminders have no folders, so they are written in table order, with the index as id. Entries
// marked deleted are written too, with their flag.
void PiszPrzypomnienia(const TTabelaPrzypomnien& t, const char* plik) {
  pugi::xml_document d;
  pugi::xml_node rs = d.append_child("calendar").append_child("reminders");
  for (int i = 0; i < t.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& r = t[i];
    pugi::xml_node e = rs.append_child("reminder");
    e.append_attribute("id").set_value(i);
    Tekst(e, "name", r.name);
    Liczba(e, "type", r.type);
    Tekst(e, "content", r.content);
    Liczba(e, "repeating", r.repeating);
    Liczba(e, "priority", r.priority);
    Tekst(e, "icon", r.icon);
    Data(e, "fromdate", r.fromdate);
    // Written even without an end date: 0 becomes 1899-12-30T00:00:00Z, which DataZ turns back
    // into 0.
    Data(e, "todate", r.todate);
    Logiczna(e, "todate_enabled", r.todate_enabled);
    Liczba(e, "anniversary", r.anniversary);
    Logiczna(e, "special_occasion", r.special_occasion);
    Logiczna(e, "holiday", r.holiday);
    Logiczna(e, "anniversary_enabled", r.anniversary_enabled);
    Logiczna(e, "deleteaftershow", r.deleteaftershow);
    Logiczna(e, "defaultStyle", r.defaultStyle);
    // These seven elements are left out for a default-style reminder, which keeps the file
    // smaller; the reader then keeps its zeros and empty text.
    if (!r.defaultStyle) {
      Tekst(e, "soundfile", r.soundfile);
      Liczba(e, "vertical_position", r.vertical_position);
      Liczba(e, "horizontal_position", r.horizontal_position);
      Liczba(e, "animation_type", r.animation_type);
      Liczba(e, "window_width", r.window_width);
      Logiczna(e, "auto_background_color", r.auto_background_color);
      Liczba(e, "background_color", r.background_color);
    }
    Logiczna(e, "deleted", r.deleted);
  }
  Zapisz(d, plik);
}

// Starts a PiszGrupy walk at each root folder; the callback only adds the fields of a contact to
// the node it is given.
void PiszKsiazke(const TListaKontaktow& l, const char* plik) {
  pugi::xml_document d;
  pugi::xml_node k = d.append_child("addressbook");
  for (const auto& w : l.folders.Korzenie())
    PiszGrupy(k, w.get(), l, "contact", [](pugi::xml_node e, const TAdresObj& c, int) {
      Tekst(e, "firstname", c.firstname);
      Tekst(e, "lastname", c.lastname);
      Tekst(e, "nickname", c.nickname);
      Tekst(e, "titles", c.titles);
      Tekst(e, "display_name", c.display_name);
      Liczba(e, "contact_type", c.contact_type);
      // The address sits two levels down, the path that ParsujKsiazke follows when reading.
      pugi::xml_node a = e.append_child("addresses").append_child("address");
      a.append_attribute("id").set_value("1");
      Tekst(a, "street", c.street);
      Tekst(a, "city", c.city);
      Tekst(a, "country", c.country);
      Tekst(e, "phonenumbers", c.phonenumbers);
      Tekst(e, "emails", c.emails);
      Tekst(e, "websites", c.websites);
      Tekst(e, "info", c.info);
      Data(e, "birthday", c.birthday);
      Logiczna(e, "birthday_enabled", c.birthday_enabled);
      Logiczna(e, "birthday_reminder", c.birthday_reminder);
      Liczba(e, "birthday_early_reminder", c.birthday_early_reminder);
      Logiczna(e, "birthday_early_daily_reminder", c.birthday_early_daily_reminder);
      Data(e, "nameday", c.nameday);
      Logiczna(e, "nameday_enabled", c.nameday_enabled);
      Logiczna(e, "nameday_reminder", c.nameday_reminder);
      Liczba(e, "nameday_early_reminder", c.nameday_early_reminder);
      Logiczna(e, "nameday_early_daily_reminder", c.nameday_early_daily_reminder);
      Logiczna(e, "deleted", c.deleted);
    });
  Zapisz(d, plik);
}

// Only the note's file name, title, date and deleted flag are stored.
void PiszNotatki(const TListaNotatek& l, const char* plik) {
  pugi::xml_document d;
  pugi::xml_node k = d.append_child("notes");
  for (const auto& w : l.folders.Korzenie())
    PiszGrupy(k, w.get(), l, "note", [](pugi::xml_node e, const TNotkaObj& n, int) {
      Tekst(e, "filename", n.filename);
      Tekst(e, "name", n.name);
      Data(e, "date", n.date);
      Logiczna(e, "deleted", n.deleted);
    });
  Zapisz(d, plik);
}

// The callback captures klucz by reference, which is enough because PiszGrupy runs it before this
// function returns.
void PiszHasla(const TListaHasel& l, const std::string& klucz, const char* plik) {
  pugi::xml_document d;
  pugi::xml_node k = d.append_child("passwords");
  for (const auto& w : l.folders.Korzenie())
    PiszGrupy(k, w.get(), l, "password", [&](pugi::xml_node e, const THasloObj& h, int) {
      Tekst(e, "name", h.name);
      // Login and password are encoded with the key as ParsujHasla expects; the name, address and
      // notes stay plain text.
      Tekst(e, "login", Zaszyfruj(h.login, klucz));
      Tekst(e, "pass", Zaszyfruj(h.pass, klucz));
      Tekst(e, "url", h.url);
      Tekst(e, "info", h.info);
      Data(e, "date", h.date);
      Logiczna(e, "deleted", h.deleted);
    });
  Zapisz(d, plik);
}

}  // namespace podloga
