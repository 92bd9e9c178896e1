#!/usr/bin/env bash
# Side-by-side timing of lineweft-batch against GNU sed, perl, cat, cp and
# find on generated data, after checking that every output is right.
#
#   bench/compare.sh [options] DATA_FOLDER
#
#   --build DIR   build folder holding bin/lineweft-batch and bench/bench_addall
#                 (default: build, beside this script's folder)
#   --size MIB    size of the big files (default 512)
#   --huge MIB    size of the huge file, after X only (default 2048; 0: none)
#   --files N     number of small files (default 20000, 50 to a folder)
#   --runs N      timed runs of every command (default 5)
#   --keep        keep the generated data
#   --data-only   generate the data, keep it and stop (for profiling)
#   --match-only  only the big file's after X beside the line modes, whole
#                 words and exact case (no huge file, no small files)
#
# The big jobs run on a file with X in one line of fifty, and after X also on
# one with X in every line. The small files run through lineweft-batch and
# through the window's own batch (bench_window, offscreen). The big file also
# runs in the line modes and with whole words and exact case, side by side
# with after X.
#
# The data goes to a new folder inside DATA_FOLDER, removed at the end. Every
# run starts with its output folder emptied and the disks synced (not timed);
# the inputs stay in the page cache. Times are medians (hyperfine when it is
# installed, else a loop of its own); peak memory comes from /usr/bin/time -v.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
size_mib=512
huge_mib=2048
files=20000
runs=5
keep=0
data_only=0
match_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --size) size_mib=$2; shift 2 ;;
    --huge) huge_mib=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --data-only) keep=1; data_only=1; shift ;;
    --match-only) match_only=1; huge_mib=0; files=0; shift ;;
    -h|--help) sed -n '2,27p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || { sed -n '2,27p' "$0" >&2; exit 2; }
[ -d "$1" ] || { echo "$1: no such folder" >&2; exit 2; }

batch="$build/bin/lineweft-batch"
addall="$build/bench/bench_addall"
window="$build/bench/bench_window"
for tool in "$batch" "$addall" "$window"; do
  [ "$data_only" = 1 ] || [ -x "$tool" ] || { echo "$tool is missing; build it first (see README, Benchmarks)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: sudo apt-get install time" >&2; exit 2; }
sed --version 2>/dev/null | grep -q 'GNU sed' || { echo "GNU sed is needed" >&2; exit 2; }
use_hyperfine=0
if [ "${LINEWEFT_NO_HYPERFINE:-0}" != 1 ] && command -v hyperfine >/dev/null; then
  use_hyperfine=1
else
  echo "note: hyperfine not found (sudo apt-get install hyperfine); timing with a loop" >&2
fi

data=$(mktemp -d "$(cd "$1" && pwd)/lineweft-bench.XXXXXX")
cleanup() {
  if [ "$keep" = 1 ]; then echo "data kept in $data" >&2; else rm -rf "$data"; fi
}
trap cleanup EXIT
echo "data: $data" >&2
# The runs' undo journal goes with the data, not into the user's own.
export XDG_DATA_HOME="$data/data-home"

# ---------------------------------------------------------------------------
# Data. A fixed linear congruential generator makes every run the same.

big="$data/in/big.txt"
every="$data/in/every.txt"
huge="$data/in/huge.txt"
small="$data/in/small"
mkdir -p "$data/in" "$small"
echo "generating ${size_mib} MiB files, a ${huge_mib} MiB file and $files small files ..." >&2
perl - "$big" "$((size_mib << 20))" "$small" "$files" "$every" "$huge" "$((huge_mib << 20))" <<'PERL'
use strict; use warnings;
my ($big, $bytes, $small, $files, $every, $huge, $huge_bytes) = @ARGV;
my $seed = 20240601;
sub rnd { $seed = ($seed * 1103515245 + 12345) % 2147483648; return $seed >> 8; }
my @words = qw(lorem ipsum dolor sit amet consectetur adipiscing elit tempor
               incididunt labore dolore magna aliqua haystack thread weft warp loom);
