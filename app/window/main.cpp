// The window player: the game in a window, at the engine's target frame rate, until the window
// is closed or the process gets SIGTERM; either is the app going away (focus lost, pause, one
// more frame, exit).
//   forge_window [--frames N | --seconds S] [--data-dir D] [--status] [--layout]
//                [--dialog-answer positive|negative|neutral] [--accept-terms] [--backend URL] [--clock-offset S]

#include <cstdio>

#include "app/core/FramePacer.h"
#include "app/core/Player.h"
#include "app/core/QuitSignal.h"
#include "app/view/FramePainter.h"
#include "app/view/PlayerReports.h"
#include "app/window/SdlAudio.h"
#include "app/window/SdlWindow.h"
#include "engine/loop/Application.h"

namespace {

// Half a phone's screen, shrunk to fit a smaller display.
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

bool ShouldGoAway(bool closeAsked, const app::PlayerOptions& options, int framesRun) {
    return closeAsked || app::QuitSignalled() || (options.frames && framesRun >= *options.frames);
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::ParsePlayerOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "forge_window: %s\n%s\n", parsed.error.c_str(), app::PlayerUsage("forge_window").c_str());
        return 2;
    }
    app::InstallQuitSignalHandlers();
    app::Player player(*parsed.options);
    if (!player.Boot()) {
        std::fprintf(stderr, "forge_window: %s\n", player.BootError().c_str());
        return 1;
    }
    app::SdlWindow window;
    if (!window.Open("Forge Shops", WindowWidth, WindowHeight)) {
        std::fprintf(stderr, "forge_window: %s\n", window.Error().c_str());
        return 1;
    }
    app::SdlAudio audio;
    audio.Open();
    app::PlayerReports reports(*parsed.options);
    player.SetAfterFrame([&] { reports.AfterFrame(); });
    app::FramePacer pacer;
    for (int framesRun = 0; !engine::Application::ShouldExit(); ++framesRun) {
        const bool closeAsked = window.FeedEvents();
        if (ShouldGoAway(closeAsked, player.Options(), framesRun) && !engine::Application::IsQuitting())
            engine::Application::Quit();
        window.SyncScreenSize();
        player.Step(pacer.WaitForNextFrame(engine::Application::TargetFrameRate()));
        audio.Feed();
        window.Present(app::PaintFrame());
    }
    reports.Finish();
    return 0;
}
