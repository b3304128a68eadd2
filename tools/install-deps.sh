#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# A quick no-op when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkgconf clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libpcre2-dev libfreetype-dev libpng-dev libjpeg-dev zlib1g-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation xvfb xauth python3 ccache lld
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