my @needles = qw(needle NEEDLE Needle nEeDlE NeEdLe needLE NEEDle);
my $line_no = 0;
# One line of four to twelve words; every fiftieth holds the needle.
sub line {
    my @w = map { $words[rnd() % @words] } 1 .. 4 + rnd() % 9;
    splice(@w, rnd() % (@w + 1), 0, $needles[rnd() % @needles]) if $line_no++ % 50 == 25;
    return join(' ', @w) . "\r\n";
}
# A big file: a block of lines repeated, cut at a line end.
sub fill {
    my ($path, $block, $bytes) = @_;
    open(my $out, '>:raw', $path) or die "$path: $!";
    my $left = $bytes;
    while ($left >= length $block) { print $out $block; $left -= length $block; }
    my $cut = rindex(substr($block, 0, $left), "\r\n");
    print $out substr($block, 0, $cut + 2) if $cut >= 0;
    close $out or die;
}
my $block = '';
$block .= line() for 1 .. 20000;
fill($big, $block, $bytes);
fill($huge, $block, $huge_bytes) if $huge_bytes > 0;
# X in every line.
my $all = '';
for (1 .. 20000) {
    my @w = map { $words[rnd() % @words] } 1 .. 4 + rnd() % 9;
    splice(@w, rnd() % (@w + 1), 0, $needles[rnd() % @needles]);
    $all .= join(' ', @w) . "\r\n";
}
fill($every, $all, $bytes);
# Small files: 1 to 8 KiB each, 50 to a folder; the folders are twenty at the
# top with sub-folders below them, and each also holds one file that is not
# .txt.
my $folders = int(($files + 49) / 50);
my $top = int(sqrt($folders)) || 1;
for my $f (0 .. $folders - 1) {
    my $dir = sprintf('%s/t%02d', $small, $f % $top);
    $dir .= sprintf('/s%03d', int($f / $top)) if $f >= $top;
    system('mkdir', '-p', $dir) == 0 or die;
    open(my $d, '>:raw', "$dir/notes.dat") or die; print $d "needle\r\n"; close $d;
    for my $i (0 .. 49) {
        my $n = $f * 50 + $i;
        last if $n >= $files;
        my $want = 1024 + rnd() % 7169;
        my $text = '';
        $line_no = rnd() % 50;
        $text .= line() while length($text) < $want;
        $text = substr($text, 0, rindex(substr($text, 0, 8192), "\r\n") + 2);
        open(my $o, '>:raw', sprintf('%s/f%05d.txt', $dir, $n)) or die; print $o $text; close $o;
    }
}
PERL
big_bytes=$(stat -c %s "$big")
[ "$data_only" = 0 ] || exit 0

lines_typed='inserted line one[newline]inserted line two'
lines_crlf='inserted line one\r\ninserted line two'
out="$data/out"

# ---------------------------------------------------------------------------
# Timing.

results="$data/results.tsv"
: >"$results"

