#!/usr/bin/env bash
# One big file through lineweft-batch in each mode, alternating with cp + sync
# of the same file, and each median as a multiple of cp + sync's: the durable
# copy that no run can beat. Quicker than compare.sh and steadier on a shared
# machine, as every round times every command once.
#
#   bench/bigfile.sh [--build DIR] [--base DIR] [--runs N]
#                    [--modes "after before first last"] FILE OUTDIR
#
# A mode may carry "+word" and "+case" ("after-line+word"): --word and --case.
# FILE: a text file (compare.sh --data-only makes one); OUTDIR: a scratch
# folder, emptied and synced before every run (not timed). --base DIR times
# another build's lineweft-batch too, in the same rounds ("base after", ...),
# to set a change against what it changes. Needs nothing but bash, awk, shuf
# and the build.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
base=
runs=7
modes="after before first last"
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --base) base=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { sed -n '2,16p' "$0" >&2; exit 2; }
file=$1
out=$2
batch="$build/bin/lineweft-batch"
[ -x "$batch" ] || { echo "$batch is missing; build it first" >&2; exit 2; }
[ -z "$base" ] || [ -x "$base/bin/lineweft-batch" ] || { echo "$base/bin/lineweft-batch is missing" >&2; exit 2; }
[ -f "$file" ] || { echo "$file: no such file" >&2; exit 2; }
mkdir -p "$out"
times=$(mktemp -d)
trap 'rm -rf "$times" "$out/run"' EXIT

prep() { rm -rf "$out/run" && mkdir -p "$out/run" && sync; }
# timed NAME COMMAND...: one run, its seconds appended to NAME's list.
timed() {
  local name=$1 t0 t1
  shift
  prep
  t0=$(date +%s%N)
  "$@" >/dev/null
  t1=$(date +%s%N)
  awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.4f\n", ns / 1e9 }' >>"$times/$name"
}
copy_sync() { cp "$file" "$out/run/" && sync "$out/run/$(basename "$file")"; }

# One run of command `name`: floor (cp + sync), a mode, or base:MODE.
run() {
  local program=$batch mode=$1
  case "$1" in
    floor) timed "cp + sync" copy_sync; return ;;
    base:*) program=$base/bin/lineweft-batch mode=${1#base:} ;;
  esac
  # "after-line+word+case": the mode, then --word and --case.
  local flags=()
  case "$mode" in *+word*) flags+=(--word) ;; esac
  case "$mode" in *+case*) flags+=(--case) ;; esac
  mode=${mode%%+*}
  timed "${1/:/ }" "$program" --quiet --mode "$mode" "${flags[@]}" --x needle \
    --lines 'inserted line one[newline]inserted line two' --output "$out/run" "$file"
}

cat "$file" >/dev/null # into the page cache
# Each round runs the commands in an order of its own: on a shared virtual
# machine a run is now and then much slower in the kernel's copies, and more
# often right after some other command than after others.
names="floor $modes"
[ -z "$base" ] || names="$names $(printf 'base:%s ' $modes)"
for _ in $(seq "$runs"); do
  for name in $(printf '%s\n' $names | shuf); do
    run "$name"
  done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor=$(median "$times/cp + sync")
printf '%-22s %9s %7s   %s\n' "command" "median s" "x floor" "all runs"
shown=("cp + sync" $modes)
[ -z "$base" ] || for mode in $modes; do shown+=("base $mode"); done
for name in "${shown[@]}"; do
  m=$(median "$times/$name")
  printf '%-22s %9.3f %7.2f   %s\n' "$name" "$m" "$(awk -v a="$m" -v b="$floor" 'BEGIN { print a / b }')" \
    "$(tr '\n' ' ' <"$times/$name")"
done
