#pragma once
// Command line of the players:
//   --frames N | --seconds S   how long to run (S at 60 frames a second)
//   --data-dir D               the data folder instead of the per-user one
//   --status                   a status line each simulated second, and one at the end
//   --layout                   where the board's tiles are, in window pixels, when it changes
//   --dialog-answer A          answers every native alert with its positive, negative or
//                              neutral button a few frames after it appears (else it waits)
//   --accept-terms             accepts the terms consent for the player, as a tap on "Accept"
//   --backend URL              the game backend at URL (https, or http to this machine) instead
//                              of the one the player runs inside itself
//   --clock-offset S           the device's clock set S seconds ahead, to try time away quickly
//   --skip-adverts             a player without a window closes every advert at once, unwatched
//                              (it watches them to the end otherwise)
//   --background-at S          the headless player sends the app to the background after S
//                              simulated seconds, as the player pressing home (focus lost, pause)
//   --resume-after S           and brings it back S simulated seconds later (else it stays away)
//   --until-stopped            a player without a window runs at the target frame rate until it
//                              is interrupted (Ctrl+C) or sent SIGTERM

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class DialogAnswer { Positive, Negative, Neutral };

struct PlayerOptions {
    // Nothing: the player's own default (one second headless, until closed in a window).
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
    bool status = false;
    bool layout = false;
    bool acceptTerms = false;
    std::optional<DialogAnswer> dialogAnswer;
    std::optional<std::string> backendUrl;
    double clockOffsetSeconds = 0;
    bool skipAdverts = false;
    std::optional<double> backgroundAtSeconds;
    std::optional<double> resumeAfterSeconds;
    bool untilStopped = false;
    // Set by a front end without a window: nobody is there to close an advert.
    bool noWindow = false;
    float frameStep = 1.0f / 60.0f;
};

struct ParsedOptions {
    std::optional<PlayerOptions> options;
    std::string error;  // set when options is empty
};

ParsedOptions ParsePlayerOptions(int argc, const char* const* argv);
std::string PlayerUsage(std::string_view program);

}  // namespace app
