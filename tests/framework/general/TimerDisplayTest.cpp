/*
 * Checks the text a timer display produces from whole seconds, fractional seconds and time spans,
 * with and without a separate formatter. Each update raises an event with the finished text, which
 * the fixture collects for comparison. Formatters are components added to the display's own
 * object; one test calls three of them directly on the same time spans. Input that cannot become a
 * time span, or an override with no formatter, is logged as an error and still gives a text.
 */
#include "framework/general/TimerDisplay.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "framework/general/TimerDisplayFormatterHourMinuteInitials.h"
#include "framework/general/TimerDisplayFormatterHoursMinutesSeconds.h"
#include "framework/general/TimerDisplayFormatterTwoUnitsWithInitials.h"
#include "support/OneComponentTest.h"

namespace {

using engine::TimeSpan;
using Vorn::General::TimerDisplay;
using Vorn::General::TimerDisplayFormatter;

class TimerDisplayTest : public testing_support::OneComponentTest<TimerDisplay> {
protected:
    TimerDisplayTest() {
        display->timeReadableUpdatedEvent.Add([this](const std::string& text) { shown.push_back(text); });
    }

    // Puts the formatter on the display's object, so it shares the life of that object and needs
    // no cleanup of its own.
    template <class Formatter>
    Formatter* AddFormatter() {
        return display->GetGameObject()->AddComponent<Formatter>();
    }

    // Initialised before the constructor body runs, which is why the body can already attach its
    // handler.
    TimerDisplay* display = LoadWithOne("Countdown");
    std::vector<std::string> shown;
};

TEST_F(TimerDisplayTest, WholeSecondsShowMinutesAndSecondsOrHoursOfTheDay) {
    // Hours appear only when they are not zero, and whole days are dropped: 90061 s is one day
    // plus 3661 s, shown as 01:01:01.
    for (int seconds : {3725, 125, 90061, 0, 59, 3600}) display->UpdateDisplay(seconds);
    EXPECT_EQ(shown, (std::vector<std::string>{"01:02:05", "02:05", "01:01:01", "00:00", "00:59", "01:00:00"}));
}

TEST_F(TimerDisplayTest, TimeSpansShowMillisecondsBelowAnHour) {
    display->UpdateDisplay(5.25);
    // Milliseconds get at least two digits, so 7 ms gives "07" while 250 ms keeps all three.
    display->UpdateDisplay(0.007);
    display->UpdateDisplay(TimeSpan(0, 0, 1, 5, 5));
    // From one hour on, the last field holds seconds and the 500 ms are left out.
    display->UpdateDisplay(TimeSpan(0, 1, 2, 5, 500));
    // The hour field is zero, so the text is minutes, seconds and milliseconds, and the two days
    // do not show.
    display->UpdateDisplay(TimeSpan(2, 0, 3, 7, 0));
    EXPECT_EQ(shown, (std::vector<std::string>{"05:250", "00:07", "01:05:05", "01:02:05", "03:07:00"}));
}

TEST_F(TimerDisplayTest, SecondsThatAreNoTimeSpanAreLoggedAndShownAsZero) {
    display->UpdateDisplay(std::numeric_limits<double>::quiet_NaN());
    // Finite, but far beyond what a time span can hold, so it is treated like the NaN above.
    display->UpdateDisplay(1e300);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00", "00:00"}));
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(TimerDisplayTest, OverriddenFormatIsTheFormattersText) {
    display->overrideStringFormat = true;
    display->overrideDisplayFormatter = AddFormatter<Vorn::General::TimerDisplayFormatterHourMinuteInitials>();
    display->UpdateDisplay(3725);
    display->UpdateDisplay(TimeSpan(0, 0, 4, 9));
    // Switching the override off returns whole seconds to the default text, whereas time spans
    // still go through the formatter.
    display->overrideStringFormat = false;
    display->UpdateDisplay(3725);
    display->UpdateDisplay(TimeSpan(0, 0, 4, 9));  // a formatter is used whenever one is set
    EXPECT_EQ(shown, (std::vector<std::string>{"1h 2m", "4m 9s", "01:02:05", "4m 9s"}));
}

TEST_F(TimerDisplayTest, OverrideWithoutAFormatterIsLoggedAndShowsTheDefaultText) {
    display->overrideStringFormat = true;
    display->UpdateDisplay(125);
    display->overrideDisplayFormatter = AddFormatter<Vorn::General::TimerDisplayFormatterHoursMinutesSeconds>();
    engine::Destroy(display->overrideDisplayFormatter.Get());
    // Lets the requested destruction take effect, so the display is left with a reference to a
    // formatter that has gone; this must count as having none.
    Step();
    display->UpdateDisplay(125);
    EXPECT_EQ(shown, (std::vector<std::string>{"02:05", "02:05"}));
    EXPECT_EQ(engine::Log::CountContaining("TimerDisplay: 'Countdown' overrides the string format but has no display "
                                           "formatter; showing the default text",
                                           engine::LogLevel::Error),
              2u);
}

// One time span with the text expected from each of the three formatters.
struct FormatterCase {
    TimeSpan time;
    const char* hourMinuteInitials;
    const char* twoUnitsWithInitials;
    const char* hoursMinutesSeconds;
};

TEST_F(TimerDisplayTest, FormattersShowTheirUnits) {
    const TimerDisplayFormatter* initials = AddFormatter<Vorn::General::TimerDisplayFormatterHourMinuteInitials>();
    const TimerDisplayFormatter* twoUnits = AddFormatter<Vorn::General::TimerDisplayFormatterTwoUnitsWithInitials>();
    const TimerDisplayFormatter* clock = AddFormatter<Vorn::General::TimerDisplayFormatterHoursMinutesSeconds>();
    // The two forms with initials show the largest pair of units, so 2 h 5 min 40 s becomes "2h
    // 5m" and drops the seconds, while the clock form drops days instead. For the negative span
    // the first two skip the hour and keep the signs on minutes and seconds, and the clock form
    // shows no sign.
    const FormatterCase cases[] = {
        {TimeSpan(1, 3, 0, 0), "1d 3h", "1D 3H", "03:00:00"},
        {TimeSpan(2, 5, 40), "2h 5m", "02:05", "02:05:40"},
        {TimeSpan(0, 4, 9), "4m 9s", "04:09", "00:04:09"},
        {TimeSpan(0, 0, 0), "0m 0s", "00:00", "00:00:00"},
        {TimeSpan(12, 23, 59, 59), "12d 23h", "12D 23H", "23:59:59"},
        {-TimeSpan(1, 2, 3), "-2m -3s", "-02:-03", "01:02:03"},
    };
    for (const FormatterCase& c : cases) {
        SCOPED_TRACE(c.time.ToString());
        EXPECT_EQ(initials->FormatDisplayStringFromTimespan(c.time), c.hourMinuteInitials);
        EXPECT_EQ(twoUnits->FormatDisplayStringFromTimespan(c.time), c.twoUnitsWithInitials);
        EXPECT_EQ(clock->FormatDisplayStringFromTimespan(c.time), c.hoursMinutesSeconds);
    }
}

}  // namespace
