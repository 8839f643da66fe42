/*
 * Provides the drawing ground for the pictures: Canvas wraps a Cairo image surface with fixed font
 * and line settings, and the free functions put shapes and text on a context. A picture is drawn
 * in unscaled coordinates and saved as PNG; at scale 1 save also keeps a copy in a shared list
 * until releaseSavedPictures frees it. Faces, scale and list are process-wide statics without
 * locking, and the scale has to stay unchanged from a canvas's construction to its save.
 */
#include "art/paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>

namespace art {
namespace {

const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FaceCache {
    FT_Library library = nullptr;
    std::map<Face, cairo_font_face_t*> faces;
    ~FaceCache() {
        for (auto& [face, cairoFace] : faces) cairo_font_face_destroy(cairoFace);
        // The FreeType faces belong to the Cairo faces; the library is left to process exit.
    }
};

FaceCache& faceCache() {
    static FaceCache cache;
    return cache;
}

// A face is cached once everything has succeeded, so a failed load is tried afresh on the next
// call. The returned pointer is borrowed from the cache and must not be destroyed by the caller.
cairo_font_face_t* loadFace(Face face) {
    auto& cache = faceCache();
    if (auto it = cache.faces.find(face); it != cache.faces.end()) return it->second;
    if (!cache.library && FT_Init_FreeType(&cache.library) != 0) throw std::runtime_error("FreeType did not start");
    FT_Face ftFace = nullptr;
    const std::string file = faceFile(face).string();
    if (FT_New_Face(cache.library, file.c_str(), 0, &ftFace) != 0) throw std::runtime_error("cannot open " + file);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    static const cairo_user_data_key_t key{};
    // Cairo does not own the FT_Face it was given, so its release is tied to the Cairo face: the
    // lambda runs when the last reference goes. Cairo tells user data apart by the address of key,
    // which is why key is static.
    cairo_font_face_set_user_data(cairoFace, &key, ftFace, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    cache.faces[face] = cairoFace;
    return cairoFace;
}

double& currentPictureScale() {
    static double scale = 1;
    return scale;
}

std::vector<SavedPicture>& savedList() {
    static std::vector<SavedPicture> list;
    return list;
}

// A copy of the surface with its pixels moved as the orientation asks.
cairo_surface_t* reoriented(cairo_surface_t* src, Orientation orientation) {
    // The pixels are read and written directly, so pending drawing has to be flushed first and the
    // copy marked dirty afterwards. The caller owns the returned surface.
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    const cairo_format_t format = cairo_image_surface_get_format(src);
    const bool transpose = orientation == Orientation::Transposed;
    cairo_surface_t* dst = cairo_image_surface_create(format, transpose ? h : w, transpose ? w : h);
    const int srcStride = cairo_image_surface_get_stride(src), dstStride = cairo_image_surface_get_stride(dst);
    const unsigned char* s = cairo_image_surface_get_data(src);
    unsigned char* d = cairo_image_surface_get_data(dst);
    for (int y = 0; y < h; ++y) {
        const auto* srcRow = reinterpret_cast<const std::uint32_t*>(s + y * srcStride);
        for (int x = 0; x < w; ++x) {
            // Both formats Canvas uses take 4 bytes a pixel. Transposing sends (x, y) to (y, x), a
            // mirror about the main diagonal rather than a turn, which is why width and height
            // swap. Flipping a picture 10 high sends row 0 to row 9.
            int dx = x, dy = y;
            if (orientation == Orientation::FlippedVertically) dy = h - 1 - y;
            if (transpose) { dx = y; dy = x; }
            reinterpret_cast<std::uint32_t*>(d + dy * dstStride)[dx] = srcRow[x];
        }
    }
    cairo_surface_mark_dirty(dst);
    return dst;
}

} // namespace

// Weights the linear channels, not the stored ones: with the sRGB curve undone, a grey of 0.5 has
// a luminance of about 0.21. White gives 1 and black 0.
double Rgb::luminance() const {
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

std::filesystem::path faceFile(Face face) {
    switch (face) {
    case Face::Sans: return std::filesystem::path(kFontDir) / "DejaVuSans.ttf";
    case Face::SansBold: return std::filesystem::path(kFontDir) / "DejaVuSans-Bold.ttf";
    case Face::MonoBold: return std::filesystem::path(kFontDir) / "DejaVuSansMono-Bold.ttf";
    }
    return {};
}

void setPictureScale(double scale) {
    if (scale < 1) throw std::invalid_argument("a picture scale below 1");
    currentPictureScale() = scale;
}

double pictureScale() { return currentPictureScale(); }

// cr_ is created from surface_, so surface_ has to be declared before it in the class. Pixel sizes
// are rounded: width 101 at scale 1.5 gives 152.
Canvas::Canvas(int width, int height, Channels channels)
    : width_(width), height_(height), channels_(channels),
      surface_(cairo_image_surface_create(channels == Channels::Rgb ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                          int(std::lround(width * pictureScale())),
                                          int(std::lround(height * pictureScale())))),
      cr_(cairo_create(surface_)) {
    cairo_scale(cr_, pictureScale(), pictureScale());
    // Grey-scale anti-aliasing without hinting: the same shapes whatever the font settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    // A new surface starts zeroed, which is black in a format without alpha. The ARGB kind is left
    // transparent.
    if (channels == Channels::Rgb) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::save(const std::filesystem::path& file, Orientation orientation) const {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface_);
    // The upright case takes an extra reference, so the destroy below fits both branches.
    cairo_surface_t* out = orientation == Orientation::Upright ? cairo_surface_reference(surface_)
                                                                : reoriented(surface_, orientation);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing " + file.string() + " failed: " + cairo_status_to_string(cairo_status(cr_)));
    const cairo_status_t status = cairo_surface_write_to_png(out, file.string().c_str());
    cairo_surface_destroy(out);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    // The contact sheet shows the ordinary set only, as the player sees it: an upright copy.
    if (pictureScale() != 1) return;
    // The list needs pixels of its own, since the canvas gives up its surface in the destructor.
    cairo_surface_t* copy = reoriented(surface_, Orientation::Upright);
    savedList().push_back({file.filename().string(), copy});
    auto& last = savedList().back();
    const auto parent = file.parent_path().filename().string();
    // Some folders are kept in the listed name: help1.png in GeneralHelp appears as
    // GeneralHelp/help1.png.
    if (parent.rfind("MV", 0) == 0 || parent.find("Help") != std::string::npos) last.name = parent + "/" + last.name;
}

const std::vector<SavedPicture>& savedPictures() { return savedList(); }

void releaseSavedPictures() {
    for (auto& p : savedList()) cairo_surface_destroy(p.surface);
    savedList().clear();
}

void selectFace(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, loadFace(face));
    cairo_set_font_size(cr, size);
}

void setColour(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so a 40 by 10 box asked for radius 8 gets 5.
    radius = std::min({radius, w / 2, h / 2});
    // Starts a new piece of path, so no line runs from an earlier point to the first arc. Filling
    // or stroking is left to the caller.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c, double alpha) {
    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

void card(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& fill) {
    // A soft shadow made of a few widening, fading layers below and right of the card.
    for (int i = 6; i >= 1; --i) {
        // Each layer is i larger than the card and nudged right and down: with i = 6 it reaches 2
        // past the left edge, 4 past the right and 7.2 below the foot. Where all six overlap, the
        // ink adds up to about 10 percent.
        roundedRect(cr, x - i * 0.5 + 1, y - i * 0.3 + 3, w + i, h + i, radius + i);
        setColour(cr, palette::ink, 0.018);
        cairo_fill(cr);
    }
    fillRounded(cr, x, y, w, h, radius, fill);
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    setColour(cr, palette::rule, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void textWell(cairo_t* cr, double x, double y, double w, double h) {
    fillRounded(cr, x, y, w, h, 6, Rgb::bytes(0xFB, 0xF9, 0xF4));
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
    setColour(cr, palette::rule);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

double textWidth(cairo_t* cr, std::string_view s, Face face, double size, double letterSpacing) {
    selectFace(cr, face, size);
    cairo_text_extents_t ext;
    const std::string str(s);
    cairo_text_extents(cr, str.c_str(), &ext);
    size_t characters = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once. Spacing then
    // falls between characters: four of them get three gaps.
    for (char c : s) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return ext.x_advance + letterSpacing * (characters == 0 ? 0 : double(characters) - 1);
}

double text(cairo_t* cr, std::string_view s, double x, double y, Face face, double size, const Rgb& c, Align align,
            double letterSpacing) {
    // y is the baseline. With a width of 80 and x = 100, centred text starts at 60 and
    // right-aligned text at 20.
    const double w = textWidth(cr, s, face, size, letterSpacing);
    if (align == Align::Centre) x -= w / 2;
    if (align == Align::Right) x -= w;
    setColour(cr, c);
    selectFace(cr, face, size);
    if (letterSpacing == 0) {
        cairo_move_to(cr, x, y);
        const std::string str(s);
        cairo_show_text(cr, str.c_str());
        return w;
    }
    // Letter-spaced text, one character (one UTF-8 sequence) at a time.
    double pen = x;
    for (size_t i = 0; i < s.size();) {
        // Takes the lead byte with the continuation bytes after it. Half a sequence would be
        // invalid UTF-8 and put the context into an error state, which Canvas::save reports by
        // throwing.
        size_t len = 1;
        while (i + len < s.size() && (static_cast<unsigned char>(s[i + len]) & 0xC0) == 0x80) ++len;
        const std::string one(s.substr(i, len));
        i += len;
        cairo_text_extents_t ext;
        cairo_text_extents(cr, one.c_str(), &ext);
        cairo_move_to(cr, pen, y);
        cairo_show_text(cr, one.c_str());
        pen += ext.x_advance + letterSpacing;
    }
    return w;
}

void textInBox(cairo_t* cr, std::string_view s, double x, double y, double w, double h, Face face, double size,
               const Rgb& c, double letterSpacing) {
    // Centres the capitals rather than the full line height. With size 20 and h = 40 they are
    // taken as 14.6 high and the baseline lands at y + 27.3, leaving 12.7 above and below.
    const double capHeight = size * 0.73;
    text(cr, s, x + w / 2, y + (h + capHeight) / 2, face, size, c, Align::Centre, letterSpacing);
}

void panelLabel(cairo_t* cr, std::string_view s, double x, double y, Align align, double size) {
    std::string upper(s);
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    text(cr, upper, x, y, Face::SansBold, size, palette::inkSoft, align, size * 0.22);
}

void paperGround(cairo_t* cr, double w, double h, unsigned seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(grad, 0, palette::paper.lighter(0.25).r, palette::paper.lighter(0.25).g,
                                     palette::paper.lighter(0.25).b);
    cairo_pattern_add_color_stop_rgb(grad, 1, palette::paper.r, palette::paper.g, palette::paper.b);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);

    // Torus knots drawn as faint ink lines: a (p, q) knot projected onto the page, a few of
    // them scattered and scaled, each a closed smooth curve.
    const int knots[][2] = {{2, 3}, {3, 5}, {2, 5}, {3, 4}};
    // The knots depend on the seed and the page size alone, so a page comes out the same on each
    // run. next gives 0 to 1 from the middle bits of the state. The order of calls is part of the
    // result: an extra call would change the knots drawn after it.
    unsigned state = seed * 2654435761u + 12345u;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xFFFF) / 65535.0;
    };
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 5; ++k) {
        const int p = knots[k % 4][0], q = knots[k % 4][1];
        const double cx = w * (0.1 + 0.8 * next()), cy = h * (0.1 + 0.8 * next());
        const double radius = std::min(w, h) * (0.16 + 0.14 * next());
        const double turn = next() * 2 * M_PI;
        const int steps = 720;
        for (int i = 0; i <= steps; ++i) {
            const double t = 2 * M_PI * i / steps;
            // The curve makes p whole rounds about the centre while its distance swings q times
            // between 0.32 and 0.92 of radius. Both being whole numbers, it ends where it began.
            const double r = radius * (0.62 + 0.3 * std::cos(q * t));
            const double x = cx + r * std::cos(p * t + turn), y = cy + r * std::sin(p * t + turn);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        setColour(cr, palette::goldDeep, 0.07);
        cairo_stroke(cr);
    }
}

void arrow(cairo_t* cr, double cx, double cy, double length, double thickness, double degrees, const Rgb& c,
           double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Cairo's y axis points down, so the minus sign makes angles run anticlockwise: 0 points right
    // and 90 up.
    cairo_rotate(cr, -degrees * M_PI / 180.0);
    // The head follows the thickness until the arrow gets short: length 40 with thickness 5 gives
    // 12, length 20 gives 9.
    const double half = length / 2, head = std::min(length * 0.45, thickness * 2.4);
    cairo_set_line_width(cr, thickness);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, c, alpha);
    cairo_move_to(cr, -half, 0);
    // Stops short of the tip, so the shaft's round cap stays under the head.
    cairo_line_to(cr, half - thickness * 0.4, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, half - head, -head);
    cairo_line_to(cr, half, 0);
    cairo_line_to(cr, half - head, head);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace art
