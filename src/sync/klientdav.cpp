/*
 * Sends WebDAV requests through the shared TPolaczenie and turns the multistatus answers into
 * collections, changes and items. Discovery walks from the server address to the principal, from
 * there to its home sets and on to the collections in them; a chosen collection is wrapped in a
 * TKolekcjaHttp, which is used through IKolekcjaDav. Hrefs from answers pass NormalizujHref before
 * they are compared, and StatusOdpowiedzi turns transport errors and HTTP codes into one TKod. The
 * client and its collections hold only a reference to the connection, so it must outlive them.
 */
#include "sync/klientdav.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QUuid>

#include <set>

#include "sync/xmldav.h"

namespace synchro {

namespace {

constexpr int kNajwiecejStron = 1000;  // truncated sync answers asked again, at most

TZapytanie Zapytanie(const QByteArray& metoda, const QUrl& adres, const std::string& tresc,
                     const QByteArray& glebokosc = QByteArray()) {
  TZapytanie z;
  z.metoda = metoda;
  z.adres = adres;
  z.tresc = QByteArray::fromStdString(tresc);
  if (!tresc.empty()) z.Naglowek("Content-Type", "application/xml; charset=utf-8");
  if (!glebokosc.isEmpty()) z.Naglowek("Depth", glebokosc);
  return z;
}

// The address of a path on the server.
QUrl Adres(const QUrl& serwer, const std::string& sciezka) {
  QUrl a = serwer;
  // The path comes percent-encoded and is decoded once, then set as plain text: "/a%2520b" becomes
  // "/a%20b", whose "%" DecodedMode keeps as a literal character instead of reading an escape.
  a.setPath(QUrl::fromPercentEncoding(QByteArray::fromStdString(sciezka)), QUrl::DecodedMode);
  a.setQuery(QString());
  a.setFragment(QString());
  return a;
}

QUrl ZUkosnikiem(QUrl a) {
  if (!a.path().endsWith(QLatin1Char('/'))) a.setPath(a.path() + QLatin1Char('/'));
  return a;
}

// RFC 7231 date ("Sun, 06 Nov 1994 08:49:37 GMT") in seconds since 1970.
qint64 SekundyHttp(const std::string& tekst) {
  // The first 25 characters end after the seconds and leave out " GMT", which the format does not
  // cover. The C locale reads the English day and month names on a system in another language.
  QDateTime d = QLocale::c().toDateTime(QString::fromStdString(tekst).trimmed().left(25),
                                        QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
  if (!d.isValid()) return 0;
  // The text was read as local time; this keeps the clock digits and changes only the zone, so the
  // example above gives 784111777 wherever it runs.
  d.setTimeZone(QTimeZone::utc());
  return d.toSecsSinceEpoch();
}

// A failed status is returned before the body is looked at, so ms can be used only when the result
// is Ok. A success whose body does not parse counts as a server error.
TStatus Multistatus(const TOdpowiedz& o, dav::TMultistatus& ms) {
  TStatus s = StatusOdpowiedzi(o);
  if (!s.Ok()) return s;
  if (!ms.Czytaj(o.tresc.toStdString())) {
    s.kod = TKod::Serwer;
    s.http = o.status;
    s.opis = QStringLiteral("HTTP %1: no multistatus").arg(o.status);
  }
  return s;
}

bool MaTyp(const dav::TOdpowiedzMs& r, const char* ns, const char* typ) {
  const dav::TWlasciwosc t = r.Wlasciwosc(dav::kDav, "resourcetype");
  return t.wezel && dav::Dziecko(t.wezel, ns, typ);
}

TKolekcjaNaSerwerze Opis(const QUrl& adres, const dav::TOdpowiedzMs& r) {
  TKolekcjaNaSerwerze k;
  k.adres = ZUkosnikiem(adres);
  k.kalendarz = MaTyp(r, dav::kCalDav, "calendar");
  k.nazwa = QString::fromStdString(r.Wlasciwosc(dav::kDav, "displayname").Tekst());
  // With the closing slash the last section is empty, so the name is the one before it:
  // "/dav/work/" gives "work".
  if (k.nazwa.isEmpty()) k.nazwa = k.adres.path().section(QLatin1Char('/'), -2, -2);
  if (k.kalendarz) {
    // Without the property a calendar takes every kind of component.
    const dav::TWlasciwosc zestaw = r.Wlasciwosc(dav::kCalDav, "supported-calendar-component-set");
    // True at first only when the property is missing; otherwise a comp named VEVENT must turn it
    // on, so a calendar for tasks alone stays false and Kolekcje leaves it out.
    k.zdarzenia = !zestaw.wezel;
    for (pugi::xml_node c = zestaw.wezel.first_child(); c; c = c.next_sibling())
      if (dav::Jest(c, dav::kCalDav, "comp") &&
          QByteArray(c.attribute("name").value()).toUpper() == "VEVENT")
        k.zdarzenia = true;
  }
  k.tokeny = !r.Wlasciwosc(dav::kDav, "sync-token").Tekst().empty();
  if (const dav::TWlasciwosc raporty = r.Wlasciwosc(dav::kDav, "supported-report-set");
      raporty.wezel)
    for (pugi::xml_node sr = raporty.wezel.first_child(); sr; sr = sr.next_sibling())
      for (pugi::xml_node rp = dav::Dziecko(sr, dav::kDav, "report").first_child(); rp;
           rp = rp.next_sibling())
        if (dav::Jest(rp, dav::kDav, "sync-collection")) k.tokeny = true;
  return k;
}

// --- one collection over HTTP -------------------------------------------------

class TKolekcjaHttp : public IKolekcjaDav {
 public:
  // The batch is at least 1, since a step of 0 would keep the loop in Pobierz from ever moving on.
  // sciezka_ is built from k_, not from the moved-from k, so k_ has to stay declared before it.
  TKolekcjaHttp(TPolaczenie& p, TKolekcjaNaSerwerze k, int wPaczce)
      : p_(p),
        k_(std::move(k)),
        wPaczce_(std::max(1, wPaczce)),
        sciezka_(NormalizujHref(k_.adres, k_.adres.path(QUrl::FullyEncoded).toStdString())) {}

  std::string Sciezka() const override { return sciezka_; }
  bool ObslugujeTokeny() const override { return k_.tokeny; }

  // Gathers the pages of a sync-collection report, each asked from the token the previous one
  // returned. With 250 changes cut at 100, three requests go out and the third, without a 507,
  // ends the loop. zmiany.token is set only on success; after a failure the lists may still hold
  // pages already read.
  TStatus Zmiany(const std::string& token, TZmiany& zmiany) override {
    zmiany = TZmiany();
    zmiany.wszystkie = token.empty();
    std::string od = token;
    for (int strona = 0; strona < kNajwiecejStron; ++strona) {
      const TOdpowiedz o = p_.Wyslij(Zapytanie("REPORT", k_.adres, dav::SyncCollection(od), "0"));
      // Must come before Multistatus, which would report a 403 or 409 as a plain server error and
      // hide that a full listing is needed.
      if ((o.status == 403 || o.status == 409) && dav::TokenNiewazny(o.tresc.toStdString())) {
        TStatus s;
        s.kod = TKod::TokenNiewazny;
        s.http = o.status;
        return s;
      }
      dav::TMultistatus ms;
      if (TStatus s = Multistatus(o, ms); !s.Ok()) return s;
      bool obciete = false;
      for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
        const std::string href = NormalizujHref(k_.adres, r.href);
        if (Wlasna(href)) {
          // 507 on the collection itself: the answer was cut short.
          if (r.status == 507) obciete = true;
          continue;
        }
        if (!Czlonek(href)) continue;
        if (r.status == 404) {
          zmiany.usuniete.push_back(href);
          continue;
        }
        const std::string etag = r.Wlasciwosc(dav::kDav, "getetag").Tekst();
        zmiany.zmienione.push_back({href, etag});
      }
      if (ms.token.empty()) {
        TStatus s;
        s.kod = TKod::Serwer;
        s.opis = QStringLiteral("sync-collection answer without a sync-token");
        return s;
      }
      // A truncated answer that gives no new token would only repeat itself.
      if (!obciete || ms.token == od) {
        zmiany.token = ms.token;
        return {};
      }
      od = ms.token;
    }
    TStatus s;
    s.kod = TKod::Serwer;
    s.opis = QStringLiteral("sync-collection never ends");
    return s;
  }

  TStatus Czlonkowie(std::vector<TCzlonek>& czlonkowie) override {
    czlonkowie.clear();
    const TOdpowiedz o = p_.Wyslij(Zapytanie("PROPFIND", k_.adres, dav::PropfindEtagi(), "1"));
    dav::TMultistatus ms;
    if (TStatus s = Multistatus(o, ms); !s.Ok()) return s;
    for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
      const std::string href = NormalizujHref(k_.adres, r.href);
      if (!Czlonek(href)) continue;
      const dav::TWlasciwosc typ = r.Wlasciwosc(dav::kDav, "resourcetype");
      // Czlonek already refuses a subcollection written with its closing slash; one written
      // without it looks like an item and is caught by its type.
      if (typ.wezel && dav::Dziecko(typ.wezel, dav::kDav, "collection")) continue;
      czlonkowie.push_back({href, r.Wlasciwosc(dav::kDav, "getetag").Tekst()});
    }
    return {};
  }

