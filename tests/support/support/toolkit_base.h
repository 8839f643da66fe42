#pragma once
// Tests that read the program's configuration file beside the running program do it with the
// toolkit's base library, which must be initialised once per test process before that.
#include <wx/init.h>

namespace morvik::test {

inline const bool toolkitBaseReady = [] {
    static wxInitializer base;
    return true;
}();

} // namespace morvik::test
