#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data_archive.h"
#include "app/wx_settings_store.h"
#include "board_moves.h"
#include "support/fake_clock.h"
#include "core/game_state.h"
#include "core/host.h"
#include "play/hint/hint_slot.h"
#include "render/board_frame.h"
#include "render/game_message.h"
#include "support/recording_host.h"
#include "window_host.h"
#include "gui_session.h"
#include "input_seen.h"

namespace morvik::render_test {

// The real data set, unpacked once per test program.
inline const std::string& dataFolder() {
    static const std::string folder = [] {
        std::string path = WxEnvironment::scratch() + "/data/";
        std::filesystem::create_directories(path);
        const bool done = extractDataArchive(MORVIK_TEST_ARCHIVE, path, true, [](const std::string& text) {
            ADD_FAILURE() << "data archive: " << text;
        });
        EXPECT_TRUE(done);
        return path;
    }();
    return folder;
}

// The pixels of one drawn frame, read from the back buffer before the swap; rows from the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> at(int x, int y) const {
        const std::size_t row = std::size_t(height - 1 - y), k = (row * std::size_t(width) + std::size_t(x)) * 3;
        return {rgb[k], rgb[k + 1], rgb[k + 2]};
    }
    // Sum of absolute channel differences over a rectangle.
    long difference(const Frame& other, int x0, int y0, int x1, int y1) const {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto a = at(x, y), b = other.at(x, y);
                for (int c = 0; c < 3; ++c) sum += std::abs(a[c] - b[c]);
            }
        return sum;
    }
};

// A game on the real board window: the real game state with the real data set, the real
// canvas and textures, driven by the toolkit's input simulator. Every game draws its board from
// one fixed seed.
class BoardWindowTest : public ::testing::Test {
protected:
    static constexpr int kCanvasSide = 600;

    void SetUp() override {
        setGameMessageSink([this](const std::string& text) { messages.push_back(text); });
        config = std::make_unique<WxSettingsStore>(WxEnvironment::scratch() + "/" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                   ".conf");
        game.config = config.get();
        game.host = &host;
        game.tempPath = dataFolder();
        game.switches.sounds = false;
        game.switches.music = false;
        game.fillScoreTables();
        // The pointer waits off the board.
        parkPointer();
    }

