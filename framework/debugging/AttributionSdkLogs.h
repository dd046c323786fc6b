/*
 * Tag type that selects one category row in the logger settings.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class AttributionSdkLogs final : public LogCategory {
    VORN_CLASS(AttributionSdkLogs, LogCategory)
};

}  // namespace Vorn::Debugging
