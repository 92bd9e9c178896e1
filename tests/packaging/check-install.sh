#!/usr/bin/env bash
# Checks what an installation holds.
#   check-install.sh tree BUILD SOURCE APP_ID   cmake --install into a
#       temporary DESTDIR: every file and no other, the desktop entry and the
#       AppStream metadata validated, the manual pages free of groff
#       warnings, the completion and a run of the installed samples working.
#   check-install.sh deb BUILD SOURCE APP_ID    cpack -G DEB: the same files,
#       the control fields, the dependencies read off the binaries, and
#       lintian: no error, and none of the hardening warnings.
set -euo pipefail
mode=$1 build=$2 source=$3 app_id=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The installed files, relative to the root, sorted.
expected_files() {
  local size sample
  printf '%s\n' \
    usr/bin/lineweft \
    usr/bin/lineweft-batch \
    usr/share/applications/lineweft.desktop \
    usr/share/bash-completion/completions/lineweft-batch \
    usr/share/doc/lineweft/changelog.Debian.gz \
    usr/share/doc/lineweft/copyright \
    usr/share/icons/hicolor/scalable/apps/lineweft.svg \
    usr/share/lineweft/drag.ico \
    usr/share/man/man1/lineweft.1.gz \
    usr/share/man/man1/lineweft-batch.1.gz \
    "usr/share/metainfo/$app_id.metainfo.xml"
  for size in 16 22 24 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/lineweft.png"
  done
  for sample in "$source"/src/core/samples/Samples/*; do
    echo "usr/share/lineweft/Samples/${sample##*/}"
  done
}

same_list() { # what, expected file, found file
  if ! diff -u "$2" "$3" >"$work/diff"; then
    fail "$1 differs from what is expected (- expected, + found):"
    cat "$work/diff" >&2
  fi
}

check_tree() {
  local root=$work/root usr=$work/root/usr
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  expected_files | LC_ALL=C sort >"$work/expected"
  (cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
  same_list "the installed tree" "$work/expected" "$work/found"

  local sample
  for sample in "$source"/src/core/samples/Samples/*; do
    cmp -s "$sample" "$usr/share/lineweft/Samples/${sample##*/}" ||
      fail "sample ${sample##*/} is not the shipped one"
  done
  [ -x "$usr/bin/lineweft" ] && [ -x "$usr/bin/lineweft-batch" ] || fail "a program is not executable"

  # The menu entry starts an installed program and shows an installed icon.
  local desktop=$usr/share/applications/lineweft.desktop
  desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -x "$usr/bin/$exec" ] || fail "Exec=$exec is not an installed program"
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not installed"

  local metainfo=$usr/share/metainfo/$app_id.metainfo.xml
  appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream" 2>&1 || {
    fail "appstreamcli validate: $metainfo"
    cat "$work/appstream" >&2
  }
  grep -q "<launchable type=\"desktop-id\">lineweft.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch lineweft.desktop"

  # Each PNG is as large as the folder it lies in says.
  local png size width height
  for png in "$usr"/share/icons/hicolor/*x*/apps/lineweft.png; do
    size=${png%/apps/*}
    size=${size##*/}
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
  done

  local page warnings
  for page in "$usr"/share/man/man1/*.1.gz; do
    warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man ${page##*/}: $warnings"
    [ -n "$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)" ] || fail "man ${page##*/} shows nothing"
  done

  # The completion offers every option of --help, and the values of --mode.
  local completion=$usr/share/bash-completion/completions/lineweft-batch
  local options modes
  options=$(bash -c 'source "$1"; COMP_WORDS=(lineweft-batch --); COMP_CWORD=1
      _lineweft_batch; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort)
  "$usr/bin/lineweft-batch" --help | grep -o -- '--[a-z-]*' | LC_ALL=C sort -u >"$work/help-options"
  [ "$options" = "$(cat "$work/help-options")" ] ||
    fail "completion of -- offers \"$(echo $options)\", --help names \"$(echo $(cat "$work/help-options"))\""
  modes=$(bash -c 'source "$1"; COMP_WORDS=(lineweft-batch --mode ""); COMP_CWORD=2
      _lineweft_batch; echo "${COMPREPLY[*]}"' _ "$completion")
  [ "$modes" = "after before first last after-line before-line" ] || fail "completion of --mode offers \"$modes\""

  # Both programs answer --version without a display.
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/lineweft" --version)" = "lineweft $(
    "$usr/bin/lineweft-batch" --version | sed 's/^lineweft-batch //')" ] ||
    fail "lineweft --version does not answer on the terminal"

  # The installed program runs on the installed samples.
  mkdir "$work/out"
  # Its undo journal goes to the work folder, not the user's.
  if XDG_DATA_HOME="$work/data" "$usr/bin/lineweft-batch" --mode first --lines 'Woven line' --output "$work/out" \
    --folder "$usr/share/lineweft/Samples" --ext '*' >"$work/run" 2>&1; then
    for sample in "$source"/src/core/samples/Samples/*; do
      [ "$(head -c 10 "$work/out/${sample##*/}")" = "Woven line" ] ||
        fail "the run left ${sample##*/} without the line"
    done
  else
    fail "lineweft-batch on the installed samples: $(cat "$work/run")"
  fi
}

check_deb() {
  cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack" 2>&1 || {
    cat "$work/cpack" >&2
    fail "cpack -G DEB"
    return
  }
  local deb
  deb=$(echo "$work"/pkg/lineweft_*.deb)
  [ -f "$deb" ] || {
    fail "no lineweft_*.deb made: $(ls "$work/pkg")"
    return
  }

  expected_files | LC_ALL=C sort >"$work/expected"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$work/found"
  same_list "the package's files" "$work/expected" "$work/found"

  local field
  [ "$(dpkg-deb -f "$deb" Package)" = lineweft ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Section)" = text ] || fail "Section: $(dpkg-deb -f "$deb" Section)"
  field=$(dpkg-deb -f "$deb" Maintainer)
  [[ $field == *"<"*@*">" ]] || fail "Maintainer: $field"
  field=$(dpkg-deb -f "$deb" Description)
  [[ $field == *$'\n'* ]] || fail "Description has no long part: $field"
  # The dependencies come from the binaries: both Qt layers and the C library.
  field=$(dpkg-deb -f "$deb" Depends)
  local library
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $field," == *", $library "* ]] || fail "Depends lacks $library: $field"
  done

  # What a distribution checks. The warnings left are listed, and explained,
  # in the README.
  if ! command -v lintian >/dev/null; then
    fail "lintian is not installed (bash tools/deps.sh installs it)"
    return
  fi
  lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
  grep -E '^[EW]: ' "$work/lintian" >&2 || true
  if grep -qE '^E: ' "$work/lintian"; then fail "lintian reports errors"; fi
  if grep -qE ': hardening-no-(bindnow|fortify-functions|relro|pie)' "$work/lintian"; then
    fail "lintian: the binaries are not hardened"
  fi
  return 0
}

case $mode in
tree) check_tree ;;
deb) check_deb ;;
*)
  echo "usage: check-install.sh tree|deb BUILD SOURCE APP_ID" >&2
  exit 2
  ;;
esac
if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "The $mode checks passed."
