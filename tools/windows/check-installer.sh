#!/usr/bin/env bash
# The installer as a user runs it, under Wine: a silent install, both
# programs started from where it put them (lineweft-batch --version, and a
# run on a CR LF file), the Start menu entry, then a silent uninstall that
# leaves nothing of its own behind.
#
# Usage: tools/windows/check-installer.sh BUILD QT
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
export LINEWEFT_QT_WIN=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/package/lineweft-$version-win64-setup.exe
if [ ! -f "$setup" ]; then
  echo "FAIL: no installer at $setup; tools/windows-build.sh --package makes it"
  exit 1
fi
# A prefix of its own, without the build's Qt on PATH: the installed
# programs must find every DLL in their own folder.
export LINEWEFT_WINEPREFIX=$build/wine-installer
rm -rf "$LINEWEFT_WINEPREFIX"
source "$root/tools/windows/wine-env.sh"
unset WINEPATH QT_PLUGIN_PATH
trap '"$wineserver" -k 2>/dev/null || true' EXIT
make_prefix
fail() { echo "FAIL: $*"; exit 1; }

dir='C:\Lineweft'
unix_dir=$LINEWEFT_WINEPREFIX/drive_c/Lineweft
"$wine" "$setup" /S "/D=$dir" || fail "the silent install exited with $?"
"$wineserver" -w
[ -f "$unix_dir/lineweft.exe" ] || fail "no lineweft.exe after the install"
[ -f "$unix_dir/Samples/$(ls "$root/src/core/samples/Samples" | head -n 1)" ] || fail "no samples"
find "$LINEWEFT_WINEPREFIX/drive_c" -iname 'Lineweft.lnk' | grep -q . || fail "no Start menu entry"

got=$("$wine" "$dir\\lineweft-batch.exe" --version | tr -d '\r')
echo "installed: $got"
[[ $got == *"$version"* ]] || fail "lineweft-batch --version said '$got', not $version"

# One run with the installed program: it loads Qt, writes a CR LF file.
mkdir -p "$LINEWEFT_WINEPREFIX/drive_c/work/out"
printf 'one\r\ntwo\r\n' >"$LINEWEFT_WINEPREFIX/drive_c/work/a.txt"
"$wine" "$dir\\lineweft-batch.exe" --mode first --lines "one more line" --output 'C:\work\out' 'C:\work\a.txt' \
  >/dev/null || fail "the installed lineweft-batch failed a run"
[ "$(cat "$LINEWEFT_WINEPREFIX/drive_c/work/out/a.txt")" = $'one more line\r\none\r\ntwo\r' ] ||
  fail "the installed lineweft-batch wrote $(od -c "$LINEWEFT_WINEPREFIX/drive_c/work/out/a.txt")"

# _?= keeps the uninstaller in place, so that this waits for it.
"$wine" "$dir\\uninstall.exe" /S "_?=$dir" || fail "the silent uninstall exited with $?"
"$wineserver" -w
# _?= leaves the uninstaller itself, and so its folder, as NSIS documents.
rm -f "$unix_dir/uninstall.exe"
rmdir "$unix_dir" 2>/dev/null || true
[ ! -e "$unix_dir" ] || fail "the uninstall left: $(find "$unix_dir" | head -n 5)"
! find "$LINEWEFT_WINEPREFIX/drive_c" -iname 'Lineweft.lnk' | grep -q . || fail "the Start menu entry stayed"
echo "PASS: installer $setup installs, runs and uninstalls"
