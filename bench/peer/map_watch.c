// Starts a program and prints the milliseconds from its launch to the moment the X server maps
// its first top-level window: the server's own MapNotify, not a poll, so the figure has no
// polling step in it. Then ends the program (SIGTERM, SIGKILL after 5 s) and exits 0, or 1
// when no window of the program was mapped within 60 s. The program's output is discarded.
//   map_watch PROGRAM [ARGS...]        (needs DISPLAY)
#define _DEFAULT_SOURCE  // usleep, which POSIX 2008 alone leaves out
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process that owns a window, from the _NET_WM_PID the toolkits set before mapping; 0 when
// the window has none.
static long windowPid(Display* display, Window window, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = (long)*(unsigned long*)data;
        XFree(data);
    }
    return pid;
}

// A window that went away between its MapNotify and the property read is no error.
static int ignoreErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

static void endChild(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child) return;
        usleep(100000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: map_watch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // Every child of the root window mapped from now on is reported: the top-level windows.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double launched = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        // The program's own output would mix with the figure.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 2;

    const double deadline = launched + 60000;
    double mappedAt = -1;
    while (mappedAt < 0 && nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root) continue;
            const double at = nowMs();
            if (windowPid(display, event.xmap.window, pidAtom) == child) {
                mappedAt = at;
                break;
            }
        }
        if (mappedAt >= 0) break;
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "map_watch: %s ended before mapping a window\n", argv[1]);
            XCloseDisplay(display);
            return 1;
        }
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 100);
    }
    XCloseDisplay(display);
    if (mappedAt < 0) {
        fprintf(stderr, "map_watch: no window of %s mapped within 60 s\n", argv[1]);
        endChild(child);
        return 1;
    }
    printf("%.0f\n", mappedAt - launched);
    fflush(stdout);
    endChild(child);
    return 0;
}
