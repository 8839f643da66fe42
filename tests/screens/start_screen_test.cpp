// The start and exit screen as the player meets them: the real dialog, canvas, video and
// data set under X, driven with simulated pointer and keys.
#include "gui_fixture.h"
#include "render/game_message.h"
#include "screens/gl_start_win.h"
#include "screens/link_opener.h"
#include "screens/start_screen_rules.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "screens/start_dialog.h"
#include "core/daily_game.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>

#include <glib.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/utils.h>

namespace morvik {
namespace {

using namespace test;

// Runs the start and exit screens modally while a scripted player works them. Most tests build a
// game on the fixture's data set, open the dialog, give a ModalScript an ordered list of waits and
// inputs, and call ShowModal, which blocks until a step or the screen itself ends it. The steps
// run inside that loop and store what they see in locals, which are compared afterwards;
// script.timedOut tells a stalled script from a wrong result. The environment is registered by
// this static initialiser, before the tests run, and GoogleTest owns it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScreensEnvironment);

// The start screen's picture, as the player sees it (upright).
wxImage dataPicture(const std::string& name) {
    // The name is appended directly, so the data folder's path has to end in a slash.
    return wxImage(wxString::FromUTF8(ScreensEnvironment::dataFolder() + name), wxBITMAP_TYPE_PNG);
}

// Centre of a layout rectangle of the screen.
wxPoint centreOf(StartDialog* dialog, const char* key) {
    // Keys carry their trailing colon, as in "new_game:". The halves are integer divisions: x 10
    // with width 5 gives 12, still inside the rectangle.
    const LayoutRect r = dialog->layout[key];
    return {r.x + r.width / 2, r.y + r.height / 2};
}

struct StartRun {
    explicit StartRun(GameState& game) : dialog(new StartDialog(game, "welcome.png", "start.png")), canvas(dialog->canvas) {}
    ~StartRun() { test::destroyNow(dialog); }
    StartDialog* dialog;
    GlStartWin* canvas;
    wxWindow* window() { return canvas; }
};

TEST(StartScreen, IntroFramesChangeThenTheStartPictureFadesInAfterTheLastFrame) {
    ScreenGame g;
    StartRun run(g.game);
    GlStartWin* canvas = run.canvas;
    // The pointer steps take the address of a wxWindow pointer, and a GlStartWin** does not
    // convert to that, hence a variable of the base type.
    wxWindow* window = canvas;
    wxImage early, later, menu;
    // The value -1 marks a step that did not run, so it cannot pass for a real frame number.
    int early_frame = -1, later_frame = -1, frameAtFade = -1;
    ASSERT_NE(canvas->video, nullptr);
    // Read before the dialog runs, because the video pointer is null once the intro is over.
    const int frames = canvas->video->frameCount;
    // The video goes when the intro ends.
    const auto played = [&] { return canvas->video ? canvas->video->nextFrame : canvas->introFramesPlayed; };
    // A game can be chosen once the intro is over and a name is there: at the first letter.
    int choiceOpened = 0, openedBeforeTyping = -1;
    std::string nameWhenOpen;
    // Records the name at the moment of the call; by the end of the run it has grown to three
    // letters and would no longer show when the choice opened.
    canvas->choiceOpen = [&] {
        ++choiceOpened;
        nameWhenOpen = g.game.playerName;
    };
    ModalScript script({
        when([&] { return canvas->paints >= 3 && played() >= 5; }),
        act([&] {
            early = grab(window);
            early_frame = played();
        }),
        pause(400),
        act([&] {
            later = grab(window);
            later_frame = played();
        }),
        when([&] {
            // Returning false keeps the step waiting. The count is taken the first time the state
            // is seen to have left the intro.
            if (canvas->state == Intro) return false;
            frameAtFade = canvas->introFramesPlayed;
            return true;
        }),
        when([&] { return canvas->state == Menu; }),
        pause(100),
        act([&] {
            menu = grab(window);
            // Taken in the menu before a key is pressed, so a call made without a name would show
            // up here.
            openedBeforeTyping = choiceOpened;
        }),
        keys("zoe"),
        pause(150),
        moveTo(&window, centreOf(run.dialog, "new_game:").x, centreOf(run.dialog, "new_game:").y),
        pause(100),
        click(),
    });
    const int result = run.dialog->ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    // Zero is the result of the new-game button, the one the script clicks last.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g.game.playerName, "ZOE");

    ASSERT_TRUE(early.IsOk() && later.IsOk() && menu.IsOk());
    // Set to an existing folder, the variable keeps the three pictures for inspection; unset,
    // nothing is written.
    if (const char* keep = std::getenv("MORVIK_KEEP_SHOTS")) {
        early.SaveFile(std::string(keep) + "/intro-early.png", wxBITMAP_TYPE_PNG);
        later.SaveFile(std::string(keep) + "/intro-later.png", wxBITMAP_TYPE_PNG);
        menu.SaveFile(std::string(keep) + "/menu.png", wxBITMAP_TYPE_PNG);
    }
    // At least three frames must pass during the 400 ms pause: from frame 5, the later picture has
    // to be at frame 8 or beyond.
    EXPECT_GT(later_frame, early_frame + 2) << "the timer plays the video on";
    EXPECT_GT(meanDifference(early, later), 3.0) << "the picture changes from frame to frame";
    EXPECT_EQ(frameAtFade, frames) << "without a key the fade starts after the last frame";
    EXPECT_EQ(canvas->video, nullptr) << "the intro's decoder goes with the intro";
    EXPECT_EQ(openedBeforeTyping, 0) << "no name yet";
    EXPECT_EQ(choiceOpened, 1);
    EXPECT_EQ(nameWhenOpen, "Z");

    const wxImage start = dataPicture("start.png");
    // The sizes must agree before the strip comparisons below mean anything.
    ASSERT_EQ(menu.GetSize(), start.GetSize());
    // Above the logo the menu shows the start picture itself, upright.
    EXPECT_LT(meanDifference(menu, start, wxRect(0, 0, start.GetWidth(), 90)), 4.0);
    // The counter-check: the intro's picture must differ from the start picture in the same strip,
    // or the match above would prove nothing.
    EXPECT_GT(meanDifference(later, start, wxRect(0, 0, start.GetWidth(), 90)), 4.0);
}

// The program's start screen: the window shows its first picture through the toolkit and the
// GL canvas (slow to make on a software renderer) comes after that paint; the work queued for
// after the first frame waits until the canvas has drawn one.
TEST(StartScreen, CanvasComesAfterTheFirstPaintAndQueuedWorkAfterItsFirstFrame) {
    ScreenGame g;
    auto* dialog = new StartDialog(g.game, "welcome.png", "start.png", true);
    EXPECT_EQ(dialog->canvas, nullptr) << "no GL canvas before the window is on the display";
    int workRuns = 0;
    unsigned canvasPaintsAtWork = 0;
    dialog->runAfterFirstFrame([&] {
        ++workRuns;
        canvasPaintsAtWork = dialog->canvas ? dialog->canvas->paints : 0;
    });
    GlStartWin* canvas = nullptr;
    ModalScript script({
        when([&] { return (canvas = dialog->canvas) != nullptr; }),
        when([&] { return workRuns > 0; }),
        when([&] { return canvas->paints >= 3; }),
        act([&] { dialog->EndModal(kQuitResult); }),
    });
    EXPECT_EQ(dialog->ShowModal(), kQuitResult);
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(workRuns, 1) << "the work runs once";
    EXPECT_GE(canvasPaintsAtWork, 1u) << "and only after the canvas drew its first frame";
    EXPECT_EQ(canvas->GetClientSize(), dialog->GetClientSize()) << "the canvas covers the window as before";
    test::destroyNow(dialog);
}

TEST(StartScreen, TheMenusLogoFramesLeaveTheScreenAsAWholeFrameDrawsIt) {
    // The game's time is held and moved by hand: the logo stands where time puts it, and a
    // frame of the logo's square alone must leave the screen exactly as a whole frame at that
    // moment draws it.
    ScreenGame g;
    TestClock* clock = &g.clock;
    StartRun run(g.game);
    GlStartWin* canvas = run.canvas;
    wxWindow* window = canvas;
    unsigned mark = 0;
    wxImage logoFrame, wholeFrame;
    ModalScript script({
        moveTo(&window, 20, 20),
        when([&] { return canvas->paints >= 2; }),
        key(WXK_SPACE),
        when([&] { return canvas->state == Menu; }),
        keys("kai"),
        when([&] { return g.game.playerName == "KAI"; }),
        act([&] {
            clock->hold();
            mark = canvas->paints;
        }),
        when([&] { return canvas->paints > mark; }),
        // Into the next blink of the cursor (a whole frame shows it), then on within that blink
        // by 50 of its 100 ticks: the logo turns on, the cursor stays.
        act([&] {
            clock->advanceMs((100 - canvas->paintCount % 100 + 10) * 1000 / 60 + 1);
            mark = canvas->paints;
        }),
        when([&] { return canvas->paints > mark; }),
        act([&] {
            clock->advanceMs(50 * 1000 / 60);
            mark = canvas->logoFrames;
        }),
        when([&] { return canvas->logoFrames > mark; }),
        act([&] { logoFrame = grab(canvas); }),
        act([&] {
            mark = canvas->paints;
            canvas->Refresh(false);
        }),
        when([&] { return canvas->paints > mark; }),
        act([&] {
            wholeFrame = grab(canvas);
            clock->resume();
            run.dialog->EndModal(5);
        }),
    });
    run.dialog->ShowModal();
    clock->resume();
    if (canvas->logoFrames == 0) GTEST_SKIP() << "the GL stack presents whole frames only";
    ASSERT_TRUE(logoFrame.IsOk() && wholeFrame.IsOk());
    EXPECT_EQ(meanDifference(logoFrame, wholeFrame), 0) << "the logo's frame left the screen as a whole frame draws it";
}

TEST(StartScreen, KeysDuringTheIntroTypeAndSpaceSkipsToTheFade) {
    ScreenGame g;
    // Planted before the dialog is built, to show that its constructor clears a leftover name when
    // the store holds no last player.
    g.game.playerName = "OLD";
    StartRun run(g.game);
    GlStartWin* canvas = run.canvas;
    wxWindow* window = canvas;
    EXPECT_EQ(g.game.playerName, "") << "the screen starts with an empty name";
    int frameAtSpace = -1;
    std::string nameDuringIntro;
    // A name typed during the intro: a game can be chosen once the intro is over.
    int choiceOpened = 0, openedDuringIntro = -1;
    bool openedAfterIntro = false;
    canvas->choiceOpen = [&] {
        ++choiceOpened;
        // The state is read inside the callback, because after the run it could not tell whether
        // the call came during the intro or later.
        openedAfterIntro = canvas->state != Intro;
    };
    ModalScript script({
        moveTo(&window, 20, 20),
        when([&] { return canvas->paints >= 2; }),
        keys("k"),
        when([&] { return !g.game.playerName.empty(); }),
        act([&] {
            nameDuringIntro = g.game.playerName;
            openedDuringIntro = choiceOpened;
        }),
        key(WXK_SPACE),
        when([&] {
            if (canvas->state == Intro) return false;
            frameAtSpace = canvas->introFramesPlayed;
            return true;
        }),
        keys("abcdefghij"),
        when([&] { return g.game.playerName.size() >= 8; }),
        pause(100),
        act([&] { EXPECT_EQ(g.game.playerName, "KABCDEFG") << "nine more letters: the first eight characters stay"; }),
        key(WXK_BACK),
        key(WXK_BACK),
        when([&] { return g.game.playerName.size() == 6; }),
        keys("7-"),
        key('q', wxMOD_CONTROL),
        key('x', wxMOD_ALT),
        pause(150),
        act([&] { run.dialog->EndModal(5); }),
    });
    ASSERT_NE(canvas->video, nullptr);
    const int frames = canvas->video->frameCount;
    run.dialog->ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(nameDuringIntro, "K");
    EXPECT_EQ(openedDuringIntro, 0);
    EXPECT_EQ(choiceOpened, 1) << "once, however many letters follow";
    EXPECT_TRUE(openedAfterIntro);
    EXPECT_LT(frameAtSpace, frames) << "Space ends the video early";
    // The trace is KABCDEFG, two Backspaces to KABCDE, then 7 to KABCDE7. The hyphen, Ctrl+Q and
    // Alt+X leave no mark.
    EXPECT_EQ(g.game.playerName, "KABCDE7") << "Backspace removes, digits append, other keys and shortcuts do nothing";
    EXPECT_TRUE(canvas->hasName);
}

// With a name typed, the last-game button answers only when that player has a saved game.
TEST(StartScreen, ButtonsEndTheScreenAndLastGameNeedsASavedGame) {
    // One player and the button clicked first. The expected value is the dialog's result: 1 for
    // the last game, 0 for a new one.
    struct Case {
        const char* name;
        bool saved;
        const char* firstClick;
        int expected;
    };
    const Case cases[] = {
        {"ann", true, "last_game:", 1},
        {"bob", false, "last_game:", 0},  // the click does nothing; the new-game button then ends it
        {"cy", true, "new_game:", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenGame g;
        if (c.saved) {
            std::string key = c.name;
            // Typed names are kept in capitals, so the saved game must be stored that way: "ann"
            // needs "ANN/OldGameData".
            for (char& ch : key) ch = static_cast<char>(std::toupper(ch));
            g.store.writeString(key + "/OldGameData", "3 0 0 0 0 0");
        }
        StartRun run(g.game);
        GlStartWin* canvas = run.canvas;
        wxWindow* window = canvas;
        const wxPoint first = centreOf(run.dialog, c.firstClick), fresh = centreOf(run.dialog, "new_game:");
        bool stillOpenAfterFirstClick = false;
        ModalScript script({
            moveTo(&window, 30, 30),
            when([&] { return canvas->paints >= 2; }),
            key(WXK_SPACE),
            keys(c.name),
            when([&] { return canvas->hasName && g.game.playerName.size() == std::strlen(c.name); }),
            moveTo(&window, first.x, first.y),
            pause(150),
            click(),
            pause(400),
            act([&] { stillOpenAfterFirstClick = run.dialog->IsModal(); }),
            moveTo(&window, fresh.x, fresh.y),
            pause(150),
            click(),
        });
        const int result = run.dialog->ShowModal();
        ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
        EXPECT_EQ(result, c.expected);
        // True for bob alone: ann has a saved game, and cy clicks new game first.
        EXPECT_EQ(stillOpenAfterFirstClick, !c.saved && std::string(c.firstClick) == "last_game:");
        // Entering a button that answers sounds its hover.
        EXPECT_NE(std::find(g.host.sounds.begin(), g.host.sounds.end(), SoundId::MenuHover), g.host.sounds.end());
    }
}

// A code typed on its own line: one that is not a code is told on the screen and nothing
// starts; corrected, Enter plays its board. Tab and a click on the line both move the typing.
TEST(StartScreen, ACodeTypedPlaysItsBoardAndOneThatIsNotIsTold) {
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "a click on the code's line");
        ScreenGame g;
        StartRun run(g.game);
        GlStartWin* canvas = run.canvas;
        wxWindow* window = canvas;
        const wxPoint codeLine = centreOf(run.dialog, "code:");
        bool openAfterBadCode = false;
        std::string toldBadCode;
        ModalScript script({
            moveTo(&window, 30, 30),
            when([&] { return canvas->paints >= 2; }),
            key(WXK_SPACE),
            keys("kai"),
            when([&] { return g.game.playerName == "KAI"; }),
            byTab ? key(WXK_TAB) : moveTo(&window, codeLine.x, codeLine.y),
            byTab ? when([] { return true; }) : click(),
            when([&] { return canvas->typing == StartField::Code; }),
            // One symbol wrong: the check symbol catches it.
            keys("9vw-ez9-njr"),
            when([&] { return canvas->codeText == "9VW-EZ9-NJR"; }),
            key(WXK_RETURN),
            when([&] { return !canvas->message.empty(); }),
            act([&] {
                openAfterBadCode = run.dialog->IsModal();
                toldBadCode = canvas->message;
            }),
            key(WXK_BACK),
            keys("q"),
            when([&] { return canvas->codeText == "9VW-EZ9-NJQ" && canvas->message.empty(); }),
            key(WXK_RETURN),
        });
        const int result = run.dialog->ShowModal();
        ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
        EXPECT_TRUE(openAfterBadCode);
        EXPECT_EQ(toldBadCode, "NOT A GAME CODE: 9VW-EZ9-NJR");
        EXPECT_EQ(g.game.playerName, "KAI") << "the code's keys went to the code";
        EXPECT_EQ(result, kPlayGameResult);
        EXPECT_EQ(run.dialog->chosenGame, GameDesc(7, HIDDEN, 1'700'000'074));
    }
}

// Today's board of the size clicked, once a name is there.
TEST(StartScreen, TodaysBoardOfTheSizeClicked) {
    // The day as the screen saw it: the run may cross midnight UTC, and either day is right.
    ScreenGame g;
    const CalendarDate dayBefore = todayUtc(g.clock);
    StartRun run(g.game);
    GlStartWin* canvas = run.canvas;
    wxWindow* window = canvas;
    const wxPoint seven = centreOf(run.dialog, "today_7:");
    std::string toldWithoutName;
    bool hovered = false;
    ModalScript script({
        moveTo(&window, 30, 30),
        when([&] { return canvas->paints >= 2; }),
        key(WXK_SPACE),
        when([&] { return canvas->state != Intro; }),
        moveTo(&window, seven.x - 12, seven.y),
        when([&] { return canvas->todayPlaces[2].hover.over; }),
        act([&] { hovered = true; }),
        click(),
        when([&] { return !canvas->message.empty(); }),
        act([&] { toldWithoutName = canvas->message; }),
        keys("kai"),
        when([&] { return canvas->hasName; }),
        // Elsewhere on the place: two clicks on one spot in a moment are the toolkit's double
        // click, whatever the time between them on a loaded machine.
        moveTo(&window, seven.x + 12, seven.y),
        click(),
    });
    const int result = run.dialog->ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_TRUE(hovered);
    EXPECT_EQ(toldWithoutName, kNameFirstMessage);
    EXPECT_EQ(result, kPlayGameResult);
    const CalendarDate dayAfter = todayUtc(g.clock);
    ASSERT_TRUE(run.dialog->chosenGame);
    EXPECT_TRUE(*run.dialog->chosenGame == dailyGameDesc(7, dayBefore) || *run.dialog->chosenGame == dailyGameDesc(7, dayAfter));
    EXPECT_NE(std::find(g.host.sounds.begin(), g.host.sounds.end(), SoundId::MenuHover), g.host.sounds.end());
}

TEST(StartScreen, ABrokenIntroShowsItsMessageOnceAndTheMenuFollows) {
    // A copy of the data set whose intro is not a video.
    TempDir copy;
    std::filesystem::copy(ScreensEnvironment::dataFolder(), copy.path(), std::filesystem::copy_options::recursive);
    std::ofstream(copy / "intro.avi", std::ios::trunc) << "RIFF but nothing more";
    ScreenGame g(copy.path().string() + "/");

    std::vector<std::string> boxes;
    GlStartWin* canvas = nullptr;
    ModalScript script({
        // The message comes while the screen is being made.
        when([&] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* box = dynamic_cast<wxGenericMessageDialog*>(w); box && box->IsModal()) {
                    boxes.push_back(box->GetTitle().utf8_string() + ": " + box->GetMessage().utf8_string());
                    box->EndModal(wxID_OK);
                    return true;
                }
            return false;
        }),
        when([&] { return canvas != nullptr && canvas->state == Menu; }),
        pause(300),
        act([&] {
            for (wxWindow* w : wxTopLevelWindows)
                if (dynamic_cast<wxGenericMessageDialog*>(w)) boxes.push_back("another box");
            ModalScript::endEveryModal();
        }),
    });
    StartRun run(g.game);
    canvas = run.canvas;
    ASSERT_NE(canvas->video, nullptr);
    const int frames = canvas->video->frameCount;
    run.dialog->ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(boxes, std::vector<std::string>{"Error: Failed To Open The AVI Stream"});
    EXPECT_EQ(frames, 0);
}

TEST(StartScreen, AMissingPictureAbandonsTheScreenAfterItsMessage) {
    TempDir copy;
    std::filesystem::copy(ScreensEnvironment::dataFolder(), copy.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "lastgameover.png");
    ScreenGame g(copy.path().string() + "/");
    std::vector<std::string> messages;
    setGameMessageSink([&](const std::string& text) { messages.push_back(text); });
    EXPECT_EQ(runStartDialog(g.game, "welcome.png", "start.png"), kQuitResult) << "no name, so no game";
    EXPECT_EQ(runStartDialog(g.game, "nothing.png", ""), 0);
    setGameMessageSink({});
    EXPECT_EQ(messages, (std::vector<std::string>{"Problem loading lastgameover.png", "Problem loading nothing.png"}));
}

struct ExitRun {
    explicit ExitRun(GameState& game) : dialog(new StartDialog(game, "exit.png", "")), canvas(dialog->canvas) {}
    ~ExitRun() { test::destroyNow(dialog); }
    // A click on the web link, then on the mail link, each once the message of the one before
    // has come, then a click elsewhere that closes the screen.
    std::vector<ModalScript::Step> bothLinksTold(const std::vector<std::string>& messages) {
        const wxPoint web = centreOf(dialog, "www:"), mail = centreOf(dialog, "friend:");
        return {
            when([this] { return canvas->paints >= 2; }),
            moveTo(&window, web.x, web.y),
            pause(150),
            click(),
            when([&messages] { return messages.size() == 1; }),
            moveTo(&window, mail.x, mail.y),
            pause(150),
            click(),
            when([&messages] { return messages.size() == 2; }),
            moveTo(&window, 20, 600),
            pause(100),
            click(),
        };
    }
    StartDialog* dialog;
    GlStartWin* canvas;
    wxWindow* window = canvas;
};

TEST(ExitScreen, LinksOpenAndAClickElsewhereCloses) {
    ScreenGame g;
    g.store.writeString("WebAddress", "https://test.example/promo.html");
    std::vector<std::string> opened;
    ExitRun run(g.game);
    run.canvas->linkOpener = [&](const std::string& address, std::function<void()>) { opened.push_back(address); };
    EXPECT_EQ(g.host.musicStarts, 1) << "the music starts with the exit screen while sound effects are on";
    wxWindow* window = run.canvas;
    const wxPoint web = centreOf(run.dialog, "www:"), mail = centreOf(run.dialog, "friend:");
    std::vector<bool> soundsAfterClicks;
    std::size_t hoversBefore = 0;
    ModalScript script({
        when([&] { return run.canvas->paints >= 2; }),
        moveTo(&window, web.x, web.y),
        pause(150),
        click(),
        pause(150),
        moveTo(&window, mail.x, mail.y),
        pause(150),
        click(),
        pause(150),
        act([&] {
            soundsAfterClicks.push_back(g.game.switches.sounds);
            hoversBefore = g.host.sounds.size();
        }),
        // Out and in again: with the effects switched off by the friend button, no hover sound.
        moveTo(&window, 10, 10),
        pause(100),
        moveTo(&window, mail.x, mail.y),
        pause(150),
        act([&] { EXPECT_EQ(g.host.sounds.size(), hoversBefore); }),
        click(),
        pause(150),
        act([&] { soundsAfterClicks.push_back(g.game.switches.sounds); }),
        act([&] { EXPECT_TRUE(run.dialog->IsModal()) << "the links keep the screen open"; }),
        moveTo(&window, 20, 600),
        pause(100),
        click(),
    });
    const int result = run.dialog->ShowModal();
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(result, 0);
    const std::string mailLink = "mailto:?subject=morvik%20game&body=https%3A%2F%2Ftest.example%2Fpromo.html";
    EXPECT_EQ(opened, (std::vector<std::string>{"https://test.example/promo.html", mailLink, mailLink}));
    EXPECT_EQ(soundsAfterClicks, (std::vector<bool>{false, true})) << "the friend button flips the sound effects";
    EXPECT_EQ(run.canvas->state, Farewell);
    EXPECT_GT(run.canvas->creditsScroll, 0) << "the credits scroll";
}

TEST(ExitScreen, WithoutABrowserThePlayerIsToldWhereThePageIs) {
    ScreenGame g;  // no "WebAddress" setting: the game's page opens
    std::vector<std::string> opened, messages;
    setGameMessageSink([&](const std::string& text) { messages.push_back(text); });
    ExitRun run(g.game);
    run.canvas->gamePage = "file:///opt/games/morvik/morvik.html";
    run.canvas->linkOpener = [&](const std::string& address, std::function<void()> cannotOpen) {
        opened.push_back(address);
        cannotOpen();
    };
    ModalScript script(run.bothLinksTold(messages));
    const int result = run.dialog->ShowModal();
    setGameMessageSink({});
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(result, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "file:///opt/games/morvik/morvik.html");
    EXPECT_TRUE(opened[1].starts_with("mailto:?subject=morvik%20game&body=Morvik%20Game")) << opened[1];
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "No web browser could be opened to show the game's page:\nfile:///opt/games/morvik/morvik.html",
                            "No mail program could be opened to write to a friend.\nThe game's page is "
                            "file:///opt/games/morvik/morvik.html",
                        }));
}

