#!/usr/bin/env bash
# Compiles every source file of src/ as the Windows build would, for syntax
# only, with the MinGW-w64 cross compiler: the Windows half of the code is
# never built on Linux otherwise. Files named *_posix.cpp are the Linux side
# of a platform pair and are left out; their *_win.cpp partners are checked.
#
# Usage: tools/windows-compile.sh [BUILD_DIR]   (default: build)
#
# BUILD_DIR is a configured and built Linux build with the tests on: its
# tests/windows/<layer>.flags hold each layer's defines and include folders
# as CMake gives them to the Linux compile, and the build holds the generated
# headers (BuildInfo.h, ui_Form1.h). Every failing file is named with the
# compiler's messages; a warning fails a file too. Exit status 1 when any
# file fails, 2 when the check cannot run.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" 2>/dev/null && pwd) || {
  echo "windows-compile: no build folder ${1:-$root/build}; configure and build first" >&2
  exit 2
}
cxx=${LINEWEFT_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
jobs=${LINEWEFT_MINGW_JOBS:-2}

if ! command -v "$cxx" >/dev/null; then
  echo "windows-compile: $cxx not found; bash tools/deps.sh installs it (g++-mingw-w64-x86-64)" >&2
  exit 2
fi

# The flags of one layer as arguments for the cross compiler. The Linux
# compile takes Qt's folders as system folders, and so does this one, with
# the Linux mkspec folder swapped for MinGW's; the host compiler's own
# folders (Linux's C library) are left out. Qt's CMake package defines
# UNICODE and _UNICODE for every Windows target.
layer_flags() {
  local file=$build/tests/windows/$1.flags kind value
  if [ ! -f "$file" ]; then
    echo "windows-compile: $file missing; configure $build with LINEWEFT_TESTS=ON" >&2
    return 1
  fi
  local -A qt=() host=()
  local includes=()
  while IFS=' ' read -r kind value; do
    case $kind in
      qt-include) qt[$value]=1 ;;
      host-include) host[$value]=1 ;;
      include) includes+=("$value") ;;
    esac
  done <"$file"
  printf '%s\n' -std=c++20 -fsyntax-only -Wall -Wextra -DUNICODE -D_UNICODE
  sed -n 's/^define /-D/p' "$file"
  for value in "${includes[@]}"; do
    if [ -n "${host[$value]:-}" ]; then
      continue
    elif [ -n "${qt[$value]:-}" ]; then
      case $value in
        */mkspecs/*) value=${value%/*}/win32-g++ ;;
      esac
      printf '%s\n' -isystem "$value"
    else
      printf '%s\n' "-I$value"
    fi
  done
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for layer in core gui cli; do
  layer_flags "$layer" >"$tmp/$layer.args" || exit 2
done

# One source file, relative to the root; its messages land in the log folder.
check_one() {
  local file=$1 layer log
  layer=${file#src/}
  layer=${layer%%/*}
  log=$tmp/logs/${file//\//_}
  if [ ! -f "$tmp/$layer.args" ]; then
    echo "no flags for the layer src/$layer" >"$log"
    echo "FAIL $file"
    return
  fi
  local args=()
  mapfile -t args <"$tmp/$layer.args"
  if (cd "$root" && "$cxx" "${args[@]}" "$file") >"$log" 2>&1 && [ ! -s "$log" ]; then
    echo "ok   $file"
  else
    echo "FAIL $file"
  fi
}
export -f check_one
export root cxx tmp

mkdir -p "$tmp/logs"
files=$(cd "$root" && find src -name '*.cpp' ! -name '*_posix.cpp' | LC_ALL=C sort)
count=$(printf '%s\n' "$files" | wc -l)
echo "Compiling $count files of src/ for Windows with $cxx (syntax only, $jobs at a time)"
printf '%s\n' "$files" | xargs -d '\n' -P "$jobs" -I{} bash -c 'check_one "$1"' _ {} | LC_ALL=C sort -b -k2,2 >"$tmp/results"
cat "$tmp/results"

failed=$(grep -c '^FAIL' "$tmp/results")
if [ "$failed" -ne 0 ]; then
  echo
  grep '^FAIL' "$tmp/results" | while read -r _ file; do
    echo "===== $file does not compile for Windows:"
    cat "$tmp/logs/${file//\//_}"
    echo
  done
  echo "windows-compile: $failed of $count files fail for Windows"
  exit 1
fi
echo "windows-compile: all $count files compile for Windows"
