/*
 * Builds analytics events by hand and reads back what they would send, without starting the
 * analytics service. An event keeps its own parameters apart from those added later and joins them
 * only when the formatted list is asked for. Texts turns such a list into "key=value" lines, so
 * order and values are compared together. A small parameter maker shows how a value that is not
 * plain text becomes a parameter.
 */
#include "framework/analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEventCustom.h"
#include "framework/analytics/AnalyticsValues.h"
#include "framework/analytics/EventParameterCreator.h"
#include "support/EngineTest.h"

namespace {

using Vorn::Analytics::AnalyticsEvent;
using Vorn::Analytics::AnalyticsEventCustom;
using Vorn::Analytics::AnalyticsValues;

// Keeps the order of the parameters and any repeated key, which a map would lose.
std::vector<std::string> Texts(const AnalyticsEvent::Parameters& parameters) {
    std::vector<std::string> texts;
    for (const auto& [key, value] : parameters) texts.push_back(key + "=" + AnalyticsValues::Text(value));
    return texts;
}

// A parameter maker gives only a key and a boxed value; the base class turns the two into a
// parameter.
class Shop : public Vorn::Analytics::EventParameterCreator {
    VORN_CLASS(Shop, Vorn::Analytics::EventParameterCreator)

public:
    std::string ParameterKey() const override { return "shop"; }
    Vorn::Serialization::BoxedValue GetValue() const override {
        return Vorn::Serialization::BoxedValue::Of(std::vector<int>{1, 2});
    }
};

class AnalyticsEventTest : public testing_support::EngineTest {};

TEST_F(AnalyticsEventTest, FormattedParametersAreTheOwnThenTheAddedOnesAndChangeNothing) {
    AnalyticsEventCustom event("merge", {AnalyticsEvent::MakeParameter("level", 3)});
    event.AddAdditionalParameters({AnalyticsEvent::MakeParameter("gold", 2.5)});
    event.AddAdditionalParameters(
        {AnalyticsEvent::MakeParameter("shop", "forge"), AnalyticsEvent::MakeParameter("first", true)});
    const std::vector<std::string> expected{"level=3", "gold=2.5", "shop=forge", "first=true"};
    EXPECT_EQ(Texts(event.FormattedParameters()), expected);
    // Asked a second time, because joining the lists into the event itself would make the added
    // parameters appear twice.
    EXPECT_EQ(Texts(event.FormattedParameters()), expected);
    // Only "level" is the event's own; the three added ones are kept elsewhere.
    EXPECT_EQ(event.CustomEventParameters()->size(), 1u);
}

TEST_F(AnalyticsEventTest, ACustomEventKeepsTheGivenListOrHasNone) {
    auto list = std::make_shared<AnalyticsEvent::Parameters>();
    AnalyticsEventCustom kept("kept", list);
    // Added after the event was made and still seen by it: the event shares the caller's list and
    // takes no copy.
    list->push_back(AnalyticsEvent::MakeParameter("late", 1));
    EXPECT_EQ(kept.CustomEventParameters(), list);
    EXPECT_EQ(Texts(kept.FormattedParameters()), std::vector<std::string>{"late=1"});

    // The typed null pointer selects the constructor that takes a shared list. Formatting must
    // then cope with having no list at all.
    AnalyticsEventCustom absent("absent", std::shared_ptr<AnalyticsEvent::Parameters>());
    EXPECT_EQ(absent.CustomEventParameters(), nullptr);
    EXPECT_TRUE(absent.FormattedParameters().empty());
}

TEST_F(AnalyticsEventTest, ExclusionAndBatchCountsAreTheEventsOwn) {
    AnalyticsEventCustom event("tap", AnalyticsEvent::Parameters{});
    EXPECT_FALSE(event.ExcludeFromSending());
    event.ForceExcludeFromSending(true);
    EXPECT_TRUE(event.ExcludeFromSending());
    event.AddToBatch(AnalyticsEventCustom("tap", AnalyticsEvent::Parameters{}));
    event.AddToBatch(AnalyticsEventCustom("tap", AnalyticsEvent::Parameters{}));
    // The event counts itself, so one and two added make 3.
    EXPECT_EQ(event.BatchedQuantity(), 3);
}

TEST_F(AnalyticsEventTest, AParameterMakerSendsItsValueAsJsonText) {
    const AnalyticsEvent::Parameter parameter = Shop().GetFormattedValue();
    EXPECT_EQ(parameter.first, "shop");
    // As gives null for another type, so this is asserted before the value is read. The vector {1,
    // 2} has to arrive as the text "[1,2]".
    ASSERT_NE(parameter.second.As<std::string>(), nullptr);
    EXPECT_EQ(*parameter.second.As<std::string>(), "[1,2]");
}

}  // namespace
