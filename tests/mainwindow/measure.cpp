// Figures of the main window, printed for the record (no assertions on time): the share of
// one core the idle window takes, and the frames a second both canvases draw during a drag
// on the 13 x 13 board. Run: xvfb-run -a -s "-screen 0 1280x1024x24" mainwindow_measure
// At desktop scale 2 (the window then needs a 2560 x 1600 screen):
//   xvfb-run -a -s "-screen 0 2560x1600x24" mainwindow_measure --scale 2
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <wx/timer.h>

#include "main_window_fixture.h"

namespace morvik::mainwindow_test {
namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the toolkit's own event loop for `ms`, calling `step` every `stepMs` meanwhile.
void runLoop(int ms, int stepMs = 0, const std::function<void()>& step = {}) {
    wxGUIEventLoop loop;
    wxTimer stop, stepper;
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stepper.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { step(); });
    stop.StartOnce(ms);
    if (step) stepper.Start(stepMs);
    loop.Run();
    stepper.Stop();
}

// The machine's load averages, printed beside the figures: the build machine is shared.
std::string loadAverages() {
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

using Measure = MainWindowTest;

TEST_F(Measure, IdleWindowAndDragAtSize13) {
    std::printf("desktop scale %.1f, picture set %dx, window %d x %d; load average %s\n", pixelScale(back()),
                back()->panelResources.pictures.pictureSet, window->GetClientSize().x, window->GetClientSize().y,
                loadAverages().c_str());
    awayFromPanels();
    settle();
    for (const int n : {3, 13}) {
        if (n == 13) app.runCommand(CMD_NEW_GAME_13);
        settle();
        awayFromPanels();
        runLoop(1000);
        const auto boardFrames = board()->framesDrawn, panelFrames = back()->framesDrawn;
        const auto partialFrames = back()->partialFramesDrawn, wakes = board()->updatesRun;
        const double cpu = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        runLoop(10000);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("idle main window, size %d: %.1f %% of one core; %.1f board and %.1f panel frames a second "
                    "(%.1f of the badge alone); the frame timer woke %.1f times a second\n",
                    n, 100 * (cpuSeconds() - cpu) / wall, double(board()->framesDrawn - boardFrames) / wall,
                    double(back()->framesDrawn - panelFrames) / wall,
                    double(back()->partialFramesDrawn - partialFrames) / wall,
                    double(board()->updatesRun - wakes) / wall);
    }

    // A row dragged back and forth across the board for five seconds.
    const int side = board()->GetClientSize().x;
    const wxPoint from{side / 26, side / 2};
    moveTo(from, board());
    sim.MouseDown();
    pump(40);
    int k = 0;
    const auto boardFrames = board()->framesDrawn, panelFrames = back()->framesDrawn;
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    runLoop(5000, 16, [&] {
        const int x = from.x + (k % 120 < 60 ? k % 60 : 60 - k % 60) * side / 70;
        ++k;
        sim.MouseMove(board()->ClientToScreen(wxPoint(x, from.y)));
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sim.MouseUp();
    pump(100);
    std::printf("drag at size 13: %.1f board frames and %.1f panel frames a second, %.1f %% of one core\n",
                double(board()->framesDrawn - boardFrames) / wall, double(back()->framesDrawn - panelFrames) / wall,
                100 * (cpuSeconds() - cpu) / wall);
    std::printf("load average at the end %s\n", loadAverages().c_str());
}

} // namespace
} // namespace morvik::mainwindow_test

int main(int argc, char** argv) {
    // "--scale N": the desktop scale to measure at, set before the toolkit starts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0) setenv("GDK_SCALE", argv[i + 1], 1);
    setenv("GDK_BACKEND", "x11", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new morvik::mainwindow_test::MainWindowEnvironment);
    return RUN_ALL_TESTS();
}
