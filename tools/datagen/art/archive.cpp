/*
 * Packs a folder tree into a zip whose bytes depend on names and contents alone. The entries are
 * listed and sorted first, then written to a ".part" file, which takes the final name only once
 * both streams have closed without error. A failure on the way throws and leaves an earlier zip as
 * it was.
 */
#include "art/archive.h"

#include <wx/datetime.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

void writeZip(const std::filesystem::path& dir, const std::filesystem::path& file) {
    struct Entry {
        std::string name;
        std::filesystem::path path;
        bool folder;
    };
    std::vector<Entry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = item.path().lexically_relative(dir).generic_string();
        if (item.is_directory()) entries.push_back({name + "/", item.path(), true});
        else if (item.is_regular_file()) entries.push_back({name, item.path(), false});
    }
    // Directory iteration has no fixed order. A folder's name is a prefix of its contents' names,
    // so "a/" sorts before "a/b.png".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path partial = file.string() + ".part";
    {
        wxFFileOutputStream out(partial.string());
        if (!out.IsOk()) throw std::runtime_error("cannot write " + partial.string());
        wxZipOutputStream zip(out, 9);
        const wxDateTime stamp(1, wxDateTime::Jan, 2024, 12, 0, 0);
        for (const auto& e : entries) {
            if (e.folder) {
                zip.PutNextDirEntry(wxString::FromUTF8(e.name), stamp);
                continue;
            }
            std::ifstream in(e.path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that could not be opened has its fail bit set without end of file, and is
            // caught here.
            if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + e.path.string());
            // The zip stream takes ownership of the entry, so it is not deleted here.
            auto* entry = new wxZipEntry(wxString::FromUTF8(e.name), stamp, wxFileOffset(bytes.size()));
            entry->SetSystemMadeBy(wxZIP_SYSTEM_MSDOS);
            if (!zip.PutNextEntry(entry)) throw std::runtime_error("cannot add " + e.name);
            zip.Write(bytes.data(), bytes.size());
        }
        // Closing the zip writes its central directory into out, so it must come first.
        if (!zip.Close() || !out.Close()) throw std::runtime_error("cannot finish " + partial.string());
    }
    std::filesystem::rename(partial, file);
}

} // namespace art
