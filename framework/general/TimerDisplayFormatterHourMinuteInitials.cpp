#include "framework/general/TimerDisplayFormatterHourMinuteInitials.h"

#include <string>

namespace Vorn::General {

std::string TimerDisplayFormatterHourMinuteInitials::FormatDisplayStringFromTimespan(engine::TimeSpan time) const {
    if (time.Days() > 0) return std::to_string(time.Days()) + "d " + std::to_string(time.Hours()) + "h";
    if (time.Hours() > 0) return std::to_string(time.Hours()) + "h " + std::to_string(time.Minutes()) + "m";
    return std::to_string(time.Minutes()) + "m " + std::to_string(time.Seconds()) + "s";
}

}  // namespace Vorn::General
