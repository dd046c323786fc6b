#pragma once
// One row of the logger settings: a category by its simple type name, switched on or off.

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace Vorn::Debugging {

class LogCategorySetting {
public:
    LogCategorySetting() = default;
    explicit LogCategorySetting(std::string categoryTypeName, bool enableLogs = false)
        : categoryTypeName(std::move(categoryTypeName)), enableLogs(enableLogs) {}

    const std::string& CategoryTypeName() const { return categoryTypeName; }

    std::string categoryTypeName;
    bool enableLogs = false;
};

// Missing fields keep their defaults; a field of the wrong kind is an error of the asset.
void from_json(const nlohmann::json& json, LogCategorySetting& setting);

}  // namespace Vorn::Debugging
