/*
 * Builds the name a contact is shown by, wipes the ordinary texts of a password entry and makes
 * contact identities. The template is parsed into groups once and kept for the whole program until
 * UstawSzablon replaces it, so naming a contact only walks the groups. A contact with a display
 * name bypasses the template.
 */
#include "model/rekordy.h"

#include <QUuid>

std::vector<TGrupaSzablonu> PrzetworzSzablon(const std::string& szablon) {
  std::vector<TGrupaSzablonu> grupy;
  bool wewnatrz = false;
  for (const char c : szablon) {
    if (!wewnatrz) {
      if (c == '[') {
        grupy.emplace_back();
        wewnatrz = true;
      }
      continue;  // text outside groups is dropped
    }
    // A "[" inside a group is ordinary text, so groups do not nest.
    if (c != ']') {
      grupy.back().tekst += c;
      continue;
    }
    TGrupaSzablonu& g = grupy.back();
    // The lowest number wins, not the leftmost placeholder: "%2 %1" gets kind 1, and its %2 stays
    // in the name as written.
    for (int rodzaj = 1; rodzaj <= 4; ++rodzaj) {
      const char znacznik[3] = {'%', static_cast<char>('0' + rodzaj), '\0'};
      if (g.tekst.find(znacznik) != std::string::npos) {
        g.rodzaj = rodzaj;
        break;
      }
    }
    wewnatrz = false;
  }
  return grupy;  // a group left open keeps kind 0
}

namespace {

bool Odstep(unsigned char c) { return c <= ' '; }  // spaces and control characters

const std::string& Pole(const TAdresObj& k, int rodzaj) {
  switch (rodzaj) {
    case 1: return k.firstname;
    case 2: return k.lastname;
    case 3: return k.nickname;
    default: return k.titles;
  }
}

std::vector<TGrupaSzablonu>& Szablon() {
  static std::vector<TGrupaSzablonu> grupy = PrzetworzSzablon(kDomyslnySzablonNazwy);
  return grupy;
}

}  // namespace

std::string NazwaKontaktu(const TAdresObj& kontakt, const std::vector<TGrupaSzablonu>& grupy) {
  if (!kontakt.display_name.empty()) return kontakt.display_name;
  std::string wynik;
  for (const TGrupaSzablonu& g : grupy) {
    if (g.rodzaj < 1 || g.rodzaj > 4) continue;
    const std::string& wartosc = Pole(kontakt, g.rodzaj);
    // An empty field drops the whole group, so its brackets or comma never stand alone.
    if (wartosc.empty()) continue;
    // Only the placeholder that decides the group's kind is replaced.
    const char znacznik[3] = {'%', static_cast<char>('0' + g.rodzaj), '\0'};
    std::size_t od = 0;
    // The search runs over the template's text, so a "%3" inside the value is not expanded. For
    // the nickname Ola, " (%3)" gives " (Ola)", trimmed below to "(Ola)" when no other group adds
    // text.
    for (std::size_t p; (p = g.tekst.find(znacznik, od)) != std::string::npos; od = p + 2) {
      wynik.append(g.tekst, od, p - od);
      wynik += wartosc;
    }
    wynik.append(g.tekst, od, std::string::npos);
  }
  std::size_t a = 0, b = wynik.size();
  while (a < b && Odstep(static_cast<unsigned char>(wynik[a]))) ++a;
  while (b > a && Odstep(static_cast<unsigned char>(wynik[b - 1]))) --b;
  return wynik.substr(a, b - a);
}

void UstawSzablon(const std::string& szablon) { Szablon() = PrzetworzSzablon(szablon); }

std::string NazwaKontaktu(const TAdresObj& kontakt) { return NazwaKontaktu(kontakt, Szablon()); }

// `login` and `pass` need no line here, as TSekret wipes its own buffer.
THasloObj::~THasloObj() {
  sekret::Wymaz(name);
  sekret::Wymaz(url);
  sekret::Wymaz(info);
}

std::string NowyUidKontaktu() {
  return "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}
