#include "framework/general/TimerDisplayFormatter.h"

#include <cstdlib>

namespace Vorn::General {

namespace {

std::string TwoDigits(int value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string TimerDisplayFormatter::TwoDigitGroups(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text += (text.empty() ? "" : ":") + TwoDigits(value);
    return text;
}

}  // namespace Vorn::General
