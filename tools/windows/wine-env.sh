# Sourced: the environment in which Wine runs the Windows build, headless.
# Needs LINEWEFT_WINEPREFIX and LINEWEFT_QT_WIN; sets $wine and $wineserver.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX=$LINEWEFT_WINEPREFIX
export WINEARCH=win64
# No Wine messages among the programs' own output, no window for Wine's own
# set-up (Mono and Gecko are not needed), no display.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
unset DISPLAY WAYLAND_DISPLAY
# Qt's DLLs and the MinGW runtime (posix threads) by the program's PATH.
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:${LINEWEFT_QT_WIN//\//\\}\\bin;Z:${mingw_runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export QT_PLUGIN_PATH="Z:${LINEWEFT_QT_WIN//\//\\}\\plugins"

# Makes the prefix once, by whichever caller comes first: two Wines making it
# at the same time (build steps run side by side) leave it broken. The mark
# is ours: Wine writes its registry files only when its server ends.
make_prefix() {
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.lineweft-made" ]; then
      # Its lock is not handed on to the services Wine leaves running.
      "$wine" wineboot -i >/dev/null 2>&1 9>&- || true
      touch "$WINEPREFIX/.lineweft-made"
    fi
  ) 9>"$WINEPREFIX.lock"
}