# median_of FILE: the median of the numbers in FILE, one a line.
median_of() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure GROUP NAME FOLDER COMMAND [CHECK...]: FOLDER is emptied before
# every run. In the check phase: one run under /usr/bin/time -v for the peak
# memory, then CHECK on its output. In the timing phase: the timed runs.
phase=check
measure() {
  local group=$1 name=$2 folder=$3 cmd=$4
  shift 4
  local prep="rm -rf '$folder' && mkdir -p '$folder' && sync"
  echo "  $phase: $group / $name" >&2
  if [ "$phase" = check ]; then
    bash -c "$prep"
    /usr/bin/time -v -o "$data/mem" bash -c "$cmd" >/dev/null
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$data/mem" >>"$data/peaks"
    [ $# -eq 0 ] || "$@"
    return
  fi
  local median
  if [ "$use_hyperfine" = 1 ]; then
    hyperfine --style none --runs "$runs" --prepare "$prep" --export-json "$data/h.json" "$cmd" >/dev/null
    median=$(perl -MJSON::PP -e 'local $/; print decode_json(<STDIN>)->{results}[0]{median}' <"$data/h.json")
  else
    : >"$data/times"
    for _ in $(seq "$runs"); do
      bash -c "$prep"
      local t0 t1
      t0=$(date +%s%N); bash -c "$cmd" >/dev/null; t1=$(date +%s%N)
      awk -v ns=$(( t1 - t0 )) 'BEGIN { printf "%.6f\n", ns / 1e9 }' >>"$data/times"
    done
    median=$(median_of "$data/times")
  fi
  printf '%s\t%s\t%s\n' "$group" "$name" "$median" >>"$results"
}

# same EXPECTED ACTUAL: stops the script at the first difference.
same() {
  if ! cmp -s "$1" "$2"; then
    echo "MISMATCH: $2 differs from $1" >&2
    cmp "$1" "$2" | head -1 >&2 || true
    exit 1
  fi
}

# same_folders EXPECTED ACTUAL: every file of both, by name.
same_folders() {
  local first
  first=$(diff -rq "$1" "$2" | head -1 || true)
  if [ -n "$first" ]; then
    echo "MISMATCH: $first" >&2
    exit 1
  fi
}

# ---------------------------------------------------------------------------
# The jobs. Every command writes into its own output folder.

declare -A sed_script=(
  [after]="s/needle/&\\r\\n$lines_crlf/Ig"
  [before]="s/needle/$lines_crlf\\r\\n&/Ig"
  [first]="1s/^/$lines_crlf\\r\\n/"
  [last]="\$s/\$/\\n\\r\\n$lines_crlf/")
declare -A perl_script=(
  [after]="s/needle/\$&\\r\\n$lines_crlf/gi"
  [before]="s/needle/$lines_crlf\\r\\n\$&/gi"
  [first]="s/^/$lines_crlf\\r\\n/ if \$. == 1"
  [last]="s/\\z/\\r\\n$lines_crlf/ if eof")
# sed ends every line it writes with a line break, the last one included, so
# its last-line output has one LF more.
declare -A sed_reference=([after]=after [before]=before [first]=first [last]=last-sed)

ref="$data/ref"
# copy_all DIR: the command that copies every small .txt file into DIR.
copy_all() { echo "find '$small' -type f -name '*.txt' -exec cp -t '$1' {} +"; }

# The big file: after X beside the modes and the matching that must keep its
# pace, each against a reference of its own.
match_jobs() {
  local name args ref_of
  measure "big match" lineweft-batch "$out/lw" \
    "'$batch' --mode after --lines '$lines_typed' --x needle --output '$out/lw' '$big'" \
    same "$ref/after.txt" "$out/lw/big.txt"
  for name in "after-line" "before-line" "after --word" "after --case" "after-line --word" \
              "after-line --word --case"; do
    args="--mode $name"
    case "$name" in
      "after --word") ref_of=after ;;
      "after --case") ref_of=after-case ;;
      "after-line --word") ref_of=after-line ;;
      "after-line --word --case") ref_of=after-line-case ;;
      *) ref_of=$name ;;
    esac
    measure "big match" "$name" "$out/lw" \
      "'$batch' $args --lines '$lines_typed' --x needle --output '$out/lw' '$big'" \
      same "$ref/$ref_of.txt" "$out/lw/big.txt"
  done
}

all_jobs() {
  if [ "$match_only" = 1 ]; then
    match_jobs
    return
  fi
  # 1. The big file, four jobs, and the floor of copying it.
  local job
  for job in after before first last; do
    measure "big $job" lineweft-batch "$out/lw" \
      "'$batch' --mode $job --lines '$lines_typed' --x needle --output '$out/lw' '$big'" \
      same "$ref/$job.txt" "$out/lw/big.txt"
    # The undo journal's cost: for a new output only its list.
    [ "$job" = first ] && measure "big $job" "lineweft-batch --no-undo" "$out/lw" \
      "'$batch' --mode $job --lines '$lines_typed' --x needle --output '$out/lw' --no-undo '$big'" \
      same "$ref/$job.txt" "$out/lw/big.txt"
    measure "big $job" "cp + sed -i" "$out/sed" \
      "cp '$big' '$out/sed/' && sed -i '${sed_script[$job]}' '$out/sed/big.txt'" \
      same "$ref/${sed_reference[$job]}.txt" "$out/sed/big.txt"
    measure "big $job" "cp + perl -pi" "$out/perl" \
      "cp '$big' '$out/perl/' && perl -pi -e '${perl_script[$job]}' '$out/perl/big.txt'" \
      same "$ref/$job.txt" "$out/perl/big.txt"
  done
  match_jobs
  measure "big floor" "cat > copy" "$out/cat" "cat '$big' > '$out/cat/big.txt'" \
    same "$big" "$out/cat/big.txt"
  measure "big floor" "cp" "$out/cp" "cp '$big' '$out/cp/'" same "$big" "$out/cp/big.txt"
  # What a run must do at the least for the first or the last line: copy the
  # file and have the copy on disk.
  measure "big floor" "cp + sync" "$out/cp" "cp '$big' '$out/cp/' && sync '$out/cp/big.txt'" \
    same "$big" "$out/cp/big.txt"

  # X in every line; and a file four times as big.
  measure "big every" lineweft-batch "$out/lw" \
    "'$batch' --mode after --lines '$lines_typed' --x needle --output '$out/lw' '$every'" \
    same "$ref/every.txt" "$out/lw/every.txt"
  measure "big every" "cp + sed -i" "$out/sed" \
    "cp '$every' '$out/sed/' && sed -i '${sed_script[after]}' '$out/sed/every.txt'" \
    same "$ref/every.txt" "$out/sed/every.txt"
  if [ "$huge_mib" -gt 0 ]; then
    measure "huge after" lineweft-batch "$out/lw" \
      "'$batch' --mode after --lines '$lines_typed' --x needle --output '$out/lw' '$huge'" \
      same "$ref/huge.txt" "$out/lw/huge.txt"
    measure "huge after" "cp + sed -i" "$out/sed" \
      "cp '$huge' '$out/sed/' && sed -i '${sed_script[after]}' '$out/sed/huge.txt'" \
      same "$ref/huge.txt" "$out/sed/huge.txt"
  fi

  # 2. The small files, job after X, against one cp into one folder and one
  # sed -i (or perl -pi) over all copies.
  measure "small after" lineweft-batch "$out/lw" \
    "'$batch' --mode after --lines '$lines_typed' --x needle --output '$out/lw' --folder '$small' --ext txt"
  measure "small after" "cp + sed -i" "$out/sed" \
    "$(copy_all "$out/sed") && cd '$out/sed' && sed -i '${sed_script[after]}' *.txt" \
    same_folders "$out/sed" "$out/lw"
  measure "small after" "lineweft-batch --no-undo" "$out/lw" \
    "'$batch' --mode after --lines '$lines_typed' --x needle --output '$out/lw' --no-undo --folder '$small' --ext txt" \
    same_folders "$out/sed" "$out/lw"
  measure "small after" "window (offscreen)" "$out/win" \
    "'$window' '$small' txt '$out/win' after '$lines_typed' needle" \
    same_folders "$out/sed" "$out/win"
  measure "small after" "cp + perl -pi" "$out/perl" \
    "$(copy_all "$out/perl") && cd '$out/perl' && perl -pi -e '${perl_script[after]}' *.txt" \
    same_folders "$out/sed" "$out/perl"
  measure "small floor" "cp" "$out/cp" "$(copy_all "$out/cp")"

  # 3. Add All against find over the same tree.
  measure "add all" "CollectFilesInFolderTree" "$out/none" "'$addall' '$small' txt"
  measure "add all" "find -iname + sort" "$out/none" "find '$small' -type f -iname '*.txt' | sort"
}

