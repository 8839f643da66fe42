// morvik-datagen: makes the whole data set at build time. Pictures, layouts, colours, font
// and help are drawn here; sounds, music and the intro video come from media/. The result is
// the same bytes on every run.

#include "art/archive.h"
#include "art/badges.h"
#include "art/colours.h"
#include "art/contact_sheet.h"
#include "art/double_size.h"
#include "art/font_sheet.h"
#include "art/help_book.h"
#include "art/help_pages.h"
#include "art/icon.h"
#include "art/kept_files.h"
#include "art/paint.h"
#include "art/panels.h"
#include "art/required_table.h"
#include "art/screens.h"
#include "art/size_folder.h"
#include "art/web_page.h"
#include "media/media.h"

#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path staging, archive, helpBook, webPage, about, contactSheet, requiredSource;
    // Optional: the program's icons, into an icon theme tree, named after the desktop entry.
    fs::path icons;
    std::string iconName;
};

// Reads flag and value pairs, and returns false for an unknown flag, a missing required one or a
// value without its partner. A flag given twice keeps the last value. On false the options may be
// partly filled, so the caller must not use them.
bool parse(int argc, char** argv, Options& o) {
    // Held as a path only because the table below stores pointers to paths; it is turned into a
    // string once the arguments are read.
    fs::path iconName;
    const std::map<std::string, fs::path*> flags{{"--staging", &o.staging},
                                                 {"--archive", &o.archive},
                                                 {"--help-book", &o.helpBook},
                                                 {"--web-page", &o.webPage},
                                                 {"--about", &o.about},
                                                 {"--contact-sheet", &o.contactSheet},
                                                 {"--required-source", &o.requiredSource},
                                                 {"--icons", &o.icons},
                                                 {"--icon-name", &iconName}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto it = flags.find(argv[i]);
        if (it == flags.end()) return false;
        *it->second = argv[i + 1];
    }
    o.iconName = iconName.string();
    // An empty value counts as missing. The two icon settings are told apart by address and may
    // stay empty here.
    for (const auto& [flag, path] : flags)
        if (path->empty() && path != &o.icons && path != &iconName) return false;
    // The icon folder and the icon name come together or not at all.
    if (o.icons.empty() != o.iconName.empty()) return false;
    // argc counts the program name, so whole pairs make it odd: the seven required flags give 1 +
    // 14 = 15. An even count means a last argument the loop did not read.
    return argc % 2 == 1;
}

// Runs the work at once and prints its time afterwards, so a step that throws prints no line of
// its own. The steady clock keeps the figure right if the system time is changed meanwhile.
void step(const char* what, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("morvik-datagen: %-28s %6lld ms\n", what, static_cast<long long>(ms.count()));
}

// Turns a false result into an exception, so a failed media step ends the run through the same
// handler in main as the other errors.
void media(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("could not make ") + what);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: morvik-datagen --staging DIR --archive FILE --help-book FILE --web-page FILE --about FILE "
                     "--contact-sheet FILE --required-source FILE [--icons DIR --icon-name NAME]\n");
        return 2;
    }
    // Stays alive until main returns, so wxWidgets is up during all the steps below.
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::fprintf(stderr, "morvik-datagen: wxWidgets did not start\n");
        return 1;
    }
    try {
        const fs::path tree = o.staging / "tree";
        // Files left by an earlier run would otherwise end up in the archive, which is packed from
        // this folder.
        fs::remove_all(tree);
        fs::create_directories(tree);
        // Every picture the game shows, drawn into `root` at the current picture scale.
        const auto drawPictures = [&](const fs::path& root, const char* scale) {
            // Only a label for the progress lines; the size of the drawing comes from
            // setPictureScale.
            const std::string s = scale;
            step(("board sizes" + s).c_str(), [&] {
                for (int n : art::kBoardSizes) art::writeSizeFolder(root, n);
            });
            step(("panels and overlays" + s).c_str(), [&] { art::writePanelPictures(root); });
            step(("badges" + s).c_str(), [&] { art::writeBadges(root); });
            step(("font" + s).c_str(), [&] { art::writeFontSheet(root / "font.png"); });
            step(("help pages" + s).c_str(), [&] { art::writeHelpPages(root); });
            step(("screens" + s).c_str(), [&] { art::writeScreens(root); });
        };
        drawPictures(tree, "");
        step("kept files", [&] { art::writeKeptFiles(tree); });
        step("sound effects", [&] { media(datagen::writeSoundEffects(tree), "the sound effects"); });
        step("music", [&] { media(datagen::writeMusic(tree / "music.ogg"), "the music"); });
        step("intro video", [&] {
            media(datagen::writeIntroVideo(tree / "intro.avi", tree / "welcome.png"), "the intro video");
        });
        step("sound peaks", [&] { art::writeSoundPeaks(tree / "Hint Aborted.wav", tree / "Hint Aborted.pk"); });
        // Measures the tree as it stands now, so a step that adds a file the game cannot do
        // without belongs above this one.
        step("required-file table", [&] {
            art::writeRequiredFilesSource(art::measureRequiredFiles(tree), o.requiredSource);
        });
        // The set for desktops at scale 2 comes after the required-file table: the game runs
        // without it, showing the ordinary pictures.
        const fs::path twice = o.staging / "tree-2x";
        fs::remove_all(twice);
        fs::create_directories(twice);
        // The scale is shared state that outlasts the call. It goes back to 1 straight after the
        // drawing, so that the help book, about picture and contact sheet further down are made at
        // ordinary scale.
        art::setPictureScale(2);
        drawPictures(twice, " at 2x");
        art::setPictureScale(1);
        step("2x pictures into the tree", [&] {
            art::addDoubleSizePictures(twice, tree);
            // The intro's still is the last frame of the video, which is made at one size.
            fs::remove(tree / "welcome@2x.png");
        });
        // Packs the finished tree, so whatever belongs in the archive must be there by now. The
        // steps after this write to paths of their own; the help book's working folder lies beside
        // the tree, not in it.
        step("archive", [&] { art::writeZip(tree, o.archive); });
        step("help book", [&] { art::writeHelpBook(o.staging / "helpbook", o.helpBook); });
        step("web page", [&] { art::writeWebPage(o.webPage); });
        step("about picture", [&] { art::writeAboutPicture(o.about); });
        step("contact sheet", [&] { art::writeContactSheet(o.contactSheet); });
        if (!o.icons.empty()) step("icons", [&] { art::writeIcons(o.icons, o.iconName); });
        art::releaseSavedPictures();
    } catch (const std::exception& e) {
        // Errors from the file system calls and from the media steps both arrive here. Files
        // already written stay where they are, and the exit status is 1, against 2 for a bad
        // command line.
        std::fprintf(stderr, "morvik-datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
