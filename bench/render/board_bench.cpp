// Frame rate and CPU cost of the board window on Xvfb (Mesa llvmpipe): at rest, with the pointer
// hovering a cell, and during a continuous row drag, at board sizes 3 and 13.
//
//   board_bench [seconds per scenario, default 5] [board side in pixels, default 720]
#include <sys/resource.h>

#include <X11/Xlib.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/uiaction.h>

#include "window_host.h"
#include "app/data_archive.h"
#include "core/game_state.h"
#include "core/host.h"
#include "play/hint/hint.h"
#include "render/board_frame.h"
#include "render/game_message.h"
#include "xvfb_server.h"

using namespace morvik;
using namespace morvik::render_test;

namespace {

using Clock = std::chrono::steady_clock;

// User plus system time of all threads of this process, so during the row drag the PointerSweep
// thread is counted too.
double processCpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process (the X server), from /proc.
double otherCpuSeconds(pid_t pid) {
    if (pid <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself contain spaces or parentheses, so
    // fields are counted from the last closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping the parenthesis and the space leaves field 3 first. The eleven reads below pass
    // fields 3 to 13, which puts utime (14) and stime (15) next.
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int k = 0; k < 11; ++k) fields >> skip;
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The two shares are fractions of one core, so 1.0 is a core fully busy and several threads
// together can exceed it. measure fills the fields by position: a change of their order here must
// be made there too.
struct Result {
    int size;
    std::string scenario;
    double fps, minFps, cpuMsPerFrame, cpuShare, serverShare, updatesPerSecond, drawMs, updateMs;
};

// Runs `step` repeatedly for `seconds` and measures what the canvas drew meanwhile.
Result measure(GLWin& canvas, int size, const std::string& name, double seconds, pid_t server,
               const std::function<void(double)>& step) {
    std::vector<Clock::time_point> frames;
    // The callback holds a reference to the local frames, so it has to be removed from the canvas
    // before this function returns.
    canvas.beforeSwap = [&] { frames.push_back(Clock::now()); };
    // The canvas counters are running totals that also hold earlier scenarios, so only the
    // differences from these starting values are reported.
    const auto updates0 = canvas.updatesRun;
    const auto draw0 = canvas.drawMicros, update0 = canvas.updateMicros;
    const double cpu0 = processCpuSeconds(), server0 = otherCpuSeconds(server);
    const auto start = Clock::now();
    double elapsed = 0;
    while (elapsed < seconds) {
        step(elapsed);
        // The last step may run past the limit, so the rates are divided by the time that really
        // passed, not by the time asked for.
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double cpu = processCpuSeconds() - cpu0, serverCpu = otherCpuSeconds(server) - server0;
    canvas.beforeSwap = nullptr;
    // The worst whole second.
    double minFps = 1e9;
    // Only full seconds count: with 5.01 s elapsed the windows start at 0 to 4 and the last 0.01 s
    // is left out. Each window excludes its end, so no frame is counted twice. At least one second
    // must have passed or minFps keeps its starting value; main sees to that by raising shorter
    // times to 1.
    for (double s = 0; s + 1 <= elapsed; s += 1) {
        const auto from = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
        const auto to = from + std::chrono::seconds(1);
        minFps = std::min(minFps, double(std::count_if(frames.begin(), frames.end(),
                                                       [&](auto t) { return t >= from && t < to; })));
    }
    const double n = double(frames.size());
    // Averages fall back to 0 when there were no frames or no updates to divide by. As an example,
    // 1.5 s of processor time over 600 frames gives 2.5 ms per frame.
    return {size, name, n / elapsed, minFps, n > 0 ? cpu * 1000 / n : 0, cpu / elapsed, serverCpu / elapsed,
            double(canvas.updatesRun - updates0) / elapsed, n > 0 ? double(canvas.drawMicros - draw0) / 1000 / n : 0,
            canvas.updatesRun > updates0 ? double(canvas.updateMicros - update0) / 1000 / double(canvas.updatesRun - updates0) : 0};
}

// Moves the pointer like a player's hand, from a thread and an X connection of its own, so
// the motion events reach the board as they would from the device: along the row and back,
// a new position every 8 ms.
class PointerSweep {
public:
    PointerSweep(wxPoint start, int reach) {
        // The thread is started in the constructor's body, when stop is already initialised,
        // because it reads stop at once.
        worker = std::thread([this, start, reach] {
            Display* display = XOpenDisplay(nullptr);
            if (!display) return;
            const Window root = DefaultRootWindow(display);
            const auto begin = Clock::now();
            while (!stop) {
                const double t = std::chrono::duration<double>(Clock::now() - begin).count();
                // One trip there and back takes 2 s. With a reach of 600, dx is 300 at 0.5 s, 600
                // at 1 s, 300 again at 1.5 s and 0 at 2 s.
                const double phase = std::fmod(t / 2.0, 1.0);
                const int dx = static_cast<int>(reach * (phase < 0.5 ? 2 * phase : 2 - 2 * phase));
                XWarpPointer(display, None, root, 0, 0, 0, 0, start.x + dx, start.y);
                // Xlib buffers requests, and nothing else in this loop would send them.
                XFlush(display);
                std::this_thread::sleep_for(std::chrono::milliseconds(8));
            }
            XCloseDisplay(display);
        });
    }
    ~PointerSweep() {
        // The flag comes before the join, or the join would wait forever; the worker sees it after
        // at most about one sleep.
        stop = true;
        worker.join();
    }

private:
    std::atomic<bool> stop{false};
    std::thread worker;
};

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 5.0;
    const int side = argc > 2 ? std::max(100, std::atoi(argv[2])) : 720;
    XvfbServer server;
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    char name[] = "board_bench";
    char* wxArgv[] = {name, nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "board_bench: no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    wxGUIEventLoop loop;
    wxEventLoopBase::SetActive(&loop);
    setGameMessageSink([](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });

    std::string data = server.scratch + "/data/";
    std::filesystem::create_directories(data);
    if (!extractDataArchive(MORVIK_BENCH_ARCHIVE, data, true,
                            [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }))
        return 1;

    std::vector<Result> results;
    wxUIActionSimulator sim;
    for (int size : {3, 13}) {
        GameState game;
        hint::HintSlot hints(game);
        WindowHost host(hints);
        game.host = &host;
        game.tempPath = data;
        game.switches.sounds = game.switches.music = false;
        game.fillScoreTables();
        game.newGame(static_cast<std::uint32_t>(size));
        std::system("xdotool mousemove 0 0");
        auto* frame = new BoardFrame(game, hints);
        host.window = frame;
        frame->SetClientSize(side, side);
        frame->Show();
        GLWin& canvas = *frame->canvas();
        pumpUntil([&] { return canvas.framesDrawn > 0; });
        pumpUntil([&] { return !canvas.anythingMoving(); }, 8000);

        results.push_back(measure(canvas, size, "at rest", seconds, server.pid, [](double) { pump(10); }));

        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        const int row = (zr + 1) % size, cellPx = canvas.GetClientSize().x / size;
        const wxPoint rowStart = canvas.ClientToScreen(wxPoint(cellPx / 2, row * cellPx + cellPx / 2));
        sim.MouseMove(rowStart);
        pump(50);
        results.push_back(measure(canvas, size, "hovering", seconds, server.pid, [](double) { pump(10); }));

        sim.MouseDown();
        pump(20);
        {
            PointerSweep sweep(rowStart, canvas.GetClientSize().x - cellPx);
            results.push_back(measure(canvas, size, "row drag", seconds, server.pid, [](double) { pump(10); }));
        }
        sim.MouseMove(rowStart);
        pump(20);
        sim.MouseUp();
        pump(50);

        host.window = nullptr;
        frame->Destroy();
        pump(50);
        hints.drop();
    }

    std::printf("%-5s %-9s %7s %8s %12s %9s %11s %10s %13s %15s\n", "size", "scenario", "fps", "min fps",
                "cpu ms/frame", "cpu share", "Xvfb share", "updates/s", "draw ms/frame", "update ms/update");
    for (const Result& r : results)
        std::printf("%-5d %-9s %7.1f %8.0f %12.2f %8.1f%% %10.1f%% %10.1f %13.2f %15.2f\n", r.size, r.scenario.c_str(),
                    r.fps, r.minFps, r.cpuMsPerFrame, r.cpuShare * 100, r.serverShare * 100, r.updatesPerSecond,
                    r.drawMs, r.updateMs);
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    return 0;
}
