#pragma once
// The batching rules of the analytics settings asset, in the order they are looked up.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/analytics/BatchElementInfo.h"

namespace Vorn::Analytics {

class BatchSettings {
public:
    static constexpr int DefaultBatchSendTimeout = BatchElementInfo::DefaultBatchLifespan;

    const std::vector<BatchElementInfo>& BatchElementInfos() const { return batchElementInfos; }

    std::vector<BatchElementInfo> batchElementInfos;
};

void from_json(const nlohmann::json& json, BatchSettings& settings);

}  // namespace Vorn::Analytics
