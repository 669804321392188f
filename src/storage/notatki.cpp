/*
 * Turns the notes and their folder tree into XML and back, and keeps each note's text in a body
 * file of its own. The tree goes through the grupy functions, which are handed the writer and
 * reader of a single note. A note and its body are tied only by the stored file name, so
 * SciezkaNotatki checks that name before a body is read, written or deleted. The functions outside
 * the namespace work on the open profile and the shared notes list.
 */
#include "storage/notatki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/grupy.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

namespace notatki {

namespace {

// These values index the array filled from kPolaNotatki, so both must keep the same order;
// kPolNotatki is the array's size.
enum PoleNotatki { kFilename, kName, kDate, kDeleted, kPolNotatki };
const TIndeksPol kPolaNotatki{"filename", "name", "date", "deleted"};

void PiszNotatke(TPisarzXml& p, const TNotkaObj& n, int pozycja) {
  p.Otworz("note");
  // The position is written as the id, but the reader in Wczytaj does not take it back.
  p.Atrybut("id", int64_t(pozycja));
  p.Tekst("filename", n.filename);
  p.Tekst("name", n.name);
  p.Data("date", n.date);
  p.Logiczna("deleted", n.deleted);
  p.Zamknij();
}

constexpr int kLiter = 15;

}  // namespace

std::string Dokument(const TListaNotatek& notatki) {
  std::string tekst;
  tekst.reserve(std::size_t(notatki.Count()) * 200 + 256);
  TPisarzXml p(tekst);
  p.Otworz("notes");
  grupy::PiszGrupy(p, notatki, PiszNotatke);
  p.Zamknij();
  return tekst;
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaNotatek& notatki, const std::string& nazwaKorzenia,
             TDateTime teraz, QString* blad) {
  return grupy::Wczytaj(
      plik, notatki, "note", nazwaKorzenia,
      [teraz](pugi::xml_node e, TNotkaObj& n) {
        pugi::xml_node pola[kPolNotatki];
        ZnajdzPola(e, kPolaNotatki, pola);
        TekstPola(pola[kFilename], n.filename);
        TekstPola(pola[kName], n.name);
        // A date already read is kept; `teraz` fills in only when DataPola reports none.
        if (!DataPola(pola[kDate], n.date)) n.date = teraz;
        LogicznaPola(pola[kDeleted], n.deleted);
      },
      blad);
}

std::string NowaNazwa(const QString& folder, QRandomGenerator& los) {
  for (;;) {
    std::string nazwa;
    nazwa.reserve(kLiter + 4);
    for (int i = 0; i < kLiter; ++i) {
      // Changing the order of the two draws would change the names a seeded generator gives.
      const int litera = int(los.bounded(26));   // drawn first
      const int maleDuze = int(los.bounded(2));  // then 0: upper case, 1: lower case
      // Upper and lower case lie 32 apart in ASCII: litera 2 with maleDuze 1 gives 65 + 2 + 32 =
      // 99, "c".
      nazwa += char(65 + litera + 32 * maleDuze);
    }
    nazwa += ".dat";
    // Nothing is created here, so the name stays free for others until a body is written under it.
    if (!QFileInfo::exists(folder + QString::fromLatin1(nazwa))) return nazwa;
  }
}

bool BezpiecznaNazwaNotatki(const std::string& nazwa) {
  if (nazwa.empty() || nazwa == "." || nazwa == "..") return false;
  // The explicit length 3 keeps the NUL in the set; without it the literal would end before it.
  if (nazwa.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return false;
  const QString n = QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size()));
  return !QDir::isAbsolutePath(n);
}

}  // namespace notatki

namespace {

QString PlikNotatek() { return Lokalizacje().FolderUzytkownika() + QStringLiteral("notes.xml"); }
QString FolderNotatek() { return Lokalizacje().FolderUzytkownika() + QStringLiteral("notes/"); }

QString OpisNazwy(const std::string& nazwa) {
  return QStringLiteral("Invalid note file name \"%1\"")
      .arg(QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())));
}

}  // namespace

bool SciezkaNotatki(const std::string& nazwa, QString& sciezka) {
  // On false `sciezka` is left as it was.
  if (!Lokalizacje().ProfilOtwarty() || !notatki::BezpiecznaNazwaNotatki(nazwa)) return false;
  sciezka = FolderNotatek() + QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size()));
  return true;
}

void UsunPlikNotatki(const TNotkaObj& notatka) {
  QString sciezka;
  if (SciezkaNotatki(notatka.filename, sciezka)) QFile::remove(sciezka);
}

bool ZapiszNotatki() {
  if (!Lokalizacje().ProfilOtwarty()) return true;
  return ZapiszPlikDanych(PlikNotatek(), notatki::Dokument(Notatki()));
}

void WczytajNotatki() { ZglosOdczyt(CzytajNotatki(Zegar().Teraz())); }

TOdczytPliku CzytajNotatki(TDateTime teraz) {
  TOdczytPliku odczyt;
  if (!Lokalizacje().ProfilOtwarty()) return odczyt;
  odczyt.plik = PlikNotatek();
  odczyt.ok = notatki::Wczytaj(odczyt.plik, Notatki(), Fraza("notes_root").toStdString(), teraz,
                               &odczyt.blad);
  return odczyt;
}

std::string NowaNazwaNotatki() {
  return notatki::NowaNazwa(FolderNotatek(), *QRandomGenerator::global());
}

bool ZapiszTekstNotatki(const std::string& nazwa, const std::string& tekst) {
  // Tested first so that a false from SciezkaNotatki below can only mean a refused name, which
  // deserves the error box.
  if (!Lokalizacje().ProfilOtwarty()) return false;
  QString sciezka;
  if (!SciezkaNotatki(nazwa, sciezka)) {
    BladZapisuPliku(OpisNazwy(nazwa));
    return false;
  }
  const QString folder = FolderNotatek();
  // Permissions are set only on a folder made here; those of an existing folder are left alone.
  if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QString blad;
  if (!blok::ZapiszBlokDoPliku(sciezka, tekst, &blad)) {
    BladZapisuPliku(blad);
    return false;
  }
  return true;
}

std::string CzytajTekstNotatki(const std::string& nazwa) {
  if (!Lokalizacje().ProfilOtwarty()) return {};
  QString sciezka;
  if (!SciezkaNotatki(nazwa, sciezka)) {
    BladOdczytuPliku(OpisNazwy(nazwa));
    return {};
  }
  std::string tekst;
  QString blad;
  if (!blok::CzytajBlokZPliku(sciezka, tekst, &blad)) {
    BladOdczytuPliku(blad);
    return {};
  }
  return tekst;
}
