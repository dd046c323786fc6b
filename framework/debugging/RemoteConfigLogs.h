/*
 * Defines a category for the logger as an empty, final type.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class RemoteConfigLogs final : public LogCategory {
    VORN_CLASS(RemoteConfigLogs, LogCategory)
};

}  // namespace Vorn::Debugging
