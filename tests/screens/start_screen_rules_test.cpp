// The start and exit screen's decisions without a window: the name entry, the saved-game
// check on a real configuration file, the placement of its buttons and the pointer tracking.
#include "screens/start_screen_rules.h"
#include "app/wx_settings_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <wx/init.h>

namespace morvik {
namespace {

// Works on its own copy of the name and uses the form of applyNameKey without the offered flag, so
// typing here extends the name.
std::string typed(std::string name, std::initializer_list<int> keys) {
    for (int key : keys) applyNameKey(name, key);
    return name;
}

TEST(NameEntry, KeysTable) {
    struct Case {
        const char* what;
        std::string before;
        std::initializer_list<int> keys;
        std::string after;
    };
    // In the case that frees room, X is refused because eight letters are already there, Backspace
    // then takes away H, and Z fills the place: ABCDEFGZ. The last case tries the direct
    // neighbours of A to Z and 0 to 9 in ASCII, where a range check that is off by one would show.
    const Case cases[] = {
        {"letters and digits", "", {'A', 'N', '7'}, "AN7"},
        {"nine letters keep the first eight", "", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'}, "ABCDEFGH"},
        {"backspace removes the last", "ANNA", {kBackspaceKey}, "ANN"},
        {"backspace on empty stays empty", "", {kBackspaceKey, kBackspaceKey}, ""},
        {"backspace frees room again", "ABCDEFGH", {'X', kBackspaceKey, 'Z'}, "ABCDEFGZ"},
        {"lower-case codes, space, punctuation and keypad digits change nothing", "A", {'a', ' ', '-', '_', 324, 0x13A}, "A"},
        {"codes just outside the ranges", "", {'@', '[', '/', ':'}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.before, c.keys), c.after) << c.what;
}

TEST(NameEntry, TheOfferedNameIsReplacedByTypingAndEditedByBackspace) {
    struct Case {
        const char* what;
        std::initializer_list<int> keys;
        std::string after;
        bool stillOffered;
    };
    // The first accepted key ends the offer, and later keys edit normally: B replaces ANNA, then O
    // is added to give BO. Backspace also ends the offer but keeps the rest, so ANNA becomes ANN
    // and E makes it ANNE. A refused key leaves both name and flag alone.
    const Case cases[] = {
        {"no key keeps the offer", {}, "ANNA", true},
        {"a letter replaces it", {'B', 'O'}, "BO", false},
        {"a digit replaces it", {'7'}, "7", false},
        {"Backspace edits it", {kBackspaceKey, 'E'}, "ANNE", false},
        {"other keys leave it offered", {'.', ' '}, "ANNA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "ANNA";
        bool offered = true;
        for (int key : c.keys) applyNameKey(name, key, offered);
        EXPECT_EQ(name, c.after);
        EXPECT_EQ(offered, c.stillOffered);
    }
    std::string own = "ANNA";
    bool offered = false;
    applyNameKey(own, 'B', offered);
    EXPECT_EQ(own, "ANNAB") << "a name of the player's own grows as before";
}

// The argument of enterChoice tells whether there is a last game to continue; without one, Enter
// starts a new game.
TEST(StartChoices, EnterPressesTheFirstButtonAndTheQuitResultIsNoGame) {
    EXPECT_EQ(enterChoice(true), StartChoice::LastGame);
    EXPECT_EQ(enterChoice(false), StartChoice::NewGame);
    EXPECT_EQ(startChoiceOf(0), StartChoice::NewGame);
    EXPECT_EQ(startChoiceOf(1), StartChoice::LastGame);
    EXPECT_EQ(startChoiceOf(kQuitResult), StartChoice::Quit);
}

TEST(StartChoices, OnlyANameTheEntryCouldTypeIsOffered) {
    wxInitializer toolkit;
    test::TempDir dir;
    WxSettingsStore store((dir / "MorvikAppDemo.conf").string());
    EXPECT_EQ(offeredName(&store), "") << "nobody played yet";
    EXPECT_EQ(offeredName(nullptr), "");
    const std::pair<const char*, const char*> cases[] = {
        {"ANNA", "ANNA"}, {"R2D2", "R2D2"}, {"", ""}, {"anna", ""}, {"TOOLONGNAME", ""}, {"A/B", ""}, {"A B", ""}};
    for (const auto& [stored, offered] : cases) {
        store.writeString(kLastPlayerKey, stored);
        EXPECT_EQ(offeredName(&store), offered) << stored;
    }
}

// The cursor shows for frames 0 to 99, hides for 100 to 199 and is back at 200, so a full blink
// takes two hundred frames. The empty name still shows its cursor.
TEST(NameEntry, CursorBlinksEveryHundredMenuFrames) {
    EXPECT_EQ(nameLineText("ANNA", 0), "ANNA_");
    EXPECT_EQ(nameLineText("ANNA", 99), "ANNA_");
    EXPECT_EQ(nameLineText("ANNA", 100), "ANNA");
    EXPECT_EQ(nameLineText("ANNA", 199), "ANNA");
    EXPECT_EQ(nameLineText("", 200), "_");
}

TEST(LastGameCheck, LooksForThePlayersLastGameInTheStore) {
    wxInitializer toolkit;
    test::TempDir dir;
    WxSettingsStore store((dir / "MorvikAppDemo.conf").string());
    store.writeString("ANNA/OldGameData", "3 0 ...");
    store.writeLong("BOB/MV3/BASIC/TotalWins", 2);
    store.writeString("CARL/SavedGameData", "3 0 ...");
    store.writeString("DORA/OldGameData", "3 0 ...");
    store.writeString("DORA/SavedGameData", "3 0 ...");
    store.flush();
    WxSettingsStore reopened((dir / "MorvikAppDemo.conf").string());
    EXPECT_TRUE(hasLastGame(&reopened, "ANNA"));
    EXPECT_TRUE(hasLastGame(&reopened, "DORA"));
    EXPECT_FALSE(hasLastGame(&reopened, "BOB")) << "statistics alone are no last game";
    EXPECT_FALSE(hasLastGame(&reopened, "CARL")) << "an own save alone is Load game's, not Last game's";
    EXPECT_FALSE(hasLastGame(&reopened, "ANN"));
    EXPECT_FALSE(hasLastGame(&reopened, ""));
    EXPECT_FALSE(hasLastGame(nullptr, "ANNA"));

    EXPECT_EQ(webAddress(&reopened, "file:///usr/share/games/morvik/morvik.html"),
              "file:///usr/share/games/morvik/morvik.html")
        << "without a setting, the game's page";
    reopened.writeString(kWebAddressKey, "https://elsewhere.example/promo.html");
    EXPECT_EQ(webAddress(&reopened, "file:///x.html"), "https://elsewhere.example/promo.html");
    EXPECT_EQ(webAddress(nullptr, "file:///x.html"), "file:///x.html");
}

// One table serves three functions of the same signature through a function pointer.
TEST(Links, MailLinkAndFileAddressAreEncoded) {
    struct Case {
        const char* what;
        std::string (*make)(const std::string&);
        std::string in, out;
    };
    // The address inside the mail body is encoded completely, so its & turns into %26 and b=2
    // stays part of the body. A file address would be useless to the receiver, so a fixed sentence
    // takes its place. fileAddress, unlike percentEncoded, keeps the slashes and encodes only
    // within the path's parts.
    const std::vector<Case> cases{
        {"web page in the body", friendMailLink, "https://x.example/promo.html",
         "mailto:?subject=morvik%20game&body=https%3A%2F%2Fx.example%2Fpromo.html"},
        {"query characters cannot end the body", friendMailLink, "https://x.example/p.html?a=1&b=2#top",
         "mailto:?subject=morvik%20game&body=https%3A%2F%2Fx.example%2Fp.html%3Fa%3D1%26b%3D2%23top"},
        {"a page on this machine is not sent", friendMailLink, "file:///usr/share/games/morvik/morvik.html",
         "mailto:?subject=morvik%20game&body=Morvik%20Game%3A%20a%20puzzle%20on%20a%20ring-shaped%20board."},
        {"unreserved characters stay", percentEncoded, "Az09-._~", "Az09-._~"},
        {"UTF-8 bytes one by one", percentEncoded, "\xC3\xA9 +%", "%C3%A9%20%2B%25"},
        {"plain path", fileAddress, "/usr/share/games/morvik/morvik.html",
         "file:///usr/share/games/morvik/morvik.html"},
        {"path with a space and a hash", fileAddress, "/home/a b/#games/morvik.html",
         "file:///home/a%20b/%23games/morvik.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.make(c.in), c.out) << c.what;
}

TEST(ScreenPlacement, CornersInTheUnitSquare) {
    // Right and bottom are the last pixels inside the rectangle: 120 + 190 - 1 = 309 and 486 + 60
    // - 1 = 545. Vertical values are subtracted from 1 because layout rows count downwards and the
    // unit square upwards. A screen of size zero gives zeros instead of a division by zero.
    const ScreenQuad q = screenQuad({120, 486, 190, 60}, 640, 640);
    EXPECT_DOUBLE_EQ(q.left, 120 / 640.0);
    EXPECT_DOUBLE_EQ(q.right, 309 / 640.0);
    EXPECT_DOUBLE_EQ(q.bottom, 1 - 545 / 640.0);
    EXPECT_DOUBLE_EQ(q.top, 1 - 486 / 640.0);
    const ScreenQuad none = screenQuad({1, 2, 3, 4}, 0, 0);
    EXPECT_EQ(none.left, 0);
    EXPECT_EQ(none.top, 0);
}

TEST(ScreenPlacement, HoverTrackingThroughAButton) {
    const LayoutRect button{100, 50, 20, 10};
    HoverTracker hover;
    struct Step {
        int x, y;
        bool counts;
        HoverChange change;
    };
    // The steps share one tracker, so their order matters. The button covers x 100 to 119 and y 50
    // to 59; 120 and 60 are already outside. Left is reported once, on the step that crosses the
    // edge, and Outside after that. When the button stops counting under the pointer, the answer
    // is Outside, not Left.
    const Step walk[] = {
        {99, 55, true, Outside},      {100, 55, true, Entered}, {119, 59, true, StillInside},
        {120, 55, true, Left},        {110, 60, true, Outside}, {110, 50, true, Entered},
        {110, 50, false, Outside},    // the button stops counting (no saved game): flags cleared
        {110, 50, true, Entered},     // and entering again is announced again
    };
    for (const Step& s : walk) EXPECT_EQ(hover.update(button, s.x, s.y, s.counts), s.change) << s.x << "," << s.y;
    // The pointer is exactly on the corner of the empty rectangle, yet a width and height of zero
    // contain no point.
    HoverTracker zero;
    EXPECT_EQ(zero.update({0, 0, 0, 0}, 0, 0), Outside) << "a button missing from the layout is never hit";
}

} // namespace
} // namespace morvik

namespace morvik {
namespace {

TEST(StartScreenCode, KeysTypeACodeOfElevenCharacters) {
    std::string code;
    for (const int key : {'9', 'V', 'W', '-', ' ', '!', 'E', 'Z', '9', '-', 'N', 'J', 'Q', 'X'}) applyCodeKey(code, key);
    EXPECT_EQ(code, "9VW-EZ9-NJQ") << "blanks and signs are no part of it; the twelfth is refused";
    applyCodeKey(code, kBackspaceKey);
    EXPECT_EQ(code, "9VW-EZ9-NJ");
    std::string empty;
    applyCodeKey(empty, kBackspaceKey);
    EXPECT_EQ(empty, "");
}

TEST(StartScreenCode, EnterGivesTheGameOrSaysWhyNothingStarts) {
    struct Case {
        std::string typed;
        bool hasName;
        bool game;
        std::string message;
    };
    for (const Case& c : {Case{"9VW-EZ9-NJQ", true, true, ""}, Case{"9VWEZ9NJQ", true, true, ""},
                          Case{"9VW-EZ9-NJR", true, false, "NOT A GAME CODE: 9VW-EZ9-NJR"},
                          Case{"", true, false, "TYPE A GAME CODE, SUCH AS 9VW-EZ9-NJQ"},
                          Case{"9VW-EZ9-NJQ", false, false, kNameFirstMessage}}) {
        const CodeChoice choice = chooseCode(c.typed, c.hasName);
        EXPECT_EQ(choice.game.has_value(), c.game) << c.typed;
        EXPECT_EQ(choice.message, c.message) << c.typed;
    }
    EXPECT_EQ(startChoiceOf(kPlayGameResult), StartChoice::PlayGame);
    EXPECT_EQ(todayKey(11), "today_11:");
}

} // namespace
} // namespace morvik
