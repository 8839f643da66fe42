#pragma once

#include <string>

namespace morvik {

// Loads the numbered cell pictures of a size folder. The drawing layer implements it: images
// are not part of the rules.
class CellPictureLoader {
public:
    virtual ~CellPictureLoader() = default;
    virtual void clear() = 0;
    // Decodes the file and keeps it; false when it is not a valid image.
    virtual bool append(const std::string& path) = 0;
};

} // namespace morvik
