// The game code in the main window: the game card shows the code of the game in play, the
// chooser plays a code the player types and today's board, the menu copies the code onto the
// clipboard.
#include "reach_fixture.h"

#include <cstdio>

#include <wx/process.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "core/daily_game.h"
#include "core/game_code.h"
#include "hud/badge_choice.h"
#include "hud/command_menu.h"

namespace morvik::reach_test {
namespace {

using GameCodeTest = ReachTest;

// What a program prints on its standard output.
std::string outputOf(const std::string& command) {
    std::string text;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, got);
        pclose(out);
    }
    return text;
}

// The first text field under a window.
wxTextCtrl* textFieldIn(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return field;
        if (wxTextCtrl* deeper = textFieldIn(child)) return deeper;
    }
    return nullptr;
}

class CodeBoxTest : public GameCodeTest {
protected:
    // Chooses "Play a code" in the chooser and answers the box as a player does: a click in
    // its field, the text typed key by key, Enter; or, without a text, Escape. How many boxes
    // were answered.
    int playCode(const std::optional<std::string>& typed) {
        int answered = 0;
        bool typing = false;
        wxTimer watcher;
        watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (typing || answered > 0) return;
            for (wxWindow* w : wxTopLevelWindows) {
                auto* box = dynamic_cast<wxTextEntryDialog*>(w);
                if (!box || !box->IsModal() || !box->IsShown()) continue;
                wxTextCtrl* field = textFieldIn(box);
                if (!field) continue;
                typing = true;
                // The press on the chooser opened the box; its button comes up over the box.
                sim.MouseUp();
                pump(50);
                // Without a window manager the keys go to the window under the pointer.
                sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(8, field->GetSize().y / 2));
                pump(50);
                sim.MouseClick();
                pump(50);
                if (typed) {
                    sim.Text(typed->c_str());
                    EXPECT_TRUE(pumpUntil([&] { return field->GetValue().utf8_string() == *typed; }, 5000))
                        << "the box shows what was typed, not " << field->GetValue().utf8_string();
                    sim.Char(WXK_RETURN);
                } else {
                    sim.Char(WXK_ESCAPE);
                }
                ++answered;
                typing = false;
                return;
            }
        });
        watcher.Start(100);
        const LayoutTable t = table();
        awayFromPanels();
        moveTo(centre(t.at("matrix_menu:")));
        EXPECT_TRUE(pumpUntil([&] { return app.game.panelMode == PANEL_CHOOSER; }, 2000)) << "the chooser opens";
        moveTo(centre(t.at("play_code:")));
        sim.MouseDown();
        EXPECT_TRUE(pumpUntil([&] { return answered > 0; }, 10000)) << "the box opens";
        watcher.Stop();
        // The box is gone before the test looks at the game.
        pumpUntil([&] {
            for (wxWindow* w : wxTopLevelWindows)
                if (dynamic_cast<wxTextEntryDialog*>(w)) return false;
            return true;
        });
        pump(100);
        return answered;
    }
};

TEST_F(GameCodeTest, TheCardShowsTheCodeOfTheGameInPlay) {
    const LayoutRect well = table()["game_code:"];
    ASSERT_GT(well.width, 0) << "the layout places the code";
    const GameDesc first{3, BASIC, 1700000000}, second{3, BASIC, 1700000001};
    app.game.playGame(first);
    settle();
    EXPECT_EQ(gameInPlayCode(app.game), gameCode(first));
    const Frame shown = capture();
    EXPECT_GT(shown.darkPixels(well), 40) << "the code is drawn in ink";

    app.game.playGame(second);
    settle();
    EXPECT_GT(capture().difference(shown, well), 2.0) << "another game, another code on the card";

    // The type chosen in the chooser is a new game too, with a code of its own.
    chooseFromMatrixMenu("mv_3_h:");
    awayFromPanels();
    settle();
    ASSERT_EQ(app.game.gameType, HIDDEN);
    EXPECT_EQ(gameInPlayCode(app.game), gameCode(*app.game.gameDesc));
    EXPECT_NE(gameInPlayCode(app.game), gameCode(second));

    // The same code draws the same picture.
    app.game.playGame(first);
    settle();
    EXPECT_LT(capture().difference(shown, well), 0.5);
}

// The statistics panel on the game in play's size and type shows its code; another game of the
// same size and type, its own.
TEST_F(GameCodeTest, TheStatisticsShowTheCodeOfTheGameInPlay) {
    const LayoutTable t = table();
    const LayoutRect line = offsetBy(t.at("stat_game_code:"), t.at("stat:"));
    ASSERT_GT(line.width, 0);
    Frame shots[2];
    const GameDesc games[2] = {GameDesc{3, BASIC, 1700000000}, GameDesc{3, BASIC, 1700000001}};
    for (int i = 0; i < 2; ++i) {
        app.game.playGame(games[i]);
        settle();
        app.runCommand(CMD_MENU_STAT);
        ASSERT_EQ(app.game.panelMode, PANEL_STATISTICS);
        shots[i] = capture();
        EXPECT_GT(shots[i].darkPixels(line), 40) << "the code is drawn in ink";
        app.runCommand(CMD_PANEL_CLOSE);
    }
    EXPECT_GT(shots[1].difference(shots[0], line), 2.0);
}

