#include "data_archive.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <array>
#include <memory>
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
    wxLogNull quiet;
    image.LoadFile(in, wxBITMAP_TYPE_PNG);
    return image;
}

const std::vector<std::array<int, 3>>& builtInColours(int n) {
    static const std::map<int, std::vector<std::array<int, 3>>> tables{
        {3, {{255, 255, 255}, {236, 204, 4}, {76, 116, 116}, {180, 180, 180}, {60, 108, 36}}},
        {5, {{255, 255, 255}, {79, 127, 31}, {238, 176, 41}, {30, 43, 121}, {75, 159, 223}, {161, 78, 36}, {30, 19, 15}}},
        {7,
         {{255, 255, 255}, {106, 97, 150}, {220, 199, 240}, {231, 92, 33}, {238, 17, 122}, {254, 177, 1}, {157, 141, 63},
          {72, 60, 38}, {121, 206, 64}}},
        {11,
         {{255, 255, 255}, {132, 142, 167}, {248, 231, 167}, {225, 198, 80}, {161, 34, 15}, {152, 208, 245},
          {222, 133, 3}, {56, 89, 124}, {181, 145, 83}, {106, 78, 75}, {230, 204, 230}, {247, 96, 77}, {73, 121, 21}}},
        {13,
         {{255, 255, 255}, {132, 142, 167}, {248, 231, 185}, {225, 198, 80}, {161, 34, 15}, {152, 208, 245},
          {222, 133, 3}, {56, 89, 124}, {181, 145, 83}, {106, 78, 75}, {230, 204, 230}, {247, 96, 77}, {73, 121, 21},
          {227, 162, 142}, {231, 249, 199}}},
    };
    return tables.at(n);
}

} // namespace datatest
