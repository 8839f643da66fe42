#pragma once

#include <string>

namespace morvik {

// Replaces a file so that a crash or a power cut at any moment leaves either the whole old file
// or the whole new one, never neither and never a part: the new text goes to "<file>.tmp" beside
// it, is synced, and is renamed over the file (no unlink first); then the folder is synced so
// the rename itself survives a power cut.
//
// With a backup name, the file as it was before this write is kept there (a hard link to the
// old file, or a copy where the file system has no links), so a file damaged later by
// something else still leaves the last good one.
//
// False when the new text did not reach the disk; the old file is then untouched and the
// temporary file removed.
bool replaceFileDurably(const std::string& file, const std::string& bytes, const std::string& backup = {});

// The name of the temporary file that replaceFileDurably writes beside a file: a write killed
// before its rename leaves it, and the next write truncates it.
std::string durableTemporaryName(const std::string& file);

} // namespace morvik
