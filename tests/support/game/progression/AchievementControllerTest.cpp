/*
 * Reaches achievement rows by id for their button and stars, and reads stored tiers from the
 * controller's save value.
 */
#include "support/game/progression/AchievementControllerTest.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/save/SaveValueIntDictionary.h"

namespace testing_support {

void AchievementControllerTest::PressClaim(const std::string& id) { Row(id).claimButton->Press(); }

std::vector<bool> AchievementControllerTest::Stars(const std::string& id) {
    std::vector<bool> shown;
    for (engine::GameObject* star : Row(id).stars) shown.push_back(star->ActiveSelf());
    return shown;
}

// Tiers are stored under "ach" plus the id, so "merges" is found as "achmerges". The result is -1
// both when nothing has been stored at all and when only this achievement is absent.
int AchievementControllerTest::StoredTier(const std::string& id) {
    const auto& tiers = Achievements().saveAchievements->Value();
    const int* tier = tiers ? tiers->Find("ach" + id) : nullptr;
    return tier ? *tier : -1;
}

const std::vector<std::string>& AchievementControllerTest::DesignEvents() { return AnalyticsHelper::Sent(); }

}  // namespace testing_support
