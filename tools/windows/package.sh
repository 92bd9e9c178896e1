#!/usr/bin/env bash
# Stages the Windows build for users and packs it twice: an NSIS installer,
# lineweft-<version>-win64-setup.exe, and a zip of the same files for users
# who do not install, both in BUILD/package. Called by
# tools/windows-build.sh --package.
#
# Usage: tools/windows/package.sh BUILD QT
#
# Only the DLLs that the programs and their plugins load are staged: each
# is found by reading the imports of what is staged already.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
qt=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
out=$build/package
stage=$out/lineweft-$version-win64
objdump=x86_64-w64-mingw32-objdump
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

rm -rf "$out"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/translations"
cp "$build/bin/lineweft.exe" "$build/bin/lineweft-batch.exe" "$build/bin/drag.ico" "$stage/"
cp -r "$build/bin/Samples" "$stage/Samples"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# The row-drag pointer is an .ico file.
cp "$qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*/*.dll

# Qt finds its plugins and translations beside the programs.
printf '[Paths]\nPrefix = .\n' >"$stage/qt.conf"

# Qt's own translations of its dialogs, in the languages the programs speak.
for ts in "$root"/translations/lineweft_*.ts; do
  lang=${ts##*/lineweft_}
  lang=${lang%.ts}
  for qm in "/usr/share/qt6/translations/qtbase_$lang.qm" \
            "/usr/share/qt6/translations/qtbase_${lang%%_*}.qm"; do
    if [ -f "$qm" ]; then
      cp "$qm" "$stage/translations/"
      break
    fi
  done
done

# The DLLs: whatever a staged binary imports that Qt or the MinGW runtime
# holds, until nothing new is named; the system's own DLLs are Windows's.
while :; do
  added=0
  while read -r dll; do
    [ -f "$stage/$dll" ] && continue
    for dir in "$qt/bin" "$mingw_runtime" /usr/x86_64-w64-mingw32/lib; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        case $dir in "$qt/bin") x86_64-w64-mingw32-strip "$stage/$dll" ;; esac
        added=1
        break
      fi
    done
  done < <(find "$stage" -name '*.exe' -o -name '*.dll' | xargs -n1 "$objdump" -p |
           sed -n 's/^\s*DLL Name: //p' | sort -u)
  [ "$added" = 1 ] || break
done

# The licences: Lineweft's, and Qt's (LGPL 3, which builds on the GPL 3).
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
mkdir -p "$stage/licenses"
sed 's/$/\r/' /usr/share/common-licenses/LGPL-3 >"$stage/licenses/Qt-LGPL-3.txt"
sed 's/$/\r/' /usr/share/common-licenses/GPL-3 >"$stage/licenses/GPL-3.txt"

# The uninstaller removes exactly the staged files and folders.
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|'
) >"$out/uninstall-files.nsh"

setup=$out/lineweft-$version-win64-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
  "$root/packaging/windows/lineweft.nsi"
(cd "$out" && zip -qr9 "lineweft-$version-win64.zip" "lineweft-$version-win64")
echo "windows-package: $setup ($(du -h "$setup" | cut -f1))"
echo "windows-package: $out/lineweft-$version-win64.zip ($(du -h "$out/lineweft-$version-win64.zip" | cut -f1))"
