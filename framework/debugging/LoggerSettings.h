#pragma once
// The logger's settings asset, "Vorn/LoggerSettings". A fresh one logs errors and no category.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/debugging/LogCategorySetting.h"

namespace Vorn::Debugging {

class LoggerSettings {
public:
    static constexpr const char* ResourcePath = "Vorn/LoggerSettings";

    bool alwaysLogErrors = true;
    // The first row that names a category decides; later rows of that name are never read.
    std::vector<LogCategorySetting> CategorySettings;
};

void from_json(const nlohmann::json& json, LoggerSettings& settings);

}  // namespace Vorn::Debugging
