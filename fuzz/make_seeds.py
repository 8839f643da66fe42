#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

Run once by hand when a reader's format changes; the corpora are checked in. The saved games
come from the game's own writer (saved_game_seeds.cpp, its output folder given as the second
argument), the layout and colour files, one sound from the data set (build/bin/default.cst),
the rest is made here (the Ogg and AVI files with ffmpeg).
"""
import io
import os
import struct
import subprocess
import sys
import tempfile
import wave
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(here, "corpus")
archive_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bin", "default.cst")
saved_games = sys.argv[2] if len(sys.argv) > 2 else None
data_set = zipfile.ZipFile(archive_path)


def put(target, name, data):
    folder = os.path.join(corpus, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


# ---- layout: 5 bytes choose main window, full screen and the screen size; the rest is the file
def screen(main, full, width, height, from_file=False):
    return bytes([(1 if main else 0) | (2 if full else 0) | (4 if from_file else 0),
                  width & 0xFF, width >> 8, height & 0xFF, height >> 8])


for name in ["MV3/prozori-shaped.dat", "MV3/prozori-fs.dat", "prozori-start.dat"]:
    text = data_set.read(name)
    base = os.path.basename(name).replace(".dat", "")
    put("fuzz_layout", base + "_main_full", screen(True, True, 1280, 1024) + text)
    put("fuzz_layout", base + "_plain", screen(False, False, 0, 0) + text)
    put("fuzz_layout", base + "_main_from_file", screen(True, False, 1920, 1080, True) + text)
put("fuzz_layout", "broken_numbers", screen(True, True, 800, 600) +
    b"Background: 0 0 2147483647 -2147483648\nframe: 12x 4 99999999999 -7\n# comment\n  \t\n\xff\xfe: 1\r\nlast: +3 -0")
put("fuzz_layout", "zero_background", screen(True, True, 1024, 768) + b"background: 5 5 0 0\nx: 1 2 3 4\n")

# ---- colour files
for size in (3, 13):
    put("fuzz_colour", f"boje_mv{size}", data_set.read(f"MV{size}/boje.dat"))
put("fuzz_colour", "broken", "255 0 # comment 1 2 3\n1 2\n3 4 5 6\n99999999999999999999 1 2\n-1 -2 -3\n\t7\t8\t9\r\n")

# ---- saved games (written by the game) and boards
if saved_games:
    for name in sorted(os.listdir(saved_games)):
        text = open(os.path.join(saved_games, name), "rb").read()
        put("fuzz_saved_game", name, text)
    basic = open(os.path.join(saved_games, "basic3"), "rb").read()
    put("fuzz_saved_game", "cut_short", basic[: len(basic) // 2])
    put("fuzz_saved_game", "wrong_pieces", basic.replace(b"0 ", b"9 ", 1))
put("fuzz_matrix", "board3", "3\n1 2 3\n4 0 4\n2 1 3\n")
put("fuzz_matrix", "board5_tabs", "5\t" + "\t".join(str(i % 6) for i in range(25)) + "\n")
put("fuzz_matrix", "not_a_size", "4\n1 2 3 4\n")
put("fuzz_matrix", "too_few", "3\n1 2 3 4 5\n")
put("fuzz_matrix", "huge_values", "3\n2147483647 -2147483648 99999999999 0 0 0 0 0 0\n")

# ---- history and records: one entry's value a line, the ring's 100 slots, then the 3 records
def history_line(number, moves, won=True, level="-", seed="1700000000"):
    return f"{number} 3 BASIC {seed} {level} {'won' if won else 'lost'} {2 * moves} {moves} {10 * moves} 2027-01-02"


full = [history_line(100 + slot if slot < 30 else slot, slot) for slot in range(100)]
put("fuzz_history", "full_ring", "\n".join(full + ["12 2027-01-02", "7 2026-12-31", "900 2027-01-01"]) + "\n")
put("fuzz_history", "few_games", "\n".join([history_line(0, 5), history_line(1, 6, False), history_line(2, 7, level="0"),
                                            history_line(3, 8, level="1", seed="-")]) + "\n")
put("fuzz_history", "damaged", "\n".join(["0 3 BASIC garbage", "1 3 BASIC - - won 1 1 1 2027-02-30", "",
                                          "13 3 BASIC - - won 1 1 1 2027-01-02", "4 13 ZEN 4294967295 99 won 4294967295 "
                                          "4294967295 2147483647 9999-12-31", "999999999999 5 FIXED - - lost 0 0 0 0001-01-01"]
                                         + [""] * 94 + ["x 2027-01-02", "-1 2027-01-02", "5  2027-01-02"]) + "\n")

# ---- game codes (the first two name boards; the rest are near misses)
put("fuzz_game_code", "code_grouped", "9VW-EZ9-NJQ")
put("fuzz_game_code", "code_lower_blanks", "  5ak z6d 2qc\n")
put("fuzz_game_code", "code_plain", "222222222")
put("fuzz_game_code", "wrong_check", "9VW-EZ9-NJR")
put("fuzz_game_code", "beyond_kinds", "ZZZ-ZZZ-ZZZ")
put("fuzz_game_code", "look_alikes", "0O1-IL2-345")

# ---- moves' text: one of each kind, and two the reader refuses
for i, move in enumerate(["r2+1", "c0-2", "r12-12", "b+1-2", "b+0+3", "p3>5h", "p0>13v", "s", "r2+0", "p14>1h"], 1):
    put("fuzz_move", "move%d" % i, move)
put("fuzz_move", "minus_zero", "b-0+3")


# ---- RIFF WAVE
def riff(chunks):
    body = b"WAVE" + b"".join(tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
                              for tag, data in chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt_pcm(channels, rate, bits):
    block = channels * bits // 8
    return struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits)


def fmt_extensible(channels, rate, bits, mask):
    block = channels * bits // 8
    pcm_guid = struct.pack("<IHH", 1, 0, 0x10) + bytes([0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
    return struct.pack("<HHIIHHHHI", 0xFFFE, channels, rate, rate * block, block, bits, 22, bits, mask) + pcm_guid


put("fuzz_wave", "mono8", riff([(b"fmt ", fmt_pcm(1, 8000, 8)), (b"data", bytes(range(0, 256, 8)))]))
put("fuzz_wave", "stereo16_list", riff([(b"fmt ", fmt_pcm(2, 22050, 16)), (b"LIST", b"INFOISFT\x03\0\0\0abc"),
                                         (b"data", bytes(64))]))
put("fuzz_wave", "surround51_extensible", riff([(b"fmt ", fmt_extensible(6, 44100, 16, 0x3F)), (b"data", bytes(48))]))
put("fuzz_wave", "data_past_end", riff([(b"fmt ", fmt_pcm(1, 11025, 16)), (b"data", bytes(40))])[:-11])
put("fuzz_wave", "no_fmt", riff([(b"data", bytes(16))]))
put("fuzz_wave", "data_set_2-0", data_set.read("2-0.wav"))


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


with tempfile.TemporaryDirectory() as tmp:
    # ---- Ogg Vorbis: a tenth of a second, mono and stereo
    for channels in (1, 2):
        out = os.path.join(tmp, f"tone{channels}.ogg")
        run(["ffmpeg", "-y", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=0.1",
             "-ac", str(channels), "-c:a", "libvorbis", "-q:a", "0", "-map_metadata", "-1", "-fflags", "+bitexact",
             "-flags:a", "+bitexact", out])
        ogg = open(out, "rb").read()
        put("fuzz_ogg", f"tone{channels}", ogg)
    put("fuzz_ogg", "cut_short", ogg[: len(ogg) * 2 // 3])

    # ---- AVI: four 32 x 32 frames, motion JPEG as the intro, and one raw
    for codec, extra in (("mjpeg", ["-q:v", "8"]), ("rawvideo", ["-pix_fmt", "bgr24"])):
        out = os.path.join(tmp, f"{codec}.avi")
        run(["ffmpeg", "-y", "-f", "lavfi", "-i", "testsrc=size=32x32:rate=25:duration=0.16", "-c:v", codec, *extra,
             "-fflags", "+bitexact", "-flags:v", "+bitexact", out])
        avi = open(out, "rb").read()
        put("fuzz_avi", f"frames4_{codec}", avi)
    mjpeg = open(os.path.join(tmp, "mjpeg.avi"), "rb").read()
    put("fuzz_avi", "cut_short", mjpeg[:3000])
    put("fuzz_mjpeg_avi", "frames4_mjpeg", mjpeg)
    put("fuzz_mjpeg_avi", "cut_short", mjpeg[:3000])


# ---- zip archives
def zip_bytes(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 12, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return buf.getvalue()


complete = [("prozori-start.dat", "frame: 1 2 3 4\n"), ("MV3/boje.dat", "1 2 3\n"), ("MV5/1.png", "x"),
            ("MV7/boje.dat", "4 5 6\n"), ("MV13/x.dat", "y"), ("Help/", ""), ("Help/GeneralHelp/page.png", "p"),
            ("Velna:readme.txt", "named after its last colon")]
put("fuzz_archive", "complete", zip_bytes(complete))
put("fuzz_archive", "complete_stored", zip_bytes(complete, zipfile.ZIP_STORED))
put("fuzz_archive", "missing_mv7", zip_bytes(complete[:3]))
put("fuzz_archive", "escaping_names", zip_bytes(complete + [
    ("../outside.txt", "no"), ("MV3/../../up.txt", "no"), ("/abs.txt", "no"), ("Help/../../x", "no"),
    ("MV5/a\\b.txt", "no"), ("Help/./dot", "no"), ("mv3/lower.dat", "case")]))
damaged = bytearray(zip_bytes(complete))
damaged[40] ^= 0xFF
put("fuzz_archive", "damaged_entry", bytes(damaged))


def member_data_span(archive, name):
    """Where the stored (compressed) data of a member lies in the archive's bytes."""
    info = zipfile.ZipFile(io.BytesIO(archive)).getinfo(name)
    name_length, extra_length = struct.unpack("<HH", archive[info.header_offset + 26:info.header_offset + 30])
    start = info.header_offset + 30 + name_length + extra_length
    return start, start + info.compress_size


# A member damaged in the middle of its deflated data, with members after it that must still
# arrive; one whose entries say it holds fewer bytes than it does; the same name twice.
long_sound = ("Hint blink.wav", "".join(f"sample {i * 7919 % 10007}\n" for i in range(2000)))
independent = zip_bytes([long_sound] + complete)
start, end = member_data_span(independent, long_sound[0])
damaged_middle = bytearray(independent)
for i in range((start + end) // 2, (start + end) // 2 + 64):
    damaged_middle[i] ^= 0x55
put("fuzz_archive", "damaged_middle_member", bytes(damaged_middle))
claims_less = bytearray(zip_bytes(complete, zipfile.ZIP_STORED))
# The first member (local header at 0, first central entry) says it unpacks to 3 bytes.
central = claims_less.find(b"PK\x01\x02")
claims_less[22:26] = claims_less[central + 24:central + 28] = struct.pack("<I", 3)
put("fuzz_archive", "member_claims_fewer_bytes", bytes(claims_less))
put("fuzz_archive", "duplicate_names", zip_bytes(complete + [("MV3/boje.dat", "7 8 9\n"), ("MV3/boje.dat", "")]))
