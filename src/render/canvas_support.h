#pragma once

#include <cstdint>

#include <wx/glcanvas.h>

#include "core/clock.h"  // steadyMicros

namespace morvik {

// The pixel format of the flat, double-buffered canvases (the board and the panels around it).
const wxGLAttributes& flatCanvasAttributes();

// How many physical pixels one of the window's pixels covers (2 on a desktop at scale 2). The
// toolkit measures windows and reports the pointer in the window's pixels; OpenGL's viewports
// and pixel reads count physical ones.
double pixelScale(const wxWindow* window);
// The window's client area in physical pixels.
wxSize physicalClientSize(const wxWindow* window);
// The scale of the desktop's first display, for pictures read before their window exists.
double desktopScale();
// A length in the window's pixels as physical pixels.
int toPhysical(double length, double scale);

// The work area of the display showing the window (the first display when it is not yet
// shown): the screen less the desktop's panels.
wxRect workAreaOf(const wxWindow* window);

// Gives a canvas of a window that is not shown its drawable: the toolkit realises the canvas
// (and the windows holding it) without mapping anything, so a GL context can be made current on
// it and draw into its back buffer before the window shows. Only on X11: elsewhere a canvas gets
// its surface when shown, and this is false.
bool realiseHidden(wxWindow& canvas);
// The renderer gives a canvas a back buffer the size of its drawable (megabytes for a window's
// canvas). While the canvas is hidden its drawable can be one pixel: what it draws then is
// never seen, and its GL work (programs, uploads) is the same. restoreDrawable gives the
// drawable the canvas' size again, before the window shows.
void shrinkHiddenDrawable(wxGLCanvas& canvas);
void restoreDrawable(wxGLCanvas& canvas);

} // namespace morvik
