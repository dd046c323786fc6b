// The one rewarded flow: at once with adverts removed, nothing without a loaded advert, and a
// watched advert whose owner is gone grants nothing. Displays go through the scripted SDK.
#include "game/core/RewardedGrant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/privacy/GDPRManager.h"
#include "platform/adverts/AdsMediation.h"
#include "support/game/scene/GameSceneTest.h"
#include "support/platform/adverts/FakeAdsMediation.h"

namespace {

using testing_support::FakeAdsMediation;
using Vorn::Adverts::AdvertManager;
using Source = RewardedGrant::Source;
using Result = RewardedGrant::Result;

// Collects each callback as a word in story, so a test can check how many came and in what order,
// not just whether one did.
class RewardedGrantTest : public testing_support::GameSceneTest {
protected:
    void LoadAdverts() {
        // The scripted mediation goes in before consent is given and time moves on, so that the
        // loading which follows goes through it. The clock then passes the auto-cache start delay
        // by one second, after which the tests expect an advert to be available.
        platform::adverts::AdsMediation::Use(fake);
        Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
        StepFrames(2);
        AdvanceSeconds(AdvertManager::AutoCacheStartDelay + 1);
    }
    RewardedGrant::Grant Record() {
        // The callback holds a pointer to the fixture, so it must not run after the test has
        // ended.
        return [this](Source source) { story.push_back(source == Source::AdvertWatched ? "watched" : "removed"); };
    }

    // Shared with the mediation layer; the fixture keeps its own pointer so that a test can still
    // script the outcomes.
    std::shared_ptr<FakeAdsMediation> fake = std::make_shared<FakeAdsMediation>();
    std::vector<std::string> story;
};

TEST_F(RewardedGrantTest, AdvertsRemovedGrantAtOnceAndNothingLoadedGrantsNothing) {
    EXPECT_FALSE(RewardedGrant::IsAvailable());
    EXPECT_EQ(RewardedGrant::Offer("Gift_Claim", nullptr, Record()), Result::Unavailable);
    EXPECT_TRUE(story.empty());
    // With adverts removed the grant runs inside Offer itself: "removed" is in the story without a
    // single frame being stepped.
    AdvertManager::SetManualRemoveAds(true);
    EXPECT_TRUE(RewardedGrant::IsAvailable());
    EXPECT_EQ(RewardedGrant::Offer("Gift_Claim", nullptr, Record()), Result::Granted);
    EXPECT_EQ(story, (std::vector<std::string>{"removed"}));
}

TEST_F(RewardedGrantTest, AWatchedAdvertGrantsAndAClosedOneOnlyCancels) {
    // Scripts one display that closes without a reward. Nothing is queued for the second offer,
    // and that one ends as watched.
    fake->QueueShow("7f3a9c21d4e8b605", FakeAdsMediation::Show::HiddenOnly);
    LoadAdverts();
    ASSERT_TRUE(RewardedGrant::IsAvailable());
    EXPECT_EQ(RewardedGrant::Offer("Gift_Claim", nullptr, Record(), [this] { story.push_back("cancelled"); }),
              Result::AdvertShown);
    // The outcome arrives in a later frame, not inside Offer, so the story is checked only after
    // stepping.
    StepFrames(3);
    EXPECT_EQ(story, (std::vector<std::string>{"cancelled"}));
    // The first display used up its advert; this gives the next one time to become available.
    AdvanceSeconds(4);
    ASSERT_TRUE(RewardedGrant::IsAvailable());
    RewardedGrant::Offer("Gift_Claim", nullptr, Record());
    StepFrames(3);
    EXPECT_EQ(story, (std::vector<std::string>{"cancelled", "watched"}));
}

TEST_F(RewardedGrantTest, AnAdvertThatEndsAfterItsOwnerIsGoneGrantsNothingAndIsLogged) {
    // Delays the answer by four frames so that the owner can be destroyed while the advert is
    // still open. The twelve frames stepped below go well past it.
    fake->answerFrames = 4;
    LoadAdverts();
    ASSERT_TRUE(RewardedGrant::IsAvailable());
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    RewardedGrant::Offer("Gift_Claim", owner, Record());
    engine::Destroy(owner);
    StepFrames(12);
    EXPECT_TRUE(story.empty());
    EXPECT_TRUE(LogContains("Rewarded advert watched after its screen was gone: Gift_Claim"));
}

}  // namespace
