#pragma once

// Drawing helpers shared by every picture of the data set: a Cairo canvas that knows how to
// save itself the way the game samples it, the DejaVu faces, and the shapes and text styles
// that make up the look (paper, ink, white cards, one gold accent).

#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
    Rgb darker(double t) const { return mix({0, 0, 0}, t); }
    double luminance() const;
};

namespace palette {
inline const Rgb paper = Rgb::bytes(0xF3, 0xEE, 0xE4);
inline const Rgb paperDeep = Rgb::bytes(0xE8, 0xE0, 0xD0);
inline const Rgb card = Rgb::bytes(0xFF, 0xFF, 0xFF);
inline const Rgb ink = Rgb::bytes(0x2B, 0x2B, 0x35);
inline const Rgb inkSoft = Rgb::bytes(0x6B, 0x68, 0x72);
inline const Rgb gold = Rgb::bytes(0xE0, 0xA8, 0x3A);
inline const Rgb goldDeep = Rgb::bytes(0xB9, 0x82, 0x1E);
inline const Rgb goldPale = Rgb::bytes(0xFB, 0xEB, 0xC6);
inline const Rgb rule = Rgb::bytes(0xD9, 0xD0, 0xC0);
} // namespace palette

enum class Face { Sans, SansBold, MonoBold };

enum class Channels { Rgb, Rgba };

// How a picture is written compared with how it is drawn here. The game samples some
// textures transposed (cells), some upside down (buttons whose pictures are not mirrored
// at load); storing them pre-flipped makes them read upright on screen.
enum class Orientation { Upright, FlippedVertically, Transposed };

// How many pixels of the written picture one unit of drawing covers: 1 for the ordinary set,
// 2 for the set a desktop at scale 2 shows. The shapes are vectors, so the same drawing code
// makes both; sizes given to a Canvas and every coordinate stay in the ordinary set's pixels.
void setPictureScale(double scale);
double pictureScale();

class Canvas {
public:
    // A picture of width x height units, made of width x height times the picture scale
    // squared pixels.
    Canvas(int width, int height, Channels channels);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Channels channels() const { return channels_; }

    // Writes the PNG (RGB or RGBA as the canvas was made) and, for the ordinary set, records
    // it for the contact sheet.
    void save(const std::filesystem::path& file, Orientation orientation = Orientation::Upright) const;

private:
    int width_, height_;
    Channels channels_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Fonts are loaded from the DejaVu files themselves (not through a font lookup), so the same
// glyphs are drawn on every machine that builds the data set.
void selectFace(cairo_t* cr, Face face, double size);
std::filesystem::path faceFile(Face face);

void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c, double alpha = 1.0);

// A white card with a soft drop shadow and a hairline rim.
void card(cairo_t* cr, double x, double y, double w, double h, double radius = 10, const Rgb& fill = palette::card);
// A sunken light box for the black text the game prints over it.
void textWell(cairo_t* cr, double x, double y, double w, double h);

enum class Align { Left, Centre, Right };
// Draws text with its baseline at y; returns the advance width.
double text(cairo_t* cr, std::string_view s, double x, double y, Face face, double size, const Rgb& c,
            Align align = Align::Left, double letterSpacing = 0);
double textWidth(cairo_t* cr, std::string_view s, Face face, double size, double letterSpacing = 0);
// Text centred in a box, vertically by its cap height.
void textInBox(cairo_t* cr, std::string_view s, double x, double y, double w, double h, Face face, double size,
               const Rgb& c, double letterSpacing = 0);
// Small-caps panel label ("MOVES"): upper case, widely spaced, soft ink.
void panelLabel(cairo_t* cr, std::string_view s, double x, double y, Align align = Align::Left, double size = 12);

// The paper ground with its faint torus-knot lines.
void paperGround(cairo_t* cr, double w, double h, unsigned seed);

// Arrow glyphs used on buttons and in the help: a rounded chevron-tailed arrow pointing right
// (direction 0), up (90), left (180) or down (270), centred on (cx, cy).
void arrow(cairo_t* cr, double cx, double cy, double length, double thickness, double degrees, const Rgb& c,
           double alpha = 1.0);

// Every picture saved in this run, in order, for the contact sheet.
struct SavedPicture {
    std::string name;
    cairo_surface_t* surface; // owned reference (cairo_surface_reference)
};
const std::vector<SavedPicture>& savedPictures();
void releaseSavedPictures();

} // namespace art