// A desktop of the test's making for the links: programs registered as a desktop registers them
// (desktop entries in the home folder, the defaults in mimeapps.list), each a script that notes
// the addresses it was given; the real xdg-open and GIO choose among them.
class DesktopPrograms {
public:
    DesktopPrograms() {
        // A screen an earlier test closed goes now, before any of its paints (its game is gone).
        if (wxTheApp) wxTheApp->ProcessIdle();
        // The folders GIO took when it started (it keeps them), handed to xdg-open as well.
        const std::filesystem::path data = g_get_user_data_dir(), config = g_get_user_config_dir();
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        applications = data / "applications";
        std::filesystem::create_directories(applications);
        std::filesystem::create_directories(config);
        mimeapps = config / "mimeapps.list";
        notes = data / "opened";
        std::filesystem::create_directories(notes);
        // xdg-open asks no desktop of its own: the generic way, through the registrations.
        for (const char* variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
                                     "BROWSER"})
            unsetenv(variable);
    }
    ~DesktopPrograms() {
        std::error_code ec;
        for (const auto& file : made) std::filesystem::remove(file, ec);
        std::filesystem::remove(mimeapps, ec);
        std::filesystem::remove_all(notes, ec);
    }
    // A program for the given types, the default for each of them.
    void add(const std::string& name, const std::vector<std::string>& types) {
        const std::filesystem::path script = applications / ("morvik-test-" + name + ".sh");
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (notes / name).string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        std::string mime;
        for (const std::string& type : types) mime += type + ";";
        const std::filesystem::path entry = applications / ("morvik-test-" + name + ".desktop");
        std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << script.string()
                             << " %u\nMimeType=" << mime << "\n";
        made.push_back(entry);
        made.push_back(script);
        std::ofstream list(mimeapps, std::ios::app);
        if (list.tellp() == 0) list << "[Default Applications]\n";
        for (const std::string& type : types) list << type << "=morvik-test-" << name << ".desktop\n";
    }
    // What the program was given, one address a line (empty while it has not run).
    std::string opened(const std::string& name) const { return readText(notes / name); }