# ---------------------------------------------------------------------------
# Check every output first (references from sed, printf and cat, never from
# our code), then time.

echo "making the references ..." >&2
mkdir -p "$ref"
sed "s/needle/&\\r\\n$lines_crlf/Ig" "$big" >"$ref/after.txt"
sed "s/needle/$lines_crlf\r\n&/Ig" "$big" >"$ref/before.txt"
# The needles stand between spaces: as whole words they are all the same.
sed "s/needle/&\\r\\n$lines_crlf/g" "$big" >"$ref/after-case.txt"
sed "/needle/Is/\$/\\n$lines_crlf\\r/" "$big" >"$ref/after-line.txt"
sed "/needle/s/\$/\\n$lines_crlf\\r/" "$big" >"$ref/after-line-case.txt"
sed "/needle/Is/^/$lines_crlf\\r\\n/" "$big" >"$ref/before-line.txt"
sed "s/needle/&\\r\\n$lines_crlf/Ig" "$every" >"$ref/every.txt"
[ "$huge_mib" -gt 0 ] && sed "s/needle/&\\r\\n$lines_crlf/Ig" "$huge" >"$ref/huge.txt"
{ printf '%b\r\n' "$lines_crlf"; cat "$big"; } >"$ref/first.txt"
{ cat "$big"; printf '\r\n%b' "$lines_crlf"; } >"$ref/last.txt"
{ cat "$ref/last.txt"; printf '\n'; } >"$ref/last-sed.txt"
"$addall" "$small" txt --list | sort >"$ref/addall.list"
find "$small" -type f -iname '*.txt' | sort >"$ref/find.list"
same "$ref/find.list" "$ref/addall.list"

: >"$data/peaks"
phase=check
all_jobs
rm -rf "$ref" "$out"
phase="time"
all_jobs
rm -rf "$out"

# ---------------------------------------------------------------------------
# The table: every time also as a ratio to lineweft-batch's (Add All's) in the
# same group, the floors to lineweft-batch's after-X; above 1 means the other
# command took longer. Then the targets, each as the figure it is judged by.

