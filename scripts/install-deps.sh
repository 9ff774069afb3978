#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Varnomet need.
# Idempotent: asks apt only for what is missing, and updates the package lists
# only when something has to be installed. Works as root or through sudo.
set -euo pipefail

packages=(
  # build
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev
  # the program at run time: platform plugins (xcb, offscreen), fonts, Qt's own
  # texts in the user's language
  qt6-qpa-plugins fontconfig fonts-dejavu-core fonts-wine qt6-translations-l10n
  # tests and checks: Windows resource compiler, fuzzing, a display for focus checks
  binutils-mingw-w64-x86-64 desktop-file-utils clang libclang-rt-14-dev python3
  clang-format
  xvfb xauth
  # benchmark
  time
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
