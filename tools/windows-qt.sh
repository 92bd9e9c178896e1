#!/usr/bin/env bash
# Builds Qt for Windows (x64, MinGW-w64) from the distribution's own source
# of the Qt the host has, once: Core, Gui, Widgets, Test and the Windows and
# offscreen platform plugins, installed into a cache folder named after the
# version. When that folder is complete, does nothing. The first run takes
# 20-30 minutes on two idle processors (55 on two shared with other builds);
# later runs reuse the cache.
#
# Usage: tools/windows-qt.sh          prints the cache folder on its last line
#        tools/windows-qt.sh --check  only says whether the cache is complete
#                                     (exit status 0) or not (1)
#
# LINEWEFT_QT_WIN_CACHE sets the cache's parent folder (default ~/.cache).
# Moc, rcc, uic and lrelease are the host's (qt6-base-dev-tools): the host
# Qt's version names the source fetched, so that the two match.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$SECONDS

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  echo "windows-qt: qt6-base-dev is not installed; bash tools/deps.sh installs it" >&2
  exit 2
}
upstream=${host_version%%+*}
upstream=${upstream%%-*}
cache_parent=${LINEWEFT_QT_WIN_CACHE:-$HOME/.cache}
prefix=$cache_parent/lineweft-qt-$upstream-win64
stamp=$prefix/.complete

if [ "${1:-}" = --check ]; then
  [ -f "$stamp" ]
  exit
fi
(cd "$root" && source tools/deps.sh && source tools/windows/deps.sh)
if [ -f "$stamp" ]; then
  echo "windows-qt: Qt $upstream for Windows is in the cache"
  echo "$prefix"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# The source package: the distribution's sources list has no source entries
# as shipped, so one is added for the suites and mirrors it already uses.
work=$cache_parent/lineweft-qt-$upstream-win64.work
rm -rf "$work"
mkdir -p "$work"
cd "$work"
if ! apt-get source --print-uris "qt6-base=$host_version" >/dev/null 2>&1; then
  list=/etc/apt/sources.list.d/lineweft-deb-src.sources
  echo "windows-qt: adding source entries ($list)"
  {
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    fi
    if [ -f /etc/apt/sources.list ]; then
      # One-line entries become entries of the same suites.
      sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) \([^ ]*\) \(.*\)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p' \
        /etc/apt/sources.list
    fi
  } | "${sudo[@]}" tee "$list" >/dev/null
  "${sudo[@]}" apt-get update -qq
fi
echo "windows-qt: fetching the source of qt6-base $host_version"
apt-get source -qq "qt6-base=$host_version" >fetch.log 2>&1 || {
  cat fetch.log >&2
  echo "windows-qt: apt-get source qt6-base failed" >&2
  exit 1
}
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { echo "windows-qt: no source folder after apt-get source" >&2; exit 1; }

# Only what Lineweft links: no SQL, network, printing, concurrent, XML,
# D-Bus, OpenGL or the Direct2D platform. The third-party libraries are Qt's
# own copies. The tablet events need wintab.h, which MinGW-w64 lacks.
mkdir -p build
cd build
"$src/configure" -prefix "$prefix" -release -shared -opensource -confirm-license \
  -nomake examples -nomake tests -nomake benchmarks -nomake manual-tests -nomake minimal-static-tests \
  -qt-host-path /usr -platform linux-g++ -xplatform win32-g++ \
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg \
  -no-opengl -no-dbus -no-icu -no-openssl -no-sql-sqlite \
  -skip qtsql -- \
  -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF \
  >configure.log 2>&1 || {
  tail -n 60 configure.log >&2
  echo "windows-qt: configure failed; the whole log is $work/build/configure.log" >&2
  exit 1
}
echo "windows-qt: configured in $((SECONDS - start)) s; building"
cmake --build . --parallel "${LINEWEFT_QT_JOBS:-$(nproc)}" >build.log 2>&1 || {
  tail -n 60 build.log >&2
  echo "windows-qt: the build failed; the whole log is $work/build/build.log" >&2
  exit 1
}
cmake --install . >install.log 2>&1 || {
  tail -n 30 install.log >&2
  echo "windows-qt: install failed" >&2
  exit 1
}
date -u +%FT%TZ >"$stamp"
cd "$cache_parent"
rm -rf "$work"
elapsed=$((SECONDS - start))
echo "windows-qt: Qt $upstream for Windows built in $((elapsed / 60)) min $((elapsed % 60)) s, $(du -sh "$prefix" | cut -f1) in the cache"
echo "$prefix"
