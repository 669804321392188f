// The program on a pure Wayland session: Weston with its headless backend,
// started here on a socket of its own, and the program itself run there
// (the Wayland platform of Qt, no X server, a private session bus) with a
// profile whose alarm is due at once. What the program hands the
// compositor is read from the Wayland library's own trace of the program
// (WAYLAND_DEBUG): the pop-up is made at its full size from its first frame
// and fits the output, and the hidden start shows no window of its own.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <functional>
#include <map>

#include "model/przypomnienia.h"
#include "storage/konfiguracja.h"
#include "storage/przypomnieniaxml.h"
#include "support/oknoglowne.h"
#include "support/pulpit.h"

namespace {

// What a client did on Wayland, from its trace: each toplevel window with
// its title and the sizes of the buffers it showed, in order, and whether
// it asked to be minimised; the output's size.
struct TSladWayland {
  struct TOkno {
    QString tytul;
    std::vector<QSize> klatki;
    bool zminimalizowane = false;
  };
  std::vector<TOkno> okna;
  QSize wyjscie;

  static TSladWayland Czytaj(const QString& slad) {
    TSladWayland w;
    std::map<QString, QSize> bufory;          // wl_buffer@N -> size
    std::map<QString, QString> powierzchnie;  // xdg_surface@N -> wl_surface@M
    std::map<QString, std::size_t> okna;      // wl_surface@M or xdg_toplevel@T -> window
    static const QRegularExpression wywolanie(QStringLiteral(R"(-> (\w+@\d+)\.(\w+)\((.*)\)\s*$)"));
    static const QRegularExpression zdarzenie(QStringLiteral(R"(\] (\w+@\d+)\.(\w+)\((.*)\)\s*$)"));
    for (const QString& linia : slad.split(QLatin1Char('\n'))) {
      auto m = wywolanie.match(linia);
      const bool odKlienta = m.hasMatch();
      if (!odKlienta) m = zdarzenie.match(linia);
      if (!m.hasMatch()) continue;
      const QString obiekt = m.captured(1), metoda = m.captured(2);
      const QStringList arg = m.captured(3).split(QStringLiteral(", "));
      const auto id = [](const QString& a) { return a.section(QLatin1Char(' '), -1); };
      if (!odKlienta) {
        if (obiekt.startsWith(QLatin1String("wl_output@")) && metoda == QLatin1String("mode") &&
            arg.size() >= 3)
          w.wyjscie = QSize(arg[1].toInt(), arg[2].toInt());
        continue;
      }
      if (metoda == QLatin1String("create_buffer") && arg.size() >= 4) {
        bufory[id(arg[0])] = QSize(arg[2].toInt(), arg[3].toInt());
      } else if (metoda == QLatin1String("get_xdg_surface") && arg.size() >= 2) {
        powierzchnie[id(arg[0])] = arg[1];
      } else if (metoda == QLatin1String("get_toplevel") && !arg.isEmpty()) {
        w.okna.emplace_back();
        okna[powierzchnie[obiekt]] = w.okna.size() - 1;
        okna[id(arg[0])] = w.okna.size() - 1;
      } else if (metoda == QLatin1String("set_title") && okna.count(obiekt)) {
        w.okna[okna[obiekt]].tytul = m.captured(3).mid(1).chopped(1);
      } else if (metoda == QLatin1String("set_minimized") && okna.count(obiekt)) {
        w.okna[okna[obiekt]].zminimalizowane = true;
      } else if (metoda == QLatin1String("attach") && okna.count(obiekt) && !arg.isEmpty() &&
                 bufory.count(arg[0])) {
        w.okna[okna[obiekt]].klatki.push_back(bufory[arg[0]]);
      }
    }
    return w;
  }
};

bool WaylandJest() {
  return pulpit::Jest("weston") &&
         QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so"));
}

class Wayland : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  // A profile whose alarm came a minute ago (the real clock: the program
  // runs in its own process), shown by the first checks a second after
  // the start.
  void ProfilZAlarmem() {
    OstatniProfil(QStringLiteral("Ewa"));
    TKonfiguracjaGlowna k;
    k.last_username = "Ewa";
    k.show_language_selection = false;
    k.selected_language = "Polski";
    k.first_reminders_delay = 1;
    folder.Zapisz(QStringLiteral("config/Kestrane/Velmars Personal Organizer/mainconfig.xml"),
                  QByteArray::fromStdString(konfiguracja::Dokument(k)));
    const TDateTime teraz = dt::ZQDateTime(QDateTime::currentDateTime());
    TUstawieniaUzytkownika u;
    u.closedTime = dt::DodajMinuty(teraz, -10);
    u.last_datetime = teraz;
    u.animation_type = 3;  // grows from the bottom where it can
    folder.Zapisz(FolderProfilu() + QStringLiteral("userconfig.xml"),
                  QByteArray::fromStdString(konfiguracja::Dokument(u)));
    TTabelaPrzypomnien t;
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = "Wizyta u dentysty";
    p.content = "Gabinet 12, drugie piętro.\nZabrać kartę.";
    p.type = 1;
    p.fromdate = dt::ZamienSekundy(dt::DodajMinuty(teraz, -1), 0);
    folder.Zapisz(FolderProfilu() + QStringLiteral("reminders.xml"),
                  QByteArray::fromStdString(przypomnieniaxml::Dokument(t)));
  }
  QString FolderProfilu() const {
    return QStringLiteral("data/Kestrane/Velmars Personal Organizer/Users/Ewa/");
  }

