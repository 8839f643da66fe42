/*
 * Builds the help book as a folder of HTML pages, diagrams and project files, then zips that
 * folder. One pass over the topics writes each page and, alongside, collects the contents, index
 * and file lists that the project files need, so those are written after it. Text from the topics
 * goes through htmlEscaped on its way into markup, while file names are inserted as they stand.
 */
#include "art/help_book.h"

#include "art/archive.h"
#include "art/help_pages.h"
#include "art/help_text.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as written on every platform, so the packed book does not vary
// with it. A failed open also ends in the throw, since the stream stays failed.
void writeText(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The title is escaped here, but body is taken as finished markup: callers must escape the text
// they put into it.
std::string pageHtml(const std::string& title, const std::string& body) {
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>" +
           htmlEscaped(title) + "</title>\n</head>\n<body bgcolor=\"#F3EEE4\" text=\"#2B2B35\" link=\"#9A6A12\">\n"
           "<h2><font color=\"#2B2B35\">" + htmlEscaped(title) + "</font></h2>\n" + body +
           "<hr>\n<p><a href=\"index.html\">Contents</a></p>\n</body>\n</html>\n";
}

std::string sitemapItem(const std::string& name, const std::string& local) {
    return "<LI> <OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"" + htmlEscaped(name) +
           "\">\n<param name=\"Local\" value=\"" + local + "\">\n</OBJECT>\n";
}

} // namespace

// Each input character is looked at once, so the ampersand of an entity just written is not
// escaped again. Bytes of multi-byte UTF-8 characters never equal these four and pass through
// unchanged.
std::string htmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

void writeHelpBook(const fs::path& work, const fs::path& file) {
    // writeZip packs whatever lies in the work folder, so leftovers of an earlier run must go
    // first. Anything kept there by the caller is lost.
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<HelpTopic> topics = generalHelp();
    // Reading order is the quick start, the general topics, then those found in the book alone;
    // the "Next" links and the contents follow it.
    topics.insert(topics.begin(), quickStart());
    for (const auto& t : bookOnlyTopics()) topics.push_back(t);

    // Each topic's page with its diagram.
    std::string contents, index, files;
    for (size_t i = 0; i < topics.size(); ++i) {
        const auto& t = topics[i];
        std::string body;
        for (const auto& p : t.paragraphs) body += "<p>" + htmlEscaped(p) + "</p>\n";
        if (t.diagram != Diagram::None) {
            // The number is the topic's place, not a count of pictures: if the second topic has no
            // diagram, pic1.png is followed by pic3.png.
            const std::string picture = "pic" + std::to_string(i + 1) + ".png";
            Canvas c(400, 170, Channels::Rgba);
            // Leaves 10 pixels free on each side of the 400 x 170 canvas, the size the img tag
            // below repeats.
            drawDiagram(c.cr(), t.diagram, 10, 10, 380, 150);
            c.save(work / picture);
            body += "<p align=\"center\"><img src=\"" + picture + "\" width=\"400\" height=\"170\" alt=\"\"></p>\n";
            files += picture + "\n";
        }
        if (i + 1 < topics.size())
            body += "<p>Next: <a href=\"" + topics[i + 1].file + "\">" + htmlEscaped(topics[i + 1].title) + "</a></p>\n";
        // File names must differ from each other and from index.html, or a later page replaces an
        // earlier one.
        writeText(work / t.file, pageHtml(t.title, body));
        contents += sitemapItem(t.title, t.file);
        index += sitemapItem(t.title, t.file);
        files += t.file + "\n";
    }

    std::string overview =
        "<p>Morvik Game is a puzzle on a ring-shaped board: rows and columns wrap around, and every colour "
        "must end on one straight line through the free cell.</p>\n<ul>\n";
    for (const auto& t : topics) overview += "<li><a href=\"" + t.file + "\">" + htmlEscaped(t.title) + "</a></li>\n";
    overview += "</ul>\n";
    writeText(work / "index.html", pageHtml("Morvik Game Help", overview));

    writeText(work / "morvik.hhp", "[OPTIONS]\nCompatibility=1.1 or later\nContents file=morvik.hhc\n"
                                   "Index file=morvik.hhk\nDefault topic=index.html\n"
                                   "Display compile progress=No\nLanguage=0x409 English (United States)\n"
                                   "Title=Morvik Game Help\nCharset=UTF-8\n\n[FILES]\nindex.html\n" + files);
    writeText(work / "morvik.hhc",
              "<HTML>\n<HEAD>\n<meta name=\"GENERATOR\" content=\"morvik-datagen\">\n</HEAD>\n<BODY>\n<UL>\n" +
                  sitemapItem("Morvik Game Help", "index.html") + "<UL>\n" + contents + "</UL>\n</UL>\n</BODY>\n</HTML>\n");
    writeText(work / "morvik.hhk", "<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n<UL>\n" + index + "</UL>\n</BODY>\n</HTML>\n");
    // Must come last, as the zip holds what is in the folder at this moment.
    writeZip(work, file);
}

} // namespace art
