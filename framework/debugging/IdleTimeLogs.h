/*
 * An empty final class that gives the logger a category name.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class IdleTimeLogs final : public LogCategory {
    VORN_CLASS(IdleTimeLogs, LogCategory)
};

}  // namespace Vorn::Debugging
