#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent and
# quiet when everything is already there.
set -euo pipefail

packages=(
  cmake make g++
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 fonts-wine xvfb xserver-xephyr x11-utils
  googletest libbenchmark-dev libstb-dev
  clang-14 libclang-rt-14-dev
  imagemagick
  pulseaudio pulseaudio-utils
  nsis zip unzip
  osslsigncode openssl msitools wixl python3-yaml
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
timeout 900 $sudo apt-get update -qq
timeout 1800 $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
