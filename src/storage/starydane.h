#pragma once
// Data of the older generation of the program: five binary files in one
// folder ("notes.dat" with its "notes" folder of note texts, "passwd.dat",
// "adress.dat", "alarms.dat", "names.dat") plus "user.dat" with the
// profile's name. They are taken over into the open profile, and folders
// holding them can be found on a disk.
//
// These files come from anywhere: every count and length is checked against
// what is left of the file before anything is allocated, and a damaged file
// ends that file's import without harm.

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace starydane {

// Windows-1250 text (the code page of the older files) as UTF-8.
std::string Cp1250DoUtf8(std::string_view tekst);

// One older text: a scrambled block (storage/blok.h) of Windows-1250 text,
// returned as UTF-8. Throws std::runtime_error when the block is damaged.
std::string CzytajStaryTekst(QIODevice& strumien);

// The profile name held by `folder`/"user.dat" (any letter case); empty when
// the file is missing or damaged (then `blad`, when given, gets the failure's text).
QString NazwaStaregoProfilu(const QString& folder, QString* blad = nullptr);

// Takes the older files of `folder` over into the open profile: notes (with
// their texts), passwords, contacts, reminders (with the holiday table) and
// name days, in this order, each saved to its file at once. A missing or
// rejected file keeps that collection as it was; the name days become the
// built-in ones unless "names.dat" is read completely. A file damaged after
// its count keeps the records read before the damage (reminders that could
// not be read are dropped), and an element whose folder is missing lands in
// the root folder. The files' names are matched in any letter case. Nothing
// happens without an open profile.
void ImportujStareDane(const QString& folder);
// The same without the saving: afterwards the program's collections hold
// what was taken over (note texts are copied all the same), for a check of
// the documents they make without a trip through the disk.
void PrzejmijStareDane(const QString& folder);

// What a folder holds of the older files.
struct TStaryProfil {
  QString folder;          // the folder's path
  int pliki = 0;           // how many of the five files it holds
  bool kompletny = false;  // all five
  QDateTime najnowszy;     // the newest modification time among them
};

// The folder's older-format profile: true when it holds at least two of
// "user.dat", "alarms.dat", "adress.dat", "notes.dat", "passwd.dat".
bool SprawdzStaryProfil(const QString& folder, TStaryProfil& profil);

// How a search reports and is stopped.
struct TSzukanie {
  // Called with every 100th visited folder.
  std::function<void(const QString& folder)> postep;
  // Called after every folder; true stops the search at once.
  std::function<bool()> przerwij;
  // Called with every profile found, in the order found.
  std::function<void(const TStaryProfil& profil)> znaleziony;
};

// Visits `folder` (and, with `rekurencyjnie`, every folder below it, each
// folder's sub-folders before the folder itself, never following links) and
// examines each folder holding "user.dat". Returns the folders visited.
int SzukajStarychProfili(const QString& folder, bool rekurencyjnie, const TSzukanie& szukanie);

}  // namespace starydane
