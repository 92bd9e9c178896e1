#!/usr/bin/env bash
# Draws the program's own pictures. The results are checked in; run this
# only to change them. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=src/gui/app/resources/icons/hicolor

# The program icon is drawn by hand as scalable/apps/lineweft.svg; the
# desktop's usual sizes are rendered from it.
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" \
    --output "$icons/${size}x${size}/apps/lineweft.png" "$icons/scalable/apps/lineweft.svg"
done

# The pointer shown while a row of the file list is dragged: an up-and-down
# arrow over a row.
convert -size 32x32 xc:none \
  -fill '#ffffff' -stroke '#202020' -strokewidth 1 -draw "rectangle 4,12 27,19" \
  -fill '#1f6fd1' -stroke '#202020' -strokewidth 1 \
  -draw "polygon 16,1 22,8 18,8 18,11 14,11 14,8 10,8" \
  -draw "polygon 16,30 22,23 18,23 18,20 14,20 14,23 10,23" \
  src/gui/filelist/drag.ico
