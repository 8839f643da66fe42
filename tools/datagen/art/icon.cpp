#include "art/icon.h"

#include "art/colours.h"
#include "art/paint.h"
#include "art/pieces.h"

#include <cairo-svg.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace art {
namespace {

namespace fs = std::filesystem;

// The sizes of the hicolor theme that menus, panels, docks and software centres ask for.
constexpr std::array<int, 9> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
// Below this the symbols and shading of a cell are a blur: plain coloured squares read better.
constexpr double kSmallestDetailedIcon = 32;
constexpr double kSvgSide = 256;

const Rgb kTile = Rgb::bytes(0x2B, 0x34, 0x40);

// The solved board: the free cell in the middle, value 1 in its column, 2 in its row, 3 and 4
// on the diagonals.
constexpr int kSolved[3][3] = {{3, 1, 4}, {2, 0, 2}, {4, 1, 3}};

void drawIcon(cairo_t* cr, double side) {
    // At least 4 px of rounding, so the corner pixels stay clear in the smallest sizes too.
    fillRounded(cr, 0, 0, side, side, std::max(4.0, side * 5 / 32), kTile);
    const double board = side * 29 / 32, origin = (side - board) / 2, cell = board / 3;
    const bool detailed = side >= kSmallestDetailedIcon;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = origin + col * cell, y = origin + row * cell;
            const int value = kSolved[row][col];
            if (value == 0)
                drawYinYang(cr, x + cell / 2, y + cell / 2, cell * (detailed ? 0.4 : 0.44));
            else if (detailed)
                drawCell(cr, x, y, cell, cellColour(3, value), value - 1);
            else
                fillRounded(cr, x + cell * 0.06, y + cell * 0.06, cell * 0.88, cell * 0.88, cell * 0.18,
                            cellColour(3, value));
        }
}

void check(cairo_t* cr, const fs::path& file) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing " + file.string() + " failed: " + cairo_status_to_string(cairo_status(cr)));
}

} // namespace

void writeIcons(const fs::path& theme, const std::string& name) {
    for (int size : kIconSizes) {
        const fs::path file = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (name + ".png");
        fs::create_directories(file.parent_path());
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        drawIcon(cr, size);
        check(cr, file);
        cairo_destroy(cr);
        const cairo_status_t status = cairo_surface_write_to_png(surface, file.string().c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
    }
    // The same drawing as vector paths. Cairo's SVG output carries no date, and its ids are
    // counted within the document, so the bytes are the same on every run.
    const fs::path svg = theme / "scalable" / "apps" / (name + ".svg");
    fs::create_directories(svg.parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(svg.string().c_str(), kSvgSide, kSvgSide);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, kSvgSide);
    check(cr, svg);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg.string());
}

} // namespace art
