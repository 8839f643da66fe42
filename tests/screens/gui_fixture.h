#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "support/recording_host.h"
#include "app/data_archive.h"
#include "app/wx_settings_store.h"
#include "support/fake_clock.h"
#include "core/game_state.h"
#include "support/temp_dir.h"
#include "event_pump.h"

// The screens under a real toolkit and X display: one toolkit for the test program, the data
// set unpacked once, each test with its own game state and configuration file.
namespace morvik::test {

// The toolkit's application object of the test programs.
class ScreensTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

inline void abortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
    std::fprintf(stderr, "wx assertion %s:%d %s: %s %s\n", file.utf8_str().data(), line, func.utf8_str().data(),
                 cond.utf8_str().data(), msg.utf8_str().data());
    std::abort();
}

class ScreensEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        // Sounds play into nothing: the screens' sounds are checked through the host.
        setenv("ALSOFT_DRIVERS", "null", 1);
        static char name[] = "screens_test";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxSetAssertHandler(abortOnAssert);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        std::string folder = data.path().string() + "/";
        ASSERT_TRUE(extractDataArchive(MORVIK_TEST_ARCHIVE, folder, true, [](const std::string&) {}));
        dataFolder() = folder;
    }
    void TearDown() override { wxEntryCleanup(); }

    static std::string& dataFolder() {
        static std::string folder;
        return folder;
    }

    TempDir home, data;
};

using test::RecordingHost;

// A game state on the unpacked data set with a configuration file of its own.
struct ScreenGame {
    explicit ScreenGame(const std::string& dataFolder = ScreensEnvironment::dataFolder())
        : store((dir / "MorvikAppDemo.conf").string()) {
        game.host = &host;
        game.config = &store;
        game.tempPath = dataFolder;
        game.switches.sounds = true;
    }
    // Every game these tests start draws its board from one seed.
    TestClock clock;
    TempDir dir;
    RecordingHost host;
    WxSettingsStore store;
    GameState game{clock};
};

// Steps run one after another from a timer while a modal window runs (the steps drive it with
// simulated input); a step returns true when it is done. Past the time limit every modal
// dialog is ended, so a test never hangs.
class ModalScript : public wxTimer {
public:
    using Step = std::function<bool()>;

    explicit ModalScript(std::vector<Step> script, std::chrono::seconds limit = std::chrono::seconds(40))
        : steps(std::move(script)), deadline(std::chrono::steady_clock::now() + limit) {
        Start(30);
    }
    ~ModalScript() override { Stop(); }

    void Notify() override {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            Stop();
            endEveryModal();
            return;
        }
        while (at < steps.size() && steps[at]()) ++at;
        if (at == steps.size()) Stop();
    }

    bool done() const { return at == steps.size(); }
    std::size_t at = 0;
    bool timedOut = false;

    static void endEveryModal() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(-1);
    }

private:
    std::vector<Step> steps;
    std::chrono::steady_clock::time_point deadline;
};

// Simulated input on a window, in its client coordinates.
inline ModalScript::Step moveTo(wxWindow** window, int x, int y) {
    return [=] {
        wxUIActionSimulator sim;
        sim.MouseMove((*window)->ClientToScreen(wxPoint(x, y)));
        return true;
    };
}
inline ModalScript::Step click() {
    return [] {
        wxUIActionSimulator().MouseClick();
        return true;
    };
}
inline ModalScript::Step keys(const std::string& text) {
    return [=] {
        wxUIActionSimulator sim;
        for (char c : text) sim.Char(c);
        return true;
    };
}
inline ModalScript::Step key(int code, int modifiers = wxMOD_NONE) {
    return [=] {
        wxUIActionSimulator().Char(code, modifiers);
        return true;
    };
}
inline ModalScript::Step pause(int ms) {
    auto until = std::make_shared<std::chrono::steady_clock::time_point>();
    return [=] {
        if (*until == std::chrono::steady_clock::time_point{})
            *until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        return std::chrono::steady_clock::now() >= *until;
    };
}
inline ModalScript::Step when(std::function<bool()> condition) { return condition; }
inline ModalScript::Step act(std::function<void()> action) {
    return [=] {
        action();
        return true;
    };
}

// What the window shows on the screen now, read from the X server (the toolkit's screen
// device context cannot read GL windows under GTK 3).
inline wxImage grab(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    TempDir dir;
    const std::string file = (dir / "shot.png").string();
    const std::string command = "import -window root -crop " + std::to_string(size.GetWidth()) + "x" +
                                std::to_string(size.GetHeight()) + "+" + std::to_string(origin.x) + "+" +
                                std::to_string(origin.y) + " +repage '" + file + "'";
    if (std::system(command.c_str()) != 0) return {};
    return wxImage(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
}

// Mean absolute difference per channel of two pictures' rectangles (same size pictures).
inline double meanDifference(const wxImage& a, const wxImage& b, wxRect area = {}) {
    if (area.IsEmpty()) area = wxRect(0, 0, a.GetWidth(), a.GetHeight());
    double sum = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            sum += std::abs(a.GetRed(x, y) - b.GetRed(x, y)) + std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) +
                   std::abs(a.GetBlue(x, y) - b.GetBlue(x, y));
    return sum / (3.0 * area.GetWidth() * area.GetHeight());
}

} // namespace morvik::test
