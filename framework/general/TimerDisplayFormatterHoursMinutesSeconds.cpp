#include "framework/general/TimerDisplayFormatterHoursMinutesSeconds.h"

#include <cstdlib>
#include <string>

namespace Vorn::General {

std::string TimerDisplayFormatterHoursMinutesSeconds::FormatDisplayStringFromTimespan(engine::TimeSpan time) const {
    return TwoDigitGroups({std::abs(time.Hours()), std::abs(time.Minutes()), std::abs(time.Seconds())});
}

}  // namespace Vorn::General
