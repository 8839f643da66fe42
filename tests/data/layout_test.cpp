// The layout files read back with the test's own reader and checked against the pictures
// they place things on: every key is there, every rectangle lies inside its window, panels
// that must not meet do not, and black text always lands on a light part of its picture.

#include "data_archive.h"
#include "layout_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace datatest;

namespace {

const std::vector<std::string> kMainKeys{
    "background:", "frame:", "start:", "end:", "bar:", "time:", "moves:", "points:", "setup:", "setup-music:", "setup-sound:",
    "setup-full-screen:", "setup-autohint:", "setup-goal-lines:", "stat:", "stat_reset:", "stat_game_name:", "stat_average_win:",
    "stat_best_win:", "stat_win_no:", "stat_loss_no:", "bonus:", "bonus_basic:", "bonus_time:", "bonus_moves:",
    "bonus_total:", "hint_win:", "hint_win_matrix:", "hint_win_monitor:", "menu:", "undo:", "redo:", "hint:",
    "game_badge:", "matrix_menu:", "mv3:", "mv_3_b:", "mv_3_z:", "mv_3_h:", "mv_3_y:", "size_3:", "size_5:",
    "size_7:", "size_11:", "size_13:"};

// The records, the chart and the win card's own lines: what the panels draw of the records and
// the history of games.
std::vector<std::string> recordKeys() {
    std::vector<std::string> keys{"stat_chart:", "bonus_news:"};
    for (const char* record : {"time", "moves", "score"})
        for (const char* panel : {"stat", "bonus"}) {
            keys.push_back(std::string(panel) + "_record_" + record + ":");
            keys.push_back(std::string(panel) + "_record_" + record + "_date:");
        }
    for (int level = 1; level <= 4; ++level)
        for (const char* part : {"game", "time", "moves", "score"})
            keys.push_back("bonus_level" + std::to_string(level) + "_" + part + ":");
    return keys;
}

const std::vector<std::string> kRecordKeys = recordKeys();

// Keys whose numbers count from another key's corner, as the main window and the panels use them.
const std::map<std::string, std::string> kParents{
    {"setup-music:", "setup:"},      {"setup-sound:", "setup:"},       {"setup-full-screen:", "setup:"},  {"setup-autohint:", "setup:"},
    {"setup-goal-lines:", "setup:"},
    {"stat_reset:", "stat:"},         {"stat_game_name:", "stat:"},      {"stat_average_win:", "stat:"},
    {"stat_best_win:", "stat:"},      {"stat_win_no:", "stat:"},         {"stat_loss_no:", "stat:"},
    {"bonus_basic:", "bonus:"},       {"bonus_time:", "bonus:"},         {"bonus_moves:", "bonus:"},
    {"bonus_total:", "bonus:"},       {"hint_win_matrix:", "hint_win:"}, {"hint_win_monitor:", "hint_win:"}};

// The parent of a key of the records and history: its panel.
std::string parentOf(const std::string& key) { return key.starts_with("stat_") ? "stat:" : "bonus:"; }

Layout mainLayout(int n) {
    return parseLayout(archive().at("MV" + std::to_string(n) + "/prozori-shaped.dat"), true);
}

// The rectangle in window pixels.
Rect absolute(const Layout& layout, const std::string& key) {
    if (std::find(kRecordKeys.begin(), kRecordKeys.end(), key) != kRecordKeys.end())
        return layout.at(key).offset(layout.at(parentOf(key)));
    const auto parent = kParents.find(key);
    return parent == kParents.end() ? layout.at(key) : layout.at(key).offset(layout.at(parent->second));
}

// The darkest pixel (sum of the channels) of the picture inside r, in picture pixels.
int darkest(const wxImage& image, const Rect& r) {
    int darkest = 3 * 255;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            darkest = std::min(darkest, image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y));
    return darkest;
}

constexpr int kLight = 3 * 200;

} // namespace

TEST(DataLayout, MainWindowHasEveryKeyInsideItsWindow) {
    for (int n : kBoardSizes) {
        const Layout layout = mainLayout(n);
        for (const auto& key : kMainKeys) ASSERT_TRUE(layout.count(key)) << "MV" << n << " lacks " << key;
        const Rect window{0, 0, layout.at("background:").w, layout.at("background:").h};
        EXPECT_LE(window.w, 1280) << n;
        EXPECT_LE(window.h, 800) << n;
        for (const auto& key : kMainKeys) {
            if (key == "background:") continue;
            const Rect r = absolute(layout, key);
            EXPECT_GT(r.w, 0) << n << " " << key;
            EXPECT_GT(r.h, 0) << n << " " << key;
            EXPECT_TRUE(window.contains(r)) << n << " " << key;
            if (const auto parent = kParents.find(key); parent != kParents.end()) {
                EXPECT_TRUE(layout.at(parent->second).contains(r)) << n << " " << key << " leaves its panel";
            }
        }
        for (const auto& key : kRecordKeys) {
            ASSERT_TRUE(layout.count(key)) << "MV" << n << " lacks " << key;
            const Rect r = absolute(layout, key);
            EXPECT_GT(r.w, 0) << n << " " << key;
            EXPECT_TRUE(layout.at(parentOf(key)).contains(r)) << n << " " << key << " leaves its panel";
        }
        const wxImage background = loadPicture(archive().at("MV" + std::to_string(n) + "/background.png"));
        EXPECT_EQ(background.GetWidth(), window.w) << n;
        EXPECT_EQ(background.GetHeight(), window.h) << n;
    }
}

