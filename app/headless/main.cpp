// The headless player: runs the game's frames without a window, at fixed 1/60 s steps.
//   forge_headless [--frames N | --seconds S] [--data-dir D]

#include <cstdio>

#include "app/core/Player.h"

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::ParsePlayerOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "forge_headless: %s\nusage: forge_headless [--frames N | --seconds S] [--data-dir D]\n",
                     parsed.error.c_str());
        return 2;
    }
    app::Player player(*parsed.options);
    return player.Run();
}
