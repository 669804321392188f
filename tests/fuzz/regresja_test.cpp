// Every seed of the fuzzers and every input that once broke a reader goes
// through the same entry points as the fuzzers (fuzz/cele.h): each must be
// handled soundly. fuzz/corpus/<target>/ and fuzz/regression/<target>/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cele.h"

namespace cele {
inline void PrintTo(const TOpisCelu& c, std::ostream* os) { *os << c.nazwa; }
}  // namespace cele

namespace {

const QString kFuzz = QStringLiteral(ORGANIZER_SOURCE_DIR "/fuzz/");

QStringList Pliki(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class WejsciaCelu : public ::testing::TestWithParam<cele::TOpisCelu> {};

TEST_P(WejsciaCelu, SaObsluzone) {
  const cele::TOpisCelu& cel = GetParam();
  int ile = 0;
  for (const char* rodzaj : {"corpus/", "regression/"}) {
    const QString folder = kFuzz + QLatin1String(rodzaj) + QLatin1String(cel.nazwa);
    for (const QString& nazwa : Pliki(folder)) {
      QFile f(folder + QLatin1Char('/') + nazwa);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
      const QByteArray dane = f.readAll();
      EXPECT_EQ(
          cel.cel(reinterpret_cast<const uint8_t*>(dane.constData()), std::size_t(dane.size())), "")
          << rodzaj << cel.nazwa << '/' << nazwa.toStdString();
      ++ile;
    }
  }
  EXPECT_GT(ile, 0) << "no seeds for " << cel.nazwa;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, WejsciaCelu, ::testing::ValuesIn(cele::Wszystkie()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// A folder whose name matches no entry point would never be run.
TEST(FolderyFuzz, NazywajaCele) {
  for (const char* rodzaj : {"corpus", "regression"}) {
    for (const QString& nazwa :
         QDir(kFuzz + QLatin1String(rodzaj)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      EXPECT_NE(cele::Znajdz(nazwa.toStdString()), nullptr) << rodzaj << '/' << nazwa.toStdString();
  }
}

}  // namespace
