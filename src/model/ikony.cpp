/*
 * Keeps icon names in one vector whose index is the icon's number: the built-in names first, then
 * picture files in listing order. Both builders start again from the built-in names and read the
 * folder through Obrazy, so the index of a picture file may change with a rebuild.
 */
#include "model/ikony.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The order must match kNotka, kPrzypomnienie, kUrodziny and kImieniny: "*birthday*" stands at 2,
// the value of kUrodziny.
const char* const kWbudowane[] = {"*note*", "*reminder*", "*birthday*", "*nameday*"};
}

TListaIkon::TListaIkon() : nazwy_(std::begin(kWbudowane), std::end(kWbudowane)) {}

QStringList TListaIkon::Obrazy(const QString& folderIkon) {
  // The ".png" ending is tested here rather than by a name filter, which
  // would build a regular expression at every start.
  const QString przedrostek = QString::fromLatin1(kPrzedrostekMiniatury);
  QStringList pliki =
      QDir(folderIkon).entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  pliki.removeIf([&](const QString& p) {
    return !p.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
           p.startsWith(przedrostek, Qt::CaseInsensitive);
  });
  return pliki;
}

void TListaIkon::ZbudujListeIkon(const QString& folderIkon, const QString& folderMiniatur,
                                 IObrazyIkon* obrazy) {
  nazwy_.assign(std::begin(kWbudowane), std::end(kWbudowane));
  nazwy_.reserve(50);
  QDir().mkpath(folderMiniatur);

  const QDir folder(folderIkon);
  const QString przedrostek = QString::fromLatin1(kPrzedrostekMiniatury);
  for (const QString& plik : Obrazy(folderIkon)) {
    const QString obraz = folder.filePath(plik);
    const QString miniatura = QDir(folderMiniatur).filePath(przedrostek + plik);
    if (!QFileInfo::exists(miniatura) && obrazy) obrazy->ZrobMiniature(obraz, miniatura);
    // Catches both a thumbnail that could not be made and a null obrazy with none on disk.
    if (!QFileInfo::exists(miniatura)) continue;
    // The name is added only after DodajObraz has accepted the picture, so a refused file puts no
    // name in the list without an image.
    if (obrazy && !obrazy->DodajObraz(obraz, miniatura)) continue;
    if (nazwy_.size() == nazwy_.capacity()) nazwy_.reserve(nazwy_.size() + 50);
    nazwy_.push_back(plik.toStdString());
  }
}

void TListaIkon::ZbudujNazwy(const QString& folderIkon) {
  nazwy_.assign(std::begin(kWbudowane), std::end(kWbudowane));
  for (const QString& plik : Obrazy(folderIkon)) nazwy_.push_back(plik.toStdString());
}

int TListaIkon::IndeksIkony(const std::string& nazwa) const {
  for (std::size_t i = 0; i < nazwy_.size(); ++i)
    if (nazwy_[i] == nazwa) return static_cast<int>(i);
  return -1;
}

std::string TListaIkon::NazwaIkony(int indeks, bool zRozszerzeniem) const {
  if (indeks < 0 || indeks >= Ile()) return {};
  std::string n = nazwy_[std::size_t(indeks)];
  if (!zRozszerzeniem && n.size() > 4) {
    // "star.PNG" becomes "star". Taking four bytes may cut a multibyte character, but such a piece
    // cannot equal ".png" and the name stays whole.
    const std::string koniec = n.substr(n.size() - 4);
    if (QString::fromStdString(koniec).compare(QStringLiteral(".png"), Qt::CaseInsensitive) == 0)
      n.resize(n.size() - 4);
  }
  return n;
}

TListaIkon& ListaIkon() {
  static TListaIkon lista;
  return lista;
}