private:
    std::filesystem::path applications, mimeapps, notes;
    std::vector<std::filesystem::path> made;
};

TEST(ExitScreenLinks, ThePageOpensInTheBrowserNeverInTheEditorOfHtmlFiles) {
    DesktopPrograms desktop;
    desktop.add("browser", {"x-scheme-handler/http", "x-scheme-handler/https"});
    desktop.add("editor", {"text/html"});
    const TempDir pages("morvik-page");
    const std::string page = fileAddress((pages.path() / "morvik.html").string());
    std::ofstream(pages.path() / "morvik.html") << "<html><body>Morvik Game</body></html>\n";
    std::vector<std::string> messages;
    setGameMessageSink([&](const std::string& text) { messages.push_back(text); });
    // The game's page on this machine, then a web address named by the settings. One game for
    // both: a closed screen goes only once the loop is idle.
    ScreenGame g;
    for (const std::string& address : {page, std::string("https://test.example/promo.html")}) {
        SCOPED_TRACE(address);
        if (address != page) g.store.writeString("WebAddress", address);
        ExitRun run(g.game);
        run.canvas->gamePage = page;
        wxWindow* window = run.canvas;
        const wxPoint web = centreOf(run.dialog, "www:");
        ModalScript script({
            when([&] { return run.canvas->paints >= 2; }),
            moveTo(&window, web.x, web.y),
            pause(150),
            click(),
            // GIO hands a page on this machine over as its path, xdg-open an address as it is.
            when([&] { return desktop.opened("browser").find(address.substr(address.find("/tmp/") == std::string::npos ? 0 : address.find("/tmp/"))) != std::string::npos; }),
            moveTo(&window, 20, 600),
            pause(100),
            click(),
        });
        run.dialog->ShowModal();
        EXPECT_FALSE(script.timedOut) << "stopped at step " << script.at << ": the browser got " << desktop.opened("browser");
    }
    setGameMessageSink({});
    EXPECT_EQ(desktop.opened("browser"), (pages.path() / "morvik.html").string() + "\nhttps://test.example/promo.html\n");
    EXPECT_EQ(desktop.opened("editor"), "") << "a page is never opened for editing";
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(ExitScreenLinks, WithNoBrowserAndNoMailProgramThePlayerIsToldWhereThePageIs) {
    DesktopPrograms desktop;
    desktop.add("editor", {"text/html"});
    ScreenGame g;
    std::vector<std::string> messages;
    setGameMessageSink([&](const std::string& text) { messages.push_back(text); });
    ExitRun run(g.game);
    run.canvas->gamePage = "file:///opt/games/morvik/morvik.html";
    // The mail link goes to xdg-open, which finds nothing and says so by its exit status.
    ModalScript script(run.bothLinksTold(messages));
    run.dialog->ShowModal();
    setGameMessageSink({});
    ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "No web browser could be opened to show the game's page:\nfile:///opt/games/morvik/morvik.html",
                            "No mail program could be opened to write to a friend.\nThe game's page is "
                            "file:///opt/games/morvik/morvik.html",
                        }));
    EXPECT_EQ(desktop.opened("editor"), "") << "no editor instead of a browser";
}

