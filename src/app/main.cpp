#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/morvik_app.h"

int main(int argc, char** argv) {
    const morvik::CommandLine line = morvik::parseCommandLine(argc, argv);
    if (const std::optional<int> status = morvik::answerCommandLine(line)) return *status;
    // The game sees its name and the archive only: "--" and --game were for this reader.
    std::string archive = line.archive.value_or("");
    std::vector<char*> args{argv[0]};
    if (line.archive) args.push_back(archive.data());
    args.push_back(nullptr);
    return morvik::runGame(static_cast<int>(args.size()) - 1, args.data(), line.game);
}
