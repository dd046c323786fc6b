/*
 * Answers what a tier asks, pays and reads as, with both number tables going through one clamped
 * lookup.
 */
#include "game/progression/Achievement.h"

#include <algorithm>

#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/LocalisationManager.h"

namespace {

template <class T>
T AtTier(const std::vector<T>& table, int tier) {
    if (table.empty()) return T{};
    // With three entries, tier 5 reads index 2 and tier -1 reads index 0. The empty table has to
    // be gone by here, or the upper bound would be -1.
    return table[std::clamp(tier, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

double Achievement::GetReqAtTier(int tier) const { return AtTier(tierRequirements, tier); }

int Achievement::GetRewardAtTier(int tier) const { return AtTier(tierRewards, tier); }

std::string Achievement::GetFormatedTextAtTier(int tier) const {
    LocalisationManager* texts = LocalisationManager::Instance();
    if (!texts) return std::string(LocalisationManager::NotLocalised);
    const std::string requirement = CurrencyController::FormatToString(GetReqAtTier(tier));
    return texts->GetFormattedString(format, {&requirement, 1});
}
