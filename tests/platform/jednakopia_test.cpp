/*
 * Checks that a lock file has one holder at a time, that it comes free by release, by destruction
 * or by the death of the holding process, and where the default file lives. Two objects in one
 * process already shut each other out, so only the kill test needs a second process, which it
 * forks and hears over a pipe. The last test changes environment variables of the whole process
 * and restores them at its end.
 */
#include "platform/jednakopia.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using platform::TBlokadaJednejKopii;

namespace {

class BlokadaTest : public ::testing::Test {
 protected:
  QTemporaryDir katalog_;
  QString Sciezka() const { return katalog_.filePath("organizer.lock"); }
};

TEST_F(BlokadaTest, TakenAndReleased) {
  ASSERT_TRUE(katalog_.isValid());
  TBlokadaJednejKopii blokada(Sciezka());
  EXPECT_FALSE(blokada.Zajeta());
  ASSERT_TRUE(blokada.Zajmij());
  EXPECT_TRUE(blokada.Zajeta());
  EXPECT_TRUE(blokada.Zajmij());  // taking it again keeps it

  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Sciezka()).constData(), &st), 0);
  // The mask keeps the group's and the others' bits: mode 0600 gives 0, while 0644 would give 044
  // and fail.
  EXPECT_EQ(st.st_mode & 0077, 0u) << "lock file readable by others";

  blokada.Zwolnij();
  EXPECT_FALSE(blokada.Zajeta());
}

TEST_F(BlokadaTest, SecondHolderRefusedUntilFirstReleases) {
  ASSERT_TRUE(katalog_.isValid());
  TBlokadaJednejKopii pierwsza(Sciezka());
  TBlokadaJednejKopii druga(Sciezka());
  ASSERT_TRUE(pierwsza.Zajmij());
  EXPECT_FALSE(druga.Zajmij());
  EXPECT_FALSE(druga.Zajeta());

  pierwsza.Zwolnij();
  EXPECT_TRUE(druga.Zajmij());
  // Having held the lock before gives no claim to it: the first object is now refused like anyone
  // else.
  EXPECT_FALSE(pierwsza.Zajmij());
}

TEST_F(BlokadaTest, DestructorReleases) {
  ASSERT_TRUE(katalog_.isValid());
  {
    TBlokadaJednejKopii pierwsza(Sciezka());
    ASSERT_TRUE(pierwsza.Zajmij());
  }
  TBlokadaJednejKopii druga(Sciezka());
  EXPECT_TRUE(druga.Zajmij());
}

TEST_F(BlokadaTest, UnopenableFileIsRefused) {
  ASSERT_TRUE(katalog_.isValid());
  // Zajmij does not create the missing folder; it refuses and leaves the object without the lock.
  TBlokadaJednejKopii blokada(katalog_.filePath("missing-folder/organizer.lock"));
  EXPECT_FALSE(blokada.Zajmij());
  EXPECT_FALSE(blokada.Zajeta());
}

TEST_F(BlokadaTest, KilledHolderLeavesLockFree) {
  ASSERT_TRUE(katalog_.isValid());
  // Built before fork: in the child Zajmij makes system calls only.
  TBlokadaJednejKopii wDziecku(Sciezka());
  // The pipe sets the order: the parent tries the lock only after the child has reported its own
  // attempt.
  int potok[2];
  ASSERT_EQ(::pipe(potok), 0);

  const pid_t dziecko = ::fork();
  ASSERT_GE(dziecko, 0);
  if (dziecko == 0) {
    ::close(potok[0]);
    const char zajeta = wDziecku.Zajmij() ? '1' : '0';
    (void)!::write(potok[1], &zajeta, 1);
    // The child must not return, or it would run the rest of the tests as a second process. It
    // holds the lock here until it is killed.
    for (;;) ::pause();
  }
  ::close(potok[1]);
  char odpowiedz = 0;
  // The parent has closed its own writing end, so a child that dies early makes this return 0
  // instead of waiting forever.
  const ssize_t przeczytane = ::read(potok[0], &odpowiedz, 1);
  ::close(potok[0]);

  TBlokadaJednejKopii blokada(Sciezka());
  // Only stored here and checked after the kill: an ASSERT that returned before it would leave the
  // child paused for good.
  const bool zajetaPrzyZywym = blokada.Zajmij();
  ::kill(dziecko, SIGKILL);
  int status = 0;
  // Once the child is reaped its files are closed, so the last Zajmij below does not race with its
  // end.
  ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);

  ASSERT_EQ(przeczytane, 1);
  ASSERT_EQ(odpowiedz, '1') << "child could not take the lock";
  EXPECT_FALSE(zajetaPrzyZywym);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(blokada.Zajmij());
}

TEST(BlokadaDomyslna, FollowsRuntimeFolder) {
  const QByteArray dawny = qgetenv("XDG_RUNTIME_DIR");
  // qgetenv gives the same empty value for an unset and an empty variable, so this decides whether
  // to restore or to unset.
  const bool byl = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());

  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  EXPECT_EQ(TBlokadaJednejKopii::DomyslnaSciezka(), runtime.filePath("velmars-organizer.lock"));

  // Without a runtime folder the lock lives in the user's own cache folder,
  // never in a temporary folder other accounts can write to.
  const QByteArray dawnyCache = qgetenv("XDG_CACHE_HOME");
  // Set, but naming a folder that does not exist: this must count as having no runtime folder.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.filePath("nonexistent")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(runtime.filePath("cache")));
  const QString zapasowa = TBlokadaJednejKopii::DomyslnaSciezka();
  EXPECT_EQ(zapasowa, runtime.filePath("cache/velmars-organizer.lock"));
  // Nothing in the test makes this folder, so DomyslnaSciezka has to create it while working out
  // the path.
  EXPECT_TRUE(QFileInfo(runtime.filePath("cache")).isDir());
  if (dawnyCache.isEmpty()) qunsetenv("XDG_CACHE_HOME");
  else qputenv("XDG_CACHE_HOME", dawnyCache);

  if (byl) qputenv("XDG_RUNTIME_DIR", dawny);
  else qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
