#pragma once
// Advert ids per runtime platform (PlatformAdvertId rows). Nothing reads it at run time.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"
#include "framework/adverts/PlatformAdvertId.h"

namespace Vorn::Adverts {

class PlatformAdvertIdCollection : public engine::Reflected {
    VORN_CLASS(PlatformAdvertIdCollection, engine::Reflected)

public:
    const std::vector<PlatformAdvertId>& AdvertIds() const { return advertIds; }
    // The id of the first row of the running platform, or none.
    std::optional<std::string> GetCurrentPlatformId() const;
    // That id exists and is not empty.
    bool HasCurrentPlatformId() const;

    std::vector<PlatformAdvertId> advertIds;
};

void from_json(const nlohmann::json& json, PlatformAdvertIdCollection& collection);

}  // namespace Vorn::Adverts
