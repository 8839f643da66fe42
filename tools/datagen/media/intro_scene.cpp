#include "media/intro_scene.h"

#include "art/colours.h"
#include "art/pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace datagen {
namespace {

constexpr int kBoard = 5;
constexpr double kPi = std::numbers::pi;
// World units: one cell pitch is 78 px on the flat board, 6 px of it gap.
constexpr double kPitch = 78.0;
constexpr double kGap = 6.0;
constexpr double kSheet = kBoard * kPitch;
constexpr int kSubdivisions = 8;
constexpr double kCameraDistance = 1000.0;

struct Rgb {
    double r, g, b;
};

constexpr Rgb kPaper{0xF3 / 255.0, 0xEE / 255.0, 0xE4 / 255.0};

// Colour of the cell at column x, row y in the solved board: every colour on one line
// through the free cell in the middle (the column, the row and the four slopes mod 5).
int goalValue(int x, int y) {
    const int c = kBoard / 2;
    const int dx = (x - c + kBoard) % kBoard, dy = (y - c + kBoard) % kBoard;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return 1;
    int inverse = 1;
    while ((inverse * dx) % kBoard != 1) ++inverse;
    const int slope = (dy * inverse) % kBoard;
    return slope == 0 ? kBoard + 1 : slope + 1;
}

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A landing with a small overshoot.
double easeOutBack(double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double s = 1.4;
    const double u = t - 1.0;
    return 1.0 + (s + 1.0) * u * u * u + s * u * u;
}

struct Vec3 {
    double x, y, z;
};

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Shape of the sheet at one moment: how far it is rolled into a tube (0 flat ... 1 closed),
// how far the tube is bent into a ring, and how far the cells have flowed around the ring
// (in sheet lengths).
struct Shape {
    double roll, bend, flow;
};

// Position of the sheet point (s, u), s in [-kSheet/2, kSheet/2], z pointing away from the
// viewer. u may lie beyond the sheet once the ring is closed.
Vec3 place(double s, double u, const Shape& shape) {
    // Rolling also narrows the sheet so the finished torus is not a horn torus.
    const double narrow = 1.0 - 0.38 * shape.roll;
    const double circumference = kSheet * narrow;
    const double theta = 2.0 * kPi * shape.roll;
    double x = s * narrow, z = 0.0;
    if (theta > 1e-6) {
        const double radius = circumference / theta;
        const double phi = theta * s / kSheet;
        x = radius * std::sin(phi);
        z = radius * (1.0 - std::cos(phi));
    }
    const double tubeRadius = circumference / (2.0 * kPi);
    const double bendTheta = 2.0 * kPi * shape.bend;
    const double along = u;
    double y = along;
    if (bendTheta > 1e-6) {
        const double ringRadius = kSheet / bendTheta;
        const double psi = bendTheta * along / kSheet;
        const double fromAxis = ringRadius - (z - tubeRadius);
        y = fromAxis * std::sin(psi);
        z = tubeRadius + ringRadius - fromAxis * std::cos(psi);
    }
    return {x, y, z};
}

struct Quad {
    std::array<Vec3, 4> corners;
    Rgb colour;
    double depth;
    int value;  // the cell's value, whose picture the quad shows a piece of
    int i, j;   // which piece: column and row of the cell's subdivisions
};

// The side of a cell picture: the flat board's cell without its gap, in pixels.
constexpr int kCellPixels = static_cast<int>(kPitch - kGap);

} // namespace

IntroScene::IntroScene(cairo_surface_t* welcome) : welcome_(welcome) {
    for (std::size_t v = 0; v < cells_.size(); ++v) {
        cells_[v] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCellPixels, kCellPixels);
        cairo_t* cr = cairo_create(cells_[v]);
        const double side = kCellPixels;
        if (v == 0) {
            art::drawTile(cr, 0, 0, side);
            art::drawYinYang(cr, side / 2, side / 2, side * 0.4);
        } else {
            // Behind the cell's rounded corners the sheet shows the cell's own colour, darker.
            const art::Rgb colour = art::cellColour(kBoard, static_cast<int>(v));
            cairo_set_source_rgb(cr, colour.r * 0.7, colour.g * 0.7, colour.b * 0.7);
            cairo_paint(cr);
            art::drawCell(cr, 0, 0, side, colour, static_cast<int>(v) - 1);
        }
        cairo_destroy(cr);
    }
}

IntroScene::~IntroScene() {
    for (cairo_surface_t* s : cells_)
        if (s) cairo_surface_destroy(s);
}

