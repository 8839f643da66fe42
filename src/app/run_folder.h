#pragma once

#include <string>
#include <sys/types.h>

namespace morvik {

// The private folder of one run inside the shared temporary folder base, named
// "morvik-<pid>-XXXXXX" so that a later start can tell whose it is. Empty when it cannot be made.
std::string makeRunFolder(const std::string& base, pid_t owner);

// Removes the run folders in base left behind by runs that are gone (ended by kill -9 or a
// crash): only folders of that name, owned by this user, whose process no longer exists.
// A running instance's folder, and anything else in base, stays.
void removeAbandonedRunFolders(const std::string& base);

} // namespace morvik
