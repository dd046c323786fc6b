#include "framework/general/TimerDisplayFormatterTwoUnitsWithInitials.h"

#include <string>

namespace Vorn::General {

std::string TimerDisplayFormatterTwoUnitsWithInitials::FormatDisplayStringFromTimespan(engine::TimeSpan time) const {
    if (time.Days() > 0) return std::to_string(time.Days()) + "D " + std::to_string(time.Hours()) + "H";
    if (time.Hours() > 0) return TwoDigitGroups({time.Hours(), time.Minutes()});
    return TwoDigitGroups({time.Minutes(), time.Seconds()});
}

}  // namespace Vorn::General
