// The game's windows on a desktop: a real window manager (the test's command starts openbox or
// metacity) with a panel along the top that reserves 32 pixels of a 1280 x 720 screen. What the
// manager does to a window is asked of the manager itself (wmctrl, xprop); what the window then
// shows is read from the screen (ImageMagick) without the pointer going near it.
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/timer.h>

#include <cstdio>
#include <sstream>

#include "app/prepared_help.h"
#include "desktop.h"
#include "main_window_fixture.h"
#include "process_runner.h"
#include "screens/start_dialog.h"
#include "screens/window_identity.h"
#include "window_xid.h"

namespace morvik::mainwindow_test {
namespace {

using test::commandOutput;

std::string property(const std::string& xid, const std::string& name) {
    return commandOutput("xprop -len 100000000 -id " + xid + " " + name + " 2>/dev/null");
}

std::string rootProperty(const std::string& name) { return commandOutput("xprop -root " + name + " 2>/dev/null"); }

// The numbers of a property ("NAME(TYPE) = 1, 2, 3"), or its window ids ("NAME(WINDOW): window
// id # 0x1, 0x2").
std::vector<long> numbers(const std::string& answer) {
    std::vector<long> values;
    const std::size_t equals = answer.find_first_of("=#");
    if (equals == std::string::npos) return values;
    std::string list = answer.substr(equals + 1);
    for (char& c : list)
        if (c == ',') c = ' ';
    std::istringstream in(list);
    std::string word;
    while (in >> word) values.push_back(std::strtol(word.c_str(), nullptr, 0));
    return values;
}

// The sizes of the icons a window hands the manager.
std::vector<int> iconSizes(const std::string& xid) {
    std::vector<int> sizes;
    const std::string icons = property(xid, "_NET_WM_ICON");
    for (std::size_t at = icons.find("Icon ("); at != std::string::npos; at = icons.find("Icon (", at + 1))
        sizes.push_back(std::atoi(icons.c_str() + at + 6));
    return sizes;
}

const std::vector<int> kWindowIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

wxRect workArea() {
    const std::vector<long> area = numbers(rootProperty("_NET_WORKAREA"));
    return area.size() >= 4 ? wxRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : wxRect();
}

class DesktopWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The help book, read as at start-up, so the help window is made as the game makes it.
        readHelpBooksFromArchives();
        app.helpController = std::make_unique<PreparedHelpController>();
        ASSERT_TRUE(app.helpController->AddBook(wxString(MORVIK_TEST_HELP_BOOK)));
        prepareGame();
        // Every test starts from the size the layout chooses.
        for (const char* key : {"MV3/width", "MV3/height"}) app.game.config->writeLong(key, 0);
        ASSERT_TRUE(app.openMainWindow());
        attachShownWindow();
        xid = xidOf(window);
        ASSERT_TRUE(pumpUntil([&] { return !property(xid, "_NET_FRAME_EXTENTS").empty() && window->IsShownOnScreen(); }))
            << "the manager frames the window";
        settle();
    }
    void TearDown() override {
        if (app.mainWindow && window->IsFullScreen()) app.runCommand(CMD_FULL_SCREEN);
        app.game.config->writeBool("FullScreenOn", false);
        app.game.switches.fullScreen = false;
        MainWindowTest::TearDown();
        app.helpController.reset();
        pump(50);
    }

    bool hasState(const std::string& state) { return property(xid, "_NET_WM_STATE").find(state) != std::string::npos; }

    // The frame's left, right, top and bottom widths, as the manager announces them.
    std::array<int, 4> frameExtents() {
        const std::vector<long> e = numbers(property(xid, "_NET_FRAME_EXTENTS"));
        if (e.size() < 4) return {0, 0, 0, 0};
        return {int(e[0]), int(e[1]), int(e[2]), int(e[3])};
    }

