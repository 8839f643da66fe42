// Layout files: the reader and the fitting of the main window's table to the screen, on the
// text itself or, as the game reads a layout, through its file (the bounded whole-file read).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "layout/layout.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    // The first bytes choose the screen the table is fitted to; real screens are below 16384 pixels.
    const bool mainWindow = data[0] & 1;
    const bool fullScreen = data[0] & 2;
    const bool fromFile = data[0] & 4;
    const morvik::ScreenArea screen{(data[1] | data[2] << 8) & 0x3fff, (data[3] | data[4] << 8) & 0x3fff};
    morvik::LayoutTable table;
    if (fromFile) {
        const morvik::fuzz::MemoryFile file(data + 5, size - 5);
        table = morvik::loadLayout(file.path(), mainWindow, screen, fullScreen);
    } else {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data + 5), size - 5));
        table = morvik::readLayout(in, mainWindow);
        if (mainWindow) morvik::fitLayout(table, screen, fullScreen);
    }
    for (const auto& [key, rect] : table)
        if (key.empty() || key.find('#') != std::string::npos) __builtin_trap();
    return 0;
}
