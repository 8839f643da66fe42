#pragma once

namespace morvik {

// What the board input needs from the window it serves. The board canvas implements it;
// tests record the requests.
class BoardCanvas {
public:
    virtual ~BoardCanvas() = default;
    // Draw the board canvas again at the next frame.
    virtual void redraw() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual bool hasCapture() const = 0;
    // The main window's update-UI pass over all its controls, recursively.
    virtual void updateMainWindowUI() = 0;
    // Draw the main window again at the next frame.
    virtual void redrawMainWindow() = 0;
};

} // namespace morvik
