// A helper process for the kill test: the real application object flips one setting switch
// through its panel command, says so on stdout and waits to be killed.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <wx/init.h>

#include "app/morvik_app.h"

int main(int argc, char** argv) {
    if (argc != 2 || !wxEntryStart(argc, argv)) return 2;
    morvik::MorvikApp& app = wxGetApp();
    app.loadSettings();
    app.runCommand(std::atoi(argv[1]));
    std::printf("flipped\n");
    std::fflush(stdout);
    for (;;) pause();
}
