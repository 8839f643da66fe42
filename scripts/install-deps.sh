#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Only packages that are missing are installed; nothing is touched when all are present.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # windows, GL canvas, config store, zip, PNG, HTML help; GTK's own headers for the default
  # window icon, GIO for the desktop's web browser; msgfmt for the message catalogs
  libwxgtk3.2-dev libgtk-3-dev gettext
  # drawing (Xlib for the canvases of a window drawn while hidden)
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libx11-dev
  # sound and music (libasound only for its error handler: OpenAL loads the same library)
  libopenal-dev libvorbis-dev libasound2-dev
  # intro video: MJPEG frames through the libjpeg the toolkit loads; FFmpeg for the video module
  # (other codecs, loaded on first use) and for making the data set
  libjpeg62-turbo-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # data-set art
  libcairo2-dev fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xclip imagemagick
  zip unzip ffmpeg x11-utils hyperfine time
  # a kill injected at a chosen system call (the settings file's durability)
  strace
  # a headless Wayland desktop, with and without XWayland
  weston xwayland
  # a real desktop on the X server: two window managers (one compositing), what they do to a
  # window (wmctrl, xprop in x11-utils), and the desktop's opener for the exit screen's links
  openbox metacity wmctrl xdg-utils
  # the package check: the Debian package, its desktop entry, metadata and manual page
  lintian appstream desktop-file-utils man-db
  # hardening: fuzzers and sanitizers
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing missing packages: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
