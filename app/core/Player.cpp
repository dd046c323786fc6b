#include "app/core/Player.h"

#include <chrono>
#include <thread>

#include "app/core/FramePacer.h"
#include "app/core/ProgramLists.h"
#include "app/core/QuitSignal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/net/Http.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/Clock.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/cloudsave/CloudSaveManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/privacy/ConsentDialog.h"
#include "platform/adverts/AdsMediation.h"
#include "platform/adverts/DesktopAdsMediation.h"
#include "platform/android/AndroidPlayer.h"

namespace app {

Player::Player(PlayerOptions options) : options(std::move(options)) {
    if (this->options.dialogAnswer) {
        dialogAnswerer.emplace(*this->options.dialogAnswer);
    } else if (this->options.acceptTerms) {
        dialogAnswerer.emplace(DialogAnswer::Positive, Vorn::Privacy::GDPR::ConsentDialog::Title);
    }
}

bool Player::Boot() {
    if (options.dataDir) engine::DataFolders::SetPersistent(*options.dataDir);
    if (!folderLock.Acquire(engine::DataFolders::Persistent())) {
        bootError = folderLock.Error();
        return false;
    }
    if (!backend.Start(options.backendUrl)) {
        bootError = backend.Error();
        return false;
    }
    engine::RemoveLeftoverTemporaries(engine::DataFolders::Persistent());
    engine::UseTypeRegistry(ProgramTypes());
    ProgramTypes()->CheckClassMacros();
    engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
    UseAdvertStandIn();
    if (options.clockOffsetSeconds != 0)
        engine::Clock::StartDeviceClockAhead(engine::TimeSpan::FromSeconds(options.clockOffsetSeconds));
    runtime.SetLoadInitialisers(ProgramLoadInitialisers());
    // Start-up is otherwise silent; one line shows the framework came up on a valid scene.
    Vorn::SceneLoader::LoadedFirstValidSceneAction().Add([] {
        engine::Log::Info("Player: first valid scene \"" + engine::SceneManager::GetActiveScene().Name() + "\" is up");
    });
    Vorn::Authentication::AuthenticationController::PrimaryAuthenticationCompleteAction().Add([] {
        engine::Log::Info("Player: signed in to the backend as player " +
                          Vorn::Authentication::AuthenticationController::PlayerId());
    });
    Vorn::CloudSave::CloudSaveManager::UploadCompleteAction().Add(
        [] { engine::Log::Info("Player: the backend acknowledged the cloud copy of the save"); });
    engine::SceneManager::SetBuildList(ProgramBuildList());
    engine::SceneManager::LoadScene(0);
    return true;
}

// In a window the player closes the stand-in's advert; without one it closes by itself.
void Player::UseAdvertStandIn() const {
    using platform::adverts::DesktopWatchMode;
    DesktopWatchMode mode = DesktopWatchMode::Player;
    if (options.skipAdverts) {
        mode = DesktopWatchMode::Skip;
    } else if (options.noWindow) {
        mode = DesktopWatchMode::WatchToEnd;
    }
    platform::adverts::AdsMediation::Use(std::make_shared<platform::adverts::DesktopAdsMediation>(mode));
}

void Player::Step(float deltaSeconds) {
    engine::FrameLoop::Step(deltaSeconds);
    if (dialogAnswerer) dialogAnswerer->AfterFrame();
    if (afterFrame) afterFrame();
}

// Fixed steps run far faster than real time; each waits for what it saved, so simulated play
// never outruns the disk and a kill loses no more play than on a phone, and for what the UI
// thread was given, so an alert shows at the same frame in every run. While a request is out a
// step also takes its own length in real time, since callers count their time-outs in frames:
// the server gets as long to answer as it would on a phone.
void Player::RunFrames(int count) {
    for (int i = 0; i < count && !engine::Application::ShouldExit() && !QuitSignalled(); ++i) {
        Step(options.frameStep);
        if (!engine::SaveWriter::IsIdle()) engine::SaveWriter::Drain();
        platform::android::AndroidPlayer::WaitForUiThread();
        if (engine::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::duration<float>(options.frameStep));
    }
}

void Player::RunUntilStopped() {
    FramePacer pacer;
    while (!engine::Application::ShouldExit() && !QuitSignalled()) {
        Step(pacer.WaitForNextFrame(engine::Application::TargetFrameRate()));
        platform::android::AndroidPlayer::WaitForUiThread();
    }
}

int Player::Run() {
    if (!Boot()) return 1;
    if (options.untilStopped)
        RunUntilStopped();
    else
        RunFrames(options.frames.value_or(DefaultFrames));
    engine::Application::Quit();
    return 0;
}

}  // namespace app