  pulpit::TMagistrala magistrala;

  // The program on the compositor, as a Wayland session starts it (no
  // platform chosen; `x11`: an X server beside it, as XWayland is), until
  // its trace shows `gotowe` or `ms` pass; the trace.
  QString Uruchom(pulpit::TWeston& weston, const QString& x11, const QStringList& argumenty,
                  const std::function<bool(const QString&)>& gotowe, int ms) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.Plik(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.Plik(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder.Plik(QStringLiteral("cache")));
    env.insert(QStringLiteral("HOME"), folder.Sciezka());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.FolderRuntime().chopped(1));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.Gniazdo());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    if (x11.isEmpty()) env.remove(QStringLiteral("DISPLAY"));
    else env.insert(QStringLiteral("DISPLAY"), x11);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A session bus of its own, as a session has. Without one, beside an X
    // server, libdbus forks to start dbus-launch; a fork of the threaded
    // program whose child then hangs in the sanitizer's allocator.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), magistrala.Adres());
    // Under the sanitizers, the window platforms' own libraries fail their
    // checks: Qt's Wayland platform leaves libwayland-client's objects at
    // exit (from a plugin unloaded by then, so no suppression can name it),
    // and libxkbcommon-x11 strndup()s an unterminated key name. Every other
    // check stays on; the program's leaks are checked where it runs inside
    // the tests' own process.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
      env.insert(QStringLiteral("ASAN_OPTIONS"),
                 env.value(QStringLiteral("ASAN_OPTIONS")) +
                     QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORGANIZER_BIN), argumenty);
    EXPECT_TRUE(p.waitForStarted(10000));
    QByteArray slad;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && p.state() == QProcess::Running && !gotowe(QString::fromUtf8(slad))) {
      p.waitForReadyRead(50);
      slad += p.readAllStandardError();
    }
    if (p.state() == QProcess::Running) {
      QThread::msleep(200);  // a frame more, should the window still change
      ::kill(pid_t(p.processId()), SIGTERM);
      if (!p.waitForFinished(30000)) p.kill(), p.waitForFinished(3000);
    }
    slad += p.readAllStandardError();
    const QString tekst = QString::fromUtf8(slad);
    // What the program said besides its trace, should it have failed.
    QStringList powiedziane;
    for (const QString& linia : tekst.split(QLatin1Char('\n')))
      if (!linia.startsWith(QLatin1Char('['))) powiedziane << linia;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
        << powiedziane.join('\n').right(6000).toStdString();
    return tekst;
  }
};

