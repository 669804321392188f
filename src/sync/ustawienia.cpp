/*
 * Turns the sync settings into XML text and back, and ties that text to a file in the profile
 * folder. Saving goes from the struct through Dokument to the file writer; loading reads the whole
 * file and hands it to Czytaj. Both readers start from a default struct, so a field that is not
 * read keeps its default. AdresSerwera stands apart: it checks an address as typed and touches no
 * settings.
 */
#include "sync/ustawienia.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "storage/kopie.h"
#include "storage/xmlkonw.h"

namespace synchro {

namespace ustawienia {

std::string Dokument(const TUstawieniaSynchronizacji& u) {
  using namespace xmlkonw;
  pugi::xml_document d;
  pugi::xml_node k = d.append_child("sync");
  DodajTekst(k, "server", u.serwer.toStdString());
  DodajTekst(k, "user", u.uzytkownik.toStdString());
  UstawAtrybut(DodajTekst(k, "calendar", u.kalendarz.toStdString()), "name",
               u.nazwaKalendarza.toStdString());
  UstawAtrybut(DodajTekst(k, "addressbook", u.ksiazka.toStdString()), "name",
               u.nazwaKsiazki.toStdString());
  DodajLogiczna(k, "enabled", u.wlaczona);
  DodajLiczbe(k, "interval_minutes", u.coIleMinut);
  DodajLogiczna(k, "insecure_http", u.zgodaNaHttp);
  // Left out when empty, because an empty plikHasla means that the password is in the secret
  // store.
  if (!u.plikHasla.isEmpty()) DodajTekst(k, "password_file", u.plikHasla.toStdString());
  pugi::xml_node c = DodajElement(k, "certificates");
  for (const QString& o : u.odciski) DodajTekst(c, "sha256", o.toStdString());
  std::ostringstream out;
  d.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

// u is reset before anything can fail. After false it holds the defaults, or the fields read
// before a BladOdczytu ended the reading. blad may be null.
bool Czytaj(const std::string& tekst, TUstawieniaSynchronizacji& u, QString* blad) {
  using namespace xmlkonw;
  u = TUstawieniaSynchronizacji();
  pugi::xml_document d;
  const pugi::xml_parse_result r = d.load_buffer(tekst.data(), tekst.size());
  const pugi::xml_node k = d.document_element();
  if (!r || !NazwyRowne(k.name(), "sync")) {
    if (blad) *blad = QString::fromUtf8(r ? "no sync element" : r.description());
    return false;
  }
  try {
    const auto tekstPola = [&](const char* nazwa, QString& cel) {
      std::string s;
      if (CzytajTekst(k, nazwa, s)) cel = QString::fromStdString(s).trimmed();
    };
    tekstPola("server", u.serwer);
    tekstPola("user", u.uzytkownik);
    tekstPola("calendar", u.kalendarz);
    tekstPola("addressbook", u.ksiazka);
    tekstPola("password_file", u.plikHasla);
    // pugixml gives an empty string for an absent attribute, so a collection without a name needs
    // no test.
    u.nazwaKalendarza = QString::fromUtf8(Znajdz(k, "calendar").attribute("name").value());
    u.nazwaKsiazki = QString::fromUtf8(Znajdz(k, "addressbook").attribute("name").value());
    CzytajLogiczna(k, "enabled", u.wlaczona);
    CzytajLogiczna(k, "insecure_http", u.zgodaNaHttp);
    // Starts from the default of 15 and is clamped to 0..1440 minutes: 2000 in the file becomes
    // 1440 and -5 becomes 0.
    int32_t odstep = u.coIleMinut;
    if (CzytajLiczbe(k, "interval_minutes", odstep))
      u.coIleMinut = std::clamp<int32_t>(odstep, 0, TUstawieniaSynchronizacji::kNajdluzszyOdstep);
    for (pugi::xml_node o = Znajdz(k, "certificates").first_child(); o; o = o.next_sibling())
      if (JestElementem(o, "sha256")) u.odciski << QString::fromUtf8(o.child_value()).trimmed();
  } catch (const BladOdczytu& e) {
    if (blad) *blad = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

}  // namespace ustawienia

QUrl AdresSerwera(const QString& tekst) {
  QString t = tekst.trimmed();
  if (!t.contains(QStringLiteral("://"))) t.prepend(QStringLiteral("https://"));
  const QUrl serwer(t, QUrl::StrictMode);
  const QString schemat = serwer.scheme().toLower();
  if (!serwer.isValid() || serwer.host().isEmpty() ||
      (schemat != QLatin1String("https") && schemat != QLatin1String("http")) ||
      !serwer.userInfo().isEmpty())
    return {};
  return serwer;
}

QString PlikUstawienSynchronizacji(const QString& folderProfilu) {
  // Plain joining, so folderProfilu must already end with a separator.
  return folderProfilu + QStringLiteral("sync.xml");
}

bool WczytajUstawieniaSynchronizacji(const QString& folderProfilu, TUstawieniaSynchronizacji& u,
                                     QString* blad) {
  u = TUstawieniaSynchronizacji();
  QFile f(PlikUstawienSynchronizacji(folderProfilu));
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) {
    if (blad) *blad = f.errorString();
    return false;
  }
  return ustawienia::Czytaj(f.readAll().toStdString(), u, blad);
}

void ZapiszUstawieniaSynchronizacji(const QString& folderProfilu,
                                    const TUstawieniaSynchronizacji& u) {
  kopie::ZapiszBezpiecznie(PlikUstawienSynchronizacji(folderProfilu),
                           QByteArray::fromStdString(ustawienia::Dokument(u)), nullptr);
}

}  // namespace synchro
