// The help book is a complete book: one project naming its contents and index, and every
// page and picture they point at is in the book.

#include "data_archive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "core/game_type.h"
#include "core/tournament.h"

using namespace datatest;

namespace {

// Collects the first capture group of each match, in text order, so pattern needs one group: for
// `<a href="([^"]+)"` the result holds the address alone. The regex iterator refers to pattern
// without copying it; a temporary passed by the caller lives until the call returns.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

// The key goes into the regex unescaped, so it must hold no special characters. The value runs to
// the first CR or LF, which handles both line endings. The first match wins, and a missing key
// gives an empty string.
std::string projectValue(const std::string& project, const std::string& key) {
    const auto found = matches(project, std::regex(key + "=([^\r\n]+)"));
    return found.empty() ? std::string() : found.front();
}

} // namespace

TEST(HelpBook, ProjectContentsAndIndexPointAtPagesItHolds) {
    const ZipFiles& book = helpBook();
    std::vector<std::string> projects;
    for (const auto& [name, bytes] : book)
        if (lower(name).ends_with(".hhp")) projects.push_back(name);
    // Fatal, because front() below needs an element.
    ASSERT_EQ(projects.size(), 1u);
    const std::string& project = book.at(projects.front());
    const std::string contents = projectValue(project, "Contents file"), index = projectValue(project, "Index file");
    // These stop the test before at() could throw on a name the book lacks.
    ASSERT_TRUE(book.count(contents)) << contents;
    ASSERT_TRUE(book.count(index)) << index;
    ASSERT_TRUE(book.count(projectValue(project, "Default topic")));

    const std::regex local("<param name=\"Local\" value=\"([^\"]+)\"");
    const auto pages = matches(book.at(contents), local);
    EXPECT_GE(pages.size(), 8u);
    for (const auto& page : pages) EXPECT_TRUE(book.count(page)) << page;
    for (const auto& page : matches(book.at(index), local)) EXPECT_TRUE(book.count(page)) << page;

    // Pictures and links of every page resolve inside the book.
    for (const auto& [name, bytes] : book) {
        if (!lower(name).ends_with(".html")) continue;
        // The address is compared whole with the entry names, case included, so a picture must be
        // written exactly as its entry is. The fatal check guards the at() after it.
        for (const auto& src : matches(bytes, std::regex("<img src=\"([^\"]+)\""))) {
            ASSERT_TRUE(book.count(src)) << name << " shows " << src;
            EXPECT_TRUE(loadPicture(book.at(src)).IsOk()) << src;
        }
        // A link is looked up whole too: "page.html#top" would be sought as an entry of that name.
        for (const auto& href : matches(bytes, std::regex("<a href=\"([^\"]+)\"")))
            EXPECT_TRUE(book.count(href)) << name << " links " << href;
    }
}

TEST(HelpBook, CoversTheTopicsAPlayerLooksFor) {
    // The pages are joined, so a topic counts on whichever page it stands. Both sides must be
    // lower case for find to match.
    std::string all;
    for (const auto& [name, bytes] : helpBook())
        if (lower(name).ends_with(".html")) all += lower(bytes);
    for (const char* topic : {"basic", "fixed", "hidden", "zen", "drag", "hint", "bonus", "tournament", "ctrl+z"})
        EXPECT_NE(all.find(topic), std::string::npos) << topic;
}

TEST(GamePage, HoldsTheRulesTheKeysAndTheCredits) {
    std::ifstream in(MORVIK_TEST_WEB_PAGE, std::ios::binary);
    ASSERT_TRUE(in) << MORVIK_TEST_WEB_PAGE;
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked on the page as written, before the lower-case copy is made, so the case must match
    // here.
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The searches below use this copy, so their words are in lower case and tags match in either
    // case.
    const std::string text = lower(page);
    for (const char* part : {"the goal", "moves", "game types", "hints", "scoring", "tournaments", "ctrl+z", "ctrl+q",
                             "f1", "credits", "thanks for playing"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // One self-contained file: nothing it refers to could be missing.
    for (const char* outside : {"<img", "<script", "src=", "href="}) EXPECT_EQ(text.find(outside), std::string::npos) << outside;
}

namespace {

// A page of the book as plain text: its tags taken out, its spaces made single.
std::string pageText(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string bookPage(const std::string& name) {
    const ZipFiles& book = helpBook();
    const auto it = book.find(name);
    return it == book.end() ? std::string() : pageText(it->second);
}

std::string title(morvik::GameType type) {
    std::string name = morvik::gameTypeName(type);
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = char(name[i] - 'A' + 'a');
    return name;
}

} // namespace

// Every page that names the tournament's types names them in the order the game plays them, at
// the size being played, never on one fixed board.
TEST(HelpBook, TournamentsArePlayedInTheGamesOrderAtTheSizeBeingPlayed) {
    std::string order;
    for (const auto& level : morvik::SameLevelTournament(5).levels)
        order += (order.empty() ? "" : ", ") + title(level.second);
    order = std::regex_replace(order, std::regex(", ([A-Za-z]+)$"), ", then $1");
    for (const char* page : {"tournaments.html", "controls.html"}) {
        SCOPED_TRACE(page);
        const std::string text = bookPage(page);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find(order), std::string::npos) << order;
        EXPECT_NE(text.find("at the size being played"), std::string::npos);
        EXPECT_EQ(lower(text).find("on the 3 x 3 board"), std::string::npos);
    }
    EXPECT_NE(bookPage("tournaments.html").find("starts the tournament again"), std::string::npos)
        << "what the click after the last level does";
}

// HIDDEN's covers as the game deals them: their count, that they belong to the places, and
// that they stay on the solved board.
TEST(HelpBook, HiddenSaysWhatItCovers) {
    const std::string text = bookPage("types.html");
    for (const std::uint32_t n : {morvik::kBoardSizes.front(), morvik::kBoardSizes.back()})
        EXPECT_NE(text.find(std::to_string(morvik::hiddenPlaceCount(n)) + " "), std::string::npos) << n;
    EXPECT_NE(text.find("belongs to its place"), std::string::npos);
    EXPECT_NE(text.find("moves onto it is covered"), std::string::npos);
    EXPECT_NE(text.find("stay on the solved board"), std::string::npos);
    EXPECT_EQ(text.find("until solved"), std::string::npos);
}

// The sizes the board page names are the sizes the game offers.
TEST(HelpBook, TheBoardPageNamesTheSizesOnOffer) {
    const std::string text = bookPage("rules.html");
    const auto size = [](std::uint32_t n) { return std::to_string(n) + " x " + std::to_string(n); };
    EXPECT_NE(text.find(size(morvik::kBoardSizes.front()) + " to " + size(morvik::kBoardSizes.back())), std::string::npos);
    EXPECT_NE(text.find("Ctrl+" + std::to_string(morvik::kBoardSizes.size())), std::string::npos);
}

// "The board" and "The goal" each show their own picture.
TEST(HelpBook, TheBoardAndTheGoalShowPicturesOfTheirOwn) {
    const ZipFiles& book = helpBook();
    auto pictureOf = [&](const std::string& page) {
        std::smatch m;
        const std::string& html = book.at(page);
        return std::regex_search(html, m, std::regex("<img src=\"([^\"]+)\"")) ? book.at(m[1].str()) : std::string();
    };
    const std::string board = pictureOf("rules.html"), goal = pictureOf("goal.html");
    ASSERT_FALSE(board.empty());
    ASSERT_FALSE(goal.empty());
    EXPECT_NE(board, goal);
}
