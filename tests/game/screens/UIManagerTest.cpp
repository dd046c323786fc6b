#include "game/screens/UIManager.h"

#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/Object.h"
#include "game/screens/UIGenericWrapper.h"
#include "support/game/screens/ScreenSceneTest.h"

namespace {

using testing_support::ScreenSceneTest;

class UIManagerTest : public ScreenSceneTest {
protected:
    UIManagerTest() {
        clearedHandle = UIManager::OnUICleared().Subscribe([this] { ++cleared; });
        Settle();
        cleared = 0;
        lower = AddScreen("Lower");
        middle = AddScreen("Middle");
        upper = AddScreen("Upper");
    }

    UIScreen* lower = nullptr;
    UIScreen* middle = nullptr;
    UIScreen* upper = nullptr;
    int cleared = 0;
    engine::EventHandle clearedHandle;
};

// ---- Scene start

TEST_F(UIManagerTest, StartsClearWithTheBackingShownAndTransparent) {
    EXPECT_EQ(UIManager::Instance(), manager);
    EXPECT_TRUE(backing->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(backing->color.a, 0.0f);
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_TRUE(BoardShown());
}

// ---- The stack

TEST_F(UIManagerTest, ClosingALowerScreenKeepsTheOthersInOrder) {
    lower->Open();
    middle->Open();
    upper->Open();
    middle->Close();
    EXPECT_TRUE(manager->StackContains(upper->ScreenID()));
    EXPECT_FALSE(manager->StackContains(middle->ScreenID()));

    PressBack();
    EXPECT_FALSE(upper->IsOpen());
    EXPECT_TRUE(lower->IsOpen());
    PressBack();
    EXPECT_FALSE(lower->IsOpen());
    EXPECT_TRUE(manager->ScreenClear());
}

TEST_F(UIManagerTest, RemovingFromAnEmptyStackIsHarmless) {
    manager->RemoveFromStack(lower);
    manager->RemoveFromStack(42);
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UIManagerTest, AGenericEntryClosesThroughItsCallback) {
    int closed = 0;
    manager->AddToStack(UIGenericWrapper([&] { ++closed; }, 900));
    EXPECT_TRUE(manager->StackContains(900));
    EXPECT_FALSE(manager->ScreenClear());
    PressBack();
    EXPECT_EQ(closed, 1);
    manager->RemoveFromStack(900);
    EXPECT_TRUE(manager->ScreenClear());
}

TEST_F(UIManagerTest, AnEntryWhoseScreenWasDestroyedStaysUntilRemovedByIndex) {
    lower->Open();
    const int id = lower->ScreenID();
    engine::Destroy(lower->GetGameObject());
    Step();
    PressBack();
    EXPECT_TRUE(manager->StackContains(id));
    manager->RemoveFromStack(id);
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_EQ(ErrorCount(), 0u);
}

// ---- Back key

TEST_F(UIManagerTest, BackKeyClosesOnlyTheTopScreen) {
    lower->Open();
    upper->Open();
    PressBack();
    EXPECT_FALSE(upper->IsOpen());
    EXPECT_TRUE(lower->IsOpen());
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 0);
}

TEST_F(UIManagerTest, BackKeyLeavesATopScreenThatRefusesForcedClosing) {
    lower->Open();
    upper->Open();
    upper->canBeForcedClosed = false;
    PressBack();
    PressBack();
    EXPECT_TRUE(upper->IsOpen());
    EXPECT_TRUE(lower->IsOpen());
}

TEST_F(UIManagerTest, BackKeyIsIgnoredWhileBlocked) {
    lower->Open();
    manager->SetBlockBack(true);
    PressBack();
    EXPECT_TRUE(lower->IsOpen());
    lower->Close();
    PressBack();
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 0);
}

struct EmptyStackCase {
    engine::RuntimePlatform platform;
    bool blockClose;
    int movesToBackground;
};

class UIManagerEmptyStackTest : public UIManagerTest, public testing::WithParamInterface<EmptyStackCase> {};