  // Asks in batches of wPaczce_: 250 hrefs at 100 give 0–99, 100–199 and 200–249. Results are
  // appended to zasoby and brak, which are not cleared, and those of earlier batches stay there
  // when a later one fails.
  TStatus Pobierz(const std::vector<std::string>& hrefy, std::vector<TZasob>& zasoby,
                  std::vector<std::string>& brak) override {
    const char* ns = k_.kalendarz ? dav::kCalDav : dav::kCardDav;
    const char* dane = k_.kalendarz ? "calendar-data" : "address-data";
    for (std::size_t i = 0; i < hrefy.size(); i += std::size_t(wPaczce_)) {
      const std::vector<std::string> paczka(
          hrefy.begin() + long(i),
          hrefy.begin() + long(std::min(hrefy.size(), i + std::size_t(wPaczce_))));
      const TOdpowiedz o =
          p_.Wyslij(Zapytanie("REPORT", k_.adres, dav::Multiget(k_.kalendarz, paczka), "1"));
      dav::TMultistatus ms;
      if (TStatus s = Multistatus(o, ms); !s.Ok()) return s;
      const double przesuniecie = p_.PrzesuniecieZegara();
      for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
        const std::string href = NormalizujHref(k_.adres, r.href);
        if (!Czlonek(href)) continue;
        if (r.status == 404) {
          brak.push_back(href);
          continue;
        }
        const dav::TWlasciwosc tresc = r.Wlasciwosc(ns, dane);
        if (!tresc.wezel) {
          // A propstat 404 for the data is the item being gone too.
          for (pugi::xml_node b : r.brakujace)
            if (dav::Jest(b, ns, dane)) brak.push_back(href);
          continue;
        }
        TZasob z;
        z.href = href;
        z.etag = r.Wlasciwosc(dav::kDav, "getetag").Tekst();
        z.tresc = tresc.wezel.text().get();
        // An unreadable or missing date leaves zmieniony at 0. Otherwise the offset comes off:
        // with a server clock 30 s ahead, 1000 becomes 970.
        if (const qint64 t = SekundyHttp(r.Wlasciwosc(dav::kDav, "getlastmodified").Tekst()))
          z.zmieniony = t - qint64(przesuniecie);
        zasoby.push_back(std::move(z));
      }
    }
    return {};
  }

