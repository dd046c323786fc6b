/*
 * Adds one more log category, an empty class deriving from LogCategory.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class PrivacyLogs final : public LogCategory {
    VORN_CLASS(PrivacyLogs, LogCategory)
};

}  // namespace Vorn::Debugging
