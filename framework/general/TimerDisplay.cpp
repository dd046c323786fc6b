#include "framework/general/TimerDisplay.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Vorn::General {

namespace {

std::string Text(std::initializer_list<int> values) { return TimerDisplayFormatter::TwoDigitGroups(values); }

std::string WholeSecondsText(engine::TimeSpan time) {
    if (time.Hours() == 0) return Text({time.Minutes(), time.Seconds()});
    return Text({time.Hours(), time.Minutes(), time.Seconds()});
}

std::string TimeSpanText(engine::TimeSpan time) {
    if (time.Hours() > 0) return Text({time.Hours(), time.Minutes(), time.Seconds()});
    if (time.Minutes() == 0) return Text({time.Seconds(), time.Milliseconds()});
    return Text({time.Minutes(), time.Seconds(), time.Milliseconds()});
}

// Returned from both branches: g++ 12 at -O3 loses a span assigned inside a try block
// once the catch has run.
engine::TimeSpan SpanOrZero(double seconds) {
    try {
        return engine::TimeSpan::FromSeconds(seconds);
    } catch (const std::out_of_range&) {
        engine::Log::Error("TimerDisplay: " + std::to_string(seconds) + " seconds is not a time span; showing 0");
        return engine::TimeSpan::Zero();
    }
}

}  // namespace

void TimerDisplay::UpdateDisplay(int seconds) {
    const engine::TimeSpan time(0, 0, seconds);
    if (HasFormatterForOverride())
        timeReadableUpdatedEvent.Invoke(overrideDisplayFormatter->FormatDisplayStringFromTimespan(time));
    else
        timeReadableUpdatedEvent.Invoke(WholeSecondsText(time));
}

void TimerDisplay::UpdateDisplay(double seconds) { UpdateDisplay(SpanOrZero(seconds)); }

void TimerDisplay::UpdateDisplay(engine::TimeSpan time) {
    if (overrideDisplayFormatter)
        timeReadableUpdatedEvent.Invoke(overrideDisplayFormatter->FormatDisplayStringFromTimespan(time));
    else
        timeReadableUpdatedEvent.Invoke(TimeSpanText(time));
}

bool TimerDisplay::HasFormatterForOverride() const {
    if (!overrideStringFormat) return false;
    if (overrideDisplayFormatter) return true;
    engine::Log::Error("TimerDisplay: '" + Name() +
                       "' overrides the string format but has no display formatter; showing the default text");
    return false;
}

}  // namespace Vorn::General
