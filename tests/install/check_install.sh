#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it is laid out like a desktop game: the program finds
# its installed content, and the desktop entry is valid and names an installed icon.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/tuskara.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=tuskara" "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -s "$prefix/share/icons/hicolor/128x128/apps/$icon.png"

# Run from elsewhere with no hint: the installed program must find the installed content by itself.
cd "$prefix"
env -u TUSKARA_CONTENT_DIR "$prefix/bin/tuskara" check-content > check.txt
grep -qx "content folder: $prefix/share/tuskara/content" check.txt
test -s "$prefix/share/tuskara/content/sound/Background.wav"
test -s "$prefix/share/tuskara/content/item/pictures.csv"
echo "install layout ok"
