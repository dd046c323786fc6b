// The headless player: runs the game's frames without a window, at fixed 1/60 s steps, or at
// the target frame rate until interrupted with --until-stopped.
//   forge_headless [--frames N | --seconds S | --until-stopped] [--data-dir D] [--status] [--layout]
//                  [--dialog-answer positive|negative|neutral] [--accept-terms] [--backend URL] [--clock-offset S]
//                  [--skip-adverts] [--background-at S [--resume-after S]]

#include <cstdio>

#include "app/core/BackgroundSchedule.h"
#include "app/core/Player.h"
#include "app/core/QuitSignal.h"
#include "app/view/PlayerReports.h"

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::ParsePlayerOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "forge_headless: %s\n%s\n", parsed.error.c_str(),
                     app::PlayerUsage("forge_headless").c_str());
        return 2;
    }
    app::InstallQuitSignalHandlers();
    app::PlayerOptions options = *parsed.options;
    options.noWindow = true;
    app::Player player(options);
    app::PlayerReports reports(options);
    app::BackgroundSchedule background(options);
    player.SetAfterFrame([&] {
        reports.AfterFrame();
        background.AfterFrame();
    });
    const int exitCode = player.Run();
    if (exitCode != 0) std::fprintf(stderr, "forge_headless: %s\n", player.BootError().c_str());
    reports.Finish();
    return exitCode;
}
