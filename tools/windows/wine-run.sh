#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine, headless, with Qt's
# and the MinGW runtime's DLLs found where they lie: CMake runs every test
# program through it (CMAKE_CROSSCOMPILING_EMULATOR).
#
# Usage: tools/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#
# LINEWEFT_WINEPREFIX is the Wine prefix, one per test run (tools/test.sh
# makes it afresh under the build folder); LINEWEFT_QT_WIN is Qt for Windows
# (tools/windows-qt.sh). Both are set by tools/windows-build.sh's configure
# step when the environment leaves them out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${LINEWEFT_WINEPREFIX:?set LINEWEFT_WINEPREFIX to the Wine prefix of this run}"
: "${LINEWEFT_QT_WIN:?set LINEWEFT_QT_WIN to Qt for Windows}"
source "$here/wine-env.sh"
make_prefix
# Wine hands a program none of the QT_ variables of its environment, so Qt's
# platform for the tests (offscreen) reaches it through the prefix's own
# environment in the registry, set once for the prefix; with it a folder of
# fonts (Liberation's, Arial's metrics), as Qt for Windows has none of its
# own for that platform and would measure every text without one.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  fonts=/usr/share/fonts/truetype/liberation
  [ -d "$fonts" ] || fonts=$(dirname "$(fc-match -f '%{file}' sans 2>/dev/null || echo /)")
  mark=$WINEPREFIX/lineweft-qpa-platform
  want="$QT_QPA_PLATFORM $fonts"
  if [ "$(cat "$mark" 2>/dev/null)" != "$want" ]; then
    "$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d "$QT_QPA_PLATFORM" /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "Z:${fonts//\//\\}" /f >/dev/null 2>&1
    echo "$want" >"$mark"
  fi
fi
case ${1##*/} in
  test_*.exe)
    # Qt Test sends its log to the debugger, not to standard output, from a
    # program without a console, as every program under a headless Wine is;
    # into a file it goes whole, and is shown from there.
    # Shown as it grows, so that a program CTest's timeout ends still shows
    # how far it came.
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    tail -n +1 -F --pid=$$ "$log" 2>/dev/null | tr -d '\r' &
    status=0
    "$wine" "$@" -o "$log,txt" || status=$?
    exit "$status"
    ;;
esac
exec "$wine" "$@"
