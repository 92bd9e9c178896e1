#!/usr/bin/env bash
# The Windows half of tools/test.sh --windows: builds for Windows (and Qt for
# Windows, once), makes a fresh Wine prefix for this run, runs every test
# program under Wine through ctest, and the installer check. Prints each
# test or test function that cannot run under Wine with its reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
start=$SECONDS
bash tools/windows-build.sh --package
built=$SECONDS
build=${LINEWEFT_WIN_BUILD:-build-win}
build=$(cd "$build" && pwd)
qt=$(sed -n 's/^QT6_INSTALL_PREFIX:PATH=//p; s/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' \
  "$build/CMakeCache.txt" | head -n 1)

export LINEWEFT_WINEPREFIX=$build/wine LINEWEFT_QT_WIN=$qt
rm -rf "$LINEWEFT_WINEPREFIX"
source tools/windows/wine-env.sh
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot -i >/dev/null 2>&1 || true

log=$build/wine-tests.log
status=0
(cd "$build" && ctest -V -j"$(nproc)" --timeout 600) >"$log" 2>&1 || status=$?
# The per-test lines and ctest's own summary; the whole output is in the log.
grep -E '^ *[0-9]+/[0-9]+ Test +#|tests passed|The following tests|^\s+[0-9]+ - |Total Test time' "$log" || true
if [ "$status" != 0 ]; then
  echo "Windows tests failed; their output is in $log:"
  grep -E '^[0-9]+: (FAIL!|   Loc:|   Actual|   Expected|FAIL:)' "$log" | head -n 60 || true
fi
echo
echo "Not run under Wine, and why:"
grep -E '^[0-9]+: SKIP   :' "$log" | sed -E 's/^[0-9]+: SKIP   : /  /' | sort -u || true
"$wineserver" -k 2>/dev/null || true
echo "Windows: built in $((built - start)) s, tested under Wine in $((SECONDS - built)) s"
exit "$status"
