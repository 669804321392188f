/*
 * Keeps each collection's entries in one vector, with two hash maps that give an entry's index by
 * href and by UID, and turns the whole state into XML and back. Each edit has to leave the vector
 * and both maps agreeing, so entries change only through the methods here. Loading runs from the
 * file through the XML reader, which feeds each item to the same insertion method and so rebuilds
 * the maps. Saving makes the complete document in memory, then hands it to the file writer.
 */
#include "sync/stan.h"

#include <QFile>

#include <pugixml.hpp>

#include <sstream>

#include "storage/kopie.h"
#include "storage/xmlkonw.h"

namespace synchro {

const TWpisStanu* TStanKolekcji::PoHref(const std::string& href) const {
  const auto it = poHref_.find(href);
  // The pointer leads into the vector, so it holds only until the next change of the collection.
  return it == poHref_.end() ? nullptr : &wpisy_[it->second];
}

const TWpisStanu* TStanKolekcji::PoUid(const std::string& uid) const {
  // Entries without a UID are not indexed by UID, so they can be found by href only.
  if (uid.empty()) return nullptr;
  const auto it = poUid_.find(uid);
  return it == poUid_.end() ? nullptr : &wpisy_[it->second];
}

void TStanKolekcji::Ustaw(const TWpisStanu& wpis) {
  // This has to come before the lookup by href, because a removal can move the last entry to
  // another index. If UID u stood at /a.ics and now comes with /b.ics, the /a.ics entry goes first
  // and u ends up at one index.
  if (const TWpisStanu* inny = PoUid(wpis.uid); inny && inny->href != wpis.href)
    UsunHref(inny->href);
  if (const auto it = poHref_.find(wpis.href); it != poHref_.end()) {
    TWpisStanu& w = wpisy_[it->second];
    // The old UID leaves its map while it can still be read from the entry; otherwise it would go
    // on finding an entry that now carries another UID.
    if (!w.uid.empty()) poUid_.erase(w.uid);
    w = wpis;
    if (!w.uid.empty()) poUid_[w.uid] = it->second;
    return;
  }
  wpisy_.push_back(wpis);
  poHref_[wpis.href] = wpisy_.size() - 1;
  if (!wpis.uid.empty()) poUid_[wpis.uid] = wpisy_.size() - 1;
}

// `href` may be a string inside the entry being removed (Ustaw passes one), so it is read only for
// this first lookup, before anything is overwritten.
void TStanKolekcji::UsunHref(const std::string& href) {
  const auto it = poHref_.find(href);
  if (it == poHref_.end()) return;
  const std::size_t i = it->second;
  poHref_.erase(it);
  if (const std::string& uid = wpisy_[i].uid; !uid.empty()) {
    if (const auto u = poUid_.find(uid); u != poUid_.end() && u->second == i) poUid_.erase(u);
  }
  // The last entry takes the place of the removed one; only its keys move.
  if (i + 1 != wpisy_.size()) {
    // With entries A, B, C, removing A leaves C, B, and C's keys now give 0; the order of Wpisy()
    // is therefore not kept. Removing the last entry skips this block, which would put its erased
    // keys back.
    wpisy_[i] = std::move(wpisy_.back());
    poHref_[wpisy_[i].href] = i;
    if (!wpisy_[i].uid.empty()) poUid_[wpisy_[i].uid] = i;
  }
  wpisy_.pop_back();
}

void TStanKolekcji::UsunUid(const std::string& uid) {
  // The href is copied because the original belongs to the entry that UsunHref destroys.
  if (const TWpisStanu* w = PoUid(uid)) UsunHref(std::string(w->href));
}

// The token goes together with the entries it was stored with; `sciezka` stays, and CzytajKolekcje
// sets it anew afterwards.
void TStanKolekcji::Wyczysc() {
  wpisy_.clear();
  poHref_.clear();
  poUid_.clear();
  token.clear();
}

namespace stan {

namespace {

// Czytaj compares `kind` with these same two words, so they can only be changed together, and
// state files already written would then lose their collections.
const char* Nazwa(TRodzajKolekcji r) {
  return r == TRodzajKolekcji::Zdarzenia ? "events" : "contacts";
}

void PiszKolekcje(pugi::xml_node korzen, TRodzajKolekcji r, const TStanKolekcji& k) {
  pugi::xml_node e = xmlkonw::DodajElement(korzen, "collection");
  xmlkonw::UstawAtrybut(e, "kind", Nazwa(r));
  xmlkonw::UstawAtrybut(e, "path", k.sciezka);
  xmlkonw::UstawAtrybut(e, "token", k.token);
  for (const TWpisStanu& w : k.Wpisy()) {
    pugi::xml_node i = xmlkonw::DodajElement(e, "item");
    // Empty optional fields are left out; a missing attribute reads back as an empty string, so
    // the entry comes back the same.
    if (!w.uid.empty()) xmlkonw::UstawAtrybut(i, "uid", w.uid);
    xmlkonw::UstawAtrybut(i, "href", w.href);
    xmlkonw::UstawAtrybut(i, "etag", w.etag);
    if (!w.skrot.empty()) xmlkonw::UstawAtrybut(i, "hash", w.skrot);
    if (!w.obcy.empty()) xmlkonw::UstawAtrybut(i, "foreign", w.obcy);
  }
}

void CzytajKolekcje(pugi::xml_node e, TStanKolekcji& k) {
  k.Wyczysc();
  k.sciezka = e.attribute("path").value();
  k.token = e.attribute("token").value();
  for (pugi::xml_node i = e.child("item"); i; i = i.next_sibling("item")) {
    TWpisStanu w;
    w.uid = i.attribute("uid").value();
    w.href = i.attribute("href").value();
    w.etag = i.attribute("etag").value();
    w.skrot = i.attribute("hash").value();
    w.obcy = i.attribute("foreign").value();
    // The href is the key, so an item without one is dropped. Of two items with the same href or
    // the same UID, the later one stays.
    if (!w.href.empty()) k.Ustaw(w);
  }
}

// The outcome of the last run, from its `<last>` element (none: never ran).
void CzytajOstatni(pugi::xml_node e, TOstatniWynik& o) {
  o = TOstatniWynik();
  // With no element the result stays at its defaults, whose invalid time means that no run took
  // place. Missing numbers likewise read as 0 and a missing `ok` as false.
  if (!e) return;
  o.czas = QDateTime::fromString(QString::fromUtf8(e.attribute("time").value()), Qt::ISODate);
  o.ok = e.attribute("ok").as_bool();
  o.wyslane = e.attribute("sent").as_int();
  o.pobrane = e.attribute("received").as_int();
  o.doKosza = e.attribute("trashed").as_int();
  o.usuniete = e.attribute("deleted").as_int();
  o.konflikty = e.attribute("conflicts").as_int();
  o.pominiete = e.attribute("skipped").as_int();
  o.komunikat = QString::fromUtf8(e.text().get());
}

}  // namespace

std::string Dokument(const TStan& s) {
  pugi::xml_document d;
  pugi::xml_node korzen = d.append_child("sync_state");
  korzen.append_attribute("version") = 1;
  PiszKolekcje(korzen, TRodzajKolekcji::Zdarzenia, s.zdarzenia);
  PiszKolekcje(korzen, TRodzajKolekcji::Kontakty, s.kontakty);
  if (!s.wyzwanie.empty()) xmlkonw::DodajTekst(korzen, "auth", s.wyzwanie);
  // Without a valid time the element is not written at all, so its message and counts are dropped
  // too.
  if (s.ostatni.czas.isValid()) {
    const TOstatniWynik& o = s.ostatni;
    pugi::xml_node e = xmlkonw::DodajElement(korzen, "last");
    xmlkonw::UstawAtrybut(e, "time", o.czas.toUTC().toString(Qt::ISODate).toStdString());
    xmlkonw::UstawAtrybut(e, "ok", o.ok ? "true" : "false");
    const std::pair<const char*, int> liczby[] = {
        {"sent", o.wyslane},     {"received", o.pobrane},    {"trashed", o.doKosza},
        {"deleted", o.usuniete}, {"conflicts", o.konflikty}, {"skipped", o.pominiete}};
    for (const auto& [n, v] : liczby) xmlkonw::UstawAtrybut(e, n, std::to_string(v));
    e.text().set(xmlkonw::TekstXml(o.komunikat.toStdString()).c_str());
  }
  std::ostringstream out;
  d.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

bool Czytaj(const std::string& tekst, TStan& s, QString* blad) {
  s = TStan();
  pugi::xml_document d;
  const pugi::xml_parse_result r = d.load_buffer(tekst.data(), tekst.size());
  const pugi::xml_node korzen = d.child("sync_state");
  // A file cut short can still leave a partial tree with the right root, so the parse result is
  // checked as well as the element.
  if (!r || !korzen) {
    if (blad) *blad = QString::fromUtf8(r ? "no sync_state element" : r.description());
    return false;
  }
  for (pugi::xml_node e = korzen.child("collection"); e; e = e.next_sibling("collection")) {
    const std::string rodzaj = e.attribute("kind").value();
    // A collection of unknown kind is passed over, and a repeated kind replaces the earlier one,
    // since CzytajKolekcje clears first.
    if (rodzaj == "events") CzytajKolekcje(e, s.zdarzenia);
    if (rodzaj == "contacts") CzytajKolekcje(e, s.kontakty);
  }
  s.wyzwanie = korzen.child("auth").text().get();
  CzytajOstatni(korzen.child("last"), s.ostatni);
  return true;
}

}  // namespace stan

QString PlikStanu(const QString& folderProfilu) {
  return folderProfilu + QStringLiteral("syncstate.xml");
}

TStan WczytajStan(const QString& folderProfilu) {
  TStan s;
  QFile f(PlikStanu(folderProfilu));
  // The result can be ignored because Czytaj empties the state before it parses and fills it only
  // after its checks.
  if (f.open(QIODevice::ReadOnly)) stan::Czytaj(f.readAll().toStdString(), s, nullptr);
  return s;
}

TOstatniWynik WczytajOstatniWynik(const QString& folderProfilu) {
  TOstatniWynik o;
  QFile f(PlikStanu(folderProfilu));
  if (!f.open(QIODevice::ReadOnly)) return o;
  const QByteArray tekst = f.readAll();
  pugi::xml_document d;
  // As WczytajStan: a file that is no state file gives nothing.
  const pugi::xml_node korzen = d.load_buffer(tekst.constData(), std::size_t(tekst.size()))
                                    ? d.child("sync_state")
                                    : pugi::xml_node();
  // A null root gives a null child, which CzytajOstatni turns into the default result.
  stan::CzytajOstatni(korzen.child("last"), o);
  return o;
}

void ZapiszStan(const QString& folderProfilu, const TStan& s) {
  kopie::ZapiszBezpiecznie(PlikStanu(folderProfilu), QByteArray::fromStdString(stan::Dokument(s)),
                           nullptr);
}

}  // namespace synchro
