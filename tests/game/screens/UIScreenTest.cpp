#include "game/screens/UIScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/screens/ScreenSceneTest.h"

namespace {

using testing_support::ScreenSceneTest;

// A screen whose own Close runs on a forced close.
class LoggingScreen : public UIScreen {
public:
    std::vector<std::string>* calls = nullptr;
    void Close() override {
        calls->push_back("Close");
        UIScreen::Close();
    }
};

class UIScreenTest : public ScreenSceneTest {
protected:
    UIScreenTest() {
        shop = AddScreen("Shop");
        for (auto [event, name] :
             {std::pair{&shop->onOpen, "onOpen"}, {&shop->onClose, "onClose"}, {&shop->onForceClose, "onForceClose"}})
            event->Add([this, name = std::string(name)] { calls.push_back(name); });
    }
    bool AnimatorOpen(UIScreen* screen) { return screen->AnimationController()->GetBool("Open"); }

    UIScreen* shop = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UIScreenTest, OpenShowsTheScreenOnTopOfTheStackOnce) {
    UIScreen* other = AddScreen("Other");
    shop->Open();
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(AnimatorOpen(shop));
    EXPECT_TRUE(manager->StackContains(shop->ScreenID()));
    EXPECT_EQ(shop->GetGameObject()->GetSiblingIndex(), 1u);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"onOpen"});

    Settle();
    other->Open();
    Settle();
    shop->Open();  // already open: no sound, no second entry, stays where it is
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(shop->GetGameObject()->GetSiblingIndex(), 0u);
    EXPECT_EQ(calls, std::vector<std::string>{"onOpen"});
    other->Close();
    shop->Close();
    EXPECT_TRUE(manager->ScreenClear());
}

TEST_F(UIScreenTest, CloseKeepsTheObjectForTheHideAnimationUnlessReopened) {
    shop->Open();
    Settle();
    shop->Close();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(AnimatorOpen(shop));
    EXPECT_FALSE(manager->StackContains(shop->ScreenID()));
    EXPECT_EQ(Clicks(), 2);
    AdvanceSeconds(0.45);
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    AdvanceSeconds(0.1);
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());

    shop->Open();
    shop->Close();
    AdvanceSeconds(0.3);
    shop->Open();
    AdvanceSeconds(0.5);
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"onOpen", "onClose", "onOpen", "onClose", "onOpen"}));
}

// The last close counts: a close, a quick reopen and a second close hide the object a whole
// delay after the second close.
TEST_F(UIScreenTest, ALaterCloseRestartsTheHideDelay) {
    shop->Open();
    shop->Close();
    AdvanceSeconds(0.3);
    shop->Open();
    shop->Close();
    AdvanceSeconds(0.4);
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    AdvanceSeconds(0.15);
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
}

TEST_F(UIScreenTest, ClosingAClosedScreenDoesNothing) {
    shop->Close();
    shop->CloseInstant();
    shop->CloseWithoutTrigger();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(manager->ScreenClear());
}

TEST_F(UIScreenTest, CloseInstantHidesAtOnceAndLeavesTheAnimatorAlone) {
    shop->Open();
    shop->CloseInstant();
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(AnimatorOpen(shop));
    EXPECT_TRUE(manager->ScreenClear());
    EXPECT_EQ(calls, (std::vector<std::string>{"onOpen", "onClose"}));
}

TEST_F(UIScreenTest, ForceCloseRunsTheScreensOwnCloseUnlessRefused) {
    auto* screen = AddScreen<LoggingScreen>("Logging");
    std::vector<std::string> closes;
    screen->calls = &closes;
    screen->onForceClose.Add([&] { closes.push_back("onForceClose"); });
    screen->Open();
    screen->canBeForcedClosed = false;
    screen->ForceClose();
    EXPECT_TRUE(screen->IsOpen());

    screen->canBeForcedClosed = true;
    screen->ForceClose();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(closes, (std::vector<std::string>{"onForceClose", "Close"}));
}

TEST_F(UIScreenTest, AScreenWorksWithoutAManagerInTheScene) {
    AddScene("Bare");
    LoadNow("Bare");
    auto* object = engine::GameObject::Create("Lonely");
    auto* screen = object->AddComponent<UIScreen>();
    screen->Open();
    EXPECT_TRUE(screen->IsOpen());
    screen->CloseInstant();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST(UIIndexIDTest, IndicesFollowTheOrderOfFirstUseFromZero) {
    engine::Runtime runtime;
    UIIndexID first, second, third;
    EXPECT_EQ(second.Index(), 0);
    EXPECT_EQ(first.Index(), 1);
    EXPECT_EQ(second.Index(), 0);
    EXPECT_EQ(third.Index(), 2);
}

}  // namespace
