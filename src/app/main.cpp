#include "app/morvik_app.h"
#include "app/seed_hook.h"

int main(int argc, char** argv) {
    morvik::installSeedFromEnvironment();
    return morvik::runGame(argc, argv);
}
