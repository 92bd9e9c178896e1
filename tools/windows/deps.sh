# Sourced after tools/deps.sh: what the Windows build, its tests under Wine
# and its installer need beyond the Linux build.
set -euo pipefail
# Qt for Windows is built from the distribution's source package (its
# unpacking needs dpkg-dev), with Ninja; Wine runs the programs and the
# tests; NSIS makes the installer and zip the archive beside it.
lineweft_win_packages=(g++-mingw-w64-x86-64-posix dpkg-dev ninja-build wine64 nsis zip)
lineweft_win_missing=()
for pkg in "${lineweft_win_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    lineweft_win_missing+=("$pkg")
  fi
done
if ((${#lineweft_win_missing[@]})); then
  lineweft_sudo=()
  if [ "$(id -u)" -ne 0 ]; then lineweft_sudo=(sudo); fi
  echo "Installing: ${lineweft_win_missing[*]}"
  "${lineweft_sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${lineweft_sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${lineweft_win_missing[@]}"
fi
