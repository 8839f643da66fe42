#pragma once

#include "art/help_text.h"
#include "art/paint.h"

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// The help panel's pages ("Help/GeneralHelp/help1.png" ... and "Help/ContextHelp/help51.png")
// with each book's page buttons.
void writeHelpPages(const std::filesystem::path& tree);

// The small drawing that goes with a help topic, fitted into the box.
void drawDiagram(cairo_t* cr, Diagram diagram, double x, double y, double w, double h);

// Words of s broken into lines no wider than width.
std::vector<std::string> wrapText(cairo_t* cr, const std::string& s, double width, Face face, double size);

} // namespace art
