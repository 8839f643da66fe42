// morvik-solve: plays games by following the hints, prints the hint planned for a saved game,
// and turns games into their codes and codes into their boards.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/solve/autoplay.h"
#include "tools/solve/code_commands.h"
#include "tools/solve/plan_command.h"

namespace {

void usage() {
    std::cerr << "usage:\n"
                 "  morvik-solve autoplay --size N|all --type basic|fixed|hidden|zen|all --games K --seed S"
                 " [--max-moves M] [--ask-every-move] [--verbose]\n"
                 "  morvik-solve plan FILE\n"
                 "  morvik-solve code SIZE basic|fixed|hidden|zen SEED\n"
                 "  morvik-solve board CODE\n"
                 "  morvik-solve daily SIZE YYYY-MM-DD\n";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        usage();
        return 2;
    }
    if (args[0] == "autoplay") {
        morvik::solve::AutoplayOptions options;
        std::string error;
        if (!morvik::solve::parseAutoplayOptions({args.begin() + 1, args.end()}, options, error)) {
            std::cerr << "morvik-solve: " << error << "\n";
            usage();
            return 2;
        }
        return morvik::solve::runAutoplay(options, std::cout, std::cerr) ? 0 : 1;
    }
    if (args[0] == "plan") {
        if (args.size() != 2) {
            usage();
            return 2;
        }
        return morvik::solve::runPlan(args[1], std::cout, std::cerr);
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    int status = -1;
    if (args[0] == "code") status = morvik::solve::runCode(rest, std::cout, std::cerr);
    if (args[0] == "board") status = morvik::solve::runBoard(rest, std::cout, std::cerr);
    if (args[0] == "daily") status = morvik::solve::runDaily(rest, std::cout, std::cerr);
    if (status >= 0) {
        if (status == 2) usage();
        return status;
    }
    usage();
    return 2;
}