    void TearDown() override {
        hints.drop();
        closeFrame();
        game.host = nullptr;
        setGameMessageSink(nullptr);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    void open(int n, GameType type = BASIC) {
        game.gameType = type;
        game.newGame(static_cast<std::uint32_t>(n));
        frame = new BoardFrame(game, hints);
        host.window = frame;
        frame->SetClientSize(kCanvasSide + 4, kCanvasSide + 4);
        frame->Show();
        ASSERT_TRUE(pumpUntil([&] { return canvas()->framesDrawn > 0; }));
        // The canvas' border takes what it takes: make its client area exactly the side.
        const wxSize client = canvas()->GetClientSize();
        frame->SetClientSize(frame->GetClientSize() + wxSize(kCanvasSide, kCanvasSide) - client);
        ASSERT_TRUE(pumpUntil([&] { return canvas()->GetClientSize() == wxSize(kCanvasSide, kCanvasSide); }));
        settle();
    }

    // Closes the board window and waits until it is gone: its canvas reads the game, which goes
    // with the test.
    void closeFrame() {
        if (!frame) return;
        host.window = nullptr;
        frame->Destroy();
        frame = nullptr;
        EXPECT_TRUE(pumpUntil([] { return wxTopLevelWindows.empty(); }, 5000)) << "the board window is deleted";
    }

    GLWin* canvas() const { return frame->canvas(); }

    // A picture as the canvas got it, decoded afresh from its file: the store keeps no pixels
    // once they are textures.
    wxImage filePicture(Picture p) const {
        const PictureFile& file = pictureFile(p);
        wxImage image;
        EXPECT_TRUE(loadPicture(game.dataPath(!file.sizeFolder) + file.name, image,
                                frame->pictureStore().pictureSet))
            << file.name;
        return file.mirrored ? image.Mirror(false) : image;
    }
    // The picture of cell value v (1 and up) of the current size.
    wxImage cellFilePicture(int v) const {
        wxImage image;
        const auto& paths = frame->pictureStore().cellPicturePaths();
        EXPECT_LT(std::size_t(v - 1), paths.size());
        if (std::size_t(v - 1) < paths.size()) {
            EXPECT_TRUE(loadPicture(paths[std::size_t(v - 1)], image, frame->pictureStore().pictureSet));
        }
        return image;
    }
    int n() const { return static_cast<int>(game.boardSize); }
    int cell() const { return kCanvasSide / n(); }

    // The client pixel at a fraction of a board cell.
    wxPoint cellPoint(int row, int col, double fx = 0.5, double fy = 0.5) const {
        return {static_cast<int>((col + fx) * cell()), static_cast<int>((row + fy) * cell())};
    }

    // Waits until the canvas has seen the pointer there (no motion comes when it is there).
    void moveTo(wxPoint client) {
        const wxPoint p = canvas()->ClientToScreen(client);
        const bool already = wxGetMousePosition() == p;
        sim.MouseMove(p);
        if (!already) pumpUntil([&] { return seen.pointer == p; }, 5000);
        pump(10);
    }
    void press() {
        sim.MouseDown();
        pump(25);
    }
    // Lets the button go and waits until the canvas has handled the release.
    void release() {
        const int before = seen.buttonReleases;
        sim.MouseUp();
        EXPECT_TRUE(pumpUntil([&] { return seen.buttonReleases > before; }, 5000)) << "the button's release arrives";
        pump(10);
    }
    // Presses at `from`, moves to `to` in a few steps and releases.
    void drag(wxPoint from, wxPoint to, int steps = 6) {
        moveTo(from);
        press();
        for (int k = 1; k <= steps; ++k) moveTo(from + (to - from) * k / steps);
        release();
    }
    // Puts the pointer in the screen's corner, away from every window.
    static void parkPointer() {
        EXPECT_EQ(std::system("xdotool mousemove 0 0"), 0);
        pump(25);
    }
    void leaveBoard() { parkPointer(); }

    // Lets every animation come to rest.
    void settle() {
        pumpUntil([&] { return !canvas()->anythingMoving(); }, 8000);
        pump(50);
    }

    // The hint's arrow fades in and out each second: waits until it is near full strength.
    void hintBlinkAtFull() { pumpUntil([&] { return canvas()->hintBlink.y > 0.9; }, 4000); }

    // The next frame the canvas draws.
    Frame capture() {
        Frame shot;
        bool taken = false;
        canvas()->beforeSwap = [&] {
            shot.width = canvas()->clientWidth;
            shot.height = canvas()->clientHeight;
            shot.rgb.resize(std::size_t(shot.width) * std::size_t(shot.height) * 3);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, shot.rgb.data());
            taken = true;
        };
        canvas()->requestFrame();
        EXPECT_TRUE(pumpUntil([&] { return taken; }));
        canvas()->beforeSwap = nullptr;
        keepForLooking(shot);
        return shot;
    }

    // With MORVIK_RENDER_SHOTS naming a folder, every captured frame is kept there as a PNG, so
    // a person can look at what the tests saw.
    void keepForLooking(const Frame& shot) {
        const char* folder = std::getenv("MORVIK_RENDER_SHOTS");
        if (!folder || !*folder || shot.rgb.empty()) return;
        wxImage image(shot.width, shot.height);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const auto p = shot.at(x, y);
                image.SetRGB(x, y, static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]),
                             static_cast<unsigned char>(p[2]));
            }
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        image.SaveFile(wxString::FromUTF8(std::string(folder) + "/" + name + "-" + std::to_string(++shotsKept) + ".png"),
                       wxBITMAP_TYPE_PNG);
    }

    // Where a board cell is drawn: the board fills the canvas less 5 pixels on every side.
    std::array<int, 4> drawnCell(int row, int col) const {
        const double side = (kCanvasSide - 10) / double(n());
        return {5 + static_cast<int>(col * side), 5 + static_cast<int>(row * side),
                5 + static_cast<int>((col + 1) * side), 5 + static_cast<int>((row + 1) * side)};
    }

    test::TestClock testClock;
    test::InputSeen seen;
    GameState game{testClock};
    hint::HintSlot hints{game};
    WindowHost host{hints};
    std::unique_ptr<WxSettingsStore> config;
    BoardFrame* frame = nullptr;
    wxUIActionSimulator sim;
    std::vector<std::string> messages;
    int shotsKept = 0;
};

} // namespace morvik::render_test
