#include <cstdio>
#include <cstdlib>

#include <wx/app.h>

#include "app/morvik_app.h"

wxIMPLEMENT_APP_NO_MAIN(morvik::MorvikApp);

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "morvik: no display found; set DISPLAY or start it with xvfb-run\n");
        return 1;
    }
    return wxEntry(argc, argv);
}
