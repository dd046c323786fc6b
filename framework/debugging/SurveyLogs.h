/*
 * A final, empty LogCategory subclass that stands for one category.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class SurveyLogs final : public LogCategory {
    VORN_CLASS(SurveyLogs, LogCategory)
};

}  // namespace Vorn::Debugging
