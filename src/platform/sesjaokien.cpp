/*
 * Chooses a value for Qt's platform setting from the environment and arguments, which
 * SrodowiskoOkien gathers into a plain struct and PlatformaSesji judges without reading anything
 * else.
 */
#include "platform/sesjaokien.h"

#include <cstring>

namespace platform {

QByteArray PlatformaSesji(const TSrodowiskoOkien& s) {
  if (!s.qpa.isEmpty() || s.argumentPlatformy) return {};
  const bool wayland = !s.wayland.isEmpty() || s.typSesji == "wayland";
  if (wayland && !s.x11.isEmpty()) return QByteArrayLiteral("xcb;wayland");
  return {};
}

TSrodowiskoOkien SrodowiskoOkien(int argc, char** argv) {
  TSrodowiskoOkien s;
  s.qpa = qgetenv("QT_QPA_PLATFORM");
  s.wayland = qgetenv("WAYLAND_DISPLAY");
  s.x11 = qgetenv("DISPLAY");
  s.typSesji = qgetenv("XDG_SESSION_TYPE");
  // Starts past the program's name. The prefixes include the equals sign, so "-platformtheme" does
  // not match.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
        std::strncmp(argv[i], "-platform=", 10) == 0 ||
        std::strncmp(argv[i], "--platform=", 11) == 0)
      s.argumentPlatformy = true;
  return s;
}

bool KompozytorUklada(const QString& nazwaPlatformy) {
  // A prefix test, so variants such as "wayland-egl" count too.
  return nazwaPlatformy.startsWith(QLatin1String("wayland"));
}

}  // namespace platform
