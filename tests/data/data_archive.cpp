/*
 * Reads zip archives into memory as a map from entry path to bytes, and decodes pictures and
 * colour files from such bytes. The archive and the help book are each read once, on first use,
 * and shared by reference afterwards. Functions that need wxWidgets start it themselves, so
 * callers need no setup.
 */
#include "data_archive.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace datatest {
namespace {

// wxWidgets (and its PNG handler) started once for the whole test run, without a display.
void startWx() {
    static wxInitializer initializer;
    static bool handlers = [] {
        wxImage::AddHandler(new wxPNGHandler);
        return true;
    }();
    (void)handlers;
}

} // namespace

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

ZipFiles readZip(const std::filesystem::path& file) {
    startWx();
    ZipFiles files;
    wxFFileInputStream in(file.string());
    if (!in.IsOk()) throw std::runtime_error("cannot open " + file.string());
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> entry;
    // The comma takes the next entry first and then tests the pointer, which is null after the
    // last one.
    while (entry.reset(zip.GetNextEntry()), entry) {
        if (entry->IsDir()) continue;
        std::string bytes;
        char buffer[65536];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, zip.LastRead());
        files[entry->GetName(wxPATH_UNIX).ToStdString()] = std::move(bytes);
    }
    return files;
}

const ZipFiles& archive() {
    static const ZipFiles files = readZip(MORVIK_TEST_ARCHIVE);
    return files;
}

const ZipFiles& helpBook() {
    static const ZipFiles files = readZip(MORVIK_TEST_HELP_BOOK);
    return files;
}

// Returns a pointer into the given map, valid only while that map lives, or null when no name
// matches.
const std::string* findNoCase(const ZipFiles& files, const std::string& path) {
    const std::string wanted = lower(path);
    for (const auto& [name, bytes] : files)
        if (lower(name) == wanted) return &bytes;
    return nullptr;
}

wxImage loadPicture(const std::string& bytes) {
    startWx();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    // Silences wxWidgets' error messages; a failed load shows only as an image that is not IsOk.
    wxLogNull quiet;
    image.LoadFile(in, wxBITMAP_TYPE_PNG);
    return image;
}

ColourFile colourFile(int n) {
    ColourFile file;
    std::istringstream lines(archive().at("MV" + std::to_string(n) + "/boje.dat"));
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            // Only a # in the first column sets the flag; numbers before a later # are still read.
            file.commented = file.commented || hash == 0;
            line.erase(hash);
        }
        std::istringstream numbers(line);
        int r, g, b;
        while (numbers >> r >> g >> b) file.colours.push_back({r & 255, g & 255, b & 255});
    }
    return file;
}

} // namespace datatest
