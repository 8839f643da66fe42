#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>

#include "event_pump.h"
#include "support/temp_dir.h"

namespace morvik::render_test {

// A private X server for one test process (unless one is already given in DISPLAY), with
// GTK on X11 and HOME and XDG_CONFIG_HOME in a fresh temporary folder.
class XvfbServer {
public:
    XvfbServer() {
        scratch = folder.str();
        const std::string home = scratch + "/home", config = scratch + "/config";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(config);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        const char* given = std::getenv("DISPLAY");
        if (given && *given) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The server goes with the test program, and keeps quiet on its output.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
        close(fds[0]);
        if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~XvfbServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    test::TempDir folder{"morvik-render-test"};
    std::string scratch;
    pid_t pid = -1;  // the server this process started, if any
};

using test::pump;
using test::pumpUntil;

} // namespace morvik::render_test
