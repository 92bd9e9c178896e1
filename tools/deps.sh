#!/usr/bin/env bash
# Installs what a fresh Debian or Ubuntu machine lacks to build and test
# Lineweft. Sourced by run.sh and test.sh.
set -euo pipefail

lineweft_packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation)
# The Debian package and the checks of what it installs: cpack reads the
# dependencies off the binaries with dpkg-shlibdeps (dpkg-dev) and file; the
# tests validate the desktop entry and the AppStream metadata and render the
# manual pages.
lineweft_packages+=(dpkg-dev file desktop-file-utils appstream man-db)
# The package's own check, as a distribution runs it.
lineweft_packages+=(lintian)
# The MinGW-w64 cross compiler: the windows_compile test compiles the sources
# as the Windows build would, for syntax only.
lineweft_packages+=(g++-mingw-w64-x86-64)
# The diff test applies lineweft-batch --diff with GNU patch.
lineweft_packages+=(patch)
# The translations: lupdate and lrelease, CMake's rules for them, and Qt's own
# translations of its standard dialogs, which the program loads beside its own.
lineweft_packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# A font with Chinese and Japanese, so that the width check of the window's
# captions measures real glyphs in those languages.
lineweft_packages+=(fonts-wqy-microhei)

lineweft_missing=()
for pkg in "${lineweft_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    lineweft_missing+=("$pkg")
  fi
done
if ((${#lineweft_missing[@]})); then
  lineweft_sudo=()
  if [ "$(id -u)" -ne 0 ]; then lineweft_sudo=(sudo); fi
  echo "Installing: ${lineweft_missing[*]}"
  "${lineweft_sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${lineweft_sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${lineweft_missing[@]}"
fi
