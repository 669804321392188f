/*
 * Works out the main data folder and the users root and builds the profile paths from them. The
 * defaults come from the platform's base folders, and a location file may replace either one.
 * WczytajLokalizacje or Ustaw has to run before the folders are asked for, as they start out
 * empty. Paths are kept with a closing "/", so other code simply appends a file name.
 */
#include "storage/lokalizacje.h"

#include <QDir>
#include <QFileInfo>

#include <pugixml.hpp>

#include "lang/komunikat.h"
#include "platform/foldery.h"
#include "platform/zasoby.h"
#include "storage/xmlkonw.h"

namespace {

// A base folder followed by a relative part; an unknown base leaves the
// relative part alone, which is then taken from the program folder.
QString ZBazy(const QString& baza, const char* wzgledny, const QString& folderProgramu) {
  if (baza.isEmpty()) return platform::ZUkosnikiem(folderProgramu + QString::fromUtf8(wzgledny));
  return platform::ZUkosnikiem(platform::ZUkosnikiem(baza) + QString::fromUtf8(wzgledny));
}

// A path from the location file: absolute as it stands, relative to the
// program folder otherwise.
QString ZPlikuLokalizacji(const std::string& tekst, const QString& folderProgramu) {
  QString s = QString::fromUtf8(tekst.data(), qsizetype(tekst.size())).trimmed();
  if (s.isEmpty()) return {};
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isRelativePath(s)) s = folderProgramu + s;
  return platform::ZUkosnikiem(s);
}

}  // namespace

void TLokalizacje::WczytajLokalizacje(const platform::IFolderyBazowe& bazy,
                                      const QString& folderProgramu,
                                      const QString& plikLokalizacji) {
  const QString program = platform::ZUkosnikiem(folderProgramu);
  // The defaults are set first, so each early return below leaves both folders usable.
  glowny_ = ZBazy(bazy.FolderWspolny(), kWzglednyGlowny, program);
  uzytkownicy_ = ZBazy(bazy.FolderKonta(), kWzglednyUzytkownikow, program);

  const QString plik =
      plikLokalizacji.isEmpty() ? program + QStringLiteral("OrganizerCfg.xml") : plikLokalizacji;
  if (!QFileInfo::exists(plik)) return;

  // Collected in locals and taken over only after the whole reading, so a failure halfway cannot
  // leave one folder moved and the other not.
  QString glowny;
  QString uzytkownicy;
  try {
    pugi::xml_document dok;
    xmlkonw::WczytajDokument(plik, dok);
    const pugi::xml_node sciezki = xmlkonw::Znajdz(dok.document_element(), "paths");
    if (sciezki) {
      std::string tekst;
      if (xmlkonw::CzytajTekst(sciezki, "main_config", tekst))
        glowny = ZPlikuLokalizacji(tekst, program);
      // Emptied so that nothing of the first path can carry over into the second.
      tekst.clear();
      if (xmlkonw::CzytajTekst(sciezki, "user_files_root", tekst))
        uzytkownicy = ZPlikuLokalizacji(tekst, program);
    }
  } catch (const std::exception& e) {
    const QString tekst = QString::fromUtf8(e.what());
    Komunikat(komunikat::Blad, tekst.isEmpty() ? QStringLiteral("Error") : tekst);
    return;
  }
  // Each folder is decided separately: an absent or blank path keeps that folder's default.
  if (!glowny.isEmpty()) glowny_ = glowny;
  if (!uzytkownicy.isEmpty()) uzytkownicy_ = uzytkownicy;
}

void TLokalizacje::Ustaw(const QString& glowny, const QString& uzytkownicy) {
  glowny_ = platform::ZUkosnikiem(glowny);
  uzytkownicy_ = platform::ZUkosnikiem(uzytkownicy);
}

QString TLokalizacje::FolderUzytkownika() const {
  return profil_.isEmpty() ? uzytkownicy_ : FolderProfilu(profil_);
}

QString TLokalizacje::FolderProfilu(const QString& nazwa) const {
  return uzytkownicy_ + nazwa + QLatin1Char('/');
}

bool BezpiecznaNazwaProfilu(const QString& nazwa) {
  // FolderProfilu joins the name into a path as it stands, so a separator, "." or ".." would lead
  // to another folder. Both kinds of slash are refused on every platform; dots inside a longer
  // name, as in "a..b", are allowed.
  return !nazwa.isEmpty() && nazwa != QStringLiteral(".") && nazwa != QStringLiteral("..") &&
         !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\')) &&
         !nazwa.contains(QChar(0));
}

TLokalizacje& Lokalizacje() {
  static TLokalizacje l;
  return l;
}