    // The client area as the X server has it, in screen pixels (the window's own X window, which
    // the manager's frame holds).
    wxRect clientOnScreen() const {
        std::istringstream in(commandOutput("xwininfo -id " + xid + " 2>/dev/null"));
        wxRect r;
        std::string line;
        while (std::getline(in, line)) {
            const auto value = [&] { return std::atoi(line.c_str() + line.find(':') + 1); };
            if (line.find("Absolute upper-left X:") != std::string::npos) r.x = value();
            if (line.find("Absolute upper-left Y:") != std::string::npos) r.y = value();
            if (line.find("  Width:") != std::string::npos) r.width = value();
            if (line.find("  Height:") != std::string::npos) r.height = value();
        }
        return r;
    }

    // The window's client area as shown on the screen, once two pictures in a row agree (the
    // frame and the hover animations have settled); the pointer stays where it is, away.
    std::string grabClient(const std::string& name) {
        // The game draws what it was asked to (the manager's change asks through its events
        // alone), then the screen is read.
        settle();
        const std::string file = MainWindowEnvironment::scratch() + "/" + name + ".png";
        const std::string previous = file + ".previous.png";
        auto grab = [&](const std::string& to) {
            const wxRect r = clientOnScreen();
            test::grab(to, {r.x, r.y, r.width, r.height});
        };
        grab(previous);
        // A bounded courtesy, as settle() is: the game badge turns now and then, so two pictures
        // may differ by its square (under 0.01 of the window) however long one waits. The
        // verdict is the comparison with the picture scaled.
        pumpUntil(
            [&] {
                // The game runs between two pictures, as on a player's desktop.
                pump(250);
                grab(file);
                const double change = test::pictureDifference(previous, file);
                std::rename(file.c_str(), previous.c_str());
                return change >= 0 && change < 0.01;
            },
            20'000);
        std::rename(previous.c_str(), file.c_str());
        if (const char* folder = std::getenv("MORVIK_SCREENSHOTS"); folder && *folder)
            commandOutput("cp '" + file + "' '" + std::string(folder) + "/" + manager() + "-" + name + ".png'");
        return file;
    }

    static std::string manager() {
        const std::string name = commandOutput("wmctrl -m 2>/dev/null | sed -n 's/^Name: //p'");
        return name.empty() ? "unknown" : name.substr(0, name.find('\n'));
    }

    // The part of a client picture the layout fills (the view of the moment), scaled to the
    // size of the layout's part of another picture: the same picture scaled differs from it by
    // the resampling only.
    double differenceFromScaled(const std::string& reference, const LayoutRect& referenceArea,
                                const std::string& shown, const LayoutRect& shownArea) {
        auto crop = [](const LayoutRect& r) {
            return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
                   std::to_string(r.y);
        };
        const std::string scaled = shown + ".reference.png", area = shown + ".area.png";
        commandOutput("convert '" + reference + "' -crop " + crop(referenceArea) + " +repage -resize " +
                      std::to_string(shownArea.width) + "x" + std::to_string(shownArea.height) + "! '" + scaled + "'");
        commandOutput("convert '" + shown + "' -crop " + crop(shownArea) + " +repage '" + area + "'");
        return test::pictureDifference(scaled, area);
    }

    // Waits until the manager has given the window the client size, then for the picture.
    void expectTheSamePictureScaled(const std::string& reference, const LayoutRect& referenceArea,
                                    const std::string& name) {
        const std::string shown = grabClient(name);
        const LayoutRect area = back()->view.area();
        const double d = differenceFromScaled(reference, referenceArea, shown, area);
        std::printf("%s: %s at %d x %d differs from the picture scaled by %.4f\n", manager().c_str(), name.c_str(),
                    window->GetClientSize().x, window->GetClientSize().y, d);
        EXPECT_GE(d, 0) << name;
        EXPECT_LT(d, kScaledAllowance) << name << ": the picture at the new size is the same picture scaled";
    }

    // Resampling (text, hard edges) differs from the picture by 0.02 to 0.07; a window that kept
    // old pieces of its picture after a resize differed by 0.157.
    static constexpr double kScaledAllowance = 0.1;

    std::string xid;
};

TEST_F(DesktopWindowTest, EveryWindowNamesItselfAndCarriesTheGamesIcon) {
    EXPECT_NE(property(xid, "_NET_WM_NAME").find("\"Morvik Game\""), std::string::npos) << property(xid, "_NET_WM_NAME");
    EXPECT_EQ(iconSizes(xid), kWindowIconSizes);
    EXPECT_NE(property(xid, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos);

    // The start and exit screens: borderless, named, the same icon.
    for (const char* second : {"start.png", ""}) {
        SCOPED_TRACE(*second ? "start screen" : "exit screen");
        auto* screen = new StartDialog(app.game, *second ? "welcome.png" : "exit.png", second);
        screen->Show();
        const std::string id = xidOf(screen);
        EXPECT_TRUE(pumpUntil([&] { return !property(id, "WM_STATE").empty(); })) << "the manager takes the screen";
        EXPECT_NE(property(id, "_NET_WM_NAME").find("\"Morvik Game\""), std::string::npos) << property(id, "_NET_WM_NAME");
        EXPECT_TRUE(pumpUntil([&] { return iconSizes(id) == kWindowIconSizes; })) << property(id, "_NET_WM_ICON").substr(0, 200);
        screen->Destroy();
        pump(50);
    }
    // The start screen's canvas begins with an empty name.
    app.game.playerName = "tester";

    // The game's message box (no parent) and the help window take the icon as their default.
    // The box is modal, as the game shows it: it is read and closed from a timer of its loop.
    wxGenericMessageDialog box(nullptr, "A message", "Message", wxOK | wxCENTRE);
    std::vector<int> boxIcons;
    const auto boxDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const std::string boxId = box.IsShown() ? xidOf(&box) : "";
        const bool managed = !boxId.empty() && !property(boxId, "WM_STATE").empty();
        if (managed) boxIcons = iconSizes(boxId);
        if (managed || std::chrono::steady_clock::now() > boxDeadline) box.EndModal(wxID_OK);
    });
    look.Start(100);
    box.ShowModal();
    look.Stop();
    EXPECT_EQ(boxIcons, kWindowIconSizes) << "the message box";
    app.showHelpContents();
    wxFrame* help = app.helpController->GetFrame();
    ASSERT_NE(help, nullptr);
    const std::string helpId = xidOf(help);
    EXPECT_TRUE(pumpUntil([&] { return !property(helpId, "WM_STATE").empty(); }));
    EXPECT_EQ(iconSizes(helpId), kWindowIconSizes) << "the help window";
    help->Close(true);
}

