/*
 * Tag type that DebugLogger's templates accept as a log category.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class AdvertLogs final : public LogCategory {
    VORN_CLASS(AdvertLogs, LogCategory)
};

}  // namespace Vorn::Debugging
