/*
 * Reads WebDAV multistatus answers with pugixml and builds request bodies as plain strings. Names
 * are matched through Jest, which resolves the prefix by walking up the ancestors; Dziecko and the
 * property lookups rest on it. TMultistatus::Czytaj sorts each response's properties by the status
 * of their propstat and keeps node handles into its own document, so the results are usable only
 * while that object lives and is not read into again. The builders choose their own prefixes and
 * pass variable text through Escapuj.
 */
#include "sync/xmldav.h"

#include <cstdlib>
#include <cstring>

namespace synchro::dav {

namespace {

// The namespace a prefix stands for at this element: the nearest
// declaration among it and its ancestors.
std::string_view Przestrzen(pugi::xml_node e, std::string_view przedrostek) {
  // The name "d:href" needs the declaration "xmlns:d", while a plain "href" needs "xmlns".
  std::string atrybut = przedrostek.empty() ? "xmlns" : "xmlns:" + std::string(przedrostek);
  // The nearest declaration wins even when its value is empty. An undeclared prefix gives an empty
  // view, which equals none of the namespaces used here. The view points into the document's
  // memory.
  for (pugi::xml_node n = e; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(atrybut.c_str())) return a.value();
  return {};
}

// Text of blanks alone becomes empty. For "\n ab " b is 2 and k is 3, so two characters are kept.
std::string Przytnij(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const auto k = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, k - b + 1));
}

}  // namespace

bool Jest(pugi::xml_node e, const char* ns, std::string_view lokalna) {
  if (e.type() != pugi::node_element) return false;
  const std::string_view nazwa = e.name();
  const auto dwukropek = nazwa.find(':');
  const std::string_view wlasna =
      dwukropek == std::string_view::npos ? nazwa : nazwa.substr(dwukropek + 1);
  // The cheap comparison comes first, so ancestors are walked only for elements whose local name
  // fits. Case matters, as XML requires.
  if (wlasna != lokalna) return false;
  const std::string_view przedrostek =
      dwukropek == std::string_view::npos ? std::string_view() : nazwa.substr(0, dwukropek);
  return Przestrzen(e, przedrostek) == ns;
}

// The empty node can be used without a test: pugixml gives empty text and no children for it,
// which the chained calls below count on.
pugi::xml_node Dziecko(pugi::xml_node e, const char* ns, std::string_view lokalna) {
  for (pugi::xml_node d = e.first_child(); d; d = d.next_sibling())
    if (Jest(d, ns, lokalna)) return d;
  return {};
}

std::string TWlasciwosc::Tekst() const { return Przytnij(wezel.text().get()); }

std::string TWlasciwosc::Href() const {
  return Przytnij(Dziecko(wezel, kDav, "href").text().get());
}

TWlasciwosc TOdpowiedzMs::Wlasciwosc(const char* ns, std::string_view lokalna) const {
  for (pugi::xml_node w : wlasciwosci)
    if (Jest(w, ns, lokalna)) return {w};
  // A property that is missing or was not answered with 2xx gives an empty node, whose Tekst() and
  // Href() are empty strings.
  return {};
}

int Status(std::string_view tekst) {
  const auto spacja = tekst.find(' ');
  if (spacja == std::string_view::npos) return 0;
  // The three characters after the first space: in "HTTP/1.1 207 Multi-Status" the space is at 8
  // and the code is taken from 9. Text that is no number gives 0.
  const std::string liczba(tekst.substr(spacja + 1, 3));
  return std::atoi(liczba.c_str());
}

bool TMultistatus::Czytaj(const std::string& tresc) {
  // Cleared first because loading the document anew makes the old node handles invalid, and so
  // that a failed read leaves no earlier answers.
  odpowiedzi.clear();
  token.clear();
  // Keeps text made only of blanks when it is the sole child of its element; the default parsing
  // would drop it.
  if (!dok_.load_buffer(tresc.data(), tresc.size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single))
    return false;
  const pugi::xml_node ms = dok_.document_element();
  if (!Jest(ms, kDav, "multistatus")) return false;
  for (pugi::xml_node r = ms.first_child(); r; r = r.next_sibling()) {
    if (Jest(r, kDav, "sync-token")) {
      token = Przytnij(r.text().get());
      continue;
    }
    if (!Jest(r, kDav, "response")) continue;
    TOdpowiedzMs o;
    o.href = Przytnij(Dziecko(r, kDav, "href").text().get());
    // A response may carry a status of its own in place of propstats, as a sync-collection answer
    // does with 404 for a removed entry.
    if (pugi::xml_node s = Dziecko(r, kDav, "status")) o.status = Status(Przytnij(s.text().get()));
    for (pugi::xml_node ps = r.first_child(); ps; ps = ps.next_sibling()) {
      if (!Jest(ps, kDav, "propstat")) continue;
      const int status = Status(Przytnij(Dziecko(ps, kDav, "status").text().get()));
      const pugi::xml_node prop = Dziecko(ps, kDav, "prop");
      for (pugi::xml_node w = prop.first_child(); w; w = w.next_sibling()) {
        if (w.type() != pugi::node_element) continue;
        // Only 404 counts as missing. A property refused with 403, or one whose status is
        // unreadable (0), lands in neither list.
        if (status >= 200 && status < 300) o.wlasciwosci.push_back(w);
        else if (status == 404) o.brakujace.push_back(w);
      }
    }
    odpowiedzi.push_back(std::move(o));
  }
  return true;
}

