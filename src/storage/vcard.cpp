/*
 * Turns contacts into vCard 4.0 text and reads vCard text back into contacts. For writing,
 * PiszKontakt picks the fields of one contact, escapes each value as its property needs and hands
 * the lines to Pisz, which folds them. Reading goes in layers: LogiczneLinie rejoins folded lines,
 * Przetworz splits a line into name, parameters and decoded value, and Kontakt fills a contact
 * from the properties of one card. Escapes stay in a value until Kontakt, because lists must be
 * split at unescaped separators before Odescapuj runs. Importuj adds a duplicate check and a
 * summary around this, while CzytajKarte reads a single card with neither.
 */
#include "storage/vcard.h"

#include <QByteArray>
#include <QHash>
#include <QStringDecoder>
#include <unordered_set>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "storage/ksiazka.h"
#include "storage/podsumowanie.h"
#include "storage/tekstobcy.h"

namespace vcard {

namespace {

// Line break of the program's multi-line texts.
const QString kNowaLinia = QStringLiteral("\r\n");

// A name day is kept as a date of this (leap) year; a birthday read without
// a year gets it too.
constexpr int kRokBezRoku = 2004;

// The organizer's own properties: the flags and counts of the reminders.
struct TFlaga {
  const char* nazwa;
  bool TAdresObj::*pole;
};
// This table serves both directions: PiszKontakt writes a line for each flag that is set, and
// Kontakt looks the property name up here. Przetworz turns names to upper case before the
// comparison, so an entry must be in upper case to be found.
const TFlaga kFlagi[] = {
    {"X-VELMAR-BIRTHDAY-REMINDER", &TAdresObj::birthday_reminder},
    {"X-VELMAR-BIRTHDAY-EARLY-DAILY-REMINDER", &TAdresObj::birthday_early_daily_reminder},
    {"X-VELMAR-NAMEDAY-REMINDER", &TAdresObj::nameday_reminder},
    {"X-VELMAR-NAMEDAY-EARLY-DAILY-REMINDER", &TAdresObj::nameday_early_daily_reminder},
};
struct TLicznik {
  const char* nazwa;
  uint16_t TAdresObj::*pole;
};
// A count of zero is not written. On reading, a value that does not fit 16 bits, such as 70000, is
// ignored and the field keeps what it had.
const TLicznik kLiczniki[] = {
    {"X-VELMAR-BIRTHDAY-EARLY-REMINDER", &TAdresObj::birthday_early_reminder},
    {"X-VELMAR-NAMEDAY-EARLY-REMINDER", &TAdresObj::nameday_early_reminder},
};
// Written only when true. Kontakt uses it, and the name-day one below, only for a card that also
// has kDisplayName; in other cards the presence of a date decides.
constexpr const char* kBirthdayEnabled = "X-VELMAR-BIRTHDAY-ENABLED";
constexpr const char* kNamedayEnabled = "X-VELMAR-NAMEDAY-ENABLED";
constexpr const char* kNameday = "X-VELMAR-NAMEDAY";
constexpr const char* kContactType = "X-VELMAR-CONTACT-TYPE";
// Whether FN is the contact's own display name; every card we write has it.
constexpr const char* kDisplayName = "X-VELMAR-DISPLAY-NAME";

// The contact type that is written as KIND:org and set when a card turns out to be a company.
constexpr int kTypFirma = 4;  // contact_type_05

// ---------------------------------------------------------------- writing

// The lines of a multi-line text, trimmed, without empty ones.
std::vector<std::string> Linie(const std::string& tekst) {
  std::vector<std::string> w;
  std::size_t i = 0;
  // The position may equal the size once, for an empty text or one that ends in a line break; the
  // empty piece found there is dropped below. With "a\r\nb" the pieces are "a" and "b", and the
  // position then goes past the end.
  while (i <= tekst.size()) {
    std::size_t j = tekst.find_first_of("\r\n", i);
    if (j == std::string::npos) j = tekst.size();
    const QString linia = QString::fromUtf8(tekst.data() + i, qsizetype(j - i)).trimmed();
    if (!linia.isEmpty()) w.push_back(linia.toStdString());
    // Step over the second half of CR LF so that the pair counts as one break.
    if (j < tekst.size() && tekst[j] == '\r' && j + 1 < tekst.size() && tekst[j + 1] == '\n') ++j;
    i = j + 1;
  }
  return w;
}

// A text value: backslash, comma and line breaks escaped; in a component of
// a structured value also the semicolon.
std::string Escapuj(std::string_view s, bool skladowa = false) {
  std::string w;
  w.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    switch (c) {
      case '\\': w += "\\\\"; break;
      case ',': w += "\\,"; break;
      // Escaped only inside a component, where a bare semicolon would be taken for the start of
      // the next one.
      case ';': w += skladowa ? "\\;" : ";"; break;
      // CR LF gives a single \n escape. Odescapuj turns that escape into CR LF, so a lone CR or LF
      // comes back from a round trip as CR LF.
      case '\r':
        if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        w += "\\n";
        break;
      case '\n': w += "\\n"; break;
      default: w += c;
    }
  }
  return w;
}

// Single values that never hold a list (phones, addresses, web pages):
// only the backslash and line breaks need escaping.
std::string EscapujProsto(std::string_view s) {
  // Commas can stay bare because Kontakt reads TEL, EMAIL and URL without splitting them. The
  // values passed here come from Linie, so they hold no line breaks.
  std::string w;
  for (const char c : s) {
    if (c == '\\') w += "\\\\";
    else if (c == '\r' || c == '\n') w += "\\n";
    else w += c;
  }
  return w;
}

// Appends one content line folded at 75 octets; a UTF-8 character is never
// split between two lines.
void Pisz(std::string& out, std::string_view linia) {
  std::size_t i = 0;
  // The first line has room for 75 octets, later ones for 74, since the leading space counts too.
  // A line of 200 ASCII characters is cut into 75, 74 and 51.
  std::size_t miejsce = 75;
  while (linia.size() - i > miejsce) {
    // k is the first byte of the next line, so it may not be a UTF-8 continuation byte. When a
    // two-byte character lies at offsets 74 and 75, k steps back from 75 to 74 and the whole
    // character moves to the next line.
    std::size_t k = i + miejsce;
    while (k > i && (static_cast<unsigned char>(linia[k]) & 0xC0) == 0x80) --k;
    // Without this, a run of continuation bytes would give an empty piece and the loop would never
    // advance.
    if (k == i) k = i + miejsce;  // not UTF-8 after all: cut anywhere
    out.append(linia.substr(i, k - i));
    out += "\r\n ";
    i = k;
    miejsce = 74;
  }
  out.append(linia.substr(i));
  out += "\r\n";
}

// The name is joined on before folding because it counts towards the 75 octets. The value must
// come already escaped: a raw line break in it would end the property early.
void Pisz(std::string& out, std::string_view nazwa, const std::string& wartosc) {
  std::string linia(nazwa);
  linia += ':';
  linia += wartosc;
  Pisz(out, linia);
}

// Keeps the leading zero, 7 giving "07", and expects 0 to 99; Data therefore passes a year in two
// halves, 1985 as 19 and 85.
std::string Liczba2(int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; }

// A date in the basic form of vCard 4.0: YYYYMMDD, or --MMDD without a year.
std::string Data(TDateTime t, bool bezRoku) {
  const QDate d = dt::Data(t);
  // An invalid date gives an empty value. CzytajDate rejects that on reading, so the date field
  // stays untouched while the separate enabled flag still comes through.
  if (!d.isValid()) return {};
  std::string w;
  if (bezRoku) {
    w = "--";
  } else {
    const int r = d.year();
    w = Liczba2(r / 100) + Liczba2(r % 100);
  }
  return w + Liczba2(d.month()) + Liczba2(d.day());
}

const char* Tak(bool b) { return b ? "TRUE" : "FALSE"; }

// Appends one whole card. Optional properties are left out when empty, which Kontakt reads as the
// default, so a field added here needs a matching branch there to survive a round trip.
void PiszKontakt(std::string& out, const TAdresObj& k, const std::string& folder) {
  Pisz(out, "BEGIN:VCARD");
  Pisz(out, "VERSION:4.0");
  Pisz(out, "PRODID:-//Velmar//Personal Organizer//EN");
  if (!k.uid.empty()) Pisz(out, "UID", Escapuj(k.uid));
  Pisz(out, k.contact_type == kTypFirma ? "KIND:org" : "KIND:individual");
  // FN gets a name even when the contact has no display name of its own; the kDisplayName line
  // below records which case it was, so that a computed name is not stored on reading.
  Pisz(out, "FN", Escapuj(k.display_name.empty() ? NazwaKontaktu(k) : k.display_name));
  // The five components are family name, given name, additional names, prefixes and suffixes. The
  // titles go in as prefixes and the third and fifth stay empty: "Nowak;Jan;;dr;".
  Pisz(out, "N",
       Escapuj(k.lastname, true) + ';' + Escapuj(k.firstname, true) + ";;" +
           Escapuj(k.titles, true) + ';');
  if (!k.nickname.empty()) Pisz(out, "NICKNAME", Escapuj(k.nickname));
  // The semicolon is escaped here as well, since Lista splits ORG at bare semicolons into units.
  if (!k.organization.empty()) Pisz(out, "ORG", Escapuj(k.organization, true));
  if (!k.job_title.empty()) Pisz(out, "TITLE", Escapuj(k.job_title));
  // One filled field is enough to write the address. The two leading empty components are the post
  // office box and the extended address, and all seven positions must be kept for the reader to
  // find the right fields.
  if (!k.street.empty() || !k.city.empty() || !k.country.empty() || !k.postal_code.empty() ||
      !k.region.empty())
    Pisz(out, "ADR",
         ";;" + Escapuj(k.street, true) + ';' + Escapuj(k.city, true) + ';' +
             Escapuj(k.region, true) + ';' + Escapuj(k.postal_code, true) + ';' +
             Escapuj(k.country, true));
  for (const std::string& t : Linie(k.phonenumbers)) Pisz(out, "TEL", EscapujProsto(t));
  for (const std::string& e : Linie(k.emails)) Pisz(out, "EMAIL", EscapujProsto(e));
  for (const std::string& u : Linie(k.websites)) Pisz(out, "URL", EscapujProsto(u));
  if (!k.info.empty()) Pisz(out, "NOTE", Escapuj(k.info));
  // An enabled birthday is written even when its value is 0, and a stored date even when it is
  // switched off; kBirthdayEnabled tells the two apart.
  if (k.birthday != 0 || k.birthday_enabled)
    Pisz(out, "BDAY", Data(k.birthday, k.birthday_no_year));
  // Commas in the folder name are escaped, otherwise CzytajKarte would split one folder into
  // several categories.
  if (!folder.empty()) Pisz(out, "CATEGORIES", Escapuj(folder));
  // A name day in the year 2004 is taken as having no year: 24 June 2004 is written as --0624, and
  // CzytajDate puts 2004 back.
  if (k.nameday != 0 || k.nameday_enabled)
    Pisz(out, kNameday, Data(k.nameday, dt::Rok(k.nameday) == kRokBezRoku));
  // KIND only tells a company from a person; this number brings the exact type back.
  Pisz(out, kContactType, std::to_string(k.contact_type));
  // Written for false as well, because the mere presence of this line makes Kontakt treat the card
  // as the program's own.
  Pisz(out, kDisplayName, Tak(!k.display_name.empty()));
  if (k.birthday_enabled) Pisz(out, kBirthdayEnabled, Tak(true));
  if (k.nameday_enabled) Pisz(out, kNamedayEnabled, Tak(true));
  for (const TFlaga& f : kFlagi)
    if (k.*f.pole) Pisz(out, f.nazwa, Tak(true));
  for (const TLicznik& l : kLiczniki)
    if (k.*l.pole) Pisz(out, l.nazwa, std::to_string(k.*l.pole));
  Pisz(out, "END:VCARD");
}

// ---------------------------------------------------------------- reading

struct TWlasciwosc {
  QByteArray nazwa;                          // upper case, without the group
  QHash<QByteArray, QStringList> parametry;  // names upper case
  QString wartosc;                           // decoded, escapes still in place

