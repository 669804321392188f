// The model is the ground the rest of the program stands on: its files
// include nothing from the folders above it (storage, the windows, the
// application, …). Read from the sources, so a new include that runs back
// up fails here at once.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/tymczasowy.h"

namespace {

// Every quoted include of the files below src/`folder` that names no header
// of a folder in `dozwolone`, as "file: header"; `plikow` counts the files.
QStringList ObceIncludy(const QString& folder, const QStringList& dozwolone, int& plikow) {
  static const QRegularExpression kInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]*)")re"),
                                           QRegularExpression::MultilineOption);
  QStringList obce;
  plikow = 0;
  QDirIterator it(FolderZrodel() + QStringLiteral("/src/") + folder,
                  {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) {
      obce << f.fileName() + QStringLiteral(": cannot be read");
      continue;
    }
    ++plikow;
    const QString tekst = QString::fromUtf8(f.readAll());
    for (auto m = kInclude.globalMatch(tekst); m.hasNext();) {
      const QString naglowek = m.next().captured(1);
      const QString warstwa = naglowek.section(QLatin1Char('/'), 0, 0);
      if (!naglowek.contains(QLatin1Char('/')) || !dozwolone.contains(warstwa))
        obce << f.fileName() + QStringLiteral(": ") + naglowek;
    }
  }
  return obce;
}

TEST(Warstwy, TheModelIncludesOnlyItself) {
  int plikow = 0;
  const QStringList obce = ObceIncludy(QStringLiteral("model"), {QStringLiteral("model")}, plikow);
  EXPECT_GT(plikow, 10);  // the folder was found and read
  EXPECT_TRUE(obce.isEmpty()) << obce.join(QLatin1Char('\n')).toStdString();
}

// The core library (the sources of organizer_core in src/CMakeLists.txt)
// includes no header whose code lives outside it: the window stands on the
// core, never the other way, so the core builds, runs and is tested
// without a display.
TEST(Warstwy, TheCoreIncludesNothingOfTheWindow) {
  const QString src = FolderZrodel() + QStringLiteral("/src/");
  QFile lista(src + QStringLiteral("CMakeLists.txt"));
  ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
  const QString cmake = QString::fromUtf8(lista.readAll());
  const qsizetype od = cmake.indexOf(QStringLiteral("add_library(organizer_core STATIC"));
  ASSERT_GE(od, 0);
  const QString zrodla = cmake.mid(od, cmake.indexOf(QStringLiteral("\n)"), od) - od);
  static const QRegularExpression kPlik(QStringLiteral(R"re(\b([a-z]+/[a-z_]+)\.cpp\b)re"));
  QStringList rdzen;
  for (auto m = kPlik.globalMatch(zrodla); m.hasNext();) rdzen << m.next().captured(1);
  EXPECT_GT(rdzen.size(), 30);  // the list was found and read
  static const QRegularExpression kInclude(
      QStringLiteral(R"re(^\s*#\s*include\s*"([a-z]+/[a-z_]+)\.h")re"),
      QRegularExpression::MultilineOption);
  QStringList obce;
  for (const QString& plik : rdzen)
    for (const QString& rozszerzenie : {QStringLiteral(".cpp"), QStringLiteral(".h")}) {
      QFile f(src + plik + rozszerzenie);
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString tekst = QString::fromUtf8(f.readAll());
      for (auto m = kInclude.globalMatch(tekst); m.hasNext();) {
        const QString naglowek = m.next().captured(1);
        // A header of code outside the core (a header alone is the core's).
        if (!rdzen.contains(naglowek) && QFile::exists(src + naglowek + QStringLiteral(".cpp")))
          obce << plik + rozszerzenie + QStringLiteral(": ") + naglowek + QStringLiteral(".h");
      }
    }
  EXPECT_TRUE(obce.isEmpty()) << obce.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