TEST(Screens, EscapeSkipsTheIntroThenLeavesTheStartScreenWithoutAGame) {
    // The start screen: the first Escape only ends the intro, the second leaves without a game,
    // even for a name with a saved game. The exit screen simply closes.
    for (const char* second : {"start.png", ""}) {
        SCOPED_TRACE(*second ? "start screen" : "exit screen");
        ScreenGame g;
        g.store.writeString("/OldGameData", "3 0 0 0 0 0");  // a saved game of the empty name
        auto* dialog = new StartDialog(g.game, *second ? "welcome.png" : "exit.png", second);
        wxWindow* window = dialog->canvas;
        bool openAfterFirstEscape = false;
        StartScreenState stateAfterFirstEscape = Intro;
        std::vector<ModalScript::Step> steps{
            when([&] { return dialog->canvas->paints >= 2; }),
            moveTo(&window, 5, 5),
        };
        if (*second) {
            steps.push_back(key(WXK_ESCAPE));
            steps.push_back(when([&] { return dialog->canvas->state != Intro; }));
            steps.push_back(pause(200));
            steps.push_back(act([&] {
                openAfterFirstEscape = dialog->IsModal();
                stateAfterFirstEscape = dialog->canvas->state;
            }));
        }
        steps.push_back(key(WXK_ESCAPE));
        ModalScript script(std::move(steps));
        const int result = dialog->ShowModal();
        EXPECT_FALSE(script.timedOut) << "stopped at step " << script.at;
        if (*second) {
            EXPECT_TRUE(openAfterFirstEscape);
            EXPECT_NE(stateAfterFirstEscape, Intro);
            EXPECT_EQ(startChoiceOf(result), StartChoice::Quit);
        } else {
            EXPECT_EQ(result, 0);
        }
        test::destroyNow(dialog);
    }
}

