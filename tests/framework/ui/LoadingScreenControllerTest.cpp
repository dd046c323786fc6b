/*
 * Tests the one loading screen that LoadingScreenController shows, hides and locks, and the
 * UiController lookup that creates it from a template. The screen is made on first use and kept in
 * UiCanvases, and it lives in the persistent scene, so it outlasts scene loads. Later tests
 * replace or leave out the template to check what callers see when the screen cannot be made.
 */
#include "framework/ui/LoadingScreenController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiController.h"
#include "support/Recorder.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using testing_support::CallList;
using testing_support::Recorder;
using Vorn::UI::LoadingScreen;
using Vorn::UI::LoadingScreenController;
using Vorn::UI::UiController;

// Starts each test in the Game scene, with Next ready to be loaded by the test that changes scene.
class LoadingScreenControllerTest : public testing_support::FrameworkTest {
protected:
    LoadingScreenControllerTest() {
        AddScene("Game");
        AddScene("Next");
        LoadNow("Game");
    }

    // Asking for the screen creates it if there is none, so these helpers cannot be used to check
    // that no screen exists. IsDisplaying can.
    static bool Shown() { return LoadingScreenController::LoadingScreen()->screenObject->ActiveSelf(); }
    static const std::string& Message() { return LoadingScreenController::LoadingScreen()->textLoadingMessage->text; }
};

TEST_F(LoadingScreenControllerTest, LockHoldsWhatIsShownUntilUnlockedThenHides) {
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
    EXPECT_TRUE(UiController::UiCanvases().Empty());  // reading IsDisplaying makes no screen

    LoadingScreenController::Display(false, "");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Message(), "");

    LoadingScreenController::Display(true, "Syncing Save...");
    // Locking keeps both the visibility and the message as they are at this moment.
    LoadingScreenController::LockCurrentDisplayState(true);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(LoadingScreenController::LoadingScreen()->DisplayStateIsLocked());

    // Both calls are dropped while the lock is on, not queued: after unlocking, neither takes
    // effect by itself.
    LoadingScreenController::Display(false, "");
    LoadingScreenController::Display(true, "Please Wait...");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Message(), "Syncing Save...");
    EXPECT_TRUE(LoadingScreenController::IsDisplaying());

    LoadingScreenController::LockCurrentDisplayState(false);
    EXPECT_TRUE(Shown());  // unlocking changes nothing shown
    LoadingScreenController::Display(false, "");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
}

TEST_F(LoadingScreenControllerTest, SameScreenAndLockAfterASceneLoadAndASecondInitialize) {
    // The pointer is kept to show that later lookups return the same object and not an equal new
    // one.
    LoadingScreen* first = LoadingScreenController::LoadingScreen();
    LoadingScreenController::Display(true, "Syncing Save...");
    LoadingScreenController::LockCurrentDisplayState(true);

    LoadNow("Next");
    // Initializing again must neither clear the canvases nor add a second loading screen, so the
    // count stays at 1 and the lock holds.
    UiController::Initialize();
    EXPECT_EQ(LoadingScreenController::LoadingScreen(), first);
    EXPECT_EQ(UiController::GetUiCanvas<LoadingScreen>(), first);
    EXPECT_EQ(UiController::UiCanvases().Size(), 1u);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(first->DisplayStateIsLocked());
    // Being in the persistent scene is what lets the screen survive LoadNow.
    EXPECT_EQ(first->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
}

TEST_F(LoadingScreenControllerTest, TemplateCoversTheScreenAboveTheGameAndStartsHidden) {
    LoadingScreen* screen = LoadingScreenController::LoadingScreen();
    engine::Canvas* canvas = screen->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, LoadingScreen::SortingOrder);
    // A sorting order above 0 draws the screen over canvases left at 0.
    EXPECT_GT(LoadingScreen::SortingOrder, 0);

    engine::GameObject* overlay = screen->screenObject;
    // The overlay is a child of the canvas object, so hiding it leaves the object with the
    // LoadingScreen component active.
    EXPECT_EQ(overlay->GetParent(), screen->GetGameObject());
    EXPECT_FALSE(overlay->ActiveSelf());
    auto* rect = overlay->GetComponent<engine::RectTransform>();
    // Anchors from (0, 0) to (1, 1) tie the overlay to the corners of its parent, so it follows
    // the screen at any size.
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 1));
    auto* backing = overlay->GetComponent<engine::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_TRUE(backing->raycastTarget);  // taps meant for the game stop here
    EXPECT_EQ(screen->textLoadingMessage->GetGameObject()->GetParent(), overlay);
    EXPECT_NE(screen->loadingImage, nullptr);
}

