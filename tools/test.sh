#!/usr/bin/env bash
# Builds Lineweft and runs every test headless, the compile of the sources
# for Windows (windows_compile) among them.
# LINEWEFT_SANITIZE=1 builds into build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer instead.
#
# --windows then also builds Lineweft for Windows (tools/windows-build.sh
# --package; the first time that builds Qt for Windows too, 20-30 minutes),
# runs the test programs built for Windows under Wine, and installs,
# runs and uninstalls the installer. Tests that cannot run there are listed
# with the reason.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=0
for arg in "$@"; do
  case $arg in
    --windows) windows=1 ;;
    *) echo "usage: tools/test.sh [--windows]" >&2; exit 2 ;;
  esac
done
source tools/deps.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${LINEWEFT_SANITIZE:-0}" = 1 ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DLINEWEFT_SANITIZE=ON)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

if [ "$windows" = 1 ]; then
  bash tools/windows/test.sh
fi
