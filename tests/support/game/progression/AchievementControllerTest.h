#pragma once
// The achievement screen tests' fixture: claims pressed on a row, the row's stars, the stored
// tier of an achievement and the design events sent.

#include <string>
#include <vector>

#include "support/game/progression/StatsSceneTest.h"

namespace testing_support {

class AchievementControllerTest : public StatsSceneTest {
protected:
    // The rows answer only while their screen is open.
    void PressClaim(const std::string& id);

    static std::vector<bool> Stars(const std::string& id);
    static int StoredTier(const std::string& id);
    static const std::vector<std::string>& DesignEvents();
};

}  // namespace testing_support