  TStatus Zapisz(const std::string& href, const std::string& tresc, const std::string& etag,
                 std::string& nowyEtag) override {
    TZapytanie z;
    z.metoda = "PUT";
    z.adres = Adres(k_.adres, href);
    z.tresc = QByteArray::fromStdString(tresc);
    z.Naglowek("Content-Type",
               k_.kalendarz ? "text/calendar; charset=utf-8" : "text/vcard; charset=utf-8");
    if (etag.empty()) z.Naglowek("If-None-Match", "*");
    else z.Naglowek("If-Match", QByteArray::fromStdString(etag));
    const TOdpowiedz o = p_.Wyslij(z);
    // Set from the answer even when the write failed, so it means something only together with an
    // Ok status.
    nowyEtag = o.Naglowek("ETag").toStdString();
    return StatusOdpowiedzi(o);
  }

  // A failed exchange and a missing date both give 0, so the caller cannot tell them apart.
  qint64 CzasZmiany(const std::string& href) override {
    TZapytanie z;
    z.metoda = "HEAD";
    z.adres = Adres(k_.adres, href);
    const TOdpowiedz o = p_.Wyslij(z);
    if (!o.Dobra()) return 0;
    const qint64 t = SekundyHttp(o.Naglowek("Last-Modified").toStdString());
    return t ? t - qint64(p_.PrzesuniecieZegara()) : 0;
  }

