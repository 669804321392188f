#pragma once
// The icon list: the names a reminder can give as its picture. Four
// built-in pictures come first, then every usable "Icons/*.png" beside the
// program, each with a 20 × 20 thumbnail kept in the "IconThumbs" folder.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The pictures themselves belong to the desktop side: it makes thumbnails
// and keeps the two image lists in step with the names.
class IObrazyIkon {
 public:
  virtual ~IObrazyIkon() = default;
  // Writes a PNG thumbnail fitted inside 20 × 20; true on success.
  virtual bool ZrobMiniature(const QString& obraz, const QString& miniatura) = 0;
  // Appends the picture and its thumbnail to the image lists; false when the
  // picture cannot be used (nothing is appended then).
  virtual bool DodajObraz(const QString& obraz, const QString& miniatura) = 0;
};

class TListaIkon {
 public:
  static constexpr int kNotka = 0;
  static constexpr int kPrzypomnienie = 1;
  static constexpr int kUrodziny = 2;
  static constexpr int kImieniny = 3;
  static constexpr const char* kPrzedrostekMiniatury = "~thumb.";

  TListaIkon();

  // Rebuilds the list from the pictures in `folderIkon`; thumbnails go to
  // `folderMiniatur` (created when missing).
  void ZbudujListeIkon(const QString& folderIkon, const QString& folderMiniatur,
                       IObrazyIkon* obrazy);
  // The names alone, for a program that shows no pictures (the command
  // line): every "*.png" of the folder, thumbnail or not. Reminders read
  // with this list keep every icon whose picture exists.
  void ZbudujNazwy(const QString& folderIkon);
  // Exact, case-sensitive; -1 when not found.
  int IndeksIkony(const std::string& nazwa) const;
  // Empty outside the list; without the extension flag a final ".png" (any
  // case) is dropped from names longer than four characters.
  std::string NazwaIkony(int indeks, bool zRozszerzeniem) const;
  int Ile() const { return static_cast<int>(nazwy_.size()); }

 private:
  // The picture files of the folder in listing order, thumbnails skipped.
  static QStringList Obrazy(const QString& folderIkon);

  std::vector<std::string> nazwy_;
};

// The program-wide icon list.
TListaIkon& ListaIkon();
