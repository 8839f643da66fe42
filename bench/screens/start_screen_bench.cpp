// What the player waits for before the game: the intro's frames, the launch to the first
// painted frame of the start screen, and the processor time the menu takes while idle.
#include "media/avi_reader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Open, decode and scale every frame of the data set's intro; the time per frame must stay
// far below the frame period (40 ms).
void BM_DecodeIntro(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        morvik::AviReader reader(MORVIK_BENCH_INTRO, [](const std::string&) {});
        frames = 0;
        while (reader.decodeNextFrame()) ++frames;
    }
    state.counters["frames"] = frames;
    // Seconds per frame (the rate of frames, inverted).
    state.counters["s_per_frame"] = benchmark::Counter(static_cast<double>(frames) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeIntro)->Unit(benchmark::kMillisecond)->Iterations(5);

std::string makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The real program with a private home; its stderr goes to `log`.
pid_t launch(const std::string& home, const std::string& temp, const std::string& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("TMPDIR", temp.c_str(), 1);
        setenv("MORVIK_TIMING", "1", 1);
        if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
        execl(MORVIK_BENCH_PROGRAM, MORVIK_BENCH_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The wall-clock moment the program reported for its first painted screen frame, 0 if none yet.
long long firstFrameNs(const std::string& log) {
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::string mark = "first screen frame at ";
    const auto at = text.find(mark);
    if (at == std::string::npos || text.find(" ns", at) == std::string::npos) return 0;
    return std::atoll(text.c_str() + at + mark.size());
}

long long waitForFirstFrame(const std::string& log) {
    long long ns = 0;
    for (int i = 0; i < 5000 && ns == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ns = firstFrameNs(log);
    }
    return ns;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void BM_LaunchToFirstStartScreenFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        const std::string home = makeFolder(), temp = makeFolder(), log = home + "/err.txt";
        const auto launched = std::chrono::system_clock::now();
        const pid_t pid = launch(home, temp, log);
        const long long frameNs = waitForFirstFrame(log);
        stop(pid);
        fs::remove_all(home);
        fs::remove_all(temp);
        if (frameNs == 0) {
            state.SkipWithError("no first-frame timing line");
            break;
        }
        const long long launchedNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count();
        state.SetIterationTime(static_cast<double>(frameNs - launchedNs) * 1e-9);
    }
}
BENCHMARK(BM_LaunchToFirstStartScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && in >> field; ++i)
        if (i == 14 || i == 15) ticks += std::atof(field.c_str());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The menu animates its logo and the name cursor at the display rate: the share of one core it
// takes while the player does nothing, measured over 10 s after the intro and the fade.
void BM_MenuIdleCpuShare(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        const std::string home = makeFolder(), temp = makeFolder(), log = home + "/err.txt";
        const pid_t pid = launch(home, temp, log);
        if (waitForFirstFrame(log) == 0) {
            stop(pid);
            state.SkipWithError("no first-frame timing line");
            break;
        }
        // The intro (4 s) and the fade (200 frames) are over well within 15 s.
        std::this_thread::sleep_for(std::chrono::seconds(15));
        const double before = cpuSeconds(pid);
        const auto from = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double used = cpuSeconds(pid) - before;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        share = used / wall;
        state.SetIterationTime(wall);
        stop(pid);
        fs::remove_all(home);
        fs::remove_all(temp);
    }
    state.counters["cpu_percent_of_one_core"] = share * 100;
}
BENCHMARK(BM_MenuIdleCpuShare)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    // A device that discards its output: the sounds load as on a machine with a sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
