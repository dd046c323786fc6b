/*
 * Log category tag that DebugLogger resolves to its registered type.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class DataLogs final : public LogCategory {
    VORN_CLASS(DataLogs, LogCategory)
};

}  // namespace Vorn::Debugging
