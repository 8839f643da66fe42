/*
 * Produces side files from other material: a font copy with its licence, a menu layout cut out of
 * the main window's layout, and a peak envelope computed from a WAV file. The envelope code loads
 * the whole sound into a string and steps through its chunks, with le32 decoding their sizes.
 */
#include "art/kept_files.h"

#include "art/layout.h"
#include "art/paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The four bytes from at must lie inside b, which the caller checks first. Going through uint8_t
// keeps bytes of 0x80 and above from turning negative; 2C 01 00 00 gives 300.
std::uint32_t le32(const std::string& b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

} // namespace

// The directory has to exist already, since copy_file creates no folders.
void writeKeptFiles(const fs::path& tree) {
    // The typeface travels with its licence.
    fs::copy_file(faceFile(Face::Sans), tree / "Velna.ttf", fs::copy_options::overwrite_existing);
    const fs::path licence = "/usr/share/doc/fonts-dejavu-core/copyright";
    if (fs::exists(licence)) fs::copy_file(licence, tree / "Velna-LICENSE.txt", fs::copy_options::overwrite_existing);

    LayoutFile menu;
    menu.title = "Matrix menu of the main window";
    // The menu rectangles are the same for every board size, so any size would do here.
    const MainLayout main = mainLayout(3);
    for (const char* key : {"matrix_menu:", "mv3:", "mv_3_b:", "mv_3_y:", "mv_3_h:", "mv_3_z:", "game_badge:"})
        menu.add(key, main.file[key], "");
    menu.write(tree / "Matrix_Menu.dat");
}

void writeSoundPeaks(const fs::path& wav, const fs::path& peaks) {
    // One byte per 256 samples of the first channel: the block's peak, 0 to 255. Anything
    // but 16-bit PCM leaves an empty envelope.
    std::vector<std::uint8_t> envelope;
    const std::string b = readAll(wav);
    if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) {
        unsigned channels = 0, bits = 0;
        size_t at = 12;
        // bits stays 0 until a fmt chunk is read, so a data chunk before it is passed over. A
        // chunk that claims to run past the end of the file stops the walk, and the blocks
        // gathered so far are kept.
        while (at + 8 <= b.size()) {
            const std::string id = b.substr(at, 4);
            const size_t size = le32(b, at + 4), body = at + 8;
            if (body + size > b.size()) break;
            if (id == "fmt " && size >= 16) {
                channels = std::uint8_t(b[body + 2]) | std::uint8_t(b[body + 3]) << 8;
                bits = std::uint8_t(b[body + 14]) | std::uint8_t(b[body + 15]) << 8;
            } else if (id == "data" && bits == 16 && channels > 0) {
                // The division drops a partial frame: 1030 bytes of stereo make 257 frames, hence
                // one full block and one of a single frame.
                const size_t frames = size / (2 * channels);
                for (size_t start = 0; start < frames; start += 256) {
                    int peak = 0;
                    for (size_t i = start; i < std::min(frames, start + 256); ++i) {
                        const size_t p = body + i * 2 * channels;
                        const auto sample = std::int16_t(std::uint8_t(b[p]) | std::uint8_t(b[p + 1]) << 8);
                        peak = std::max(peak, std::abs(int(sample)));
                    }
                    // A peak of 32767 gives 255; -32768, widened to int before abs, gives 256 and
                    // needs the cap.
                    envelope.push_back(std::uint8_t(std::min(255, peak >> 7)));
                }
            }
            // Chunks start at even offsets, so an odd size is followed by a padding byte.
            at = body + size + (size & 1);
        }
    }
    std::ofstream out(peaks, std::ios::binary);
    out.write("MPK1", 4);
    out.write(reinterpret_cast<const char*>(envelope.data()), std::streamsize(envelope.size()));
    if (!out) throw std::runtime_error("cannot write " + peaks.string());
}

} // namespace art
