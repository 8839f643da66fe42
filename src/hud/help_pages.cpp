/*
 * Moves the help cursor between numbered pictures, with the files present as the only limit on
 * page numbers.
 */
#include "hud/help_pages.h"

#include <filesystem>
#include <system_error>

#include "core/file_lookup.h"

namespace morvik {

void HelpPageCursor::show(const std::string& set, int number) {
    pageSet = set;
    page = number;
    // Grows even for the same page, so reopening it still counts as a fresh start.
    ++displayStarts;
}

std::string helpPagePath(const std::string& dataFolder, const std::string& set, int number) {
    return dataFolder + "Help/" + set + "/help" + std::to_string(number) + ".png";
}

bool stepHelpPage(HelpPageCursor& cursor, const std::string& dataFolder, int delta) {
    const int next = cursor.page + delta;
    std::error_code ec;
    // From page 1, delta -1 looks for help0.png.
    if (!std::filesystem::is_regular_file(resolvePath(helpPagePath(dataFolder, cursor.pageSet, next)), ec))
        return false;
    cursor.show(cursor.pageSet, next);
    return true;
}

} // namespace morvik
