#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test. Safe to run again: it asks apt only
# when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  nlohmann-json3-dev libcurl4-openssl-dev librecast-dev libsystemd-dev libnotify-bin dbus-daemon
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libimgui-dev libstb-dev libfreetype-dev
  fonts-noto-color-emoji fonts-nanum fonts-noto-cjk fonts-noto-core desktop-file-utils rclone xdg-utils
  dpkg-dev file lintian appstream man-db
  libplplot-dev plplot-driver-cairo librsvg2-dev
  xvfb xdotool valgrind
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