echo
echo "$(nproc) cores, $(lscpu | awk -F': *' '/Model name/ { print $2; exit }'), Linux $(uname -r), $(date -u +%Y-%m-%d)"
echo "big files $(awk -v b="$big_bytes" 'BEGIN { printf "%.1f", b / 1048576 }') MiB, huge file $huge_mib MiB, $files small files in $(( (files + 49) / 50 )) folders, median of $runs runs"
echo "ratio: median / lineweft-batch's median in the same job (Add All's for find;"
echo "lineweft-batch's after X for the floors): above 1, the other command is slower"
echo
huge_bytes=0
[ "$huge_mib" -gt 0 ] && huge_bytes=$(stat -c %s "$huge")
paste "$results" "$data/peaks" | perl -e '
  my ($big, $every, $huge, $small) = @ARGV;
  my %bytes = ("big" => $big, "every" => $every, "huge" => $huge);
  my (%base, %t, %k, @rows);
  while (<STDIN>) {
    chomp; my ($g, $n, $t, $k) = split /\t/;
    push @rows, [$g, $n, $t, $k]; $base{$g} //= $t; $t{"$g/$n"} = $t; $k{"$g/$n"} = $k;
  }
  $base{"big floor"} = $base{"big after"};
  $base{"small floor"} = $base{"small after"};
  printf "| %-11s | %-24s | %8s | %6s | %8s | %-28s |\n",
    "job", "command", "median s", "ratio", "peak MiB", "rate";
  printf "|%s|%s|%s|%s|%s|%s|\n", "-" x 13, "-" x 26, "-" x 10, "-" x 8, "-" x 10, "-" x 30;
  for my $r (@rows) {
    my ($g, $n, $t, $k) = @$r;
    my ($kind) = $g =~ /^(big|every|huge)/;
    $kind = "every" if $g eq "big every";
    my $rate = $kind
      ? sprintf("%.0f MiB/s, peak %.3f x size", $bytes{$kind} / 1048576 / $t, $k * 1024 / $bytes{$kind})
      : sprintf("%.0f files/s", $small / $t);
    printf "| %-11s | %-24s | %8.3f | %6.2f | %8.1f | %-28s |\n",
      $g, $n, $t, $t / $base{$g}, $k / 1024, $rate;
  }
  my $lw = "lineweft-batch";
  print "\ntargets:\n";
  for my $n ("after-line", "before-line", "after --word", "after-line --word", "after --case") {
    printf "  big %-17s / after X, side by side = %.2f (at most %s)\n",
      $n, $t{"big match/$n"} / $t{"big match/$lw"}, $n =~ /case/ ? "1.00" : "1.10";
  }
  exit 0 unless exists $t{"big floor/cp + sync"};
  for my $job ("after", "before") {
    printf "  big %-6s  lineweft-batch / (cp + sed -i)  = %.2f (at most 0.33)\n",
      $job, $t{"big $job/$lw"} / $t{"big $job/cp + sed -i"};
  }
  for my $job ("after", "before", "first", "last") {
    printf "  big %-6s  lineweft-batch / (cp + sync)    = %.2f (at most 1.3)\n",
      $job, $t{"big $job/$lw"} / $t{"big floor/cp + sync"};
  }
  printf "  small after lineweft-batch files/s / those of cp + sed -i = %.2f (at least 4.5)\n",
    $t{"small after/cp + sed -i"} / $t{"small after/$lw"};
  printf "  small after lineweft-batch files/s / those of one cp    = %.2f (at least 1.0)\n",
    $t{"small floor/cp"} / $t{"small after/$lw"};
  printf "  small after window files/s / lineweft-batch\x27s   = %.2f (at least 0.9)\n",
    $t{"small after/$lw"} / $t{"small after/window (offscreen)"};
  printf "  small after lineweft-batch files/s / those with --no-undo = %.2f (at least 0.95)\n",
    $t{"small after/$lw --no-undo"} / $t{"small after/$lw"};
  printf "  big first   lineweft-batch / with --no-undo = %.2f (nothing measurable)\n",
    $t{"big first/$lw"} / $t{"big first/$lw --no-undo"};
  printf "  add all     CollectFilesInFolderTree / find + sort = %.2f (at most 2)\n",
    $t{"add all/CollectFilesInFolderTree"} / $t{"add all/find -iname + sort"};
  my ($peak, $at) = (0, "");
  for my $key (keys %k) {
    next unless $key =~ m{/(\Q$lw\E|window \(offscreen\))$};
    ($peak, $at) = ($k{$key}, $key) if $k{$key} > $peak;
  }
  printf "  peak memory of lineweft-batch and the window: %.1f MiB in %s (below 64 and 100)\n",
    $peak / 1024, $at;
  ' "$big_bytes" "$(stat -c %s "$every")" "$huge_bytes" "$files"
