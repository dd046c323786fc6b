#include "framework/general/ResetGameHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/cloudsave/CloudSaveManager.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveValueKinds.h"
#include "framework/ui/LoadingScreenController.h"
#include "framework/ui/UiController.h"
#include "support/Recorder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/core/InitialisersNamed.h"

namespace {

using testing_support::CallList;
using testing_support::Recorder;
using Vorn::SceneLoader;
using Vorn::General::ResetGameDisplayOptions;
using Vorn::General::ResetGameHandler;
using Vorn::UI::LoadingScreenController;

// The reset with the modules it relies on. The first scene ("Game", build index 0) holds one
// object that notes its creation; the story shows the scene flow as the reset moves it.
class ResetGameHandlerTest : public testing_support::FrameworkTest {
protected:
    ResetGameHandlerTest() {
        runtime.SetLoadInitialisers(
            testing_support::InitialisersNamed({"SceneLoader", "FrameworkTemplates", "BehaviourEventBroadcaster",
                                                "TimeHelper", "SaveManager", "UiController"}));
        AddScene("Game", [this](engine::Scene&) {
            auto* object = engine::GameObject::Create("Board")->AddComponent<Recorder>(&calls);
            object->onAwake = [this] { story.push_back("first scene's objects"); };
        });
        AddScene("Shop");
        LoadNow("Game");
        LoadNow("Shop");
        SceneLoader::PreUnloadSceneAction().Add(
            [this](engine::Scene scene) { story.push_back("pre-unload " + scene.Name()); });
        SceneLoader::LoadedSceneAction().Add(
            [this](engine::Scene scene) { story.push_back("loaded " + scene.Name()); });
        StepFrames(3);  // past the load's long-frame filter
        story.clear();
    }

    // "shown locked: Syncing Save..." and the like; "none" before the screen exists.
    static std::string Screen() {
        if (Vorn::UI::UiController::UiCanvases().Empty()) return "none";
        Vorn::UI::LoadingScreen* screen = LoadingScreenController::LoadingScreen();
        return std::string(screen->screenObject->ActiveSelf() ? "shown" : "hidden") +
               (LoadingScreenController::DisplayStateIsLocked() ? " locked" : "") + ": " +
               screen->textLoadingMessage->text;
    }

    CallList calls;
};

TEST_F(ResetGameHandlerTest, ScreenIsHeldInRealTimeThenTheFirstSceneLoadsAndItHides) {
    engine::Time::SetTimeScale(0);
    ResetGameHandler::ResetGame(false, ResetGameDisplayOptions(3, "Syncing Save..."),
                                [this] { story.push_back("complete"); });
    EXPECT_EQ(Screen(), "shown locked: Syncing Save...");
    LoadingScreenController::Display(false);  // another module's hide has no effect
    EXPECT_EQ(Screen(), "shown locked: Syncing Save...");

    AdvanceSeconds(2.75, 0.25f);
    EXPECT_TRUE(story.empty());
    Step(0.25f);
    EXPECT_EQ(story, (testing_support::Story{"pre-unload Shop", "complete"}));
    EXPECT_EQ(Screen(), "shown locked: Syncing Save...");

    Step(0.25f);
    EXPECT_EQ(story, (testing_support::Story{"pre-unload Shop", "complete", "first scene's objects", "loaded Game"}));
    EXPECT_EQ(Screen(), "hidden: ");
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
    EXPECT_TRUE(SceneLoader::HasLoadedValidScene());

    // The one-shot handler is gone: a later load leaves a newly shown screen alone.
    LoadingScreenController::Display(true, "Please Wait...");
    LoadNow("Shop");
    EXPECT_EQ(Screen(), "shown: Please Wait...");
}

TEST_F(ResetGameHandlerTest, NoDurationOrNoOptionsRestartAtOnceWithoutTheScreen) {
    for (auto options : {std::optional<ResetGameDisplayOptions>(), std::optional(ResetGameDisplayOptions(0, "x"))}) {
        LoadNow("Shop");
        story.clear();
        ResetGameHandler::ResetGame(false, options, [this] { story.push_back("complete"); });
        EXPECT_EQ(story, (testing_support::Story{"pre-unload Shop", "complete"}));
        Step();
        EXPECT_EQ(story.back(), "loaded Game");
        EXPECT_EQ(Screen(), "none");
    }
}

class ResetGameWipeTest : public ResetGameHandlerTest {
protected:
    ResetGameWipeTest() {
        gold = Vorn::Save::SaveValue<>::CreateInstance<Vorn::Save::SaveValueInt>("ResetTestGold");
        gold->SetValue(250);
        GoToBackground();
        ComeBack();
    }

    Vorn::Save::SaveValueInt* gold = nullptr;
};

TEST_F(ResetGameWipeTest, WithoutTheWipeEveryValueIsKept) {
    ResetGameHandler::ResetGame(false);
    Step();
    EXPECT_EQ(gold->Value(), 250);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ResetTestGold"), "250");
    EXPECT_FALSE(Vorn::CloudSave::CloudSaveManager::OverwriteCloudSaveWithLocal());
}

TEST_F(ResetGameWipeTest, WipeResetsEveryValueAndMarksTheCloudCopyForReplacement) {
    int wiped = 0;
    Vorn::Save::SaveManager::LocalDataWipedAction().Add([&] { ++wiped; });
    ResetGameHandler::ResetGame(true);
    Step();
    EXPECT_EQ(wiped, 1);
    EXPECT_EQ(gold->Value(), 0);
    EXPECT_FALSE(gold->IsPopulated());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ResetTestGold"));
    EXPECT_TRUE(Vorn::CloudSave::CloudSaveManager::OverwriteCloudSaveWithLocal());
}

}  // namespace
