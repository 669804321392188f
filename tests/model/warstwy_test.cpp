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

}  // namespace
