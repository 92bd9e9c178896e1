#!/usr/bin/env bash
# Draws the program's own pictures with ImageMagick. The results are checked
# in; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=src/app/resources

# The program icon: a page of grey lines with one blue line being woven in.
convert -size 64x64 xc:none \
  -fill white -stroke '#5a6270' -strokewidth 2 -draw "path 'M 10,4 L 42,4 L 54,16 L 54,60 L 10,60 Z'" \
  -fill '#d8dce3' -stroke '#5a6270' -strokewidth 1.5 -draw "path 'M 42,4 L 42,16 L 54,16'" \
  -stroke '#9aa2ae' -strokewidth 3 \
  -draw "line 17,14 36,14" -draw "line 17,22 46,22" -draw "line 17,46 46,46" -draw "line 17,54 40,54" \
  -stroke '#1f6fd1' -strokewidth 5 -draw "line 17,34 47,34" \
  -fill '#1f6fd1' -stroke none -draw "polygon 2,27 11,34 2,41" \
  "$out/lineweft.png"

# The pointer shown while a row of the file list is dragged: an up-and-down
# arrow over a row.
convert -size 32x32 xc:none \
  -fill '#ffffff' -stroke '#202020' -strokewidth 1 -draw "rectangle 4,12 27,19" \
  -fill '#1f6fd1' -stroke '#202020' -strokewidth 1 \
  -draw "polygon 16,1 22,8 18,8 18,11 14,11 14,8 10,8" \
  -draw "polygon 16,30 22,23 18,23 18,20 14,20 14,23 10,23" \
  src/filelist/drag.ico
