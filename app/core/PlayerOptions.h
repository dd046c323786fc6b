#pragma once
// Command line of the players:
//   --frames N | --seconds S   how long to run (S at 60 frames a second)
//   --data-dir D               the data folder instead of the per-user one
//   --status                   a status line each simulated second, and one at the end
//   --layout                   where the board's tiles are, in window pixels, when it changes

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct PlayerOptions {
    // Nothing: the player's own default (one second headless, until closed in a window).
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
    bool status = false;
    bool layout = false;
    float frameStep = 1.0f / 60.0f;
};

struct ParsedOptions {
    std::optional<PlayerOptions> options;
    std::string error;  // set when options is empty
};

ParsedOptions ParsePlayerOptions(int argc, const char* const* argv);
std::string PlayerUsage(std::string_view program);

}  // namespace app
