#include "art/required_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

const std::vector<std::string>& requiredPaths() {
    // Spelled as the start-up check names them; the files themselves use the loaders'
    // spelling and are matched without regard to case.
    static const std::vector<std::string> paths{
        "2-0.wav",
        "3T.png",
        "3b.png",
        "3f.png",
        "3fb.png",
        "3h.png",
        "3z.png",
        "4-2.wav",
        "4-3.wav",
        "4-4.wav",
        "4-5.wav",
        "5-2.wav",
        "5-3.wav",
        "5H.png",
        "5b.png",
        "5f.png",
        "5t.png",
        "5z.png",
        "6-1.wav",
        "6-2.wav",
        "7-1.wav",
        "7-2.wav",
        "7-3.wav",
        "7H.png",
        "7T.png",
        "7b.png",
        "7f.png",
        "7z.png",
        "8.wav",
        "Bonus.png",
        "MV-end.png",
        "MV-start.png",
        "MV3/1.png",
        "MV3/2.png",
        "MV3/3.png",
        "MV3/4.png",
        "MV3/Background.png",
        "MV3/Copy of prozori-shaped.dat",
        "MV3/Mark1.png",
        "MV3/Mark4.png",
        "MV3/bar.png",
        "MV3/boje.dat",
        "MV3/button_over.png",
        "MV3/button_selected.png",
        "MV3/hidden.png",
        "MV3/mark0.png",
        "MV3/mark00.png",
        "MV3/mark2.png",
        "MV3/mark3.png",
        "MV3/prozori-fs.dat",
        "MV3/prozori-shaped.dat",
        "MV3/t1.png",
        "MV3/yyng.png",
        "CheckBoxOn.png",
        "CheckBoxOnOff.png",
        "CheckBoxOver.png",
        "Credits.png",
        "Eq0.png",
        "Eq1.png",
        "Exit.png",
        "Font.png",
        "Friend.png",
        "FriendOver.png",
        "HELP/ContextHelp/Exit.png",
        "HELP/ContextHelp/Help51.png",
        "HELP/ContextHelp/Next.png",
        "HELP/ContextHelp/Prev.png",
        "HELP/GeneralHelp/Exit.png",
        "HELP/GeneralHelp/Help1.png",
        "HELP/GeneralHelp/Help2.png",
        "HELP/GeneralHelp/Help3.png",
        "HELP/GeneralHelp/Help4.png",
        "HELP/GeneralHelp/Help5.png",
        "HELP/GeneralHelp/Help6.png",
        "HELP/GeneralHelp/Help7.png",
        "HELP/GeneralHelp/Next.png",
        "HELP/GeneralHelp/Prev.png",
        "Hint Aborted.pk",
        "Hint Aborted.wav",
        "Hint blink.wav",
        "Hint-Ok.wav",
        "Hint-YY-Click.png",
        "Hint-YY-Double.png",
        "Hint-mapa.png",
        "Hint-over.png",
        "Hint-selected.png",
        "HintArrow.png",
        "HintBG.png",
        "LastGame.png",
        "LastGameOver.png",
        "Matrix_Menu.dat",
        "Matrixmenu.png",
        "NewGame.png",
        "NewGameOver.png",
        "Velna.ttf",
        "Setup.png",
        "Start.png",
        "Stat-Reset.png",
        "Stat.png",
        "Tour-Bonus.png",
        "Tour-bonus-total.png",
        "ZenEq0.png",
        "ZenEq1.png",
        "bT.png",
        "cross.png",
        "fT.png",
        "hT.png",
        "hint-Schedule.png",
        "hint-Success.png",
        "intro.avi",
        "menuBG0.png",
        "menuBG1.png",
        "music.ogg",
        "prozori-end.dat",
        "prozori-start.dat",
        "redo0.png",
        "redo1.png",
        "undo0.png",
        "undo1.png",
        "welcome.png",
        "www.png",
        "wwwOver.png",
        "zT.png",
    };
    return paths;
}

std::map<std::string, std::uint64_t> measureRequiredFiles(const std::filesystem::path& tree) {
    std::map<std::string, std::filesystem::path> byLowerName;
    for (const auto& item : std::filesystem::recursive_directory_iterator(tree))
        if (item.is_regular_file())
            byLowerName[lowered(item.path().lexically_relative(tree).generic_string())] = item.path();
    std::map<std::string, std::uint64_t> sizes;
    for (const auto& path : requiredPaths()) {
        const auto it = byLowerName.find(lowered(path));
        if (it == byLowerName.end()) throw std::runtime_error("the data set lacks the required file " + path);
        sizes[path] = std::filesystem::file_size(it->second);
    }
    return sizes;
}

void writeRequiredFilesSource(const std::map<std::string, std::uint64_t>& sizes, const std::filesystem::path& file) {
    std::ostringstream out;
    out << "// Made by morvik-datagen together with the data archive: do not edit.\n"
           "#include \"app/required_files.h\"\n\n"
           "namespace morvik {\n\n"
           "const std::map<std::string, std::uint64_t>& requiredFiles() {\n"
           "    static const std::map<std::string, std::uint64_t> table{\n";
    for (const auto& [path, size] : sizes) out << "        {\"" << path << "\", " << size << "u},\n";
    out << "    };\n    return table;\n}\n\n} // namespace morvik\n";
    const std::string content = out.str();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    f << content;
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

} // namespace art
