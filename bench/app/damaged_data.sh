#!/usr/bin/env bash
# What a damaged or hostile data set costs at the start: for each case, the time from the start
# until the game's message box shows (or, for the shipped data set, its first window), the peak
# memory until then (VmHWM), what lies in the temporary folder at that moment, and the box's
# text (the game's stderr line).
#
#   bench/app/damaged_data.sh [BUILD_DIR]
#
# Measured on 2 January 2027 (Release build, Xvfb, the 15-core shared machine under load):
#
#   case            shown     peak memory   temporary folder at that moment   told
#   shipped         174 ms    96,104 kB     307 files (being unpacked)        -
#   damaged-sound   192 ms    45,640 kB     422 of 423 files, 11,264,738 B    'Hint blink.wav' is damaged ... goes on
#   claims-3gib     102 ms    41,716 kB     nothing                           would unpack to 3082 MB ... Aborting.
#   bomb-200mb      104 ms    41,488 kB     nothing                           would unpack to 210 MB ... Aborting.
#   huge-colours     93 ms    41,408 kB     (a folder: nothing unpacked)      'MV3/boje.dat' has 3221225472 bytes ...
#
# Before: a damaged 'Hint blink.wav' lost the 330 members after it and ended in a loop of
# message boxes; a 3 GiB 'MV3/boje.dat' took 6 GB of memory for 26 s before it was refused,
# without a box; a member of 3 GiB was written into the temporary folder until it was full.
set -u
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
morvik=$build/bin/morvik
archive=$build/bin/default.cst
[ -x "$morvik" ] && [ -f "$archive" ] || { echo "build the morvik and morvik_data targets first" >&2; exit 1; }

if [ -z "${DAMAGED_DATA_BENCH_INSIDE:-}" ]; then
  export DAMAGED_DATA_BENCH_INSIDE=1 GDK_BACKEND=x11
  exec "$here/tests/support/with_xvfb.sh" -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d /tmp/damaged-data-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The hostile data sets, made from the shipped one.
python3 - "$archive" "$work" <<'PY'
import io, os, shutil, struct, sys, zipfile
archive, work = sys.argv[1], sys.argv[2]
data = open(archive, "rb").read()
z = zipfile.ZipFile(archive)

def span(name):
    info = z.getinfo(name)
    n, e = struct.unpack("<HH", data[info.header_offset + 26:info.header_offset + 30])
    start = info.header_offset + 30 + n + e
    return info, start

# 64 bytes flipped in the middle of a member's deflated data.
info, start = span("Hint blink.wav")
damaged = bytearray(data)
mid = start + info.compress_size // 2
for i in range(mid, mid + 64):
    damaged[i] ^= 0x55
open(os.path.join(work, "damaged-sound.cst"), "wb").write(damaged)

# A member whose entries say it unpacks to 3 GiB.
info, start = span("music.ogg")
claims = bytearray(data)
claims[info.header_offset + 22:info.header_offset + 26] = struct.pack("<I", 3 << 30)
at = 0
while True:
    at = data.find(b"PK\x01\x02", at)
    n = struct.unpack("<H", data[at + 28:at + 30])[0]
    if data[at + 46:at + 46 + n] == b"music.ogg":
        break
    at += 4
claims[at + 24:at + 28] = struct.pack("<I", 3 << 30)
open(os.path.join(work, "claims-3gib.cst"), "wb").write(claims)

# 200 MB of zeros in place of the music: a few hundred kilobytes deflated.
with zipfile.ZipFile(os.path.join(work, "bomb.cst"), "w", zipfile.ZIP_DEFLATED) as out:
    for item in z.infolist():
        if item.filename == "music.ogg":
            with out.open(zipfile.ZipInfo("music.ogg", date_time=(2024, 1, 1, 12, 0, 0)), "w") as w:
                block = bytes(1 << 20)
                for _ in range(200):
                    w.write(block)
        else:
            out.writestr(item, z.read(item.filename))
PY
mkdir -p "$work/huge-colours" && (cd "$work/huge-colours" && unzip -q "$archive")
truncate -s 3G "$work/huge-colours/MV3/boje.dat"

measure() {  # name, argument, what to wait for: "box" (the game's message box) or "window" (any)
  local name=$1 argument=$2 wanted=$3 home="$work/home-$1"
  mkdir -p "$home/tmp"
  local started=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp ALSOFT_DRIVERS=null MORVIK_SEED=1 \
    "$morvik" "$argument" >/dev/null 2>"$home/stderr" &
  local pid=$! shown="" peak=""
  for _ in $(seq 600); do
    if [ "$wanted" = box ]; then
      shown=$(xdotool search --all --onlyvisible --pid $pid --name '^Message$' 2>/dev/null | tail -n 1)
    else
      shown=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | tail -n 1)
    fi
    [ -n "$shown" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.02
  done
  local ms=$(( ($(date +%s%N) - started) / 1000000 ))
  peak=$(grep VmHWM /proc/$pid/status 2>/dev/null | awk '{print $2}')
  local files=$(find "$home/tmp" -type f | wc -l) bytes=$(du -sb "$home/tmp" | cut -f1)
  local told=$(grep -v "timing\|sound device\|is damaged in the data archive$" "$home/stderr" | grep "^morvik:" | head -n 1)
  printf '%-16s %6d ms  peak %7s kB  temp: %4d files %10d bytes  %s\n' "$name" "$ms" "${peak:-?}" "$files" "$bytes" \
    "${told:-(no message)}"
  # A box is answered as the player would; then the game is ended (SIGKILL: the measure is
  # what came before).
  [ -n "$shown" ] && xdotool windowfocus --sync "$shown" key Return 2>/dev/null
  kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null
}

measure shipped "$archive" window
measure damaged-sound "$work/damaged-sound.cst" box
measure claims-3gib "$work/claims-3gib.cst" box
measure bomb-200mb "$work/bomb.cst" box
measure huge-colours "$work/huge-colours" box
