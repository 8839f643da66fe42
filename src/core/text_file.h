#pragma once

#include <cstddef>
#include <string>

namespace morvik {

// The text data files (colours, layouts) are a few kilobytes. A file past this limit is none of
// them, and reading it whole would cost the game its memory.
inline constexpr std::size_t kTextFileLimitBytes = std::size_t{1} << 20;

enum class TextFileRead { Read, Missing, NotAFile, TooLarge };

// Reads a whole file into `text` when it is a regular file of at most `limit` bytes; `text` is
// empty otherwise. Never waits on a pipe or a device, and never holds more than limit + 1 bytes
// of a file that grows while it is read.
TextFileRead readTextFile(const std::string& path, std::string& text, std::size_t limit = kTextFileLimitBytes);

// The note for a file that was not read (empty for Read and Missing), for the terminal.
std::string textFileProblem(const std::string& path, TextFileRead result, std::size_t limit = kTextFileLimitBytes);

} // namespace morvik