TEST_P(UIManagerEmptyStackTest, BackKeyBackgroundsTheAppOnlyOnAndroidWhenFree) {
    engine::Platform::SetCurrent(GetParam().platform);
    manager->SetBlockClose(GetParam().blockClose);
    PressBack();
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), GetParam().movesToBackground);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIManagerEmptyStackTest,
                         testing::Values(EmptyStackCase{engine::RuntimePlatform::Android, false, 1},
                                         EmptyStackCase{engine::RuntimePlatform::Android, true, 0},
                                         EmptyStackCase{engine::RuntimePlatform::IPhonePlayer, false, 0},
                                         EmptyStackCase{engine::RuntimePlatform::WindowsEditor, false, 0}));

// ---- Minimised screens

TEST_F(UIManagerTest, AMinimisedScreenReopensWhenTheStackIsNextClear) {
    std::vector<std::string> calls;
    lower->onClose.Add([&] { calls.push_back("onClose"); });
    lower->onOpen.Add([&] { calls.push_back("onOpen"); });
    lower->Open();
    upper->Open();
    lower->Minimise();
    lower->Minimise();  // already kept: reopens once
    EXPECT_FALSE(lower->IsOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"onOpen"}));

    upper->Close();
    EXPECT_TRUE(lower->IsOpen());
    EXPECT_FALSE(manager->ScreenClear());
    EXPECT_EQ(cleared, 0);
    lower->Close();
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"onOpen", "onOpen", "onClose"}));
}

TEST_F(UIManagerTest, AMinimisedScreenWaitsWhileABlockIsSet) {
    lower->Open();
    manager->SetBlockClose(true);
    lower->Minimise();
    EXPECT_FALSE(lower->IsOpen());
    manager->SetBlockClose(false);
    EXPECT_TRUE(lower->IsOpen());
}

TEST_F(UIManagerTest, AMinimisedScreenThatWasDestroyedIsSkipped) {
    lower->Open();
    upper->Open();
    lower->Minimise();
    engine::Destroy(lower->GetGameObject());
    Step();
    upper->Close();
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_EQ(cleared, 1);
}

// ---- Backing and the board's decorations

TEST_F(UIManagerTest, AnOpenScreenDimsAndHidesTheBoardUntilItCloses) {
    lower->Open();
    EXPECT_FALSE(BoardShown());
    AdvanceSeconds(0.15);
    EXPECT_GT(backing->color.a, 0.1f);
    EXPECT_LT(backing->color.a, 0.35f);
    AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(backing->color.a, UIManager::BackingAlpha);

    lower->Close();
    EXPECT_TRUE(BoardShown());
    EXPECT_EQ(cleared, 1);
    AdvanceSeconds(0.35);
    EXPECT_FLOAT_EQ(backing->color.a, 0.0f);
}

TEST_F(UIManagerTest, TheBackingFadesInRealTimeWhenTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    lower->Open();
    AdvanceSeconds(0.35);
    EXPECT_FLOAT_EQ(backing->color.a, UIManager::BackingAlpha);
}

class UIManagerBlockTest : public UIManagerTest, public testing::WithParamInterface<bool> {
protected:
    void SetBlock(bool block) {
        if (GetParam())
            manager->SetBlockBack(block);
        else
            manager->SetBlockClose(block);
    }
};

TEST_P(UIManagerBlockTest, ABlockKeepsTheBoardFromCountingAsClear) {
    SetBlock(true);
    Settle();
    EXPECT_FALSE(manager->ScreenClear());
    EXPECT_FLOAT_EQ(backing->color.a, UIManager::BackingAlpha);
    EXPECT_FALSE(BoardShown());
    lower->Open();
    lower->Close();
    EXPECT_EQ(cleared, 0);

    SetBlock(false);
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_TRUE(BoardShown());
    EXPECT_EQ(cleared, 1);
}

INSTANTIATE_TEST_SUITE_P(BackOrClose, UIManagerBlockTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "BlockBack" : "BlockClose"; });

}  // namespace
