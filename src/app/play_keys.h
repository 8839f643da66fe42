#pragma once

namespace morvik {

class MorvikApp;

// The keys that play the board: the arrows move the cell cursor, Shift with an arrow slides
// the cursor's row or column by one cell, H asks for a hint and Space on the free cell runs the
// swap. True when the key was one of them (it is then used up), false for any other key or
// while there is no main window.
bool playKey(MorvikApp& app, int keyCode, bool ctrlOrAlt, bool shift);

} // namespace morvik
