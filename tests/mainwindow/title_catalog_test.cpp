// The main window's title comes through the game's message catalog: English as built, the
// player's language where a catalog of it lies beside, and the game's name when the catalog is
// damaged or missing.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/desktop_identity.h"
#include "main_window_fixture.h"
#include "support/temp_dir.h"

namespace morvik::mainwindow_test {
namespace {

using TitleCatalogTest = MainWindowTest;

// What a call writes on stderr.
template <typename Call> std::string stderrOf(Call call) {
    test::TempDir scratch("morvik-stderr");
    const std::string file = (scratch.path() / "err").string();
    std::fflush(stderr);
    const int saved = dup(2), into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(into, 2);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(into);
    close(saved);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(TitleCatalogTest, TheTitleIsTheCatalogsTranslationOrTheGamesName) {
    EXPECT_EQ(window->GetTitle(), "Morvik Game") << "the built English catalog";
    test::TempDir data("morvik-catalog");
    const std::filesystem::path folder = data.path() / "locale";
    struct Case {
        const char* what;
        const char* language;     // the catalog's folder
        const char* contents;     // null: compiled from a translation into that language
        const char* environment;  // the player's LANG
        const char* title;
        bool told;                // stderr names the file
    };
    const Case cases[] = {
        {"a translation into the player's language", "de", nullptr, "de_AT.UTF-8", "Morvik-Spiel", false},
        {"no catalog of the player's language: English", "en", "", "fr_FR.UTF-8", "Morvik Game", true},
        {"a damaged English catalog", "en", "\x95\x04\x12\xdeMorvik", "C", "Morvik Game", true},
        {"no catalog at all", nullptr, nullptr, "C", "Morvik Game", false},
    };
    const char* lang = std::getenv("LANG");
    const std::string savedLang = lang ? lang : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        if (c.language) {
            const std::filesystem::path messages = folder / c.language / "LC_MESSAGES";
            std::filesystem::create_directories(messages);
            if (c.contents) {
                std::ofstream(messages / "morvik.mo", std::ios::binary) << c.contents;
            } else {
                const std::filesystem::path po = data.path() / "de.po";
                std::ofstream(po) << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                     "msgid \"MainDlg\"\nmsgstr \"Morvik-Spiel\"\n";
                ASSERT_EQ(std::system(("msgfmt -o '" + (messages / "morvik.mo").string() + "' '" + po.string() + "'").c_str()), 0);
            }
        }
        setenv("LANG", c.environment, 1);
        bool read = false;
        const std::string told = stderrOf([&] { read = readMessageCatalog(data.str()); });
        EXPECT_EQ(read, c.contents == nullptr && c.language != nullptr);
        EXPECT_EQ(mainWindowTitle(), c.title);
        if (c.told) {
            EXPECT_NE(told.find((folder / c.language / "LC_MESSAGES" / "morvik.mo").string()), std::string::npos) << told;
        } else {
            EXPECT_EQ(told, "");
        }
    }
    setenv("LANG", savedLang.c_str(), 1);
    ASSERT_TRUE(readMessageCatalog(app.installedDataFolder)) << "the built catalog again";
    EXPECT_EQ(mainWindowTitle(), "Morvik Game");
}

} // namespace
} // namespace morvik::mainwindow_test