TEST_F(LoadingScreenControllerTest, DestroyedScreenIsMadeAgain) {
    LoadingScreen* first = LoadingScreenController::LoadingScreen();
    engine::Destroy(first->GetGameObject());
    // Destruction is carried out by the frame, so a Step is needed before asking again.
    Step();
    LoadingScreen* second = LoadingScreenController::LoadingScreen();
    ASSERT_NE(second, nullptr);
    LoadingScreenController::Display(true, "Again");
    EXPECT_TRUE(Shown());
    // The new screen takes the place of the destroyed one in the map; a leftover entry would make
    // this 2.
    EXPECT_EQ(UiController::UiCanvases().Size(), 1u);
}

// A screen of another canvas type under the loading screen's name.
class OtherCanvas : public Vorn::UI::UiCanvas {};

TEST_F(LoadingScreenControllerTest, CanvasOfAnotherTypeFailsTheTypedLookup) {
    // Registering under the same path replaces the framework's template, so the next lookup builds
    // this root with an OtherCanvas on it.
    engine::Resources::RegisterTemplate<engine::Template>("Vorn/LoadingScreen", [] {
        return engine::Template{"Other", [](engine::GameObject& root) { root.AddComponent<OtherCanvas>(); }};
    });
    EXPECT_THROW(UiController::GetUiCanvas<LoadingScreen>(), std::runtime_error);
    // The untyped lookup still returns the canvas; only the typed form insists on a LoadingScreen.
    EXPECT_NE(dynamic_cast<OtherCanvas*>(UiController::GetUiCanvas(LoadingScreen::StaticType())), nullptr);
}

TEST_F(LoadingScreenControllerTest, TemplateWithoutACanvasThrowsAndCachesNothing) {
    engine::Resources::RegisterTemplate<engine::Template>("Vorn/LoadingScreen", [] {
        return engine::Template{"Bare", [](engine::GameObject&) {}};
    });
    EXPECT_THROW(LoadingScreenController::Display(true), std::runtime_error);
    // The failed attempt leaves no entry behind that a later lookup could mistake for a screen.
    EXPECT_TRUE(UiController::UiCanvases().Empty());
}

// Without the framework's templates: the missing one is thrown to the caller, the frame's guard
// logs it, the frame goes on, and the next request tries again.
class MissingLoadingScreenTest : public testing_support::EngineTest {};

TEST_F(MissingLoadingScreenTest, ThrownToTheCallerLoggedByTheFrameGuardAndTriedAgain) {
    CallList calls;
    AddScene("Main", [&](engine::Scene&) {
        auto* asking = engine::GameObject::Create("Asking")->AddComponent<Recorder>(&calls);
        // Runs in each frame's update and throws each time, as no template is registered here.
        asking->onUpdate = [] { LoadingScreenController::Display(true, "Loading"); };
        engine::GameObject::Create("After")->AddComponent<Recorder>(&calls);
    });
    LoadNow("Main");
    // Loading the scene may already have recorded calls and log lines; clearing both makes the
    // counts below cover just the two Steps.
    calls.clear();
    engine::Log::ClearCaptured();

    Step();
    Step();
    const char* expected = "UI object not found: LoadingScreen. Create one through Vorn/UI/UICanvases menu";
    // Two errors for two frames: the failure is not remembered, and each request looks for the
    // template again.
    EXPECT_EQ(engine::Log::CountContaining(expected, engine::LogLevel::Error), 2u);
    // The object created after the failing one still gets its LateUpdate in both frames, so the
    // exception ends one callback and not the frame.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "After:LateUpdate"), 2);
    EXPECT_TRUE(UiController::UiCanvases().Empty());
    EXPECT_FALSE(LoadingScreenController::IsDisplaying());
}

}  // namespace
