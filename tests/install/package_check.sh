#!/usr/bin/env bash
# The Debian package as a Debian user gets it: made by cpack from the build tree, checked by
# lintian (no error, no warning), its AppStream metadata by appstreamcli, its desktop entry by
# desktop-file-validate and its manual page by man; then its layout and the program inside it.
# Usage: package_check.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/morvik-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A private output folder, so cpack's staging does not meet another run's.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/morvik_*.deb)
echo "package: $(basename "$deb")"

echo "== lintian"
# Informational tags are shown and allowed; an error or a warning fails the check.
lintian --display-info "$deb" > "$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.txt" || true
if grep -E '^[EW]: ' "$work/lintian.txt" > /dev/null; then fail "lintian reports errors or warnings"; fi

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

echo "== appstreamcli"
metainfo=$root/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" > "$work/appstream.txt" 2>&1 || fail "appstreamcli validate failed"
cat "$work/appstream.txt"
if grep -E '^[EW]: ' "$work/appstream.txt" > /dev/null; then fail "appstreamcli reports errors or warnings"; fi

echo "== desktop-file-validate"
desktop=$root/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no $desktop"
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then fail "desktop-file-validate: $out"; fi
grep -qx "Exec=/usr/games/morvik" "$desktop" || fail "the entry does not start /usr/games/morvik"
grep -qx "Icon=$app_id" "$desktop" || fail "the entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release entry for $version"

echo "== manual page"
manpage=$root/share/man/man6/morvik.6.gz
[ -f "$manpage" ] || fail "no $manpage"
if ! warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 > "$work/man.txt") || [ -n "$warnings" ]; then
  fail "man reports: $warnings"
fi
[ -s "$work/man.txt" ] || fail "the manual page renders empty"

echo "== layout and the program"
for file in games/morvik share/games/morvik/default.cst share/games/morvik/mrv.htb share/games/morvik/morvik.html share/games/morvik/about.png \
  share/doc/morvik/copyright share/doc/morvik/changelog.gz share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -f "$root/$file" ] || fail "missing /usr/$file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/share/doc/morvik/copyright" ||
  fail "the copyright file is not machine-readable"

# The video module (FFmpeg, loaded only for intros not in MJPEG) where the packaged program
# looks for it, and the program itself free of FFmpeg.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
[ -f "$root/lib/$multiarch/morvik/libmorvik_ffmpeg_video.so" ] || fail "missing /usr/lib/$multiarch/morvik/libmorvik_ffmpeg_video.so"
if ldd "$root/games/morvik" | grep -q libavcodec; then fail "the program links FFmpeg"; fi

# The packaged program answers without a display; every option and variable of its usage is
# in the manual page too.
usage=$(env -u DISPLAY "$root/games/morvik" --help) || fail "morvik --help"
[ "$(env -u DISPLAY "$root/games/morvik" --version | head -n 1)" = "morvik (Morvik Game) $version" ] ||
  fail "morvik --version"
for word in $(grep -oE -- '(^| )--?[a-zA-Z][a-zA-Z-]*|\b[A-Z][A-Z_]{3,}\b' <<< "$usage" | tr -d ' ' | sort -u); do
  grep -qF -- "$word" "$work/man.txt" || fail "the manual page does not mention $word"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package passes"