TEST_F(DesktopWindowTest, TheManagerMayDoWithTheMainWindowWhatItDoesWithAnyWindow) {
    const std::string allowed = property(xid, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action : {"MOVE", "RESIZE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "FULLSCREEN", "CLOSE"})
        EXPECT_NE(allowed.find(std::string("_NET_WM_ACTION_") + action + ","), std::string::npos)
            << action << " in " << allowed;
    // The Motif hints, where set, restrict no function: all (1), or each of resize, move,
    // minimise, maximise and close.
    const std::vector<long> motif = numbers(property(xid, "_MOTIF_WM_HINTS"));
    if (motif.size() >= 2 && (motif[0] & 1)) {
        EXPECT_TRUE(motif[1] == 1 || (motif[1] & 0x3e) == 0x3e) << motif[1];
    }
    const std::array<int, 4> frame = frameExtents();
    EXPECT_GT(frame[2], 0) << "the manager draws its frame: a title bar";

    // Minimised and brought back, the window shows its picture again.
    const std::string before = grabClient("before-minimise");
    const LayoutRect area = back()->view.area();
    commandOutput("xdotool windowminimize " + xid);
    EXPECT_TRUE(pumpUntil([&] { return hasState("_NET_WM_STATE_HIDDEN"); })) << "minimised";
    commandOutput("wmctrl -i -a " + xid);
    EXPECT_TRUE(pumpUntil([&] { return !hasState("_NET_WM_STATE_HIDDEN") && window->IsShownOnScreen(); }));
    expectTheSamePictureScaled(before, area, "after-minimise");

    // The manager's close is the game's close.
    commandOutput("wmctrl -i -c " + xid);
    EXPECT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; })) << "closed by the manager";
}