  // Gives the first value of a parameter, and an empty string both when the parameter is missing
  // and when it has no values. The name must be passed in upper case.
  QString Parametr(const char* p) const {
    const auto it = parametry.constFind(p);
    return it == parametry.cend() || it->isEmpty() ? QString() : it->first();
  }
  bool MaTyp(const QString& typ) const {
    const auto it = parametry.constFind("TYPE");
    if (it == parametry.cend()) return false;
    for (const QString& t : *it)
      if (t.compare(typ, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
};

// The logical lines of the text: folded lines joined again (a line break
// followed by a space or tab), and soft line breaks of quoted-printable
// values of vCard 2.1 (a value line ending in "=") followed.
std::vector<QByteArray> LogiczneLinie(const QByteArray& tekst) {
  // The text is first cut into physical lines, ending at CR, LF or CR LF, and then joined. An
  // empty line stays in the list and is rejected later by Przetworz.
  std::vector<QByteArray> fizyczne;
  qsizetype i = 0;
  while (i < tekst.size()) {
    qsizetype j = i;
    while (j < tekst.size() && tekst[j] != '\n' && tekst[j] != '\r') ++j;
    fizyczne.push_back(tekst.mid(i, j - i));
    if (j < tekst.size() && tekst[j] == '\r' && j + 1 < tekst.size() && tekst[j + 1] == '\n') ++j;
    i = j + 1;
  }
  // Looks only at the part before the first colon, so a value that merely mentions the encoding
  // does not count.
  auto jestQP = [](const QByteArray& l) {
    const qsizetype dwukropek = l.indexOf(':');
    return dwukropek > 0 && l.left(dwukropek).toUpper().contains("QUOTED-PRINTABLE");
  };
  std::vector<QByteArray> w;
  for (std::size_t n = 0; n < fizyczne.size(); ++n) {
    const QByteArray& l = fizyczne[n];
    // A first line that starts with a space has nothing to continue and is kept as a line of its
    // own.
    if (!w.empty() && !l.isEmpty() && (l[0] == ' ' || l[0] == '\t')) {
      // Only one whitespace character belongs to the fold; further ones are part of the value.
      w.back() += l.mid(1);
      continue;
    }
    w.push_back(l);
    // The test is repeated on the joined line, so a value may run over many lines: "…:Jan="
    // followed by "Nowak" becomes "…:JanNowak". Lines taken here skip the fold test above, so the
    // loop drops one leading space or tab itself.
    while (jestQP(w.back()) && w.back().endsWith('=') && n + 1 < fizyczne.size()) {
      w.back().chop(1);
      const QByteArray& dalej = fizyczne[++n];
      w.back() += dalej.startsWith(' ') || dalej.startsWith('\t') ? dalej.mid(1) : dalej;
    }
  }
  return w;
}

// Works on bytes, not characters: "=C5=82" gives two bytes that become one letter only when
// Przetworz applies the character set.
QByteArray DekodujQP(const QByteArray& s) {
  auto cyfra = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  QByteArray w;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // Both digits must be present and valid. Otherwise the "=" is kept as written, as in "a=b",
    // except for one at the very end, which is dropped as a leftover soft line break.
    if (s[i] == '=' && i + 2 < s.size() + 0 && cyfra(s[i + 1]) >= 0 && cyfra(s[i + 2]) >= 0) {
      w += char(cyfra(s[i + 1]) * 16 + cyfra(s[i + 2]));
      i += 2;
    } else if (s[i] != '=' || i + 1 < s.size()) {
      w += s[i];
    }
  }
  return w;
}

// RFC 6868 escapes of parameter values.
QString ParametrTekst(const QByteArray& s) {
  QString t = QString::fromUtf8(s);
  if (!t.contains(QLatin1Char('^'))) return t;
  QString w;
  for (qsizetype i = 0; i < t.size(); ++i) {
    // Both characters are consumed at once, so "^^n" gives "^n" and not a caret with a line break.
    // An unknown pair such as "^a" and a caret at the end stay as they are.
    if (t[i] == QLatin1Char('^') && i + 1 < t.size()) {
      const QChar c = t[i + 1];
      if (c == QLatin1Char('n')) {
        w += QLatin1Char('\n');
        ++i;
        continue;
      }
      if (c == QLatin1Char('^')) {
        w += QLatin1Char('^');
        ++i;
        continue;
      }
      if (c == QLatin1Char('\'')) {
        w += QLatin1Char('"');
        ++i;
        continue;
      }
    }
    w += t[i];
  }
  return w;
}

// One content line: [group "."] name *(";" param) ":" value. False for a
// line that is not one.
bool Przetworz(const QByteArray& linia, TWlasciwosc& p) {
  qsizetype i = 0;
  const qsizetype n = linia.size();
  while (i < n && linia[i] != ';' && linia[i] != ':') ++i;
  // No separator at all, or nothing before it. After any false return p may be partly filled, so
  // the callers drop it.
  if (i == n || i == 0) return false;
  QByteArray nazwa = linia.left(i).trimmed().toUpper();
  // "item1.TEL" is treated as "TEL"; the group itself is not kept.
  if (const qsizetype kropka = nazwa.lastIndexOf('.'); kropka >= 0) nazwa = nazwa.mid(kropka + 1);
  if (nazwa.isEmpty()) return false;
  p.nazwa = nazwa;
  // On each pass i stands on the ";" before a parameter, and after the loop it must stand on the
  // ":" before the value.
  while (i < n && linia[i] == ';') {
    ++i;
    qsizetype j = i;
    while (j < n && linia[j] != '=' && linia[j] != ';' && linia[j] != ':') ++j;
    const QByteArray pn = linia.mid(i, j - i).trimmed().toUpper();
    i = j;
    if (i < n && linia[i] == '=') {
      // Creates the entry if needed and adds to it, so TYPE=home;TYPE=work gathers both values.
      // The reference stays good because nothing else goes into the hash until this list ends.
      QStringList& wartosci = p.parametry[pn];
      do {
        ++i;
        if (i < n && linia[i] == '"') {
          const qsizetype k = linia.indexOf('"', i + 1);
          // An unclosed quote makes the whole line invalid, since the colon that starts the value
          // cannot be told from one inside the quotes.
          if (k < 0) return false;
          // A quoted value of vCard 4.0 may itself be a list ("work,voice").
          const QString v = ParametrTekst(linia.mid(i + 1, k - i - 1));
          wartosci += pn == "TYPE" ? v.split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList{v};
          // Continue after the closing quote. Anything there but a comma, semicolon or colon ends
          // both loops and fails the colon check below.
          i = k + 1;
        } else {
          qsizetype k = i;
          while (k < n && linia[k] != ',' && linia[k] != ';' && linia[k] != ':') ++k;
          wartosci += ParametrTekst(linia.mid(i, k - i).trimmed());
          i = k;
        }
      } while (i < n && linia[i] == ',');
    } else if (!pn.isEmpty()) {
      // vCard 2.1 writes bare values: "TEL;CELL;QUOTED-PRINTABLE:".
      if (pn == "QUOTED-PRINTABLE" || pn == "BASE64" || pn == "8BIT" || pn == "7BIT")
        p.parametry["ENCODING"] += QString::fromLatin1(pn);
      else p.parametry["TYPE"] += QString::fromLatin1(pn);
    }
  }
  if (i >= n || linia[i] != ':') return false;
  QByteArray surowa = linia.mid(i + 1);

  // The transfer encoding has to go first: CHARSET describes the bytes that come out of it, not
  // the encoded text.
  const QString kodowanie = p.Parametr("ENCODING").toUpper();
  if (kodowanie == QLatin1String("QUOTED-PRINTABLE")) surowa = DekodujQP(surowa);
  else if (kodowanie == QLatin1String("B") || kodowanie == QLatin1String("BASE64"))
    surowa = QByteArray::fromBase64(surowa);

  // Without CHARSET the bytes are read as UTF-8, or as Windows-1252 when they are not valid UTF-8.
  p.wartosc = TekstObcy(surowa, p.Parametr("CHARSET"));
  return true;
}

// Splits at the separator where it is not escaped; the parts keep their
// escapes.
QStringList Podziel(const QString& s, QChar separator) {
  QStringList w;
  QString biezaca;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // An escaped pair is copied whole, so its second character is never seen as a separator:
    // "a\,b,c" splits at the comma into "a\,b" and "c". After a double backslash the comma does
    // separate.
    if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
      biezaca += s[i];
      biezaca += s[++i];
    } else if (s[i] == separator) {
      w += biezaca;
      biezaca.clear();
    } else {
      biezaca += s[i];
    }
  }
  // The last part is added even when empty, so the result has at least one element and an empty
  // component keeps its place.
  w += biezaca;
  return w;
}

// Removes the escapes; a line break becomes the program's own. Unknown
// escapes stay as written (programs that do not escape write Windows paths).
QString Odescapuj(const QString& s) {
  QString w;
  w.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    // A backslash at the very end has no partner and is copied like any other character.
    if (c == QLatin1Char('\\') && i + 1 < s.size()) {
      const QChar d = s[i + 1];
      if (d == QLatin1Char('n') || d == QLatin1Char('N')) {
        w += kNowaLinia;
        ++i;
        continue;
      }
      // The pair is consumed together, so in an escaped backslash followed by "n" the "n" stays a
      // letter and does not become a line break.
      if (d == QLatin1Char('\\') || d == QLatin1Char(',') || d == QLatin1Char(';') ||
          d == QLatin1Char(':')) {
        w += d;
        ++i;
        continue;
      }
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // Real line breaks of quoted-printable values.
      if (c == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) ++i;
      w += kNowaLinia;
      continue;
    }
    w += c;
  }
  return w;
}

