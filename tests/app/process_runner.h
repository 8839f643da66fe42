#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/file_contents.h"
#include "support/temp_dir.h"

// Runs a program in a process of its own with a chosen environment, its output kept in files,
// and finds its windows with xdotool.
namespace morvik::test {

class Process {
public:
    Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
            const std::filesystem::path& outputFolder, const std::string& tag)
        : out(outputFolder / (tag + ".out")), err(outputFolder / (tag + ".err")) {
        pid = fork();
        if (pid == 0) {
            for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
            if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Process() {
        if (pid > 0 && !status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit status once the process ended within the time, else nothing.
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!status && std::chrono::steady_clock::now() < deadline) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) status = raw;
            else std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!status) return std::nullopt;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
    }
    bool running() {
        if (status) return false;
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) status = raw;
        return !status;
    }
    void killHard() { kill(pid, SIGKILL); }

    std::string errors() const { return readText(err); }
    std::string output() const { return readText(out); }

    pid_t pid = -1;

private:
    std::filesystem::path out, err;
    std::optional<int> status;
};

inline std::string commandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The visible window of that process whose title is exactly "Message", waiting up to the limit.
inline std::string findMessageBox(pid_t pid, int seconds = 20) {
    for (int i = 0; i < seconds * 5; ++i) {
        const std::string id = commandOutput("xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                                             " --name '^Message$' 2>/dev/null | head -n 1");
        if (!id.empty()) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

// The newest visible window of that process with the given title (any title when empty).
inline std::string visibleWindow(pid_t pid, const std::string& title = {}) {
    const std::string name = title.empty() ? "" : " --all --name '^" + title + "$'";
    return commandOutput("xdotool search --onlyvisible --pid " + std::to_string(pid) + name +
                         " 2>/dev/null | tail -n 1");
}

// The game's visible main window (every window of the game is named "Morvik Game"; the main
// window's role says which it is), or empty.
inline std::string mainWindowOf(pid_t pid) {
    std::istringstream ids(commandOutput("xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                                         " --name '^Morvik Game$' 2>/dev/null"));
    std::string id, main;
    while (ids >> id)
        if (commandOutput("xprop -id " + id + " WM_WINDOW_ROLE 2>/dev/null").find("\"main\"") != std::string::npos) main = id;
    return main;
}

// Gives a window the keyboard focus and presses a key there (a box's OK button takes Return).
inline void pressKey(const std::string& window, const std::string& key) {
    commandOutput("xdotool windowfocus --sync " + window + " 2>/dev/null; xdotool key " + key + " 2>/dev/null");
}

// Leaves the game as a player who wants out at once: Ctrl+Q (quit) in the main window,
// Escape on the start and exit screens. True when the program ended within the time.
inline bool leaveGame(Process& game, int seconds = 60) {
    for (int i = 0; i < seconds; ++i) {
        for (const char* key : {"ctrl+q", "Escape"}) {
            if (!game.running()) return true;
            if (const std::string window = visibleWindow(game.pid); !window.empty()) pressKey(window, key);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
    return !game.running();
}

} // namespace morvik::test
