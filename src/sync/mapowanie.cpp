/*
 * Turns reminders into calendar objects and contacts into cards, reads both back, and derives the
 * hashes and item names the engine works with. What the engine fetches is read here, written out
 * again and hashed, so that both sides are compared in one form. A failed reading gives its reason
 * in `powod`, and the engine then leaves that item as it is.
 */
#include "sync/mapowanie.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QUuid>

#include "storage/ical.h"
#include "storage/przypomnieniaxml.h"
#include "storage/vcard.h"

namespace synchro {

std::string TekstWydarzenia(const TPrzypomnienie& p) {
  TTabelaPrzypomnien jedno;
  TPrzypomnienie kopia = p;
  kopia.deleted = false;
  jedno.Dodaj(std::move(kopia));
  return ical::Eksportuj(jedno, nullptr, {});
}

// Works line by line, each with its line break, so "A\nDTSTAMP:x\nB" is hashed as "A\n" and then
// "B". The first 16 bytes of the SHA-256 are kept, as 32 hex digits. The saved state holds these
// values, so hashing in another way would make every entry look changed.
std::string Skrot(const std::string& tekst) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  std::size_t i = 0;
  while (i < tekst.size()) {
    std::size_t j = tekst.find('\n', i);
    j = j == std::string::npos ? tekst.size() : j + 1;
    // The moment of writing changes with every export and says nothing of
    // the content.
    if (tekst.compare(i, 8, "DTSTAMP:") != 0 && tekst.compare(i, 8, "DTSTAMP;") != 0)
      h.addData(QByteArrayView(tekst.data() + i, qsizetype(j - i)));
    i = j;
  }
  return h.result().left(16).toHex().toStdString();
}

bool CzytajWydarzenie(const std::string& tekst, const TListaIkon* ikony, TPrzypomnienie& p,
                      QString* powod) {
  TTabelaPrzypomnien tabela;
  ical::TPodsumowanie s;
  QString blad;
  if (!ical::Importuj(tekst, tabela, s, &blad)) {
    if (powod) *powod = blad;
    return false;
  }
  if (tabela.LiczbaWpisow() != 1) {
    // Nothing the organizer can hold (a task without a date, a cancelled
    // event, a contact's birthday), or a series it can only hold as
    // separate reminders: left on the server as it is. A series with moved
    // or changed occurrences (RECURRENCE-ID) is one reminder with them.
    if (powod)
      *powod = s.powody.isEmpty() ? QStringLiteral("-") : s.powody.join(QStringLiteral("; "));
    return false;
  }
  p = tabela[0];
  if (ikony) przypomnieniaxml::NaprawIkone(p, *ikony);
  return true;
}

std::string TekstKarty(const TAdresObj& k, const std::string& folder) {
  return vcard::Karta(k, folder);
}

bool CzytajKarte(const std::string& tekst, const std::string& href,
                 const std::vector<std::string>& foldery, TKontaktWFolderze& wynik,
                 QString* powod) {
  wynik = TKontaktWFolderze();
  QStringList kategorie;
  if (!vcard::CzytajKarte(tekst, wynik.kontakt, &kategorie)) {
    if (powod) *powod = QStringLiteral("no named vCard");
    return false;
  }
  if (wynik.kontakt.uid.empty()) {
    // The UID follows from this namespace and the path alone; another namespace would turn each
    // such card into a different contact.
    static const QUuid przestrzen(QStringLiteral("{3d8b1e52-6a0f-4c2e-9f71-2b5c8d4e6a90}"));
    wynik.kontakt.uid =
        "urn:uuid:" + QUuid::createUuidV5(przestrzen, QByteArray::fromStdString(href))
                          .toString(QUuid::WithoutBraces)
                          .toStdString();
  }
  // The order of the card's categories decides, not that of the folders: Work, Home gives Work
  // even where the profile lists Home first. The profile's spelling is taken, so a difference in
  // case alone does not change the hash.
  for (const QString& c : kategorie)
    for (const std::string& f : foldery)
      if (c.compare(QString::fromStdString(f), Qt::CaseInsensitive) == 0) {
        wynik.folder = f;
        return true;
      }
  if (!kategorie.isEmpty() && tekst.find("X-VELMAR-") != std::string::npos)
    wynik.folder = kategorie.front().toStdString();
  return true;
}

// "urn:uuid:12ab" gives 12ab.vcf for a contact. A UID that is empty, longer than 160 bytes, begins
// with a dot or holds another character, such as a slash, gives 40 hex digits instead, hashed from
// the whole UID with its prefix.
std::string NazwaZasobu(const std::string& uid, bool kalendarz) {
  std::string n = uid;
  if (n.rfind("urn:uuid:", 0) == 0) n = n.substr(9);
  bool bezpieczna = !n.empty() && n.size() <= 160 && n.front() != '.';
  for (const char c : n)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
          c == '@'))
      bezpieczna = false;
  if (!bezpieczna)
    n = QCryptographicHash::hash(QByteArray::fromStdString(uid), QCryptographicHash::Sha256)
            .left(20)
            .toHex()
            .toStdString();
  return n + (kalendarz ? ".ics" : ".vcf");
}

std::string NowyUidPrzypomnienia() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@velmars-organizer";
}

}  // namespace synchro
