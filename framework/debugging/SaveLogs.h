/*
 * Empty type that log settings can refer to by name.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class SaveLogs final : public LogCategory {
    VORN_CLASS(SaveLogs, LogCategory)
};

}  // namespace Vorn::Debugging