// One line of text: line breaks become spaces.
QString JednaLinia(const QString& s) {
  // Replaces only CR LF, so it expects text that has been through Odescapuj, where each break has
  // that form.
  QString w = s;
  w.replace(kNowaLinia, QStringLiteral(" "));
  return w.trimmed();
}

// The components of a structured value; the values of a component's list
// joined by `lacznik`.
QStringList Skladowe(const QString& wartosc, const QString& lacznik) {
  // Splits at semicolons, then at commas, and unescapes last. With a space as `lacznik`,
  // "Nowak;Anna,Maria;;dr;" gives "Nowak", "Anna Maria", "", "dr" and "". Empty components stay,
  // because callers go by index.
  QStringList w;
  for (const QString& s : Podziel(wartosc, QLatin1Char(';'))) {
    QStringList lista;
    for (const QString& v : Podziel(s, QLatin1Char(',')))
      if (const QString t = JednaLinia(Odescapuj(v)); !t.isEmpty()) lista += t;
    w += lista.join(lacznik);
  }
  return w;
}

// Cards may leave out trailing components; those read as empty.
QString Skladowa(const QStringList& s, int i) { return i < s.size() ? s[i] : QString(); }

// A date as vCard 3.0 and 4.0 write it: 19850303, 1985-03-03, --0303,
// --03-03, with or without a time after "T". No year gives year 0.
bool CzytajDate(const QString& tekst, const QString& pominietyRok, int& rok, int& miesiac,
                int& dzien) {
  QString s = tekst.trimmed();
  // Cut off the time, so that only the date part is measured below.
  if (const qsizetype t = s.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive); t >= 0)
    s.truncate(t);
  rok = 0;
  if (s.startsWith(QLatin1String("--"))) {
    s = s.mid(2);
  } else {
    // The shortest form with a year, 19850303, has eight characters.
    if (s.size() < 8) return false;
    bool ok = false;
    rok = s.left(4).toInt(&ok);
    if (!ok) return false;
    // The parameter names a year that only fills the gap: with X-APPLE-OMIT-YEAR=1604, the date
    // 1604-03-03 counts as having no year.
    if (!pominietyRok.isEmpty() && pominietyRok.toInt() == rok) rok = 0;
    s = s.mid(4);
    if (s.startsWith(QLatin1Char('-'))) s = s.mid(1);
  }
  // Both forms meet here: what is left of 1985-03-03 or --03-03 becomes "0303", and any other
  // length is rejected.
  s.remove(QLatin1Char('-'));
  if (s.size() != 4) return false;
  bool ok1 = false, ok2 = false;
  miesiac = s.left(2).toInt(&ok1);
  dzien = s.mid(2).toInt(&ok2);
  // A date without a year is checked in 2004, a leap year, so 29 February passes.
  return ok1 && ok2 && QDate(rok ? rok : kRokBezRoku, miesiac, dzien).isValid();
}