void IntroScene::paintBoard(cairo_t* cr, double t) const {
    const double morph = smooth((t - 1.5) / 1.5);
    const Shape shape{smooth((t - 1.5) / 0.75), smooth((t - 2.25) / 0.75),
                      t > 3.0 ? 0.12 * (t - 3.0) * (t - 3.0) : 0.0};
    // The view turns so that the finished torus shows its hole.
    const double yaw = morph * 0.95 + std::max(0.0, t - 3.0) * 0.25;
    const double pitch = morph * 0.35;
    const double zoom = 1.0 + 1.0 * morph;

    std::vector<Quad> quads;
    quads.reserve(kBoard * kBoard * kSubdivisions * kSubdivisions);
    for (int cy = 0; cy < kBoard; ++cy)
        for (int cx = 0; cx < kBoard; ++cx) {
            // Cells land one diagonal after another.
            const double landing = easeOutBack((t - 0.09 * (cx + cy)) / 0.55);
            const double drop = (1.0 - landing) * -700.0;
            const int value = goalValue(cx, cy);
            const art::Rgb cellRgb = value == 0 ? art::Rgb{1, 1, 1} : art::cellColour(kBoard, value);
            const Rgb colour{cellRgb.r * 255, cellRgb.g * 255, cellRgb.b * 255};
            const double s0 = -kSheet / 2 + cx * kPitch + kGap / 2;
            const double u0 = -kSheet / 2 + cy * kPitch + kGap / 2;
            const double step = (kPitch - kGap) / kSubdivisions;
            for (int j = 0; j < kSubdivisions; ++j)
                for (int i = 0; i < kSubdivisions; ++i) {
                    Quad q{};
                    // The flow moves the cells round the closed ring and through its seam, as
                    // on the game's torus; a quad is moved whole so it never straddles the seam.
                    double top = u0 + j * step + shape.flow * kSheet;
                    top -= kSheet * std::floor((top + step / 2 + kSheet / 2) / kSheet);
                    const double ss[] = {s0 + i * step, s0 + (i + 1) * step, s0 + (i + 1) * step, s0 + i * step};
                    const double uu[] = {top, top, top + step, top + step};
                    for (int k = 0; k < 4; ++k) {
                        q.corners[k] = place(ss[k], uu[k], shape);
                        q.corners[k].y += drop;
                    }
                    q.colour = colour;
                    q.value = value;
                    q.i = i;
                    q.j = j;
                    quads.push_back(q);
                }
        }

    // Centre the object, turn it, and sort back to front.
    Vec3 centre{0, 0, 0};
    for (const Quad& q : quads)
        for (const Vec3& p : q.corners) centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
    const double count = 4.0 * static_cast<double>(quads.size());
    centre = {0.0, 0.0, centre.z / count};
    const double cyaw = std::cos(yaw), syaw = std::sin(yaw), cpitch = std::cos(pitch), spitch = std::sin(pitch);
    for (Quad& q : quads) {
        q.depth = 0.0;
        for (Vec3& p : q.corners) {
            const Vec3 c = p - centre;
            const Vec3 turned{c.x * cyaw + c.z * syaw, c.y, -c.x * syaw + c.z * cyaw};
            p = {turned.x, turned.y * cpitch - turned.z * spitch, turned.y * spitch + turned.z * cpitch};
            q.depth += p.z;
        }
    }
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.depth > b.depth; });

    const Vec3 light{-0.3, -0.45, -0.84};
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Quad& q : quads) {
        const Vec3 normal = cross(q.corners[1] - q.corners[0], q.corners[3] - q.corners[0]);
        const double length = std::sqrt(dot(normal, normal));
        const double facing = length > 0 ? dot(normal, light) / length : 1.0;
        // The underside of the sheet shows the same colour, a little darker.
        const double shade = facing >= 0 ? 0.62 + 0.4 * facing : 0.5 + 0.25 * -facing;
        cairo_set_source_rgb(cr, std::min(1.0, q.colour.r / 255 * shade), std::min(1.0, q.colour.g / 255 * shade),
                             std::min(1.0, q.colour.b / 255 * shade));
        std::array<double, 4> sx{}, sy{};
        for (int k = 0; k < 4; ++k) {
            const Vec3& p = q.corners[k];
            const double scale = zoom * kCameraDistance / (kCameraDistance + p.z);
            sx[k] = kSide / 2.0 + p.x * scale;
            sy[k] = kSide / 2.0 + p.y * scale;
        }
        auto outline = [&] {
            cairo_move_to(cr, sx[0], sy[0]);
            for (int k = 1; k < 4; ++k) cairo_line_to(cr, sx[k], sy[k]);
            cairo_close_path(cr);
        };
        // The quad shows its piece of the cell picture: the piece's corners go to the quad's
        // first, second and fourth corner. A quad seen edge-on gets its plain colour, stroked
        // with it too so no hairline seam stays open.
        const double piece = double(kCellPixels) / kSubdivisions;
        cairo_matrix_t m;
        cairo_matrix_init(&m, (sx[1] - sx[0]) / piece, (sy[1] - sy[0]) / piece, (sx[3] - sx[0]) / piece,
                          (sy[3] - sy[0]) / piece, sx[0], sy[0]);
        cairo_matrix_t inverse = m;
        if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
            outline();
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            continue;
        }
        cairo_save(cr);
        // A hard-edged clip gives each pixel to exactly one piece: soft edges would let the
        // plain colour below show through as a fine grid over every cell.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        outline();
        cairo_clip(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        cairo_transform(cr, &m);
        cairo_set_source_surface(cr, cells_[static_cast<std::size_t>(q.value)], -q.i * piece, -q.j * piece);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        if (shade < 1.0) {
            outline();
            cairo_set_source_rgba(cr, 0, 0, 0, 1.0 - shade);
            cairo_fill(cr);
        }
    }
}

void IntroScene::paint(cairo_t* cr, int frame) const {
    const double t = static_cast<double>(frame) / kFramesPerSecond;
    cairo_save(cr);
    cairo_set_source_rgb(cr, kPaper.r, kPaper.g, kPaper.b);
    cairo_paint(cr);
    paintBoard(cr, t);

    // The fade into the welcome picture runs over the last second and ends fully opaque.
    const int fadeFrames = kFramesPerSecond;
    const int fadeStart = kFrameCount - fadeFrames;
    if (frame >= fadeStart && welcome_) {
        const double alpha = frame >= kFrameCount - 1 ? 1.0 : smooth(static_cast<double>(frame - fadeStart + 1) / fadeFrames);
        if (frame >= kFrameCount - 1) {
            cairo_set_source_rgb(cr, kPaper.r, kPaper.g, kPaper.b);
            cairo_paint(cr);
        }
        const int w = cairo_image_surface_get_width(welcome_);
        const int h = cairo_image_surface_get_height(welcome_);
        cairo_scale(cr, static_cast<double>(kSide) / w, static_cast<double>(kSide) / h);
        cairo_set_source_surface(cr, welcome_, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

} // namespace datagen
