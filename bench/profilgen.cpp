// Writes a synthetic profile into a users root, to try the program with a
// large amount of data:
//   organizer_profilgen <users root> <profile name> <number of reminders>
// The profile gets every data file, a body file for each note and its
// "user.dat" marker. An existing profile of that name is overwritten.

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>

#include "generator.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"

namespace {

bool Zapisz(const QString& plik, const std::string& tresc) {
  QFile f(plik);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(tresc.data(), qint64(tresc.size())) == qint64(tresc.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <users root> <profile name> <number of reminders>\n", argv[0]);
    return 2;
  }
  const QString nazwa = QString::fromLocal8Bit(argv[2]);
  const int ile = std::atoi(argv[3]);
  if (!BezpiecznaNazwaProfilu(nazwa) || ile < 0) {
    std::fprintf(stderr, "bad profile name or count\n");
    return 2;
  }
  const QString folder =
      QDir(QString::fromLocal8Bit(argv[1])).filePath(nazwa) + QStringLiteral("/");
  if (!QDir().mkpath(folder + QStringLiteral("notes"))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
    return 1;
  }
  TProfilSyntetyczny p;
  GenerujProfil(ile, 1u, p);
  bool ok = blok::ZapiszBlokDoPliku(folder + QStringLiteral("user.dat"), nazwa.toStdString()) &&
            Zapisz(folder + QStringLiteral("reminders.xml"),
                   przypomnieniaxml::Dokument(p.przypomnienia)) &&
            Zapisz(folder + QStringLiteral("addressbook.xml"), ksiazka::Dokument(p.kontakty)) &&
            Zapisz(folder + QStringLiteral("notes.xml"), notatki::Dokument(p.notatki)) &&
            Zapisz(folder + QStringLiteral("passwords.xml"),
                   hasla::Dokument(p.hasla, nazwa.toStdString()));
  for (int i = 0; ok && i < p.notatki.Count(); ++i)
    ok = blok::ZapiszBlokDoPliku(
        folder + QStringLiteral("notes/") + QString::fromStdString(p.notatki[i].filename),
        "Treść notatki " + p.notatki[i].name);
  if (!ok) {
    std::fprintf(stderr, "cannot write the profile into %s\n", qPrintable(folder));
    return 1;
  }
  std::printf("%s\n", qPrintable(folder));
  return 0;
}
