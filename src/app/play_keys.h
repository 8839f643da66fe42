#pragma once

namespace morvik {

class MorvikApp;
struct KeyBinding;

// The key table's code (core/key_table.h) of a toolkit key code; a code the table does not
// name (letters, digits, control characters) is passed on as it is.
int keyOfToolkitCode(int toolkitCode);

// Carries out a key of the key table: a command key goes to the dispatcher as the menu's choice
// would; the keys that play the board (the arrows, Shift with an arrow, H, Space) act only on
// the main window's board, and not with Alt. True when the key was used up.
bool runKey(MorvikApp& app, const KeyBinding& binding, bool altDown);

} // namespace morvik