// `bezRoku` (when given) tells whether the date came without its year.
bool CzytajDate(const TWlasciwosc& p, TDateTime& data, bool* bezRoku = nullptr) {
  // Such a value is free text, for example "around 1800", and not a date.
  if (p.Parametr("VALUE").compare(QLatin1String("text"), Qt::CaseInsensitive) == 0) return false;
  int r = 0, m = 0, d = 0;
  if (!CzytajDate(p.wartosc, p.Parametr("X-APPLE-OMIT-YEAR"), r, m, d)) return false;
  // `data` and `bezRoku` are written only after the date has been accepted, so a failed read
  // leaves the contact's fields as they were.
  data = dt::ZCzesci(r ? r : kRokBezRoku, m, d);
  if (bezRoku) *bezRoku = r == 0;
  return true;
}

bool Logiczna(const QString& s) {
  const QString t = s.trimmed().toUpper();
  return t == QLatin1String("TRUE") || t == QLatin1String("1") || t == QLatin1String("YES");
}

// A list value as one line: the values of a text list (NICKNAME), or the
// components of a structured one (ORG and its units).
QString Lista(const QString& wartosc, bool strukturalna) {
  // ORG "Firma;Dział A" becomes "Firma, Dział A". In a text list the semicolon does not separate,
  // so it stays in the value.
  QStringList lista;
  const QStringList czesci =
      strukturalna ? Podziel(wartosc, QLatin1Char(';')) : QStringList{wartosc};
  for (const QString& c : czesci)
    for (const QString& v : Podziel(c, QLatin1Char(',')))
      if (const QString t = JednaLinia(Odescapuj(v)); !t.isEmpty()) lista += t;
  return lista.join(QStringLiteral(", "));
}

