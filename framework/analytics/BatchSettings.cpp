#include "framework/analytics/BatchSettings.h"

#include <nlohmann/json.hpp>

namespace Vorn::Analytics {

void from_json(const nlohmann::json& json, BatchSettings& settings) {
    settings.batchElementInfos = json.value("batchElementInfos", std::vector<BatchElementInfo>());
}

}  // namespace Vorn::Analytics
