#include "app/morvik_app.h"

int main(int argc, char** argv) { return morvik::runGame(argc, argv); }
