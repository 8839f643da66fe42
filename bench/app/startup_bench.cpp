// What the player waits for at start-up: the unpacking of the data archive (beside unzip on
// the same archive), the sounds' loading on the main thread, the music's decoding (a piece at
// a time, on the music's own thread) and the real program from launch to the end of its
// start-up work (needs a display).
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
#include <vector>

#include "app/data_archive.h"
#include "app/game_sounds.h"
#include "media/ogg_vorbis_reader.h"

namespace {

namespace fs = std::filesystem;

std::string makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The generated data set, unpacked once for the sound benchmarks.
const std::string& dataFolder() {
    static const std::string folder = [] {
        std::string path = makeFolder() + "/";
        morvik::extractDataArchive(MORVIK_BENCH_ARCHIVE, path, true, [](const std::string&) {});
        return path;
    }();
    return folder;
}

double extractionSeconds = 0, unzipSeconds = 0;

void BM_ExtractDataArchive(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = makeFolder() + "/";
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        morvik::extractDataArchive(MORVIK_BENCH_ARCHIVE, folder, true, [](const std::string&) {});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        extractionSeconds += seconds;
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    extractionSeconds /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExtractDataArchive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UnzipCommand(benchmark::State& state) {
    for (auto _ : state) {
        const std::string folder = makeFolder();
        const std::string command = "unzip -q -o '" MORVIK_BENCH_ARCHIVE "' -d '" + folder + "'";
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        unzipSeconds += seconds;
        fs::remove_all(folder);
    }
    unzipSeconds /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_UnzipCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The part of the sounds' loading the first screen waits for.
void BM_LoadSoundsOnMainThread(benchmark::State& state) {
    for (auto _ : state) {
        morvik::GameSounds sounds;
        const auto start = std::chrono::steady_clock::now();
        sounds.load(dataFolder());
        sounds.startMusic();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_LoadSoundsOnMainThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The music's decoding, all of it in the pieces the music's thread decodes.
void BM_DecodeMusic(benchmark::State& state) {
    for (auto _ : state) {
        morvik::OggVorbisReader reader;
        reader.open(dataFolder() + "music.ogg");
        std::vector<char> piece(static_cast<std::size_t>(reader.sampleRate() / 2) * reader.frameBytes() + 1);
        while (reader.read(piece.data(), piece.size()) > 0) benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeMusic)->Unit(benchmark::kMillisecond)->Iterations(10);

// Launch of the real program to the end of its start-up work (before the start screen); the
// program prints the wall-clock moment with MORVIK_TIMING=1.
void BM_LaunchToStartScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        const std::string home = makeFolder(), temp = makeFolder(), log = home + "/err.txt";
        const auto launched = std::chrono::system_clock::now();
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
        long long endedNs = 0;
        for (int i = 0; i < 3000 && endedNs == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::ifstream in(log);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            const auto at = text.find("start-up work ended at ");
            if (at != std::string::npos && text.find(" ns", at) != std::string::npos)
                endedNs = std::atoll(text.c_str() + at + 23);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (endedNs == 0) {
            state.SkipWithError("no start-up timing line");
            break;
        }
        const long long launchedNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count();
        state.SetIterationTime(static_cast<double>(endedNs - launchedNs) * 1e-9);
        fs::remove_all(home);
        fs::remove_all(temp);
    }
}
BENCHMARK(BM_LaunchToStartScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // A device that discards its output: the sounds load as on a machine with a sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (extractionSeconds > 0 && unzipSeconds > 0)
        std::printf("extraction / unzip -o: %.2f\n", extractionSeconds / unzipSeconds);
    fs::remove_all(dataFolder());
    benchmark::Shutdown();
}
