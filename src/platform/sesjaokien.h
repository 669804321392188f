#pragma once
// Which of Qt's window platforms the program runs on, and what follows.
//
// On a Wayland session that also offers an X server (XWayland), the program
// asks for the X11 platform first: there it places its pop-ups where the
// user chose, grows them in their animation and moves them, as designed;
// Wayland lets no client place or move its own windows. A platform the
// user chose (QT_QPA_PLATFORM, -platform) always stays. On a pure Wayland
// session (no X server) the compositor places every window: the pop-ups
// open at their full size, without growing or fading, and never change
// size while shown.

#include <QByteArray>
#include <QString>

namespace platform {

struct TSrodowiskoOkien {
  QByteArray qpa;                  // QT_QPA_PLATFORM
  QByteArray wayland;              // WAYLAND_DISPLAY
  QByteArray x11;                  // DISPLAY
  QByteArray typSesji;             // XDG_SESSION_TYPE
  bool argumentPlatformy = false;  // "-platform" among the arguments
};

// The value for QT_QPA_PLATFORM while the application is made ("xcb;wayland":
// X11, and Wayland should the X server not answer), or empty for Qt's own
// choice.
QByteArray PlatformaSesji(const TSrodowiskoOkien& s);

// The environment of this process and its arguments.
TSrodowiskoOkien SrodowiskoOkien(int argc, char** argv);

// Whether the compositor places the windows (Qt's platform name, as
// QGuiApplication::platformName gives it, is a Wayland one).
bool KompozytorUklada(const QString& nazwaPlatformy);

}  // namespace platform