TEST_F(Wayland, APopUpIsMadeAtItsFullSizeOnTheOutputAndTheHiddenStartShowsNoWindow) {
  if (!WaylandJest() || !pulpit::Jest("dbus-daemon"))
    GTEST_SKIP() << "weston, Qt's Wayland platform or dbus-daemon is not installed";
  pulpit::TWeston weston(1024, 768);
  ASSERT_TRUE(weston.Dziala());
  ASSERT_TRUE(magistrala.Dziala());
  ProfilZAlarmem();
  // Until the pop-up has shown its first frame.
  const auto pokazane = [](const QString& s) {
    for (const auto& o : TSladWayland::Czytaj(s).okna)
      if (o.tytul.contains(QStringLiteral("Wizyta u dentysty")) && !o.klatki.empty()) return true;
    return false;
  };
  const QString slad = Uruchom(weston, QString(), {QStringLiteral("t")}, pokazane, 60000);
  const TSladWayland w = TSladWayland::Czytaj(slad);
  ASSERT_EQ(w.wyjscie, QSize(1024, 768)) << slad.right(3000).toStdString();

  std::vector<const TSladWayland::TOkno*> okienka, inne;
  for (const auto& o : w.okna)
    (o.tytul.contains(QStringLiteral("Wizyta u dentysty")) ? okienka : inne).push_back(&o);
  ASSERT_EQ(okienka.size(), 1u) << slad.right(3000).toStdString();
  const TSladWayland::TOkno& o = *okienka[0];
  ASSERT_FALSE(o.klatki.empty());
  // Full size from the first frame: it never grows under the compositor's
  // placement, and it fits the output.
  for (const QSize& k : o.klatki) EXPECT_EQ(k, o.klatki.front());
  EXPECT_GE(o.klatki.front().height(), 100);
  EXPECT_LE(o.klatki.front().width(), w.wyjscie.width());
  EXPECT_LE(o.klatki.front().height(), w.wyjscie.height());

  // The hidden start: no other window shows anything.
  for (const auto* i : inne) EXPECT_TRUE(i->klatki.empty()) << i->tytul.toStdString();
}

// With an X server beside the compositor (XWayland) the program takes the
// X11 platform: it never talks to the compositor itself.
TEST_F(Wayland, WithAnXServerBesideItTheProgramTakesX11) {
  if (!WaylandJest() || !pulpit::Jest("dbus-daemon") || !pulpit::Jest("Xvfb") ||
      !pulpit::Jest("xdotool"))
    GTEST_SKIP() << "weston, Qt's Wayland platform, dbus-daemon, Xvfb or xdotool is not installed";
  pulpit::TWeston weston(1024, 768);
  ASSERT_TRUE(weston.Dziala());
  ASSERT_TRUE(magistrala.Dziala());
  pulpit::TXvfb x;
  ASSERT_TRUE(x.Dziala());
  ProfilZAlarmem();
  // Until its windows are on that X server (it has chosen and set out).
  bool naX11 = false;
  const auto okna = [&x, &naX11](const QString&) {
    naX11 = pulpit::OknoNaEkranie(
        x, {QStringLiteral("--name"), QStringLiteral("Velmar's Personal Organizer")});
    return naX11;
  };
  const QString slad = Uruchom(weston, x.Ekran(), {}, okna, 60000);
  EXPECT_TRUE(naX11) << "the program showed no window on the X server";
  EXPECT_FALSE(slad.contains(QStringLiteral("wl_display"))) << slad.left(2000).toStdString();
  EXPECT_FALSE(slad.contains(QStringLiteral("xdg_toplevel")));
}

}  // namespace