bool TokenNiewazny(const std::string& tresc) {
  pugi::xml_document d;
  if (!d.load_buffer(tresc.data(), tresc.size())) return false;
  // The root's own name is not checked; the precondition must be its direct child.
  for (pugi::xml_node e = d.document_element().first_child(); e; e = e.next_sibling())
    if (Jest(e, kDav, "valid-sync-token")) return true;
  return false;
}

std::string Escapuj(std::string_view t) {
  std::string w;
  w.reserve(t.size());
  // One pass over the input, so the "&" of an inserted entity is not escaped again: "a&<" becomes
  // "a&amp;&lt;".
  for (const char c : t) {
    switch (c) {
      case '&': w += "&amp;"; break;
      case '<': w += "&lt;"; break;
      case '>': w += "&gt;"; break;
      case '"': w += "&quot;"; break;
      default: w += c;
    }
  }
  return w;
}

namespace {
constexpr const char* kNaglowek = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
}

std::string PropfindPrincipal() {
  return std::string(kNaglowek) +
         "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:current-user-principal/></d:prop></d:propfind>";
}

std::string PropfindDomy() {
  return std::string(kNaglowek) +
         "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
         "xmlns:card=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:displayname/>"
         "<c:calendar-home-set/><card:addressbook-home-set/></d:prop></d:propfind>";
}

std::string PropfindKolekcje() {
  return std::string(kNaglowek) +
         "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
         "<d:prop><d:resourcetype/><d:displayname/><d:sync-token/>"
         "<c:supported-calendar-component-set/>"
         "<d:supported-report-set/></d:prop></d:propfind>";
}

// resourcetype comes along so that collections can be told from plain entries in the answer.
std::string PropfindEtagi() {
  return std::string(kNaglowek) +
         "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";
}

// An empty token asks for a first sync: the server lists every member and gives a token for the
// next time. Level 1 keeps to the collection's direct members.
std::string SyncCollection(const std::string& token) {
  return std::string(kNaglowek) + "<d:sync-collection xmlns:d=\"DAV:\">" +
         (token.empty() ? "<d:sync-token/>"
                        : "<d:sync-token>" + Escapuj(token) + "</d:sync-token>") +
         "<d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
}

std::string Multiget(bool kalendarz, const std::vector<std::string>& hrefy) {
  std::string w = kNaglowek;
  w += kalendarz
           ? "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
             "<d:prop><d:getetag/><d:getlastmodified/><c:calendar-data/></d:prop>"
           : "<c:addressbook-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
             "<d:prop><d:getetag/><d:getlastmodified/><c:address-data/></d:prop>";
  // Only an estimate to spare reallocations: the tags take 17 of the 80 bytes, and longer paths
  // just make the string grow.
  w.reserve(w.size() + hrefy.size() * 80);
  for (const std::string& h : hrefy) w += "<d:href>" + Escapuj(h) + "</d:href>";
  w += kalendarz ? "</c:calendar-multiget>" : "</c:addressbook-multiget>";
  return w;
}

// The component set limits the new calendar to events, so tasks and journals do not belong in it.
std::string MkCalendar(const std::string& nazwa) {
  return std::string(kNaglowek) +
         "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
         "<d:displayname>" +
         Escapuj(nazwa) +
         "</d:displayname>"
         "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
         "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
}

// MKCOL makes a plain collection unless told otherwise, so the resourcetype must name both the
// collection and the address book.
std::string MkColKsiazki(const std::string& nazwa) {
  return std::string(kNaglowek) +
         "<d:mkcol xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
         "<d:resourcetype><d:collection/><card:addressbook/></d:resourcetype>"
         "<d:displayname>" +
         Escapuj(nazwa) + "</d:displayname></d:prop></d:set></d:mkcol>";
}

}  // namespace synchro::dav
