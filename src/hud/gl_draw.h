#pragma once

#include <string>

#include <GL/gl.h>

#include "hud/panel_math.h"
#include "layout/layout.h"
#include "render/textured_quad.h"

namespace morvik {

class MasterWindow;

// Draws one line of black text into a rectangle of the master's canvas.
void DrawTextIn(MasterWindow& master, const LayoutRect& rect, const std::string& text);
// Draws a figure into a rectangle of the master's canvas, right-aligned inside its box.
void DrawFigureIn(MasterWindow& master, const LayoutRect& rect, const std::string& text);
// Draws one line of text centred in a rectangle, `height` layout pixels high, or lower so that
// it takes at most `widthShare` of the rectangle's width; nothing when that leaves under a pixel.
void DrawCentredTextIn(MasterWindow& master, const LayoutRect& rect, const std::string& text, double height,
                       double widthShare);

void setViewport(const Viewport& v);
Viewport currentViewport();

} // namespace morvik
