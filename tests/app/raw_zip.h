#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

// Writes zip archives byte by byte (stored, no compression), so entry names reach the reader
// exactly as given, hostile ones included.
namespace morvik::test {

struct ZipItem {
    std::string name;  // raw bytes of the entry name; a trailing "/" makes a folder entry
    std::string data;
};

class RawZip {
public:
    void add(const std::string& name, const std::string& data = {}) { items.push_back({name, data}); }

    void write(const std::string& path) const {
        std::string out, central;
        for (const ZipItem& item : items) {
            const auto offset = static_cast<std::uint32_t>(out.size());
            const auto crc = static_cast<std::uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(item.data.data()), static_cast<uInt>(item.data.size())));
            const auto size = static_cast<std::uint32_t>(item.data.size());
            const auto nameLength = static_cast<std::uint16_t>(item.name.size());
            put32(out, 0x04034b50);
            put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0x21);
            put32(out, crc), put32(out, size), put32(out, size);
            put16(out, nameLength), put16(out, 0);
            out += item.name + item.data;

            put32(central, 0x02014b50);
            put16(central, 0x031e), put16(central, 20), put16(central, 0), put16(central, 0);
            put16(central, 0), put16(central, 0x21);
            put32(central, crc), put32(central, size), put32(central, size);
            put16(central, nameLength), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
            const bool folder = !item.name.empty() && item.name.back() == '/';
            put32(central, folder ? (040755u << 16) | 0x10 : (0100644u << 16));
            put32(central, offset);
            central += item.name;
        }
        const auto centralOffset = static_cast<std::uint32_t>(out.size());
        out += central;
        put32(out, 0x06054b50);
        put16(out, 0), put16(out, 0);
        put16(out, static_cast<std::uint16_t>(items.size())), put16(out, static_cast<std::uint16_t>(items.size()));
        put32(out, static_cast<std::uint32_t>(central.size())), put32(out, centralOffset);
        put16(out, 0);
        std::ofstream(path, std::ios::binary) << out;
    }

private:
    static void put16(std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void put32(std::string& out, std::uint32_t v) {
        put16(out, static_cast<std::uint16_t>(v & 0xffff));
        put16(out, static_cast<std::uint16_t>(v >> 16));
    }

    std::vector<ZipItem> items;
};

// Changes a zip file that the zip command or RawZip wrote, member by member, as a damaged
// disk or a hostile hand would: its headers stay readable.
class ZipPatch {
public:
    explicit ZipPatch(std::string path) : path(std::move(path)) {
        std::ifstream in(this->path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~ZipPatch() { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
    ZipPatch(const ZipPatch&) = delete;
    ZipPatch& operator=(const ZipPatch&) = delete;

    // Flips `count` bytes in the middle of the member's stored (compressed) data.
    void damage(const std::string& name, std::size_t count = 64) {
        const std::size_t central = centralEntry(name);
        const std::size_t local = get32(central + 42);
        const std::size_t start = local + 30 + get16(local + 26) + get16(local + 28);
        const std::size_t stored = get32(central + 20);
        const std::size_t from = start + (stored > count ? (stored - count) / 2 : 0);
        for (std::size_t i = from; i < from + count && i < start + stored; ++i) bytes[i] = char(bytes[i] ^ 0x55);
    }
    // Makes the member's entries (central and local) say it unpacks to `size` bytes.
    void claimSize(const std::string& name, std::uint32_t size) {
        const std::size_t central = centralEntry(name);
        put32(central + 24, size);
        put32(get32(central + 42) + 22, size);
    }

private:
    std::size_t centralEntry(const std::string& name) const {
        for (std::size_t at = 0; at + 46 <= bytes.size(); ++at)
            if (get32(at) == 0x02014b50 && bytes.compare(at + 46, get16(at + 28), name) == 0 &&
                get16(at + 28) == name.size())
                return at;
        throw std::runtime_error("no member " + name + " in " + path);
    }
    std::uint32_t get16(std::size_t at) const {
        return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
    }
    std::uint32_t get32(std::size_t at) const { return get16(at) | get16(at + 2) << 16; }
    void put32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (8 * i)) & 0xff);
    }

    std::string path;
    std::string bytes;
};

// A small data set in the archive's layout: root files and the size folders 3, 5 and 7.
inline RawZip minimalDataSet() {
    RawZip zip;
    zip.add("4-2.wav", "press");
    zip.add("font.png", "font");
    for (const char* size : {"3", "5", "7"}) {
        zip.add(std::string("MV") + size + "/");
        zip.add(std::string("MV") + size + "/boje.dat", std::string("colours ") + size);
    }
    return zip;
}

} // namespace morvik::test
