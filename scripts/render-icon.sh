#!/usr/bin/env bash
# Renders desktop/rollwheel.svg into the PNG sizes that the program embeds
# and installs (desktop/icons/) and into docs/icon-sizes.png, which shows it
# at 16, 24, 48 and 256 pixels on a light and on a dark background.
# Needs librsvg2-bin and imagemagick.  Run after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."

svg=desktop/rollwheel.svg
mkdir -p desktop/icons
sizes=$(sed -n 's/^set(ROLLWHEEL_ICON_SIZES \(.*\))$/\1/p' CMakeLists.txt)
for size in $sizes; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "desktop/icons/rollwheel-$size.png"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for background in '#f2f2f2' '#262626'; do
  row=()
  for size in 16 24 48 256; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/icon.png"
    convert -size 272x272 "xc:$background" "$work/icon.png" -gravity center -composite \
      "$work/$size-${background#\#}.png"
    row+=("$work/$size-${background#\#}.png")
  done
  convert "${row[@]}" +append "$work/row-${background#\#}.png"
done
convert "$work/row-f2f2f2.png" "$work/row-262626.png" -append -strip docs/icon-sizes.png
