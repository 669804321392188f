/*
 * Checks how the list of window platforms is chosen from a description of the session, and how
 * that description picks up the command line. The first test fills descriptions by hand and
 * compares the returned list; the second passes argument arrays and then sorts platform names by
 * whether the compositor places the windows.
 */
#include "platform/sesjaokien.h"

#include <gtest/gtest.h>

namespace {

using platform::PlatformaSesji;
using platform::TSrodowiskoOkien;

// X11 first only on a Wayland session that has an X server too, and only
// while the user chose no platform.
TEST(SesjaOkien, X11FirstWhereWaylandOffersXWaylandAndNothingWasChosen) {
  // An empty result leaves the platform alone. A Wayland display or the session type is enough on
  // its own: row two lacks the type, row three the display, and both give "xcb;wayland".
  const struct {
    const char* qpa;
    const char* wayland;
    const char* x11;
    const char* sesja;
    bool argument;
    const char* wynik;
  } przypadki[] = {
      {"", "wayland-0", ":0", "wayland", false, "xcb;wayland"},
      {"", "wayland-0", ":0", "", false, "xcb;wayland"},
      {"", "", ":0", "wayland", false, "xcb;wayland"},
      {"", "wayland-0", "", "wayland", false, ""},           // pure Wayland
      {"", "", ":0", "x11", false, ""},                      // X11: Qt's choice is X11 already
      {"wayland", "wayland-0", ":0", "wayland", false, ""},  // the user's choice
      {"", "wayland-0", ":0", "wayland", true, ""},
      {"", "", "", "", false, ""},
  };
  for (const auto& p : przypadki) {
    TSrodowiskoOkien s;
    s.qpa = p.qpa;
    s.wayland = p.wayland;
    s.x11 = p.x11;
    s.typSesji = p.sesja;
    s.argumentPlatformy = p.argument;
    EXPECT_EQ(PlatformaSesji(s), QByteArray(p.wynik))
        << p.qpa << "|" << p.wayland << "|" << p.x11 << "|" << p.sesja << "|" << p.argument;
  }
}

TEST(SesjaOkien, TheArgumentsAndTheCompositor) {
  char a0[] = "organizer", a1[] = "-platform", a2[] = "wayland", a3[] = "t";
  char* z[] = {a0, a1, a2};
  char* bez[] = {a0, a3};
  EXPECT_TRUE(platform::SrodowiskoOkien(3, z).argumentPlatformy);
  EXPECT_FALSE(platform::SrodowiskoOkien(2, bez).argumentPlatformy);
  EXPECT_TRUE(platform::KompozytorUklada(QStringLiteral("wayland")));
  // The name need not be exactly "wayland" to count.
  EXPECT_TRUE(platform::KompozytorUklada(QStringLiteral("wayland-egl")));
  EXPECT_FALSE(platform::KompozytorUklada(QStringLiteral("xcb")));
  EXPECT_FALSE(platform::KompozytorUklada(QStringLiteral("offscreen")));
}

}  // namespace