void DodajLinie(std::string& pole, const QString& linia) {
  // An empty value would otherwise leave a blank line in the field.
  if (linia.isEmpty()) return;
  if (!pole.empty()) pole += kNowaLinia.toStdString();
  pole += linia.toStdString();
}

// Properties that carry a person's data the address book has no place for:
// each one met is named in the summary.
constexpr const char* kBezMiejsca[] = {"PHOTO",
                                       "LOGO",
                                       "SOUND",
                                       "KEY",
                                       "GEO",
                                       "TZ",
                                       "ANNIVERSARY",
                                       "GENDER",
                                       "IMPP",
                                       "RELATED",
                                       "MEMBER",
                                       "LANG",
                                       "ROLE",
                                       "LABEL",
                                       "AGENT",
                                       "X-ANNIVERSARY",
                                       "X-ABDATE",
                                       "X-ABRELATEDNAMES",
                                       "X-SOCIALPROFILE",
                                       "X-AIM",
                                       "X-ICQ",
                                       "X-JABBER",
                                       "X-MSN",
                                       "X-YAHOO",
                                       "X-SKYPE",
                                       "X-GOOGLE-TALK",
                                       "X-SPOUSE",
                                       "X-GENDER"};

// Names each missing thing once, however many times the card holds it.
void DodajBrak(QStringList& braki, const QString& co) {
  if (!braki.contains(co)) braki << co;
}

