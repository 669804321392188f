#pragma once
// Shared helpers of the tests: a temporary folder and a message presenter
// that answers like a user would and remembers what it was shown.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include "lang/komunikat.h"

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

// The project's source folder (for the language files and pictures).
QString FolderZrodel();
