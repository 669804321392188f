#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# As root it installs them non-interactively; otherwise it names what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
  libpugixml-dev libgtest-dev libbenchmark-dev libical-dev libsodium-dev
  python3-icalendar python3-vobject calcurse khal  # peers of the calendar and card tests
  qt6-translations-l10n  # Qt's own dialogs in the chosen language
  qtkeychain-qt6-dev  # the sync password in the desktop's secret store
  radicale openssl  # the CalDAV/CardDAV server of the sync tests, and their certificates
  qt6-wayland  # the program on Wayland desktops
  dbus-daemon dunst xvfb weston  # desktop checks: private buses (notifications, the screen lock), Wayland
  trayer xdotool libxcb1-dev  # notification area checks: a panel that comes after the program
  at-spi2-core python3-pyatspi  # screen-reader check: the accessibility bus, its registry and a reader
  clang libclang-rt-14-dev llvm  # the fuzzers of the test run (libFuzzer, symbolizer)
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