  TStatus Usun(const std::string& href, const std::string& etag) override {
    TZapytanie z;
    z.metoda = "DELETE";
    z.adres = Adres(k_.adres, href);
    if (!etag.empty()) z.Naglowek("If-Match", QByteArray::fromStdString(etag));
    return StatusOdpowiedzi(p_.Wyslij(z));
  }

 private:
  bool Wlasna(const std::string& href) const { return href == sciezka_ || href + '/' == sciezka_; }
  // An item of this collection: directly under its path (an answer naming
  // anything else, even on the same server, is not taken, so that nothing
  // outside the collection is ever written or deleted).
  bool Czlonek(const std::string& href) const {
    // With sciezka_ "/dav/cal/", "/dav/cal/a.ics" is a member; "/dav/cal/" is too short,
    // "/dav/calendar/a.ics" has another prefix and "/dav/cal/sub/a.ics" has a further slash.
    return href.size() > sciezka_.size() && href.compare(0, sciezka_.size(), sciezka_) == 0 &&
           href.find('/', sciezka_.size()) == std::string::npos;
  }

  TPolaczenie& p_;
  TKolekcjaNaSerwerze k_;
  int wPaczce_;
  std::string sciezka_;
};

}  // namespace

// The first entry that matches either way wins, even if a later one matches by displayname. The
// pointer leads into lista and lasts only while the vector is unchanged.
const TKolekcjaNaSerwerze* WybierzKolekcje(const std::vector<TKolekcjaNaSerwerze>& lista,
                                           const QString& nazwa) {
  for (const auto& k : lista)
    if (k.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0 ||
        k.adres.path().section(QLatin1Char('/'), -2, -2).compare(nazwa, Qt::CaseInsensitive) == 0)
      return &k;
  return nullptr;
}

// The transport error is judged first, since status says nothing when no HTTP answer came. A
// redirect that gets this far falls under default and becomes Serwer.
TStatus StatusOdpowiedzi(const TOdpowiedz& o) {
  TStatus s;
  s.http = o.status;
  s.opis = o.opis;
  switch (o.blad) {
    case TBladPolaczenia::Brak: break;
    case TBladPolaczenia::Siec: s.kod = TKod::Siec; return s;
    case TBladPolaczenia::Certyfikat:
      s.kod = TKod::Certyfikat;
      s.odcisk = o.odcisk;
      return s;
    case TBladPolaczenia::NiebezpiecznyHttp:
    case TBladPolaczenia::InnyAdres: s.kod = TKod::Niedozwolony; return s;
    case TBladPolaczenia::Przerwane: s.kod = TKod::Przerwane; return s;
  }
  if (o.status >= 200 && o.status < 300) return s;
  switch (o.status) {
    case 401: s.kod = TKod::Autoryzacja; break;
    case 404:
    case 410: s.kod = TKod::Brak; break;
    case 412: s.kod = TKod::Konflikt; break;
    default: s.kod = TKod::Serwer; break;
  }
  if (s.opis.isEmpty()) s.opis = QStringLiteral("HTTP %1").arg(o.status);
  return s;
}

