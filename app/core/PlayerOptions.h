#pragma once
// Command line of the players: --frames N | --seconds S, --data-dir D.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct PlayerOptions {
    // Frames to run; --seconds S gives S at 60 frames a second. Default: one second.
    int frames = 60;
    std::optional<std::filesystem::path> dataDir;
    float frameStep = 1.0f / 60.0f;
};

struct ParsedOptions {
    std::optional<PlayerOptions> options;
    std::string error;  // set when options is empty
};

ParsedOptions ParsePlayerOptions(int argc, const char* const* argv);

}  // namespace app