TEST_F(DesktopWindowTest, TheWindowOpensInsideTheWorkAreaTheDesktopsPanelLeaves) {
    const wxRect work = workArea();
    ASSERT_EQ(work, wxRect(0, 32, 1280, 688)) << "the panel reserves the top 32 pixels";
    for (const int command : {CMD_NEW_GAME_3, CMD_NEW_GAME_13, CMD_NEW_GAME_5}) {
        app.runCommand(command);
        SCOPED_TRACE("size " + std::to_string(app.game.boardSize));
        // The frame, as the manager placed it: the client and the frame's widths around it.
        wxRect outer;
        const bool inside = pumpUntil([&] {
            const std::array<int, 4> e = frameExtents();
            const wxRect client = clientOnScreen();
            outer = wxRect(client.x - e[0], client.y - e[2], client.width + e[0] + e[1], client.height + e[2] + e[3]);
            return work.Contains(outer) && client.GetSize() == back()->GetClientSize();
        });
        EXPECT_TRUE(inside) << outer.x << "," << outer.y << " " << outer.width << " x " << outer.height;
        EXPECT_GE(outer.height, work.height - 2) << "as large as the area allows";
        settle();
    }
    app.runCommand(CMD_NEW_GAME_3);
    settle();
}

TEST_F(DesktopWindowTest, AResizeMaximiseOrUnmaximiseByTheManagerShowsTheSamePictureScaled) {
    const std::string natural = grabClient("laid-out");
    const LayoutRect naturalArea = back()->view.area();
    const wxSize start = window->GetClientSize();
    // Three quarters of the size, moved as well.
    const wxSize smaller(start.x * 3 / 4, start.y * 3 / 4);
    commandOutput("wmctrl -i -r " + xid + " -e 0,100,100," + std::to_string(smaller.x) + "," + std::to_string(smaller.y));
    EXPECT_TRUE(pumpUntil([&] { return window->GetClientSize() == smaller; })) << window->GetClientSize().x;
    expectTheSamePictureScaled(natural, naturalArea, "resized");
    EXPECT_NEAR(back()->view.factor,
                std::min(double(smaller.x) / back()->masterRect.width, double(smaller.y) / back()->masterRect.height),
                1e-9);

    commandOutput("wmctrl -i -r " + xid + " -b add,maximized_vert,maximized_horz");
    // The whole work area with the frame (which a manager may draw thinner for a maximised window).
    const wxRect work = workArea();
    EXPECT_TRUE(pumpUntil([&] {
        const std::array<int, 4> f = frameExtents();
        return hasState("_NET_WM_STATE_MAXIMIZED_VERT") && hasState("_NET_WM_STATE_MAXIMIZED_HORZ") &&
               window->GetClientSize() == wxSize(work.width - f[0] - f[1], work.height - f[2] - f[3]);
    })) << window->GetClientSize().x << " x " << window->GetClientSize().y;
    expectTheSamePictureScaled(natural, naturalArea, "maximised");

    commandOutput("wmctrl -i -r " + xid + " -b remove,maximized_vert,maximized_horz");
    EXPECT_TRUE(pumpUntil([&] { return !hasState("_NET_WM_STATE_MAXIMIZED") && window->GetClientSize() == smaller; }))
        << window->GetClientSize().x << " x " << window->GetClientSize().y;
    expectTheSamePictureScaled(natural, naturalArea, "unmaximised");

    // The size the player gave is the board size's from now on; a maximised one was not given.
    window->Close();
    ASSERT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
    EXPECT_EQ(app.game.config->readLong("MV3/width", 0), smaller.x);
    EXPECT_EQ(app.game.config->readLong("MV3/height", 0), smaller.y);
    app.game.config->writeLong("MV3/width", 0);
    app.game.config->writeLong("MV3/height", 0);
}

