/*
 * Checks how the main folder and the users' folder are worked out: from the system's base folders
 * first, then from OrganizerCfg.xml in the program folder. A test makes a temporary program
 * folder, may write that file into it, calls WczytajLokalizacje and compares the two resulting
 * paths, which end in a slash. Where messages matter, a TPrezenterTestowy is created before the
 * load, so that its list holds what the load showed. The last test checks the rule for profile
 * names on its own.
 */
#include "storage/lokalizacje.h"

#include <gtest/gtest.h>

#include <ostream>

#include "lang/komunikat.h"
#include "platform/foldery.h"
#include "support/tymczasowy.h"

namespace {

// Gives fixed answers, so the expected paths do not depend on the home folder of whoever runs the
// tests.
class TBazy : public platform::IFolderyBazowe {
 public:
  TBazy(QString wspolny, QString konta) : wspolny_(std::move(wspolny)), konta_(std::move(konta)) {}
  QString FolderWspolny() const override { return wspolny_; }
  QString FolderKonta() const override { return konta_; }

 private:
  QString wspolny_;
  QString konta_;
};

const TBazy kBazy(QStringLiteral("/home/ola/.config"), QStringLiteral("/home/ola/.local/share"));
const QString kDomyslnyGlowny =
    QStringLiteral("/home/ola/.config/Kestrane/Velmars Personal Organizer/");
const QString kDomyslniUzytkownicy =
    QStringLiteral("/home/ola/.local/share/Kestrane/Velmars Personal Organizer/Users/");

TEST(Lokalizacje, DefaultsFollowTheBaseFolders) {
  TFolderTestowy program;
  TLokalizacje l;
  l.WczytajLokalizacje(kBazy, program.Sciezka());
  EXPECT_EQ(l.FolderGlowny(), kDomyslnyGlowny);
  EXPECT_EQ(l.FolderUzytkownikow(), kDomyslniUzytkownicy);
}

TEST(Lokalizacje, UnknownBaseLeavesTheRelativePartUnderTheProgramFolder) {
  TFolderTestowy program;
  // Sciezka() ends in a slash. Without it the load has to add the separator itself, or the result
  // would run the two names together.
  QString bezUkosnika = program.Sciezka();
  bezUkosnika.chop(1);
  TLokalizacje l;
  l.WczytajLokalizacje(TBazy(QString(), QString()), bezUkosnika);
  EXPECT_EQ(l.FolderGlowny(),
            program.Sciezka() + QStringLiteral("Kestrane/Velmars Personal Organizer/"));
  EXPECT_EQ(l.FolderUzytkownikow(),
            program.Sciezka() + QStringLiteral("Kestrane/Velmars Personal Organizer/Users/"));
}

// In the expected folders "@" stands for the program folder, "=" for the default.
struct TPlikLokalizacji {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* opis;
  const char* xml;
  const char* glowny;
  const char* uzytkownicy;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const TPlikLokalizacji& p, std::ostream* os) { *os << p.opis; }

class LokalizacjePlik : public ::testing::TestWithParam<TPlikLokalizacji> {};

TEST_P(LokalizacjePlik, PathsFromTheLocationFile) {
  const TPlikLokalizacji& p = GetParam();
  TFolderTestowy program;
  program.Zapisz(QStringLiteral("OrganizerCfg.xml"), QByteArray(p.xml));
  // "=" gives the default, "@ludzie/" gives Sciezka() + "ludzie/", and "/data/x/" is compared as
  // it stands.
  const auto oczekiwany = [&](const char* w, const QString& domyslny) {
    const QString s = QString::fromUtf8(w);
    if (s == QStringLiteral("=")) return domyslny;
    return s.startsWith(QLatin1Char('@')) ? program.Sciezka() + s.mid(1) : s;
  };
  TPrezenterTestowy prezenter;
  TLokalizacje l;
  l.WczytajLokalizacje(kBazy, program.Sciezka());
  EXPECT_EQ(l.FolderGlowny(), oczekiwany(p.glowny, kDomyslnyGlowny));
  EXPECT_EQ(l.FolderUzytkownikow(), oczekiwany(p.uzytkownicy, kDomyslniUzytkownicy));
  // These files are all well-formed, so even one without paths must load silently.
  EXPECT_TRUE(prezenter.pokazane.empty());
}

// PathsFoundDepthFirst fixes the search order: the paths element inside a and b comes before its
// shallower namesake. Only that first one counts, so the users' folder stays at its default
// although the second one names /u.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, LokalizacjePlik,
    ::testing::Values(
        TPlikLokalizacji{"BlankKeepsDefault",
                         "<config><paths><main_config>  \t </main_config></paths></config>", "=",
                         "="},
        TPlikLokalizacji{
            "AbsoluteGetsSlash",
            "<config><paths><user_files_root>/data/x</user_files_root></paths></config>", "=",
            "/data/x/"},
        TPlikLokalizacji{"RelativeFromProgramFolder",
                         "<config><paths><main_config>dane/glowny</main_config>"
                         "<user_files_root> ludzie/ </user_files_root></paths></config>",
                         "@dane/glowny/", "@ludzie/"},
        TPlikLokalizacji{"Backslashes",
                         "<config><paths><main_config>dane\\sub\\</main_config>"
                         "<user_files_root>/data\\y</user_files_root></paths></config>",
                         "@dane/sub/", "/data/y/"},
        TPlikLokalizacji{"AnyRootName",
                         "<Whatever><paths><main_config>/m</main_config></paths></Whatever>", "/m/",
                         "="},
        TPlikLokalizacji{"PathsFoundDepthFirst",
                         "<config><a><b><paths><main_config>/deep</main_config></paths></b></a>"
                         "<paths><main_config>/shallow</main_config>"
                         "<user_files_root>/u</user_files_root></paths></config>",
                         "/deep/", "="},
        TPlikLokalizacji{"NoPaths", "<config><other/></config>", "=", "="}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(Lokalizacje, MalformedLocationFileIsReportedOnceAndDefaultsStay) {
  TFolderTestowy program;
  // The closing config tag is missing. The main_config before it is complete, yet /m must not be
  // taken over.
  program.Zapisz(QStringLiteral("OrganizerCfg.xml"),
                 QByteArray("<config><paths><main_config>/m</main_config></paths>"));
  TPrezenterTestowy prezenter;
  TLokalizacje l;
  l.WczytajLokalizacje(kBazy, program.Sciezka());
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, int(komunikat::Blad));
  EXPECT_EQ(l.FolderGlowny(), kDomyslnyGlowny);
  EXPECT_EQ(l.FolderUzytkownikow(), kDomyslniUzytkownicy);
}

TEST(Lokalizacje, ProfileNameMustNameOneFolder) {
  // Both kinds of slash are refused, as are the two names that mean a folder itself or its parent.
  // Three dots have no such meaning and pass.
  const struct {
    const char* nazwa;
    bool dobra;
  } przypadki[] = {{"", false},     {".", false},           {"..", false},    {"a/b", false},
                   {"a\\b", false}, {"Jan Kowalski", true}, {"Zażółć", true}, {"...", true}};
  for (const auto& p : przypadki)
    EXPECT_EQ(BezpiecznaNazwaProfilu(QString::fromUtf8(p.nazwa)), p.dobra) << p.nazwa;
}

}  // namespace
