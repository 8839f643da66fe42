/*
 * Builds the whole page as one string and writes it in a single go. The opening markup leaves the
 * main and body elements open, the help topics and the credits are appended as sections, and the
 * closing tags come last. Help and credit text passes through htmlEscaped, so signs with a meaning
 * in HTML show as themselves.
 */
#include "art/web_page.h"

#include "art/help_book.h"
#include "art/help_text.h"
#include "art/screens.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

namespace {

std::string section(const HelpTopic& topic) {
    std::string out = "<section>\n<h2>" + htmlEscaped(topic.title) + "</h2>\n";
    for (const std::string& p : topic.paragraphs) out += "<p>" + htmlEscaped(p) + "</p>\n";
    return out + "</section>\n";
}

// An empty line ends the paragraph, and `first` holds back the line break at the start of one.
// Lines A, B, empty, C give a paragraph with A, a break and B, then one with C. Further empty
// lines in a row add nothing.
std::string credits() {
    std::string out = "<section class=\"credits\">\n<h2>Credits</h2>\n<p>";
    bool first = true;
    for (const auto& [line, heading] : creditLines()) {
        if (!*line) {
            if (!first) out += "</p>\n<p>";
            first = true;
            continue;
        }
        if (!first) out += "<br>";
        out += heading ? "<b>" + htmlEscaped(line) + "</b>" : htmlEscaped(line);
        first = false;
    }
    return out + "</p>\n</section>\n";
}

} // namespace

void writeWebPage(const std::filesystem::path& file) {
    // The colours of the game's paper-and-ink look.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Morvik Game</title>\n<style>\n"
        "body { background: #F3EEE4; color: #2B2B35; font-family: 'DejaVu Sans', sans-serif; margin: 0; }\n"
        "main { max-width: 44em; margin: 2em auto; padding: 0 1em; }\n"
        "section { background: #FFFFFF; border-radius: 10px; box-shadow: 0 1px 4px rgba(0,0,0,0.15); "
        "padding: 0.2em 1.4em 0.6em; margin: 1em 0; }\n"
        "h1 { font-size: 2em; } h2 { font-size: 1.2em; border-bottom: 2px solid #E0A83A; }\n"
        ".credits p { text-align: center; }\n"
        "</style>\n</head>\n<body>\n<main>\n<h1>Morvik Game</h1>\n"
        "<p>A puzzle on a ring-shaped board: rows and columns wrap around, and every colour must end on one "
        "straight line through the free cell.</p>\n";
    page += section(quickStart());
    for (const HelpTopic& topic : generalHelp()) page += section(topic);
    for (const HelpTopic& topic : bookOnlyTopics()) page += section(topic);
    page += credits();
    page += "</main>\n</body>\n</html>\n";
    // Binary mode writes the newlines unchanged on every platform. A failed open leaves the stream
    // in error, so the check after the write catches that too.
    std::ofstream out(file, std::ios::binary);
    out << page;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace art
