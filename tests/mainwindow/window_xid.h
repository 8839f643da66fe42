#pragma once

#include <string>

class wxWindow;

namespace morvik::mainwindow_test {

// The X window of a toolkit window (realised), as xprop and wmctrl name it: "0x…".
std::string xidOf(const wxWindow* window);

} // namespace morvik::mainwindow_test