// Fills a contact from the properties of one card; what has no place in it
// is named in `braki`. False when the card has no name at all.
bool Kontakt(const std::vector<TWlasciwosc>& karta, TAdresObj& k, QStringList& braki) {
  // Expects a fresh contact: UID, nickname and job title are filled only while empty, and phones,
  // addresses, web pages and notes are appended to what is there. The result must not depend on
  // the order of properties, so FN, ORG and the enabled flags are held in locals and settled after
  // the loop.
  QString fn, org;
  bool nasza = false, wlasnaNazwa = false, maTyp = false, maUrodziny = false, maImieniny = false;
  bool urodzinyWl = false, imieninyWl = false, adres = false, maOrg = false, maTytul = false;
  for (const TWlasciwosc& p : karta) {
    const QByteArray& n = p.nazwa;
    if (n == "FN") {
      if (fn.isEmpty()) fn = JednaLinia(Odescapuj(p.wartosc));
    } else if (n == "UID") {
      if (k.uid.empty()) k.uid = JednaLinia(Odescapuj(p.wartosc)).toStdString();
    } else if (n == "N") {
      const QStringList s = Skladowe(p.wartosc, QStringLiteral(" "));
      k.lastname = Skladowa(s, 0).toStdString();
      // There is no field for additional names, so they join the first name: "Jan" and "Maria"
      // give "Jan Maria".
      QString imie = Skladowa(s, 1);
      if (const QString drugie = Skladowa(s, 2); !drugie.isEmpty())
        imie = imie.isEmpty() ? drugie : imie + QLatin1Char(' ') + drugie;
      k.firstname = imie.toStdString();
      k.titles = Skladowa(s, 3).toStdString();
      if (!Skladowa(s, 4).isEmpty()) DodajBrak(braki, Fraza("vcf_przyrostek"));
    } else if (n == "NICKNAME") {
      if (k.nickname.empty()) k.nickname = Lista(p.wartosc, false).toStdString();
    } else if (n == "ORG") {
      // Only the first organization is kept; a further one is reported as left out.
      if (maOrg) DodajBrak(braki, QStringLiteral("ORG"));
      if (org.isEmpty()) org = Lista(p.wartosc, true);
      maOrg = true;
    } else if (n == "TITLE") {
      if (maTytul) DodajBrak(braki, QStringLiteral("TITLE"));
      if (k.job_title.empty()) k.job_title = JednaLinia(Odescapuj(p.wartosc)).toStdString();
      maTytul = true;
    } else if (n == "ADR") {
      const QStringList s = Skladowe(p.wartosc, QStringLiteral(", "));
      // The extended address, such as a flat number, is appended to the street for want of its own
      // field.
      QString ulica = Skladowa(s, 2);
      if (const QString dalej = Skladowa(s, 1); !dalej.isEmpty())
        ulica = ulica.isEmpty() ? dalej : ulica + QStringLiteral(", ") + dalej;
      const QString miasto = Skladowa(s, 3), region = Skladowa(s, 4), kod = Skladowa(s, 5),
                    kraj = Skladowa(s, 6);
      const bool jest = !ulica.isEmpty() || !miasto.isEmpty() || !kraj.isEmpty() ||
                        !region.isEmpty() || !kod.isEmpty() || !Skladowa(s, 0).isEmpty();
      // The first address with any content is kept and later ones are reported; an entirely empty
      // ADR neither takes the place nor is reported.
      if (adres && jest) {
        DodajBrak(braki, Fraza("vcf_drugi_adres"));
      } else if (jest) {
        adres = true;
        k.street = ulica.toStdString();
        k.city = miasto.toStdString();
        k.country = kraj.toStdString();
        k.region = region.toStdString();
        k.postal_code = kod.toStdString();
        if (!Skladowa(s, 0).isEmpty()) DodajBrak(braki, Fraza("vcf_skrytka"));
      }
    } else if (n == "TEL") {
      QString t = JednaLinia(Odescapuj(p.wartosc));
      if (t.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) t = t.mid(4);
      DodajLinie(k.phonenumbers, t);
    } else if (n == "EMAIL") {
      QString e = JednaLinia(Odescapuj(p.wartosc));
      if (e.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) e = e.mid(7);
      DodajLinie(k.emails, e);
    } else if (n == "URL") {
      DodajLinie(k.websites, JednaLinia(Odescapuj(p.wartosc)));
    } else if (n == "NOTE") {
      DodajLinie(k.info, Odescapuj(p.wartosc));
    } else if (n == "BDAY") {
      // A BDAY that cannot be read leaves the flag false, so a later one in the same card still
      // gets its chance.
      if (!maUrodziny) maUrodziny = CzytajDate(p, k.birthday, &k.birthday_no_year);
    } else if (n == kNameday) {
      if (!maImieniny) maImieniny = CzytajDate(p, k.nameday);
    } else if (n == "KIND" || n == "X-ADDRESSBOOKSERVER-KIND") {
      // The program's own type number wins over KIND in either order: if it came first, maTyp
      // blocks this branch, and if it comes later it overwrites the type.
      if (!maTyp && p.wartosc.trimmed().compare(QLatin1String("org"), Qt::CaseInsensitive) == 0)
        k.contact_type = kTypFirma;
    } else if (n == kContactType) {
      bool ok = false;
      const uint typ = p.wartosc.trimmed().toUInt(&ok);
      // Only 0 to 5 are accepted; any other number leaves the type as KIND or the default set it.
      if (ok && typ <= 5) {
        k.contact_type = uint8_t(typ);
        maTyp = true;
      }
    } else if (n == kDisplayName) {
      // The presence of the property, not its value, marks the card as the program's own.
      nasza = true;
      wlasnaNazwa = Logiczna(p.wartosc);
    } else if (n == kBirthdayEnabled) {
      urodzinyWl = Logiczna(p.wartosc);
    } else if (n == kNamedayEnabled) {
      imieninyWl = Logiczna(p.wartosc);
    } else {
      for (const TFlaga& f : kFlagi)
        if (n == f.nazwa) k.*f.pole = Logiczna(p.wartosc);
      for (const TLicznik& l : kLiczniki)
        if (n == l.nazwa) {
          bool ok = false;
          const ushort v = p.wartosc.trimmed().toUShort(&ok);
          if (ok) k.*l.pole = v;
        }
      // Properties that are neither used nor listed in kBezMiejsca are passed over without a word.
      for (const char* b : kBezMiejsca)
        if (n == b) DodajBrak(braki, QString::fromLatin1(n));
    }
  }
  k.organization = org.toStdString();
  if (nasza) {
    // Our own card: the flags say everything.
    k.birthday_enabled = urodzinyWl;
    // A stored but switched-off date stays off, although the card contains it.
    k.nameday_enabled = imieninyWl;
    // When the flag is false, FN was computed from other fields on writing. Storing it would fix a
    // name that should follow those fields.
    if (wlasnaNazwa) k.display_name = fn.toStdString();
    return true;
  }
  // Cards of other programs have no enabled flags, so a date that could be read switches itself
  // on.
  k.birthday_enabled = maUrodziny;
  k.nameday_enabled = maImieniny;
  const bool imiona =
      !k.firstname.empty() || !k.lastname.empty() || !k.nickname.empty() || !k.titles.empty();
  // A card named only by FN shows under that name; one of a company alone
  // (no FN either) under the company's name.
  if (!imiona) k.display_name = (fn.isEmpty() ? org : fn).toStdString();
  // No personal names and an FN that is missing or equal to ORG mean a company. This replaces even
  // a type taken from the card.
  if (!imiona && !org.isEmpty() && (fn.isEmpty() || fn == org)) k.contact_type = kTypFirma;
  return imiona || !k.display_name.empty();
}

