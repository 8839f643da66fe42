// The game's one vocabulary: every command by one number, every setting and every key declared
// once, and the lists a player reads (--help, the README) made from or checked against them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command_line.h"
#include "core/commands.h"
#include "core/key_table.h"
#include "core/settings_table.h"
#include "support/file_contents.h"

namespace morvik {
namespace {

TEST(Vocabulary, EveryCommandHasOneNumberAndTheDocumentedOnesAreKept) {
    std::set<int> seen;
    for (const CommandInfo& c : commandTable()) {
        EXPECT_TRUE(seen.insert(c.id).second) << c.id << " twice";
        EXPECT_EQ(findCommand(c.id), &c);
    }
    // Numbers that reach beyond the code (docs/decisions.md, saved test commands).
    const std::pair<int, Command> kept[] = {{2000, CMD_SAVE_GAME}, {2008, CMD_NEW_GAME_3}, {2024, CMD_TYPE_ZEN},
                                            {10112, CMD_TOURNAMENT}, {10145, CMD_HINT}, {10154, CMD_SOUNDS},
                                            {10155, CMD_MUSIC}, {10156, CMD_FULL_SCREEN}, {10157, CMD_AUTO_HINT},
                                            {10158, CMD_GOAL_LINES}, {10159, CMD_STAT_NEXT}};
    for (const auto& [number, command] : kept) EXPECT_EQ(int(command), number);
    for (const int stranger : {-1, 0, 10113, 10130, 10142, 99999})
        EXPECT_EQ(findCommand(stranger), nullptr) << stranger;
}

TEST(Vocabulary, EverySettingHasItsOwnKeyCommandAndRowAndStartsAtItsDefault) {
    const Switches fresh;
    std::set<std::string> keys, layoutKeys;
    std::set<int> commands;
    for (std::size_t row = 0; row < settingTable().size(); ++row) {
        const SettingInfo& s = settingTable()[row];
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(keys.insert(s.key).second);
        EXPECT_TRUE(layoutKeys.insert(s.layoutKey).second);
        EXPECT_TRUE(commands.insert(s.command).second);
        ASSERT_NE(findCommand(s.command), nullptr);
        EXPECT_EQ(findCommand(s.command)->group, CommandGroup::Panel) << "switched on the setup panel";
        EXPECT_EQ(settingOfCommand(s.command), &s);
        EXPECT_EQ(settingRow(s.command), row);
        EXPECT_EQ(fresh.*s.field, s.defaultOn);
        EXPECT_NE(std::string(s.label), "");
        EXPECT_NE(std::string(s.help), "");
    }
    // Configuration files written by earlier versions name the switches so.
    EXPECT_EQ(keys, (std::set<std::string>{"MusicOn", "SoundsOn", "FullScreenOn", "HintOn", "GoalLinesOn"}));
    EXPECT_EQ(settingOfCommand(CMD_HINT), nullptr) << "asking a hint is no setting";
    EXPECT_EQ(settingRow(CMD_HINT), settingTable().size());
}

// Each key a binding names finds that very binding: no row hides another.
TEST(Vocabulary, EveryKeyFindsItsOwnBinding) {
    for (const KeyLine& line : keyTable())
        for (const KeyBinding& b : line.bindings) {
            SCOPED_TRACE(line.keys);
            for (const bool shift : {false, true}) {
                if (b.shift >= 0 && (b.shift == 1) != shift) continue;
                EXPECT_EQ(keyBindingFor(b.key, b.ctrl, shift), &b);
            }
            if (b.action == KeyAction::Command) {
                EXPECT_NE(findCommand(b.command), nullptr);
            }
        }
    struct Case {
        int key;
        bool ctrl, shift;
        int command;  // 0: no command key
        const char* why;
    };
    const Case cases[] = {
        {26, true, false, CMD_UNDO, "Ctrl+Z as the toolkit reports it, a control character"},
        {26, true, true, CMD_REDO, "Ctrl+Shift+Z"},
        {'z', true, false, CMD_UNDO, "a lower-case letter"},
        {'h', false, false, CMD_HINT, "H without Ctrl"},
        {'5', false, false, 0, "a digit without Ctrl is no shortcut"},
        {13, false, false, 0, "Return is no Ctrl+M"},
        {8, true, false, 0, "Ctrl+H is not the hint"},
    };
    for (const Case& c : cases) {
        const KeyBinding* b = keyBindingFor(c.key, c.ctrl, c.shift);
        EXPECT_EQ(b && b->action == KeyAction::Command ? b->command : 0, c.command) << c.why;
    }
    EXPECT_EQ(keyTextOfCommand(CMD_REDO), "Ctrl+Y") << "the first binding is the one the menu shows";
    EXPECT_EQ(keyTextOfCommand(CMD_ABOUT), "");
}

TEST(Vocabulary, WordsWrapWithinTheWidth) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"a b c", 79, "> a b c\n"},
        {"one two three", 9, "> one two\n  three\n"},
        {"unbreakable word", 4, "> unbreakable\n  word\n"},
        {"  spaced   out ", 79, "> spaced out\n"},
        {"", 79, "> \n"},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapWords(c.text, "> ", "  ", c.width), c.wrapped) << c.text;
}

// Runs of spaces and line breaks as one space: --help breaks long lines for a terminal.
std::string oneSpaced(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

TEST(Vocabulary, HelpListsEverySettingAndEveryKey) {
    const std::string usage = oneSpaced(usageText());
    for (const SettingInfo& s : settingTable()) {
        EXPECT_NE(usage.find(std::string(s.label) + " (\"" + s.key + "\", " + (s.defaultOn ? "on" : "off")),
                  std::string::npos)
            << s.key;
        EXPECT_NE(usage.find(s.help), std::string::npos) << s.key;
    }
    for (const KeyLine& line : keyTable()) {
        EXPECT_NE(usage.find(std::string(line.keys) + " " + line.what), std::string::npos) << line.keys;
        EXPECT_NE(keyListSentence().find(std::string(line.keys) + ": " + line.what), std::string::npos);
    }
}

// The README keeps a short key table for a newcomer; it must say what the game does.
TEST(Vocabulary, TheReadmeKeyTableIsTheGamesKeyTable) {
    const std::string readme = test::readText(MORVIK_README);
    ASSERT_FALSE(readme.empty()) << MORVIK_README;
    for (const KeyLine& line : keyTable())
        EXPECT_NE(readme.find(std::string("| ") + line.keys + " | " + line.what + " |"), std::string::npos)
            << "README.md lacks the row | " << line.keys << " | " << line.what << " |";
}

// The manual page words its keys for its own reader; every key of the table is in its KEYS.
TEST(Vocabulary, TheManualPageNamesEveryKey) {
    const std::string page = test::readText(MORVIK_MANPAGE);
    const auto from = page.find(".SH KEYS"), to = page.find(".SH", from + 1);
    ASSERT_NE(from, std::string::npos) << MORVIK_MANPAGE;
    const std::string keys = page.substr(from, to - from);
    for (const KeyLine& line : keyTable()) {
        if (line.bindings.empty() || line.bindings.front().action != KeyAction::Command) {
            EXPECT_NE(keys.find(line.keys), std::string::npos) << line.keys;
            continue;
        }
        // A run of keys (Ctrl+1 ... Ctrl+5) by its ends.
        for (const KeyBinding* b : {&line.bindings.front(), &line.bindings.back()})
            EXPECT_NE(keys.find(b->text), std::string::npos) << b->text;
    }
}

} // namespace
} // namespace morvik