TEST_F(DesktopWindowTest, FullScreenIsTheManagersFullScreenWhoeverAsksForIt) {
    const std::string natural = grabClient("windowed");
    const LayoutRect naturalArea = back()->view.area();
    const wxSize windowed = window->GetClientSize();
    struct Way {
        const char* name;
        std::function<void(bool on)> ask;
    };
    const Way ways[] = {
        {"the game's switch", [&](bool) { app.runCommand(CMD_FULL_SCREEN); }},
        {"the manager", [&](bool on) {
             commandOutput("wmctrl -i -r " + xid + " -b " + (on ? "add" : "remove") + ",fullscreen");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.ask(true);
        EXPECT_TRUE(pumpUntil([&] {
            return hasState("_NET_WM_STATE_FULLSCREEN") && window->GetClientSize() == wxSize(1280, 720);
        })) << "the whole screen, over the panel";
        EXPECT_TRUE(pumpUntil([&] { return app.game.switches.fullScreen; })) << "the switch shows it";
        EXPECT_EQ(frameExtents()[2], 0) << "no frame";
        expectTheSamePictureScaled(natural, naturalArea, std::string("full-screen-by-") + (way.name[4] == 'g' ? "game" : "manager"));
        EXPECT_TRUE(app.game.config->readBool("FullScreenOn", false)) << "remembered";
        way.ask(false);
        EXPECT_TRUE(pumpUntil([&] {
            return !hasState("_NET_WM_STATE_FULLSCREEN") && window->GetClientSize() == windowed && !app.game.switches.fullScreen;
        })) << window->GetClientSize().x << " x " << window->GetClientSize().y;
        expectTheSamePictureScaled(natural, naturalArea, "windowed-again");
        EXPECT_FALSE(app.game.config->readBool("FullScreenOn", true));
    }
}

// The order of the windows on the screen, lowest first, as the manager keeps it.
std::vector<long> stacking() { return numbers(rootProperty("_NET_CLIENT_LIST_STACKING")); }

bool above(const std::string& upper, const std::string& lower) {
    const std::vector<long> order = stacking();
    const auto at = [&](const std::string& id) {
        return std::find(order.begin(), order.end(), std::strtol(id.c_str(), nullptr, 0)) - order.begin();
    };
    const auto u = at(upper), l = at(lower);
    return u < long(order.size()) && l < long(order.size()) && u > l;
}

TEST_F(DesktopWindowTest, HelpOpensAboveTheGameStaysThereAndF1RaisesIt) {
    app.showHelpContents();
    wxFrame* help = app.helpController->GetFrame();
    ASSERT_NE(help, nullptr);
    const std::string helpId = xidOf(help);
    EXPECT_TRUE(pumpUntil([&] { return above(helpId, xid); })) << "the help window opens above the game";
    EXPECT_EQ(numbers(property(helpId, "WM_TRANSIENT_FOR")), std::vector<long>{std::strtol(xid.c_str(), nullptr, 0)})
        << "it belongs to the game's window";

    // The player clicks the game (the manager activates and raises it): the help stays above.
    commandOutput("wmctrl -i -a " + xid);
    EXPECT_TRUE(pumpUntil([&] { return numbers(rootProperty("_NET_ACTIVE_WINDOW")) ==
                                       std::vector<long>{std::strtol(xid.c_str(), nullptr, 0)}; }));
    pump(300);
    EXPECT_TRUE(above(helpId, xid)) << "the help window stays above the game";

    // Another program's window over both; F1 brings the help window to the front.
    wxFrame other(nullptr, wxID_ANY, "Another program", wxPoint(0, 32), wxSize(1280, 688));
    other.Show();
    const std::string otherId = xidOf(&other);
    EXPECT_TRUE(pumpUntil([&] { return above(otherId, helpId); })) << "the other window covers the help";
    app.showHelpContents();
    EXPECT_EQ(app.helpController->GetFrame(), help) << "the same help window";
    EXPECT_TRUE(pumpUntil([&] { return above(helpId, otherId); })) << "F1 raises the help window";
    other.Hide();
    help->Close(true);
    pump(50);
}

} // namespace
} // namespace morvik::mainwindow_test
