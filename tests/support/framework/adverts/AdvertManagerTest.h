#pragma once
// The advert service tests' fixture: every display's end, and its outcome when shown through
// Display(), written into the story with whether the loading screen was up.

#include <cstddef>
#include <string>

#include "framework/adverts/AdType.h"
#include "support/framework/adverts/AdvertTest.h"

namespace testing_support {

// " (loading shown)" while the loading screen is up, else nothing.
std::string LoadingState();

class AdvertManagerTest : public AdvertTest {
protected:
    AdvertManagerTest();

    // Displays the default rewarded advert; the callbacks write the outcome into the story.
    void Display(Vorn::Adverts::AdType adType = Vorn::Adverts::AdType::VideoReward);
    std::size_t Loads(const std::string& call) const;
};

}  // namespace testing_support