TEST(DataLayout, PanelsAndTheBoardDoNotGetInEachOthersWay) {
    for (int n : kBoardSizes) {
        const Layout l = mainLayout(n);
        const Rect board = l.at("frame:");
        EXPECT_EQ(board.w, board.h) << n << ": cells would not be square";
        // The board is a window of its own over the panel canvas: nothing may hide under it.
        for (const auto& key : kMainKeys) {
            if (key != "background:" && key != "frame:") {
                EXPECT_FALSE(board.overlaps(absolute(l, key))) << n << " " << key << " lies under the board";
            }
        }
        // Statistics, help and setup open from a click in the menu: the pointer must then be
        // over the opened panel, or it closes at once.
        EXPECT_TRUE(l.at("stat:").contains(l.at("menu:"))) << n;
        EXPECT_TRUE(l.at("setup:").contains(l.at("menu:"))) << n;
        // Passing over the matrix menu opens it, whatever panel shows.
        EXPECT_FALSE(l.at("stat:").overlaps(l.at("matrix_menu:"))) << n;
        EXPECT_FALSE(l.at("setup:").overlaps(l.at("matrix_menu:"))) << n;
        // These draw over the statistics picture when it shows.
        for (const char* key : {"points:", "start:", "end:", "bar:", "time:", "moves:", "game_badge:", "undo:",
                                "redo:", "hint:"})
            EXPECT_FALSE(l.at("stat:").overlaps(l.at(key))) << n << " " << key;
        // The win card covers the menu (whose strips it replaces) and stays clear of what
        // shows beside it, as the statistics do.
        EXPECT_TRUE(l.at("bonus:").contains(l.at("menu:"))) << n;
        for (const char* key : {"points:", "time:", "moves:", "game_badge:", "matrix_menu:", "hint:"})
            EXPECT_FALSE(l.at("bonus:").overlaps(l.at(key))) << n << " " << key;
        // The choices of the matrix menu lie on its picture.
        for (const char* key : {"mv3:", "mv_3_b:", "mv_3_z:", "mv_3_h:", "mv_3_y:"})
            EXPECT_TRUE(l.at("matrix_menu:").contains(l.at(key))) << n << " " << key;
        // Eight characters of time at half the height each; n + 1 square slots per semaphore.
        EXPECT_GE(l.at("time:").w, 4 * l.at("time:").h) << n;
        for (const char* key : {"start:", "end:"}) EXPECT_GE(l.at(key).w * (n + 1), l.at(key).h) << n << " " << key;
    }
}

TEST(DataLayout, BlackTextLandsOnLightGround) {
    for (int n : kBoardSizes) {
        const Layout l = mainLayout(n);
        const wxImage background = loadPicture(archive().at("MV" + std::to_string(n) + "/background.png"));
        for (const char* key : {"moves:", "points:", "time:"})
            EXPECT_GE(darkest(background, l.at(key)), kLight) << n << " " << key;

        const Rect stat = l.at("stat:");
        const wxImage statPicture = loadPicture(archive().at("stat.png"));
        ASSERT_EQ(statPicture.GetWidth(), stat.w);
        ASSERT_EQ(statPicture.GetHeight(), stat.h);
        for (const char* key : {"stat_game_name:", "stat_average_win:", "stat_best_win:", "stat_win_no:", "stat_loss_no:"})
            EXPECT_GE(darkest(statPicture, l.at(key)), kLight) << n << " " << key;
        for (const auto& key : kRecordKeys)
            if (parentOf(key) == "stat:") {
                EXPECT_GE(darkest(statPicture, l.at(key)), kLight) << n << " " << key;
            }

        const Rect card = l.at("bonus:");
        for (const char* picture : {"bonus.png", "tour-bonus.png", "tour-bonus-total.png"}) {
            const wxImage bonus = loadPicture(archive().at(picture));
            ASSERT_EQ(bonus.GetWidth(), card.w) << picture;
            ASSERT_EQ(bonus.GetHeight(), card.h) << picture;
            std::vector<std::string> keys{"bonus_basic:", "bonus_time:", "bonus_moves:", "bonus_total:", "bonus_news:"};
            // The last card lists the levels where the others show the records.
            const std::string lines = std::string(picture) == "tour-bonus-total.png" ? "bonus_level" : "bonus_record";
            for (const auto& key : kRecordKeys)
                if (key.starts_with(lines)) keys.push_back(key);
            for (const auto& key : keys) EXPECT_GE(darkest(bonus, l.at(key)), kLight) << n << " " << picture << " " << key;
        }
    }
}

TEST(DataLayout, StartAndExitScreensHaveTheirKeysAsWritten) {
    const struct {
        const char* file;
        const char* picture;
        std::vector<std::string> keys;
    } screens[] = {{"prozori-start.dat", "start.png", {"size:", "torus:", "new_game:", "last_game:", "name:"}},
                   {"prozori-end.dat", "exit.png", {"size:", "torus:", "www:", "friend:", "credits:"}}};
    for (const auto& s : screens) {
        // These files are read with their keys as written, so the case must already be right.
        const Layout l = parseLayout(archive().at(s.file), false);
        for (const auto& key : s.keys) ASSERT_TRUE(l.count(key)) << s.file << " lacks " << key;
        const Rect window{0, 0, l.at("size:").w, l.at("size:").h};
        for (const auto& key : s.keys) {
            EXPECT_GT(l.at(key).w, 0) << s.file << key;
            EXPECT_TRUE(window.contains(l.at(key))) << s.file << " " << key;
        }
        const wxImage picture = loadPicture(archive().at(s.picture));
        EXPECT_EQ(picture.GetWidth(), window.w) << s.picture;
        EXPECT_EQ(picture.GetHeight(), window.h) << s.picture;
        if (l.count("name:")) {
            EXPECT_GE(darkest(picture, l.at("name:")), kLight);
        }
    }
}