TEST(StartScreen, TheLastNameIsOfferedAClickSkipsTheIntroAndEnterPressesTheFirstButton) {
    struct Case {
        const char* what;
        bool saved;
        int expected;
    };
    const Case cases[] = {{"a saved game: Enter is Last game", true, 1}, {"none: Enter is New game", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenGame g;
        // Must be stored before the run, because the constructor reads the last name and fills it
        // in.
        g.store.writeString(kLastPlayerKey, "ZOE");
        if (c.saved) g.store.writeString("ZOE/OldGameData", "3 0 0 0 0 0");
        StartRun run(g.game);
        GlStartWin* canvas = run.canvas;
        wxWindow* window = canvas;
        EXPECT_EQ(g.game.playerName, "ZOE") << "the last name is filled in";
        EXPECT_TRUE(canvas->hasName);
        // Starts as Intro, so the check below also fails if the step that sets it never runs.
        StartScreenState afterClick = Intro;
        ModalScript script({
            when([&] { return canvas->paints >= 2; }),
            moveTo(&window, 30, 30),
            click(),
            when([&] { return canvas->state != Intro; }),
            act([&] { afterClick = canvas->state; }),
            key(WXK_RETURN),
        });
        const int result = run.dialog->ShowModal();
        ASSERT_FALSE(script.timedOut) << "stopped at step " << script.at;
        EXPECT_NE(afterClick, Intro) << "the click ended the intro";
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(g.game.playerName, "ZOE");
    }
}

TEST(ExitScreen, SilentWithSoundEffectsOff) {
    ScreenGame g;
    g.game.switches.sounds = false;
    g.game.switches.music = true;
    ExitRun run(g.game);
    EXPECT_EQ(g.host.musicStarts, 0);
    run.dialog->Show();
}

} // namespace
} // namespace morvik

// Defines the application object's factory for wxWidgets but no main, which the test program has
// to supply. It stands outside the namespaces because the macro defines global functions.
wxIMPLEMENT_APP_NO_MAIN(morvik::test::ScreensTestApp);
