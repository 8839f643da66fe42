/*
 * Lays out the pictures that savedPictures holds in a grid of labelled thumbnails and writes it as
 * one PNG. It shows just what was saved before the call, so it belongs after the drawing steps.
 * The surfaces are borrowed from that list and are not destroyed here.
 */
#include "art/contact_sheet.h"

#include "art/paint.h"

#include <algorithm>
#include <stdexcept>

namespace art {

void writeContactSheet(const std::filesystem::path& file) {
    const auto& pictures = savedPictures();
    constexpr int kColumns = 8, kCellW = 200, kCellH = 200, kThumb = 168;
    // Rounds up: 9 pictures give (9 + 7) / 8 = 2 rows. With no pictures this is 0, and the sheet
    // is still made one row high.
    const int rows = int((pictures.size() + kColumns - 1) / kColumns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, std::max(1, rows) * kCellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const double x = double(i % kColumns) * kCellW + (kCellW - kThumb) / 2.0;
        const double y = double(i / kColumns) * kCellH + 6;
        cairo_surface_t* s = pictures[i].surface;
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // The 1.0 keeps small pictures at their own size. One of 336 x 168 gets scale 0.5, becomes
        // 168 x 84 and sits 42 pixels down in its thumbnail square.
        const double scale = std::min({1.0, double(kThumb) / w, double(kThumb) / h});
        const double tx = x + (kThumb - w * scale) / 2, ty = y + (kThumb - h * scale) / 2;
        // A checker board shows where a picture is transparent.
        for (int cy = 0; cy < int(h * scale); cy += 8)
            for (int cx = 0; cx < int(w * scale); cx += 8) {
                const bool dark = ((cx / 8) + (cy / 8)) % 2;
                // The last square of a row or column is cut so the pattern does not stick out past
                // the picture.
                cairo_rectangle(cr, tx + cx, ty + cy, std::min(8.0, w * scale - cx), std::min(8.0, h * scale - cy));
                cairo_set_source_rgb(cr, dark ? 0.75 : 0.95, dark ? 0.75 : 0.95, dark ? 0.75 : 0.95);
                cairo_fill(cr);
            }
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        // Undoes the shift and scale, or the label and the next picture would be placed in this
        // picture's coordinates.
        cairo_restore(cr);
        selectFace(cr, Face::Sans, 11);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_move_to(cr, x, y + kThumb + 18);
        cairo_show_text(cr, pictures[i].name.c_str());
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(file.parent_path());
    const auto status = cairo_surface_write_to_png(sheet, file.string().c_str());
    // Released before the status is checked, so the throw does not leak the sheet.
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

} // namespace art
