#pragma once

#include <string>

namespace morvik {

// Which help page the help panel shows: the page set (a folder under "Help/") and the page
// number. The panel reads it when it draws; displayStarts grows whenever the panel must
// start showing its page afresh.
struct HelpPageCursor {
    std::string pageSet = "GeneralHelp";
    int page = 1;
    unsigned displayStarts = 0;

    void show(const std::string& set, int number);
};

// The picture of a page: dataFolder + "Help/" + set + "/help" + number + ".png".
std::string helpPagePath(const std::string& dataFolder, const std::string& set, int number);

// Steps one page back (delta -1) or on (+1) when that page's picture exists in the data
// folder (matched without regard to case); otherwise nothing changes. True when it stepped.
bool stepHelpPage(HelpPageCursor& cursor, const std::string& dataFolder, int delta);

} // namespace morvik