// Who a card without a UID is: its names, birthday and first phone number
// and e-mail address, letter case and the punctuation of numbers aside.
std::string Klucz(const TAdresObj& k) {
  const auto pierwsza = [](const std::string& t) {
    const std::vector<std::string> l = Linie(t);
    return l.empty() ? QString() : QString::fromStdString(l.front());
  };
  // Only digits and "+" count, so "+48 600-100-200" and "+48600100200" give the same key.
  QString telefon;
  for (const QChar c : pierwsza(k.phonenumbers))
    if (c.isDigit() || c == QLatin1Char('+')) telefon += c;
  // A control character between the fields keeps their borders, so "ab" with "c" does not match
  // "a" with "bc".
  const QChar sep(0x1F);
  return (QString::fromStdString(k.firstname) + sep + QString::fromStdString(k.lastname) + sep +
          QString::fromStdString(k.display_name) + sep +
          (k.birthday_enabled ? dt::Data(k.birthday).toString(Qt::ISODate) : QString()) + sep +
          telefon + sep + pierwsza(k.emails))
      .toCaseFolded()
      .toStdString();
}

}  // namespace

std::string Eksportuj(const TListaKontaktow& kontakty) {
  std::string out;
  // A rough guess of 400 bytes a card to save reallocations; the text may grow beyond it.
  out.reserve(std::size_t(kontakty.Count()) * 400);
  for (int i = 0; i < kontakty.Count(); ++i) {
    const TAdresObj& k = kontakty[i];
    if (k.deleted) continue;
    // A contact whose folder is not found is still exported, only without CATEGORIES.
    const TFolderObj* f = kontakty.folders.FolderPoId(k.folder_id);
    PiszKontakt(out, k, f ? f->name : std::string());
  }
  return out;
}

