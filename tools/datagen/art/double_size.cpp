/*
 * Walks the double-size tree and copies its PNG files in beside the ordinary ones, which must
 * therefore be drawn first. The first picture without a counterpart stops the run with an
 * exception, and copies already made stay.
 */
#include "art/double_size.h"

#include <stdexcept>
#include <system_error>

namespace art {

void addDoubleSizePictures(const std::filesystem::path& twice, const std::filesystem::path& tree) {
    namespace fs = std::filesystem;
    for (const auto& item : fs::recursive_directory_iterator(twice)) {
        if (!item.is_regular_file() || item.path().extension() != ".png") continue;
        const fs::path relative = item.path().lexically_relative(twice);
        const fs::path target = tree / relative.parent_path() /
                                (relative.stem().string() + kDoubleSizeSuffix + relative.extension().string());
        // A 2x picture without its ordinary one would be a picture the game never asks for.
        if (!fs::exists(tree / relative)) throw std::runtime_error("no ordinary picture for " + relative.string());
        std::error_code ec;
        // The target folder exists, since the ordinary picture was just found in it. Overwriting
        // lets a second run replace its own earlier copies.
        fs::copy_file(item.path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec) throw std::runtime_error("cannot write " + target.string() + ": " + ec.message());
    }
}

} // namespace art
