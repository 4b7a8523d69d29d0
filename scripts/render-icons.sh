#!/usr/bin/env bash
# Renders the program's own icons from their SVG sources (app/resources/icons/src) into the
# PNG files that the program and the desktop integration use. Needs rsvg-convert
# (Debian package librsvg2-bin); run it after changing an SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../app/resources/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

# Tool bar buttons: 16 pixels, and 32 for screens with a device pixel ratio of 2.
for svg in src/file-*.svg src/edit-*.svg src/help-*.svg src/calc-sheet.svg src/view-*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$name-$size.png"
  done
done
# The application and document icons at the sizes of the desktop's icon theme.
for name in vorla vorla-document; do
  for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "src/$name.svg" -o "$name-$size.png"
  done
done
