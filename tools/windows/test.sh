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
# Wine's server is kept up between the programs: started afresh for each,
# it and the prefix's services cost seconds every time.
mkdir -p "$LINEWEFT_WINEPREFIX"
"$wineserver" -p
make_prefix
# And one Windows program outlives them all: with none left, Wine closes the
# desktop, and opening it again for the next program waits ten seconds for
# a service this prefix does not have. Killed with the server at the end.
"$wine" cmd /c "ping -n 86400 127.0.0.1 >nul" >/dev/null 2>&1 &

log=$build/wine-tests.log
status=0
(cd "$build" && ctest -V -j"$(nproc)" --timeout 600) >"$log" 2>&1 || status=$?
# The per-test lines and ctest's own summary; the whole output is in the log.
grep -a -E '^ *[0-9]+/[0-9]+ Test +#|Total Test time' "$log" || true

# A test program listed in wine-known-failures.txt still runs and is shown,
# with the reason it fails there; only a failure of another one fails the
# Windows tests.
known=$(awk '!/^#/ && NF { print $1 }' tools/windows/wine-known-failures.txt)
failed=$(sed -n '/The following tests FAILED:/,$p' "$log" | sed -n -E 's/^\s+[0-9]+ - ([^ ]+) .*/\1/p')
unexpected=()
for t in $failed; do
  grep -qx "$t" <<<"$known" || unexpected+=("$t")
done
if ((${#unexpected[@]})); then
  echo "Windows tests failed: ${unexpected[*]}; their output is in $log:"
  grep -a -E '^[0-9]+: (FAIL!|   Loc:|   Actual|   Expected|FAIL:)' "$log" | head -n 60 || true
  status=1
else
  status=0
fi
echo
echo "Known to fail under Wine, run and shown all the same, and why:"
while read -r name reason; do
  [ -n "$name" ] || continue
  if grep -qx "$name" <<<"$failed"; then
    echo "  $name (failed): $reason"
  else
    echo "  $name (passed this time): $reason"
  fi
done < <(awk '!/^#/ && NF' tools/windows/wine-known-failures.txt)
[ -n "$known" ] || echo "  none"
echo
echo "Not run under Wine, and why:"
grep -a -E '^[0-9]+: SKIP   :' "$log" | sed -E 's/^[0-9]+: SKIP   : /  /' | sort -u || true
"$wineserver" -k 2>/dev/null || true
passed=$(grep -a -c -E '^ *[0-9]+/[0-9]+ Test +#.* Passed ' "$log" || true)
skipped=$(grep -a -c -E '^ *[0-9]+/[0-9]+ Test +#.*Skipped ' "$log" || true)
echo "Windows tests under Wine: $passed programs passed, $(wc -w <<<"$failed") failed ($((${#unexpected[@]})) not known to), $skipped not for Windows"
echo "Windows: built in $((built - start)) s, tested under Wine in $((SECONDS - built)) s"
exit "$status"
