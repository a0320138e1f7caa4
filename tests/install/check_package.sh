#!/usr/bin/env bash
# Checks the Debian package scripts/package.sh writes: it holds every file a desktop game installs, the
# program unpacked anywhere finds its content and reports the version its metainfo names, the desktop entry
# and the AppStream metainfo validate, and lintian finds no error.
set -euo pipefail
deb=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/tuskara package.XXXXXX")  # a space too: no path is taken for granted
trap 'rm -rf "$unpacked"' EXIT

app_id=example.tuskara.Tuskara
expected=(
  ./usr/games/tuskara
  ./usr/share/applications/tuskara.desktop
  "./usr/share/metainfo/$app_id.metainfo.xml"
  ./usr/share/icons/hicolor/scalable/apps/tuskara.svg
  ./usr/share/man/man6/tuskara.6.gz
  ./usr/share/doc/tuskara/copyright
  ./usr/share/doc/tuskara/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/tuskara.png")
done
# Every file of the content folder, as it stands in the sources.
while IFS= read -r file; do
  expected+=("./usr/share/tuskara/content/$file")
done < <(cd "$source_dir/content" && find . -type f -printf '%P\n')

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
missing=0
for file in "${expected[@]}"; do
  if ! grep -qxF "$file" <<<"$listing"; then
    echo "the package lacks $file" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ]

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 fonts-nanum fonts-noto-cjk fonts-noto-core fonts-noto-color-emoji xdg-utils libsystemd0 libnotify-bin; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done

dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/games/tuskara"
env -u TUSKARA_CONTENT_DIR "$program" check-content >"$unpacked/check.txt"
grep -qxF "content folder: $unpacked/usr/share/tuskara/content" "$unpacked/check.txt"
version=$("$program" --version | sed -n 's/^tuskara //p')
metainfo="$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
grep -qF "<release version=\"$version\"" "$metainfo" || { echo "the metainfo has no release $version" >&2; exit 1; }
grep -qF "tuskara ($version)" <(zcat "$unpacked/usr/share/doc/tuskara/changelog.gz")

desktop-file-validate "$unpacked/usr/share/applications/tuskara.desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null
man --warnings -l "$unpacked/usr/share/man/man6/tuskara.6.gz" >/dev/null

# lintian exits non-zero on any error; warnings and notes are printed for the reader.
lintian --fail-on error "$deb"
echo "package ok: $(basename "$deb")"
