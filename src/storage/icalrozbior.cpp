#include "storage/icalrozbior.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cctype>

#include "storage/tekstobcy.h"

namespace ical {

namespace {

struct TLinia {
  std::string tekst;
  int numer = 0;  // of its first physical line
};

// Physical lines (ended by CRLF, LF or a lone CR) joined where a line
// starting with a space or tab continues the one before.
std::vector<TLinia> LinieLogiczne(std::string_view t) {
  std::vector<TLinia> w;
  int numer = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t j = i;
    while (j < t.size() && t[j] != '\r' && t[j] != '\n') ++j;
    const std::string_view l = t.substr(i, j - i);
    ++numer;
    if (j + 1 < t.size() && t[j] == '\r' && t[j + 1] == '\n') ++j;
    i = j + 1;
    if (!l.empty() && (l[0] == ' ' || l[0] == '\t') && !w.empty()) {
      w.back().tekst.append(l.substr(1));
      continue;
    }
    w.push_back({std::string(l), numer});
  }
  return w;
}

char Wielka(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A content line: name *(";" param) ":" value. The name in upper case, its
// CHARSET parameter and where the value starts; false for any other line.
bool Wlasciwosc(std::string_view l, std::string& nazwa, std::string& zestaw, std::size_t& wartosc) {
  std::size_t i = 0;
  while (i < l.size() && (std::isalnum(static_cast<unsigned char>(l[i])) || l[i] == '-')) ++i;
  if (i == 0 || i == l.size() || (l[i] != ';' && l[i] != ':')) return false;
  nazwa.clear();
  for (std::size_t k = 0; k < i; ++k) nazwa += Wielka(l[k]);
  zestaw.clear();
  while (l[i] == ';') {
    const std::size_t od = ++i;
    while (i < l.size() && l[i] != '=' && l[i] != ';' && l[i] != ':') ++i;
    if (i == l.size()) return false;
    std::string parametr;
    for (std::size_t k = od; k < i; ++k) parametr += Wielka(l[k]);
    if (l[i] != '=') continue;
    const std::size_t odWartosci = ++i;
    bool cudzyslow = false;
    while (i < l.size() && (cudzyslow || (l[i] != ';' && l[i] != ':'))) {
      if (l[i] == '"') cudzyslow = !cudzyslow;
      ++i;
    }
    if (i == l.size()) return false;
    if (parametr == "CHARSET") zestaw = std::string(l.substr(odWartosci, i - odWartosci));
  }
  wartosc = i + 1;
  return true;
}

std::string Wielkie(std::string_view s) {
  std::string w;
  for (char c : s)
    if (c != ' ' && c != '\t') w += Wielka(c);
  return w;
}

// The text with a byte-order mark removed, UTF-16 turned into UTF-8, and
// NUL bytes (which would end libical's reading) left out.
std::string BezZnacznika(std::string_view t) {
  std::string w;
  if (t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF") {
    QStringDecoder d(QStringDecoder::Utf16);
    w = QString(d.decode(QByteArrayView(t.data(), qsizetype(t.size())))).toStdString();
  } else {
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    w.assign(t);
  }
  std::erase(w, '\0');
  return w;
}

// A line another program writes slightly off the standard, set right:
// calcurse writes its notification's trigger in seconds without the "T"
// ("TRIGGER:-P300S"), which libical drops whole.
std::string Poprawiona(const std::string& nazwa, std::string linia) {
  if (nazwa != "TRIGGER") return linia;
  const std::size_t dwukropek = linia.rfind(':');
  if (dwukropek == std::string::npos) return linia;
  std::size_t i = dwukropek + 1;
  if (i < linia.size() && (linia[i] == '-' || linia[i] == '+')) ++i;
  if (i >= linia.size() || linia[i] != 'P') return linia;
  std::size_t j = i + 1;
  while (j < linia.size() && std::isdigit(static_cast<unsigned char>(linia[j]))) ++j;
  if (j == i + 1 || j + 1 != linia.size() || linia[j] != 'S') return linia;
  linia.insert(i + 1, 1, 'T');
  return linia;
}

}  // namespace

TRozbior Rozbierz(std::string_view wejscie) {
  TRozbior r;
  const std::string tekst = BezZnacznika(wejscie);
  std::vector<std::string> stos;    // the open components, upper case
  std::string naglowek, skladniki;  // the calendar open now
  struct {
    std::string tekst, tytul;
    int linia = 0;
    bool niedomkniety = false;
  } skladnik;
  TPominiety smieci{TPominiety::Smieci};
  int ostatnia = 0;

  const auto zakonczSmieci = [&] {
    if (smieci.linia) r.pominiete.push_back(smieci);
    smieci.linia = 0;
  };
  const auto smiec = [&](int numer) {
    if (!smieci.linia) smieci.linia = numer;
    smieci.doLinii = numer;
  };
  const auto zakonczKalendarz = [&] {
    r.kalendarze.push_back("BEGIN:VCALENDAR\r\n" + naglowek + skladniki + "END:VCALENDAR\r\n");
    naglowek.clear();
    skladniki.clear();
  };
  const auto pominSkladnik = [&](TPominiety::TRodzaj rodzaj, int doLinii) {
    r.pominiete.push_back({rodzaj, skladnik.linia, doLinii, skladnik.tytul});
  };

  std::string nazwa, zestaw;
  for (TLinia& surowa : LinieLogiczne(tekst)) {
    ostatnia = surowa.numer;
    std::size_t wartosc = 0;
    if (!Wlasciwosc(surowa.tekst, nazwa, zestaw, wartosc)) {
      // Blank lines are no content, but no damage either.
      if (surowa.tekst.find_first_not_of(" \t") != std::string::npos) smiec(surowa.numer);
      continue;
    }
    const std::string linia = Poprawiona(nazwa, TekstObcyUtf8(surowa.tekst, zestaw)) + "\r\n";
    const std::string_view v = std::string_view(surowa.tekst).substr(wartosc);
    if (nazwa == "BEGIN") {
      const std::string co = Wielkie(v);
      if (stos.empty() && co != "VCALENDAR") {
        smiec(surowa.numer);
        continue;
      }
      zakonczSmieci();
      stos.push_back(co);
      if (stos.size() == 2) skladnik = {{}, {}, surowa.numer, false};
      if (stos.size() >= 2) skladnik.tekst += linia;
      continue;
    }
    if (nazwa == "END") {
      const std::string co = Wielkie(v);
      std::size_t gdzie = stos.size();
      while (gdzie > 0 && stos[gdzie - 1] != co) --gdzie;
      if (gdzie == 0) {
        smiec(surowa.numer);
        continue;
      }
      zakonczSmieci();
      // Components left open inside the one that ends are damaged.
      if (gdzie != stos.size() && stos.size() > 2) skladnik.niedomkniety = true;
      const bool wSkladniku = stos.size() >= 2;
      stos.resize(gdzie - 1);
      if (wSkladniku && stos.size() <= 1) {
        skladnik.tekst += linia;
        if (stos.empty() || skladnik.niedomkniety)
          pominSkladnik(TPominiety::Niedomkniety, surowa.numer);
        else skladniki += skladnik.tekst;
      } else if (wSkladniku) {
        skladnik.tekst += linia;
      }
      if (stos.empty()) zakonczKalendarz();
      continue;
    }
    if (stos.empty()) {
      smiec(surowa.numer);
      continue;
    }
    zakonczSmieci();
    if (stos.size() == 1) {
      naglowek += linia;
    } else {
      skladnik.tekst += linia;
      if (stos.size() == 2 && nazwa == "SUMMARY" && skladnik.tytul.empty())
        skladnik.tytul = TekstObcyUtf8(v, zestaw);
    }
  }
  zakonczSmieci();
  // A file cut off: the entry it ends inside is lost, the calendar keeps
  // what was complete.
  if (stos.size() >= 2) pominSkladnik(TPominiety::Urwany, ostatnia);
  if (!stos.empty()) zakonczKalendarz();
  return r;
}

}  // namespace ical