TEST_F(CodeBoxTest, ACodeTypedInTheChooserPlaysThatVeryBoard) {
    const std::string code = gameCode(GameDesc{7, HIDDEN, 1700000074});
    const std::string expected = outputOf(std::string(MORVIK_TEST_SOLVE) + " board " + code);
    ASSERT_FALSE(expected.empty());
    // Typed as a player reads it aloud: small letters, blanks for the hyphens (the game's
    // Space and H keys stay the box's while it is open).
    std::string typed;
    for (char c : code) typed += c == '-' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(playCode(typed), 1);
    // Another size: its pictures are decoded first.
    ASSERT_TRUE(pumpUntil([&] { return app.game.boardSize == 7u; }, 10000));
    settle();
    EXPECT_EQ(app.game.savedGameText(), expected) << "the board morvik-solve names for the code";
    EXPECT_EQ(gameInPlayCode(app.game), code);
}

// A string that is no code is told, and the game in play stays; a box closed or left empty
// asks for nothing and says nothing.
TEST_F(CodeBoxTest, ANonCodeChangesNothing) {
    const std::string good = gameCode(GameDesc{5, ZEN, 1700000050});
    std::string wrongSymbol = good;
    wrongSymbol[0] = wrongSymbol[0] == '2' ? '3' : '2';
    std::string swapped = good;
    std::swap(swapped[0], swapped[1]);
    const struct {
        std::optional<std::string> typed;
        bool told;
    } cases[] = {
        {wrongSymbol, true},
        {swapped[0] != swapped[1] ? swapped : std::string("ZZZ-ZZZ-ZZZ"), true},
        {good.substr(0, good.size() - 1), true},
        {std::string("hello"), true},
        {std::string(""), false},
        {std::nullopt, false},
    };
    app.game.playGame(GameDesc{3, FIXED, 1700000003});
    settle();
    dragOneRow();
    ASSERT_GT(app.game.movesCount, 0u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? "typed \"" + *c.typed + "\"" : std::string("cancelled"));
        const Matrix board = app.game.currentBoard;
        const GameDesc desc = *app.game.gameDesc;
        const std::uint32_t moves = app.game.movesCount;
        ASSERT_EQ(playCode(c.typed), 1);
        EXPECT_TRUE(app.game.currentBoard == board) << "the game in play stays";
        EXPECT_EQ(*app.game.gameDesc, desc);
        EXPECT_EQ(app.game.movesCount, moves);
        EXPECT_EQ(app.game.history.undoEntries().size(), 1u);
        if (c.told) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("is not a game code"), std::string::npos) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty());
        }
        messages.clear();
    }
}

TEST_F(GameCodeTest, TodaysBoardOfTheSizeBeingPlayed) {
    app.runCommand(CMD_NEW_GAME_5);
    ASSERT_TRUE(pumpUntil([&] { return app.game.boardSize == 5u; }, 10000));
    settle();
    chooseFromMatrixMenu("today_board:");
    ASSERT_TRUE(app.game.gameDesc);
    EXPECT_EQ(*app.game.gameDesc, dailyGameDesc(5, todayUtc(app.game.clock())));
    EXPECT_EQ(gameInPlayCode(app.game), dailyCode(5, todayUtc(app.game.clock())));
}

// The menu's copy puts the code of the game in play on the clipboard, as another program reads
// it; asked again after a new game, the new game's.
TEST_F(GameCodeTest, CopyPutsTheCodeOnTheClipboard) {
    for (const GameDesc& desc : {GameDesc{3, BASIC, 1700000000}, GameDesc{11, FIXED, 1700000011}}) {
        SCOPED_TRACE(gameCode(desc));
        app.game.playGame(desc);
        pumpUntil([&] { return app.game.boardSize == desc.size; }, 10000);
        settle();
        std::unique_ptr<wxMenu> menu = makeCommandMenu(app.game);
        ASSERT_NE(menu->FindItem(CMD_COPY_GAME_CODE), nullptr);
        wxCommandEvent chosen(wxEVT_MENU, CMD_COPY_GAME_CODE);
        menu->ProcessEvent(chosen);
        pump(100);
        // The clipboard is served by this program's event loop while xclip asks for it.
        wxProcess reader;
        reader.Redirect();
        bool ended = false;
        reader.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent&) { ended = true; });
        ASSERT_NE(wxExecute("xclip -o -selection clipboard", wxEXEC_ASYNC, &reader), 0);
        ASSERT_TRUE(pumpUntil([&] { return ended; }, 10000));
        std::string text;
        wxInputStream* out = reader.GetInputStream();
        while (out && out->CanRead()) {
            char buffer[256];
            out->Read(buffer, sizeof buffer);
            text.append(buffer, out->LastRead());
        }
        EXPECT_EQ(text, gameCode(desc));
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace morvik::reach_test
