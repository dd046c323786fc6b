#pragma once
// Date-time queries that read as properties of the date.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vorn::Helper::DateTimeExtensions {

// The time-of-day window of TimeHelper::GetIsInBetween.
bool IsInBetween(engine::DateTime dateTime, engine::TimeSpan start, engine::TimeSpan end);

}  // namespace Vorn::Helper::DateTimeExtensions
