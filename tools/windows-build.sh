#!/usr/bin/env bash
# Builds Lineweft for Windows (x64) with the cross-built Qt of
# tools/windows-qt.sh (built first when the cache lacks it): lineweft.exe,
# lineweft-batch.exe and the test programs, with the project's own CMake
# files, warning-free (-Wall -Wextra, warnings fail the build). The test
# programs run under Wine through tools/windows/wine-run.sh (bash
# tools/test.sh --windows runs them).
#
# Usage: tools/windows-build.sh [--package]
#   --package  also makes the installer lineweft-<version>-win64-setup.exe
#              (NSIS) and lineweft-<version>-win64.zip in build-win/package
#
# LINEWEFT_WIN_BUILD sets the build folder (default build-win).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
package=0
for arg in "$@"; do
  case $arg in
    --package) package=1 ;;
    *) echo "usage: tools/windows-build.sh [--package]" >&2; exit 2 ;;
  esac
done
source tools/deps.sh
source tools/windows/deps.sh

start=$SECONDS
qt=$(bash tools/windows-qt.sh | tail -n 1)
build=${LINEWEFT_WIN_BUILD:-build-win}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# Qt's toolchain file chain-loads the MinGW one; naming it here keeps the
# cache usable from any checkout.
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLINEWEFT_BENCH=OFF \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=env;LINEWEFT_WINEPREFIX=$build/wine;LINEWEFT_QT_WIN=$qt;$root/tools/windows/wine-run.sh" \
  >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log" >&2
  echo "windows-build: configure failed" >&2
  exit 1
}
cmake --build "$build" --parallel "${LINEWEFT_WIN_JOBS:-$(nproc)}"
echo "windows-build: built in $((SECONDS - start)) s into $build"

if [ "$package" = 1 ]; then
  bash tools/windows/package.sh "$build" "$qt"
fi
