#pragma once

#include <functional>
#include <string>

namespace morvik {

// Shows one message to the player (the application shows a message box).
using MessageSink = std::function<void(const std::string& text)>;

// Makes the data set available in the data folder. When setupFile names a folder, that folder
// becomes the data folder (tempPath = setupFile + "/") and nothing is written. Otherwise
// setupFile is a zip archive unpacked into tempPath: its root files, the size folders MV3, MV5
// and MV7 (all three required), MV11 and MV13 when present, and the help folder with its
// sub-folders. mayWrite false means the run has no private folder to unpack into.
// A missing, unreadable, empty or non-zip setupFile is named in its message.
// Returns false after showing why; files unpacked before a failure stay.
bool extractDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite,
                        const MessageSink& show);

// The text shown when the data folder cannot take the data set.
std::string folderNotWritableMessage(const std::string& folder);

} // namespace morvik