bool Importuj(const std::string& tekst, TListaKontaktow& kontakty, int32_t folderId,
              TPodsumowanie& podsumowanie, QString* blad) {
  QByteArray dane = QByteArray::fromStdString(tekst);
  // Left in place, the mark would stick to the name of the first property; BEGIN would not be
  // recognized and the first card would be lost.
  if (dane.startsWith("\xEF\xBB\xBF")) {
    dane.remove(0, 3);
  } else if (dane.startsWith("\xFF\xFE") || dane.startsWith("\xFE\xFF")) {
    // The decoder takes the byte order from the mark. Everything after this point works on UTF-8
    // bytes.
    QStringDecoder d(QStringDecoder::Utf16);
    dane = QString(d.decode(dane)).toUtf8();
  }

  // The contacts already there (the trash aside), by UID and by the key of
  // a card without one.
  std::unordered_set<std::string> uidy, klucze;
  for (int i = 0; i < kontakty.Count(); ++i) {
    const TAdresObj& k = kontakty[i];
    // A contact in the trash does not block its card, which is then imported as a new contact.
    if (k.deleted) continue;
    if (!k.uid.empty()) uidy.insert(k.uid);
    // Contacts with a UID are entered by key as well, so that a card without a UID can match them.
    klucze.insert(Klucz(k));
  }

  int karty = 0;
  int glebokosc = 0;  // cards nested inside a card (AGENT of vCard 2.1) are skipped
  std::vector<TWlasciwosc> karta;
  // Closes the card gathered in `karta`: it is skipped for lack of a name, skipped as a duplicate,
  // or added to `kontakty`.
  auto zakoncz = [&]() {
    // Counts skipped cards too, so the number in the message is the card's position in the file.
    ++karty;
    auto k = std::make_unique<TAdresObj>();
    k->folder_id = folderId;
    QStringList braki;
    const bool nazwany = Kontakt(karta, *k, braki);
    // Emptied before the early returns, or the properties of a skipped card would run into the
    // next one.
    karta.clear();
    if (!nazwany) {
      ++podsumowanie.pominiete;
      podsumowanie.powody += Wstaw(Fraza("vcf_bez_nazwy"), {QString::number(karty)});
      return;
    }
    const QString nazwa = QString::fromStdString(NazwaKontaktu(*k));
    const std::string klucz = Klucz(*k);
    // A card with a UID is compared by UID alone, so two people with equal data but different UIDs
    // are both imported. Only a card without one is compared by key.
    if (k->uid.empty() ? klucze.count(klucz) > 0 : uidy.count(k->uid) > 0) {
      ++podsumowanie.pominiete;
      podsumowanie.powody += Wstaw(Fraza("vcf_juz_jest"), {nazwa});
      return;
    }
    // A new UID is given only after the duplicate check, which depends on the UID being empty.
    if (k->uid.empty()) k->uid = NowyUidKontaktu();
    // Both sets grow during the import, so a card repeated within the same file is caught as well.
    uidy.insert(k->uid);
    klucze.insert(klucz);
    if (!braki.isEmpty()) {
      // A simplified contact is also counted as imported; the two numbers overlap.
      ++podsumowanie.uproszczone;
      podsumowanie.powody +=
          Wstaw(Fraza("vcf_bez_miejsca"), {nazwa, braki.join(QStringLiteral(", "))});
    }
    ++podsumowanie.zaimportowane;
    PodpowiedziAdresow().DodajMiasto(k->city);
    PodpowiedziAdresow().DodajKraj(k->country);
    // Has to be the last step, since the contact is moved away here.
    kontakty.Dodaj(std::move(k));
  };

  for (const QByteArray& linia : LogiczneLinie(dane)) {
    TWlasciwosc p;
    // Lines that are not properties are skipped and do not stop the import.
    if (!Przetworz(linia, p)) continue;
    const bool vcard =
        p.wartosc.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
    if (p.nazwa == "BEGIN" && vcard) {
      ++glebokosc;
    } else if (p.nazwa == "END" && vcard) {
      // Only the END of the outermost card closes it. With a card nested inside, the depth goes 1,
      // 2, 1, 0, and properties met at depth 2 are not collected.
      if (glebokosc == 1) zakoncz();
      // An END with no BEGIN is ignored, so the depth never goes below zero.
      if (glebokosc > 0) --glebokosc;
    } else if (glebokosc == 1) {
      karta.push_back(std::move(p));
    }
  }
  // A card cut off at the end of the file still counts.
  if (glebokosc > 0) zakoncz();

  // Fails only when no card was found. A file whose cards were all skipped still succeeds, and the
  // summary gives the reasons.
  if (karty == 0) {
    if (blad) *blad = Fraza("vcf_brak_kart");
    return false;
  }
  return true;
}

QString TekstPodsumowania(const TPodsumowanie& podsumowanie) {
  const auto liczba = [](const char* klucz, int n) {
    return Wstaw(Fraza(klucz), {QString::number(n)});
  };
  QString w = liczba("vcf_zaimportowano", podsumowanie.zaimportowane);
  // The count of imported contacts is shown even when it is 0; the other two lines appear only
  // when there is something to report.
  if (podsumowanie.uproszczone > 0)
    w += kNowaLinia + liczba("vcf_uproszczono", podsumowanie.uproszczone);
  if (podsumowanie.pominiete > 0) w += kNowaLinia + liczba("vcf_pominieto", podsumowanie.pominiete);
  return w + PowodyPodsumowania(podsumowanie.powody, kNowaLinia);
}

}  // namespace vcard

// ---------------------------------------------------------------- one card

namespace vcard {

// Unlike Eksportuj, it does not look at the deleted flag and takes the folder name from the
// caller; an empty one leaves CATEGORIES out.
std::string Karta(const TAdresObj& kontakt, const std::string& folder) {
  std::string out;
  out.reserve(400);
  PiszKontakt(out, kontakt, folder);
  return out;
}

bool CzytajKarte(const std::string& tekst, TAdresObj& kontakt, QStringList* kategorie) {
  std::vector<TWlasciwosc> karta;
  int glebokosc = 0;
  bool cala = false;
  for (const QByteArray& linia : LogiczneLinie(QByteArray::fromStdString(tekst))) {
    TWlasciwosc p;
    if (!Przetworz(linia, p)) continue;
    const bool vcard =
        p.wartosc.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
    if (p.nazwa == "BEGIN" && vcard) {
      ++glebokosc;
    } else if (p.nazwa == "END" && vcard) {
      // Reading stops at the end of the first whole card; anything after it is ignored.
      if (--glebokosc == 0) {
        cala = true;
        break;
      }
    } else if (glebokosc == 1) {
      // Kontakt has no use for categories, so they are handed to the caller here, appended to what
      // the list already holds. Splitting comes before unescaping, so a folder name with an
      // escaped comma stays whole.
      if (p.nazwa == "CATEGORIES" && kategorie)
        for (const QString& c : Podziel(p.wartosc, QLatin1Char(',')))
          if (const QString t = JednaLinia(Odescapuj(c)).trimmed(); !t.isEmpty())
            kategorie->append(t);
      karta.push_back(std::move(p));
    }
  }
  // A card without its END is still used if it gave at least one property.
  if (!cala && karta.empty()) return false;
  // Required by Kontakt but not passed on: the caller does not learn what had no place in the
  // contact.
  QStringList braki;
  return Kontakt(karta, kontakt, braki);
}

}  // namespace vcard