std::string NormalizujHref(const QUrl& baza, const std::string& href) {
  if (href.empty()) return {};
  const QUrl pelny =
      baza.resolved(QUrl::fromEncoded(QByteArray::fromStdString(href), QUrl::TolerantMode));
  const QString sciezka = pelny.path(QUrl::FullyDecoded);
  return QUrl::toPercentEncoding(sciezka, "/-._~!$&'()*+,;=:@").toStdString();
}

TStatus TKlientDav::Principal(const QUrl& adres, QUrl& principal) {
  QUrl koncowy;
  const TOdpowiedz o =
      p_.Wyslij(Zapytanie("PROPFIND", adres, dav::PropfindPrincipal(), "0"), &koncowy);
  dav::TMultistatus ms;
  TStatus s = Multistatus(o, ms);
  if (!s.Ok()) return s;
  for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
    const std::string h = r.Wlasciwosc(dav::kDav, "current-user-principal").Href();
    if (!h.empty()) {
      // The href is resolved against koncowy, the address the connection reports for the answer,
      // because a well-known address usually redirects elsewhere.
      principal = Adres(koncowy, NormalizujHref(koncowy, h));
      return s;
    }
  }
  s.kod = TKod::Brak;
  return s;
}

// Appends to the lists of konto without clearing them. Resources that are neither calendar nor
// address book are passed over.
TStatus TKlientDav::Kolekcje(const QUrl& dom, TKonto& konto) {
  const TOdpowiedz o = p_.Wyslij(Zapytanie("PROPFIND", dom, dav::PropfindKolekcje(), "1"));
  dav::TMultistatus ms;
  if (TStatus s = Multistatus(o, ms); !s.Ok()) return s;
  const std::string sciezkaDomu = NormalizujHref(dom, dom.path(QUrl::FullyEncoded).toStdString());
  for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
    const std::string href = NormalizujHref(dom, r.href);
    if (href == sciezkaDomu || href + '/' == sciezkaDomu) continue;
    const QUrl adres = Adres(dom, href);
    if (MaTyp(r, dav::kCalDav, "calendar")) {
      TKolekcjaNaSerwerze k = Opis(adres, r);
      if (k.zdarzenia) konto.kalendarze.push_back(k);
    } else if (MaTyp(r, dav::kCardDav, "addressbook")) {
      konto.ksiazki.push_back(Opis(adres, r));
    }
  }
  return {};
}

