/*
 * Looks up the running platform's advert id by a linear search through the rows in their settings
 * order.
 */
#include "framework/adverts/PlatformAdvertIdCollection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Vorn::Adverts {

std::optional<std::string> PlatformAdvertIdCollection::GetCurrentPlatformId() const {
    auto row = std::find_if(advertIds.begin(), advertIds.end(), [](const PlatformAdvertId& id) {
        return id.RuntimePlatform() == engine::Platform::Current();
    });
    return row == advertIds.end() ? std::nullopt : std::optional<std::string>(row->Id());
}

bool PlatformAdvertIdCollection::HasCurrentPlatformId() const {
    std::optional<std::string> id = GetCurrentPlatformId();
    // Only the first matching row counts: if its id is empty the answer is false, even when a
    // later row has one.
    return id && !id->empty();
}

void from_json(const nlohmann::json& json, PlatformAdvertIdCollection& collection) {
    collection.advertIds = json.value("advertIds", std::vector<PlatformAdvertId>());
}

}  // namespace Vorn::Adverts
