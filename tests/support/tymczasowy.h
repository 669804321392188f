#pragma once
// Shared helpers of the tests: a temporary folder and a message presenter
// that answers like a user would and remembers what it was shown.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "lang/komunikat.h"
#include "model/dataczas.h"
#include "platform/zegar.h"

class TFolderTestowy {
 public:
  TFolderTestowy();
  // With a trailing "/".
  QString Sciezka() const { return dir_.path() + QStringLiteral("/"); }
  QString Plik(const QString& nazwa) const { return Sciezka() + nazwa; }
  void Zapisz(const QString& nazwa, const QByteArray& dane) const;
  QByteArray Czytaj(const QString& nazwa) const;

 private:
  QTemporaryDir dir_;
};

class TPrezenterTestowy : public komunikat::IPrezenter {
 public:
  TPrezenterTestowy();
  ~TPrezenterTestowy() override;
  int Pokaz(const komunikat::TOpisOkna& okno) override;

  int odpowiedz = 0;  // 0: the default button
  std::vector<komunikat::TOpisOkna> pokazane;

 private:
  komunikat::IPrezenter* poprzedni_;
};

// An open profile in a temporary users root ("<folder>/users/<name>/",
// created), with the clock set to `teraz` and the phrase list holding the
// two file-error phrases and the given ones. All of it is undone when the
// object goes.
class TProfilTestowy {
 public:
  TProfilTestowy(const QString& nazwa, TDateTime teraz,
                 std::initializer_list<std::pair<const char*, const char*>> frazy = {});
  ~TProfilTestowy();
  QString Folder() const;  // the profile's folder, with "/"

  TFolderTestowy folder;
  TZegarUstawiany zegar;
};

// The project's source folder (for the language files and pictures).
QString FolderZrodel();

// The environment of the program started by a test: a home of its own in
// `dom` (its XDG folders and HOME, made) and no display but Qt's offscreen
// one.
class QProcessEnvironment;
QProcessEnvironment SrodowiskoProgramu(const TFolderTestowy& dom);

// Texts in test failures as text, not as lists of UTF-16 code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
  *os << " }";
}