// konto is emptied first and filled step by step, so after a failure it may hold part of the
// result. A missing home set is no error; that home is just not listed.
TStatus TKlientDav::Odkryj(TKonto& konto) {
  konto = TKonto();
  const QUrl serwer = p_.Serwer();
  QUrl znany = serwer;
  znany.setQuery(QString());
  // The well-known address first (the server may sit under a path of the
  // host), then the address itself, then the address-book one.
  std::vector<QUrl> proby;
  for (const char* s : {"/.well-known/caldav", "", "/.well-known/carddav"}) {
    QUrl a = znany;
    if (*s) a.setPath(QString::fromLatin1(s));
    proby.push_back(a);
  }
  TStatus s;
  for (const QUrl& a : proby) {
    s = Principal(a, konto.principal);
    // A network, password or certificate error would likely repeat at the next address, so only
    // the other failures go on to it.
    if (s.Ok() || s.Krytyczny()) break;
  }
  if (!s.Ok()) {
    if (s.kod == TKod::Brak && s.opis.isEmpty()) s.opis = QStringLiteral("no DAV principal found");
    if (!s.Krytyczny()) s.kod = TKod::Serwer;
    return s;
  }

  const TOdpowiedz o = p_.Wyslij(Zapytanie("PROPFIND", konto.principal, dav::PropfindDomy(), "0"));
  dav::TMultistatus ms;
  if (TStatus st = Multistatus(o, ms); !st.Ok()) return st;
  for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
    if (const std::string h = r.Wlasciwosc(dav::kCalDav, "calendar-home-set").Href(); !h.empty())
      konto.domKalendarzy = ZUkosnikiem(Adres(konto.principal, NormalizujHref(konto.principal, h)));
    if (const std::string h = r.Wlasciwosc(dav::kCardDav, "addressbook-home-set").Href();
        !h.empty())
      konto.domKsiazek = ZUkosnikiem(Adres(konto.principal, NormalizujHref(konto.principal, h)));
  }
  if (!konto.domKalendarzy.isEmpty())
    if (TStatus st = Kolekcje(konto.domKalendarzy, konto); !st.Ok()) return st;
  // When both homes are one address, the first call has already filled both lists. Both went
  // through ZUkosnikiem, so a missing slash does not make them look different.
  if (!konto.domKsiazek.isEmpty() && konto.domKsiazek != konto.domKalendarzy) {
    // Address books only from their own home (a calendar there is not new).
    TKonto ksiazki;
    if (TStatus st = Kolekcje(konto.domKsiazek, ksiazki); !st.Ok()) return st;
    konto.ksiazki = std::move(ksiazki.ksiazki);
  }
  return {};
}

// Accepts a response whose path lacks the closing slash or has one too many. opis is already
// written when the type turns out wrong, so it counts only with Ok.
TStatus TKlientDav::Opisz(const QUrl& adres, TKolekcjaNaSerwerze& opis) {
  const TOdpowiedz o = p_.Wyslij(Zapytanie("PROPFIND", adres, dav::PropfindKolekcje(), "0"));
  dav::TMultistatus ms;
  if (TStatus s = Multistatus(o, ms); !s.Ok()) return s;
  const std::string sciezka = NormalizujHref(adres, adres.path(QUrl::FullyEncoded).toStdString());
  for (const dav::TOdpowiedzMs& r : ms.odpowiedzi) {
    const std::string href = NormalizujHref(adres, r.href);
    if (href != sciezka && href + '/' != sciezka && href != sciezka + '/') continue;
    opis = Opis(adres, r);
    if (!opis.kalendarz && !MaTyp(r, dav::kCardDav, "addressbook")) break;
    return {};
  }
  TStatus s;
  s.kod = TKod::Brak;
  s.opis = adres.toDisplayString(QUrl::RemoveUserInfo);
  return s;
}

TStatus TKlientDav::Utworz(bool kalendarz, const QUrl& dom, const QString& nazwa,
                           TKolekcjaNaSerwerze& nowa) {
  QUrl adres = ZUkosnikiem(dom);
  // A fresh UUID as the path keeps two collections of the same name apart; the name itself travels
  // only in the request body.
  adres.setPath(adres.path() + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                QLatin1Char('/'));
  const std::string n = nazwa.toStdString();
  const TOdpowiedz o = kalendarz ? p_.Wyslij(Zapytanie("MKCALENDAR", adres, dav::MkCalendar(n)))
                                 : p_.Wyslij(Zapytanie("MKCOL", adres, dav::MkColKsiazki(n)));
  if (TStatus s = StatusOdpowiedzi(o); !s.Ok()) return s;
  // Reads back what the server really made. If this fails the collection exists all the same, and
  // a second call would create another.
  return Opisz(adres, nowa);
}

std::unique_ptr<IKolekcjaDav> TKlientDav::Kolekcja(const TKolekcjaNaSerwerze& k, int wPaczce) {
  return std::make_unique<TKolekcjaHttp>(p_, k, wPaczce);
}

}  // namespace synchro
