// The help panel's page stepping: it moves only onto pages whose picture exists.
#include "hud/help_pages.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

TEST(HelpPages, StepsOnlyOntoExistingPages) {
    TempDir data;
    for (int page : {1, 2, 3}) writeText(data / ("Help/GeneralHelp/help" + std::to_string(page) + ".png"), "page");
    writeText(data / "Help/CONTEXTHELP/Help51.png", "other spelling");
    const std::string folder = data.str() + "/";

    struct Case {
        const char* what;
        std::string set;
        int from, delta, to;
        bool stepped;
    };
    const std::vector<Case> cases{
        {"on", "GeneralHelp", 1, +1, 2, true},
        {"on to the last", "GeneralHelp", 2, +1, 3, true},
        {"past the last", "GeneralHelp", 3, +1, 3, false},
        {"back", "GeneralHelp", 3, -1, 2, true},
        {"before the first", "GeneralHelp", 1, -1, 1, false},
        {"spelling aside", "ContextHelp", 50, +1, 51, true},
        {"a set without pages", "Nothing", 1, +1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpPageCursor cursor;
        cursor.show(c.set, c.from);
        const unsigned starts = cursor.displayStarts;
        EXPECT_EQ(stepHelpPage(cursor, folder, c.delta), c.stepped);
        EXPECT_EQ(cursor.page, c.to);
        EXPECT_EQ(cursor.pageSet, c.set);
        EXPECT_EQ(cursor.displayStarts, starts + (c.stepped ? 1u : 0u)) << "the display restarts only on a step";
    }
}

} // namespace
} // namespace morvik
