#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Vorla needs.
# Does nothing for packages that are already there; run as root (or with sudo available).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libpng-dev qt6-charts-dev qt6-svg-dev
  fonts-ipafont-gothic fonts-noto-cjk fonts-dejavu-core fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick hyperfine openbox xdotool dbus
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev poppler-utils librsvg2-bin desktop-file-utils shared-mime-info locales
  python3-pyatspi at-spi2-core dbus
  python3-numpy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another apt run (an unattended upgrade, a second terminal) may hold the dpkg lock: wait for
# it up to ten minutes instead of failing at once.
apt_options=(-o DPkg::Lock::Timeout=600)
# The package lists have a lock of their own, which apt-get update does not wait for: try
# again while it is taken, for up to ten minutes as well.
for attempt in $(seq 60); do
  if log=$("${sudo_cmd[@]}" apt-get "${apt_options[@]}" update -qq 2>&1); then
    break
  fi
  if ! grep -q "Could not get lock" <<<"$log" || [ "$attempt" -eq 60 ]; then
    echo "$log" >&2
    exit 1
  fi
  [ "$attempt" -eq 1 ] && echo "waiting for another apt run to release its lock..." >&2
  sleep 10
done
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}"
