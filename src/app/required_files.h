#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace morvik {

// The files every data set must hold, with the size of the shipped file in bytes, by path
// relative to the data folder. Generated together with the data archive.
const std::map<std::string, std::uint64_t>& requiredFiles();

} // namespace morvik
