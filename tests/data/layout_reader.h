#pragma once

// A reader of the layout files written for these tests from the file format alone: comments
// after "#", the key as the first word, then up to four integers top, left, height, width.

#include <map>
#include <string>

namespace datatest {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool contains(const Rect& o) const { return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom(); }
    bool overlaps(const Rect& o) const { return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom(); }
    Rect offset(const Rect& by) const { return {x + by.x, y + by.y, w, h}; }
};

using Layout = std::map<std::string, Rect>;

Layout parseLayout(const std::string& text, bool lowerCaseKeys);

} // namespace datatest
