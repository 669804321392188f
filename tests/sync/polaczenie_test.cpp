// What every request of the sync keeps to, with a transport that answers
// as the test says: the password only to the server's own origin and only
// after it asked, no redirect to another server, plain HTTP only to this
// computer; and the answers of real servers in their varied spellings.
#include <gtest/gtest.h>

#include <deque>

#include "sync/http.h"
#include "sync/klientdav.h"
#include "sync/polaczenie.h"
#include "sync/xmldav.h"

namespace {

using namespace synchro;

// Answers from a queue and records each request in order. With the queue empty it answers 500, so
// a request the test did not plan for shows up as a wrong status instead of a crash.
class TTransportTestowy : public ITransport {
 public:
  TOdpowiedz Wyslij(const TZapytanie& z) override {
    wyslane.push_back(z);
    if (odpowiedzi.empty()) return Odp(500);
    TOdpowiedz o = odpowiedzi.front();
    odpowiedzi.pop_front();
    return o;
  }
  static TOdpowiedz Odp(int status, QList<QPair<QByteArray, QByteArray>> naglowki = {},
                        QByteArray tresc = {}) {
    TOdpowiedz o;
    o.status = status;
    o.naglowki = std::move(naglowki);
    o.tresc = std::move(tresc);
    return o;
  }
  // The header of the i-th request sent, counted from 0, or empty when that request carried no
  // password.
  QByteArray Autoryzacja(int i) const {
    for (const auto& [n, w] : wyslane[std::size_t(i)].naglowki)
      if (n == "Authorization") return w;
    return {};
  }
  std::deque<TOdpowiedz> odpowiedzi;
  std::vector<TZapytanie> wyslane;
};

TZapytanie Get(const char* adres) { return {"GET", QUrl(QString::fromLatin1(adres)), {}, {}}; }

TEST(PolaczenieSynchronizacji, ThePasswordGoesOnlyToTheServersOriginAfterItAsked) {
  TTransportTestowy t;
  TPolaczenie p(
      t, {QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("ola"), "tajne", false});
  // Request a takes the 401 and the first 207, b the second 207, c the redirect to another server,
  // and d the last redirect and the final 207.
  t.odpowiedzi = {TTransportTestowy::Odp(401, {{"WWW-Authenticate", "Basic realm=\"dav\""}}),
                  TTransportTestowy::Odp(207), TTransportTestowy::Odp(207),
                  // Redirected elsewhere: not followed, the password stays home.
                  TTransportTestowy::Odp(301, {{"Location", "https://evil.example.com/steal"}}),
                  TTransportTestowy::Odp(301, {{"Location", "/dav/"}}),
                  TTransportTestowy::Odp(207)};
  EXPECT_EQ(p.Wyslij(Get("https://dav.example.org/a")).status, 207);
  // Request 0 goes out bare; the password appears only in request 1, the repeat after the
  // challenge.
  EXPECT_TRUE(t.Autoryzacja(0).isEmpty());
  EXPECT_EQ(t.Autoryzacja(1), "Basic " + QByteArray("ola:tajne").toBase64());
  EXPECT_EQ(p.Wyslij(Get("https://dav.example.org/b")).status, 207);
  // After one challenge the next request carries the password straight away, so b costs one
  // request and not two.
  EXPECT_FALSE(t.Autoryzacja(2).isEmpty());
  const TOdpowiedz inny = p.Wyslij(Get("https://dav.example.org/c"));
  EXPECT_EQ(inny.blad, TBladPolaczenia::InnyAdres);
  // Two requests for a, one for b and one for c: the redirect's target was never contacted.
  EXPECT_EQ(t.wyslane.size(), 4u);
  // Within the origin a redirect is followed.
  QUrl koniec;
  EXPECT_EQ(p.Wyslij(Get("https://dav.example.org/d"), &koniec).status, 207);
  EXPECT_EQ(koniec, QUrl(QStringLiteral("https://dav.example.org/dav/")));
  // Another origin never gets the password, even when asked directly.
  t.odpowiedzi = {TTransportTestowy::Odp(401, {{"WWW-Authenticate", "Basic realm=\"x\""}})};
  // The challenge comes back to the caller as it is, because this host is not the origin the
  // connection was made for.
  EXPECT_EQ(p.Wyslij(Get("https://other.example.org/")).status, 401);
  EXPECT_TRUE(t.Autoryzacja(int(t.wyslane.size()) - 1).isEmpty());
  EXPECT_EQ(t.wyslane.back().adres.host(), QStringLiteral("other.example.org"));
}

TEST(PolaczenieSynchronizacji, ARefusedPasswordIsNotTriedAgainAndPlainHttpStaysLocal) {
  TTransportTestowy t;
  TPolaczenie p(
      t, {QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("ola"), "zle", false});
  const auto wyzwanie = TTransportTestowy::Odp(401, {{"WWW-Authenticate", "Basic realm=\"dav\""}});
  // Three challenges are queued though a connection that retried would want four; the count of
  // requests below tells the two apart.
  t.odpowiedzi = {wyzwanie, wyzwanie, wyzwanie};
  EXPECT_EQ(p.Wyslij(Get("https://dav.example.org/")).status, 401);
  EXPECT_EQ(p.Wyslij(Get("https://dav.example.org/")).status, 401);
  // The first call sends two requests and the second only one.
  EXPECT_EQ(t.wyslane.size(), 3u);  // the challenge, the refusal, then no more tries

  TTransportTestowy h;
  TPolaczenie zdalny(
      h, {QUrl(QStringLiteral("http://dav.example.org/")), QStringLiteral("ola"), "x", false});
  EXPECT_EQ(zdalny.Wyslij(Get("http://dav.example.org/")).blad, TBladPolaczenia::NiebezpiecznyHttp);
  // The address is refused before the transport is reached, so not even a request without a
  // password leaves.
  EXPECT_TRUE(h.wyslane.empty());
  // The host is the same but the port is not: 5232 against the default 80. That makes it another
  // origin.
  h.odpowiedzi = {TTransportTestowy::Odp(301, {{"Location", "http://127.0.0.1/"}})};
  TPolaczenie lokalny(
      h, {QUrl(QStringLiteral("http://127.0.0.1:5232/")), QStringLiteral("ola"), "x", false});
  EXPECT_EQ(lokalny.Wyslij(Get("http://127.0.0.1:5232/")).blad, TBladPolaczenia::InnyAdres);
  // HTTPS must not be turned into plain HTTP by a redirect either.
  TPolaczenie bezpieczny(
      h, {QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("ola"), "x", false});
  h.odpowiedzi = {TTransportTestowy::Odp(302, {{"Location", "http://dav.example.org/"}})};
  EXPECT_NE(bezpieczny.Wyslij(Get("https://dav.example.org/")).status, 200);
  // The IPv6 loopback address counts as this computer. The second argument lifts the limit on
  // plain HTTP for other hosts, but does not admit schemes such as ftp.
  EXPECT_TRUE(AdresDozwolony(QUrl(QStringLiteral("http://[::1]:8080/")), false));
  EXPECT_TRUE(AdresDozwolony(QUrl(QStringLiteral("http://dav.example.org/")), true));
  EXPECT_FALSE(AdresDozwolony(QUrl(QStringLiteral("ftp://dav.example.org/")), true));
}

// The count 1 and the client nonce are passed in, as a random nonce would give a different
// response each time and nothing to compare with.
TEST(PolaczenieSynchronizacji, DigestAnswersTheChallengeAsTheStandardsExampleDoes) {
  // RFC 2617, section 3.5.
  const QByteArray a = OdpowiedzNaWyzwanie(
      {"Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
       "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\""},
      "GET", QUrl(QStringLiteral("http://www.nowhere.org/dir/index.html")),
      QStringLiteral("Mufasa"), "Circle Of Life", 1, "0a4f113b");
  EXPECT_TRUE(a.contains("response=\"6629fae49393a05397450978507c4ef1\"")) << a.toStdString();
  EXPECT_TRUE(a.contains("opaque=\"5ccc069c403ebaf9f0171e9517f40e41\""));
  EXPECT_TRUE(a.startsWith("Digest username=\"Mufasa\""));
  // A challenge with no scheme the client can answer gives an empty header value.
  EXPECT_TRUE(
      OdpowiedzNaWyzwanie({"Negotiate"}, "GET", QUrl(), QStringLiteral("x"), "y", 1).isEmpty());
}

TEST(OdpowiedziDav, NamespacesHrefsAndTruncatedAnswersInTheirVariedSpellings) {
  // Another prefix, the default namespace, full URLs, percent-encoding and
  // the collection listing itself.
  const std::string tresc =
      "<?xml version=\"1.0\"?><x:multistatus xmlns:x=\"DAV:\">"
      "<x:response><x:href>/ola/kal/</x:href><x:status>HTTP/1.1 507 Insufficient "
      "Storage</x:status></x:response>"
      "<x:response><x:href>https://dav.example.org/ola/kal/a%40b.ics</x:href><x:propstat><x:prop>"
      "<getetag xmlns=\"DAV:\">\"1\"</getetag></x:prop><x:status>HTTP/1.1 200 "
      "OK</x:status></x:propstat></x:response>"
      "<x:response><x:href>/ola/kal/usuni%C4%99te.ics</x:href><x:status>HTTP/1.1 404 Not "
      "Found</x:status></x:response>"
      "<x:sync-token>http://x/sync/7</x:sync-token></x:multistatus>";
  // The three responses stand for a status on the collection itself, an item with properties, and
  // an item that is gone. The token comes after them, outside any response.
  dav::TMultistatus ms;
  ASSERT_TRUE(ms.Czytaj(tresc));
  ASSERT_EQ(ms.odpowiedzi.size(), 3u);
  EXPECT_EQ(ms.token, "http://x/sync/7");
  EXPECT_EQ(ms.odpowiedzi[0].status, 507);
  // The quotation marks belong to the entity tag and must be kept. The element is found by
  // namespace, although it uses a default namespace inside a prefixed document.
  EXPECT_EQ(ms.odpowiedzi[1].Wlasciwosc(dav::kDav, "getetag").Tekst(), "\"1\"");
  const QUrl baza(QStringLiteral("https://dav.example.org/ola/kal/"));
  // A full URL with %40 and a bare path with @ must come out equal, or one item would be taken for
  // two.
  EXPECT_EQ(NormalizujHref(baza, ms.odpowiedzi[1].href), NormalizujHref(baza, "/ola/kal/a@b.ics"));
  // %C4%99 is the UTF-8 form of the letter ę, so the encoded and the plain spelling name the same
  // item.
  EXPECT_EQ(NormalizujHref(baza, ms.odpowiedzi[2].href),
            NormalizujHref(baza, "/ola/kal/usunięte.ics"));
  // A relative name is resolved against the collection's address, which is why baza ends with a
  // slash.
  EXPECT_EQ(NormalizujHref(baza, "a%40b.ics"), NormalizujHref(baza, "/ola/kal/a@b.ics"));
  // Well-formed markup is not enough: a document with another root element is rejected.
  EXPECT_FALSE(ms.Czytaj("<html>not dav</html>"));
  EXPECT_TRUE(dav::TokenNiewazny("<d:error xmlns:d=\"DAV:\"><d:valid-sync-token/></d:error>"));
}

TEST(OdpowiedziDav, ATruncatedSyncAnswerIsAskedAgainFromItsToken) {
  TTransportTestowy t;
  TPolaczenie p(
      t, {QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("ola"), "x", false});
  TKlientDav klient(p);
  // Builds one page of a sync answer with a single changed item and a new token. With obcieta it
  // also holds a 507 for the collection, which is how a server says that more changes follow.
  const auto strona = [](const char* href, const char* token, bool obcieta) {
    return TTransportTestowy::Odp(
        207, {},
        QByteArray("<d:multistatus xmlns:d=\"DAV:\">") +
            (obcieta ? "<d:response><d:href>/ola/kal/</d:href><d:status>HTTP/1.1 507 "
                       "x</d:status></d:response>"
                     : "") +
            "<d:response><d:href>" + href +
            "</d:href><d:propstat><d:prop><d:getetag>\"e\"</d:getetag>"
            "</d:prop><d:status>HTTP/1.1 200 "
            "OK</d:status></d:propstat></d:response><d:sync-token>" +
            token + "</d:sync-token></d:multistatus>");
  };
  t.odpowiedzi = {strona("/ola/kal/1.ics", "t1", true), strona("/ola/kal/2.ics", "t2", false),
                  // Items outside the collection are never taken as its own.
                  strona("/ola/inny/3.ics", "t3", false),
                  strona("/ola/kal/pod/4.ics", "t4", false)};
  TKolekcjaNaSerwerze k;
  k.adres = QUrl(QStringLiteral("https://dav.example.org/ola/kal/"));
  k.kalendarz = k.tokeny = true;
  auto kolekcja = klient.Kolekcja(k);
  TZmiany z;
  // One call takes two pages: t0 brings 1.ics and the token t1 with the 507, then a request from
  // t1 brings 2.ics and t2. The caller sees both items and only the last token.
  ASSERT_TRUE(kolekcja->Zmiany("t0", z).Ok());
  ASSERT_EQ(z.zmienione.size(), 2u);
  EXPECT_EQ(z.token, "t2");
  EXPECT_TRUE(t.wyslane[1].tresc.contains("<d:sync-token>t1</d:sync-token>"));
  // The first answer names an item of another collection, the second one in a subfolder. As z
  // still holds the two items from before, the empty list also shows that each call starts its
  // result afresh.
  for (const char* token : {"t2", "t3"}) {
    ASSERT_TRUE(kolekcja->Zmiany(token, z).Ok());
    EXPECT_TRUE(z.zmienione.empty()) << z.zmienione.front().href;
  }
  // An expired token says so.
  t.odpowiedzi = {
      TTransportTestowy::Odp(403, {}, "<d:error xmlns:d=\"DAV:\"><d:valid-sync-token/></d:error>")};
  // The error element in the body sets this apart from an ordinary 403, so the caller can tell an
  // expired token from a refused access.
  EXPECT_EQ(kolekcja->Zmiany("t2", z).kod, TKod::TokenNiewazny);
}

}  // namespace
