#pragma once

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "process_runner.h"

// The X display as a player sees it: windows found and moved through with xdotool, the layout
// files that place things in the main window, and pictures of the screen taken with ImageMagick.
namespace morvik::test {

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline void xdo(const std::string& args) { commandOutput("xdotool " + args + " 2>/dev/null"); }

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// The top-level keys of a layout file ("key: top left height width"), in window pixels.
inline std::map<std::string, Rect> readLayout(const std::string& file) {
    std::map<std::string, Rect> keys;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ' ' || line[0] == '#') continue;  // indented keys belong to a panel
        std::istringstream fields(line);
        std::string key;
        Rect r;
        if (fields >> key >> r.y >> r.x >> r.height >> r.width) keys[key] = r;
    }
    return keys;
}

// The window's place and size on the screen.
inline Rect windowRect(const std::string& window) {
    std::istringstream in(commandOutput("xdotool getwindowgeometry --shell " + window + " 2>/dev/null"));
    Rect r;
    std::string entry;
    while (in >> entry) {
        const auto value = [&] { return std::atoi(entry.c_str() + entry.find('=') + 1); };
        if (entry.rfind("X=", 0) == 0) r.x = value();
        if (entry.rfind("Y=", 0) == 0) r.y = value();
        if (entry.rfind("WIDTH=", 0) == 0) r.width = value();
        if (entry.rfind("HEIGHT=", 0) == 0) r.height = value();
    }
    return r;
}

// Polls until the condition holds or the time is up; the last answer comes back.
template <class Condition> bool waitUntil(Condition done, int seconds, int stepMs = 100) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        sleepMs(stepMs);
    }
    return true;
}

// A picture of a part of the screen (screen pixels), kept in the given file.
inline bool grab(const std::string& file, const Rect& r) {
    commandOutput("import -window root -crop " + std::to_string(r.width) + "x" + std::to_string(r.height) + "+" +
                  std::to_string(r.x) + "+" + std::to_string(r.y) + " +repage " + file + " 2>/dev/null");
    return std::ifstream(file).good();
}

// A picture of a part of the screen once it has come to rest: pictures are taken until four in
// a row are alike (animations such as the hover wobble and a window's fade-in have settled). A
// loaded machine can draw no frame at all between two pictures a fifth of a second apart, so
// two alike pictures do not yet mean rest; four, over most of a second, do. False when it
// never rests within the time.
inline bool grabStill(const std::string& file, const Rect& r, int seconds = 20);

// How different two equal-sized pictures are: the root mean square of the channel differences,
// 0 for the same picture, 1 for black against white; negative when they cannot be compared.
inline double pictureDifference(const std::string& a, const std::string& b) {
    const std::string answer = commandOutput("compare -metric RMSE " + a + " " + b + " null: 2>&1");
    const auto open = answer.find('(');
    if (open == std::string::npos) return -1;
    try {
        return std::stod(answer.substr(open + 1));
    } catch (...) {
        return -1;
    }
}

inline bool grabStill(const std::string& file, const Rect& r, int seconds) {
    const std::string previous = file + ".previous.png";
    if (!grab(previous, r)) return false;
    int alike = 0;
    return waitUntil(
        [&] {
            if (!grab(file, r)) return false;
            const double change = pictureDifference(previous, file);
            std::rename(file.c_str(), previous.c_str());
            alike = change >= 0 && change < 0.001 ? alike + 1 : 0;
            return alike >= 3;
        },
        seconds, 200) &&
           std::rename(previous.c_str(), file.c_str()) == 0;
}

// A drag with the real pointer, paced like a hand: press, a few steps, release.
inline void dragPointer(int fromX, int fromY, int toX, int toY) {
    xdo("mousemove " + std::to_string(fromX) + " " + std::to_string(fromY));
    sleepMs(150);
    xdo("mousedown 1");
    sleepMs(60);
    constexpr int steps = 10;
    for (int k = 1; k <= steps; ++k) {
        xdo("mousemove " + std::to_string(fromX + (toX - fromX) * k / steps) + " " +
            std::to_string(fromY + (toY - fromY) * k / steps));
        sleepMs(40);
    }
    sleepMs(80);
    xdo("mouseup 1");
}

inline void clickAt(int x, int y) {
    xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
    sleepMs(250);
    xdo("click 1");
}

} // namespace morvik::test
