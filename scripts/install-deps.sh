#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Vorla needs.
# Does nothing for packages that are already there; run as root (or with sudo available).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic fonts-noto-cjk fonts-dejavu-core fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick hyperfine
  qt6-translations-l10n poppler-utils desktop-file-utils shared-mime-info locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
