/*
 * Keeps the reminders in two parallel vectors, the records and their identities, which must change
 * together so that an index means the same reminder in both. Removal fills the gap with the last
 * record, so an index may come to name another reminder; Znajdz turns a kept identity back into
 * the present index. The remaining functions compute an anniversary number and write it into names
 * that hold "%1".
 */
#include "model/przypomnienia.h"

#include <atomic>

void TPrzypomnienie::Wyczysc() {
  const int32_t kolor = background_color;
  const bool autoKolor = auto_background_color;
  *this = TPrzypomnienie{};
  icon = "*reminder*";
  defaultStyle = true;
  vertical_position = 1;
  horizontal_position = 1;
  animation_type = 1;
  window_width = 1;
  background_color = kolor;
  auto_background_color = autoKolor;
}

TTozsamosc TTabelaPrzypomnien::NowaTozsamosc() {
  // Unique across every table of the run (readers fill tables on other
  // threads too).
  static std::atomic<TTozsamosc> ostatnia{0};
  // Incrementing before returning makes the first identity 1, which keeps 0 free to mean no
  // reminder.
  return ++ostatnia;
}

int TTabelaPrzypomnien::NowyWpis() {
  wpisy_.emplace_back();  // starts with every field zero or empty
  wpisy_.back().Wyczysc();
  tozsamosci_.push_back(NowaTozsamosc());
  return LiczbaWpisow() - 1;
}

void TTabelaPrzypomnien::Dodaj(TPrzypomnienie p) {
  wpisy_.push_back(std::move(p));
  tozsamosci_.push_back(NowaTozsamosc());
}

int TTabelaPrzypomnien::Znajdz(TTozsamosc tozsamosc, int podpowiedz) const {
  if (tozsamosc == 0) return -1;
  // The hint saves the search when nothing has moved; a stale or out-of-range one only costs the
  // scan below.
  if (Poprawny(podpowiedz) && tozsamosci_[std::size_t(podpowiedz)] == tozsamosc) return podpowiedz;
  for (std::size_t i = 0; i < tozsamosci_.size(); ++i)
    if (tozsamosci_[i] == tozsamosc) return int(i);
  return -1;
}

void TTabelaPrzypomnien::WyczyscWpis(int i) {
  if (Poprawny(i)) wpisy_[std::size_t(i)].Wyczysc();
}

void TTabelaPrzypomnien::UsunWpis(int i) {
  if (!Poprawny(i)) return;
  // The last record is simply popped; moving it onto itself first would serve nothing.
  if (i != LiczbaWpisow() - 1) {
    wpisy_[std::size_t(i)] = std::move(wpisy_.back());
    tozsamosci_[std::size_t(i)] = tozsamosci_.back();
  }
  wpisy_.pop_back();
  tozsamosci_.pop_back();
}

void TTabelaPrzypomnien::Zduplikuj(int i) {
  if (!Poprawny(i)) return;
  TPrzypomnienie kopia = wpisy_[std::size_t(i)];
  kopia.uid.clear();
  Dodaj(std::move(kopia));
}

int NumerRocznicy(int32_t rokBazowy, TDateTime fromdate, TDateTime odniesienie) {
  // In whole months, so that no twelfth is lost to rounding; the division
  // truncates toward zero as the rule does.
  const int64_t miesiecy = (int64_t(dt::Rok(odniesienie)) - rokBazowy) * 12 +
                           (dt::Miesiac(odniesienie) - dt::Miesiac(fromdate));
  // Base year 2000, fromdate in June and a reference in March 2010 give 120 - 3 = 117 months, so
  // 9; from 1 June 2010 it is 10, whatever the day in fromdate.
  return static_cast<int>(miesiecy / 12);
}

std::string WstawNumerRocznicy(const std::string& nazwa, int numer) {
  const auto poz = nazwa.find("%1");
  if (poz == std::string::npos) return nazwa;
  const std::string liczba = std::to_string(numer);
  std::string wynik;
  wynik.reserve(nazwa.size() + 8);
  std::size_t od = 0;
  // The search runs over the original name and resumes after each marker, so inserted digits are
  // never scanned again: "%1/%1" with 5 gives "5/5".
  for (auto p = poz; p != std::string::npos; p = nazwa.find("%1", od)) {
    wynik.append(nazwa, od, p - od);
    wynik += liczba;
    od = p + 2;
  }
  wynik.append(nazwa, od, std::string::npos);
  return wynik;
}

std::string TTabelaPrzypomnien::NazwaZRocznica(int i, TDateTime odniesienie) const {
  if (!Poprawny(i)) return {};
  const TPrzypomnienie& p = wpisy_[std::size_t(i)];
  if (p.name.find("%1") == std::string::npos) return p.name;
  return WstawNumerRocznicy(p.name, NumerRocznicy(p.anniversary, p.fromdate, odniesienie));
}
