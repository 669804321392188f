#pragma once
// The XML of WebDAV, CalDAV and CardDAV: the request bodies the sync sends
// and the multistatus answers it reads. Servers write namespaces with any
// prefixes (or as the default namespace), so every name is matched as its
// namespace and local name.

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace synchro::dav {

inline constexpr const char* kDav = "DAV:";
inline constexpr const char* kCalDav = "urn:ietf:params:xml:ns:caldav";
inline constexpr const char* kCardDav = "urn:ietf:params:xml:ns:carddav";

// Whether the element is `lokalna` in namespace `ns`.
bool Jest(pugi::xml_node e, const char* ns, std::string_view lokalna);
// The first child element of that name, or an empty node.
pugi::xml_node Dziecko(pugi::xml_node e, const char* ns, std::string_view lokalna);

// One property of a <response>, found with status 2xx.
struct TWlasciwosc {
  pugi::xml_node wezel;
  std::string Tekst() const;  // its text, trimmed
  // The text of its DAV:href child (current-user-principal, home sets).
  std::string Href() const;
};

struct TOdpowiedzMs {
  std::string href;  // as the server wrote it (decoded by the caller)
  int status = 0;    // the <status> of the response itself, 0 when it has none
  std::vector<pugi::xml_node> wlasciwosci;  // the children of every <prop> of a 2xx propstat
  std::vector<pugi::xml_node> brakujace;    // of a 404 propstat

  TWlasciwosc Wlasciwosc(const char* ns, std::string_view lokalna) const;
};

// A parsed multistatus; the nodes live as long as it does.
class TMultistatus {
 public:
  // False when the body is no multistatus at all.
  bool Czytaj(const std::string& tresc);
  std::vector<TOdpowiedzMs> odpowiedzi;
  std::string token;  // the DAV:sync-token of a sync-collection answer

 private:
  pugi::xml_document dok_;
};

// "HTTP/1.1 404 Not Found" → 404; 0 when unreadable.
int Status(std::string_view tekst);

// Whether an error body (403/409 of a sync-collection) names the
// DAV:valid-sync-token precondition.
bool TokenNiewazny(const std::string& tresc);

// Text escaped for an XML element or attribute.
std::string Escapuj(std::string_view tekst);

// --- request bodies --------------------------------------------------------
std::string PropfindPrincipal();  // current-user-principal
std::string PropfindDomy();       // calendar-home-set, addressbook-home-set, displayname
std::string PropfindKolekcje();   // what a collection listing needs
std::string PropfindEtagi();      // getetag (listing without sync tokens)
std::string SyncCollection(const std::string& token);
// calendar-multiget or addressbook-multiget of these hrefs (encoded paths).
std::string Multiget(bool kalendarz, const std::vector<std::string>& hrefy);
std::string MkCalendar(const std::string& nazwa);
std::string MkColKsiazki(const std::string& nazwa);

}  // namespace synchro::dav
