#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
set -euo pipefail
packages=(cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libfast-float-dev fonts-liberation fontconfig
          desktop-file-utils appstream groff-base dpkg-dev file lintian clang-format)

# The Wayland test: weston's headless backend and screenshooter, and Qt's Wayland plugin.
packages+=(weston qt6-wayland)

# The core's other builds (`make test-mingw`, `make test-libcxx`): Windows with
# MinGW-w64 (posix threads) run under Wine, and clang with libc++; both build
# GoogleTest from Debian's sources in /usr/src/googletest. And the locale of the
# window tests' second run (`make test-locale`), generated below.
packages+=(g++-mingw-w64-x86-64-posix wine64 clang libc++-dev libc++abi-dev googletest locales)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# de_DE.UTF-8 for the German-locale run, only when it is not there yet.
test_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale $test_locale"
  if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
    $SUDO sed -i "s/^# *\($test_locale UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
    echo "$test_locale UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
