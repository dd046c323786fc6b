/*
 * Records analytics traffic as text and lets a test decide when a platform becomes ready or fails.
 * Initialize() only keeps the callback it is given, and ReportReady() runs it later. SendEvent()
 * and SetUserProperties() append to the same `received` list, so the order between events and
 * properties stays visible. The registration functions decide which platforms exist in the two
 * registries built at the end.
 */
#include "support/framework/analytics/AnalyticsTestTypes.h"

#include <stdexcept>

#include "framework/analytics/AnalyticsEventCustom.h"
#include "framework/analytics/AnalyticsValues.h"
#include "framework/analytics/EventFieldIgnoreCompareAttribute.h"
#include "framework/core/ProgramTypes.h"

namespace testing_support {

namespace {

using Vorn::Analytics::AnalyticsEvent;
using Vorn::Analytics::AnalyticsValues;

// The bar after the name is written even without parameters, so a batch of three such events reads
// "name||x3" and a single one "name|".
std::string Describe(const AnalyticsEvent& analyticsEvent) {
    std::string text = analyticsEvent.EventName() + "|";
    const char* separator = "";
    for (const AnalyticsEvent::Parameter& parameter : analyticsEvent.FormattedParameters()) {
        text += separator + parameter.first + "=" + AnalyticsValues::Text(parameter.second);
        separator = ",";
    }
    if (analyticsEvent.BatchedQuantity() != 1) text += "|x" + std::to_string(analyticsEvent.BatchedQuantity());
    return text;
}

void RegisterEvents(engine::TypeRegistry& registry) {
    // The attribute applies to the field registered just before it, `amount`. Events that differ
    // only in amount therefore count as alike, while `currency` and `tags` are still compared.
    registry.Class<TestCoinsEvent>("AnalyticsTest.TestCoinsEvent")
        .Field("currency", &TestCoinsEvent::currency)
        .Field("amount", &TestCoinsEvent::amount)
        .Attr(Vorn::Analytics::EventFieldIgnoreCompareAttribute{})
        .Field("tags", &TestCoinsEvent::tags);
    registry.Class<TestTapEvent>("AnalyticsTest.TestTapEvent");
}

// The shared base carries the interface for its subclasses and is abstract, so only the concrete
// platforms can be made.
void RegisterPlatformBase(engine::TypeRegistry& registry) {
    registry.Class<TestAnalyticsPlatform>("AnalyticsTest.TestAnalyticsPlatform")
        .Abstract()
        .Implements<Vorn::Analytics::IAnalyticsPlatform>();
    registry.Class<FirstTestPlatform>("AnalyticsTest.FirstTestPlatform");
}

void RegisterTestTypes(engine::TypeRegistry& registry) {
    RegisterPlatformBase(registry);
    registry.Class<SecondTestPlatform>("AnalyticsTest.SecondTestPlatform");
    RegisterEvents(registry);
}

// BrokenStartPlatform stands in for the second platform, beside a first one that works, so a test
// can see how one failing start affects the other.
void RegisterTestTypesWithBrokenPlatform(engine::TypeRegistry& registry) {
    RegisterPlatformBase(registry);
    registry.Class<BrokenStartPlatform>("AnalyticsTest.BrokenStartPlatform");
    RegisterEvents(registry);
}

}  // namespace

void TestAnalyticsPlatform::Initialize(std::function<void()> onCompleteGiven) {
    onComplete = std::move(onCompleteGiven);
}

void TestAnalyticsPlatform::SendEvent(const AnalyticsEvent& analyticsEvent) {
    // Thrown before anything is recorded, so a failed send leaves no line in `received`.
    if (throwOnSend) throw std::runtime_error("service offline");
    received.push_back(Describe(analyticsEvent));
}

void TestAnalyticsPlatform::SetUserProperties(const std::vector<Vorn::Analytics::UserProperty>& properties) {
    if (throwOnProperties) throw std::runtime_error("service offline");
    std::string text = "properties|";
    const char* separator = "";
    for (const auto& property : properties) {
        text += separator + property.Key + "=" + AnalyticsValues::Text(property.Value);
        separator = ",";
    }
    received.push_back(text);
}

void TestAnalyticsPlatform::ReportReady() {
    // Does nothing before Initialize() has stored a callback. The callback is kept after the call,
    // so a second report runs it again.
    if (onComplete) onComplete();
}

// Throws without storing the callback, so a later ReportReady() on this platform has no effect.
void BrokenStartPlatform::Initialize(std::function<void()>) { throw std::runtime_error("no service key"); }

// `tags` are left out here: they do not show among these parameters although they are a registered
// field.
AnalyticsEvent::Parameters TestCoinsEvent::GetFormattedParameters() const {
    return {MakeParameter("currency", currency), MakeParameter("amount", amount)};
}

void TestCoinsEvent::OnAddToBatch(const AnalyticsEvent& other) {
    // Adds the other event's amount to this one, so 5 and then 3 give 8. An event of another type
    // changes nothing.
    if (const auto* coins = dynamic_cast<const TestCoinsEvent*>(&other)) amount += coins->amount;
}

std::shared_ptr<AnalyticsEvent> NamedEvent(std::string name) {
    return std::make_shared<Vorn::Analytics::AnalyticsEventCustom>(std::move(name), AnalyticsEvent::Parameters{});
}

std::shared_ptr<const engine::TypeRegistry> AnalyticsTestTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterTestTypes);
    return types;
}

std::shared_ptr<const engine::TypeRegistry> AnalyticsTestTypesWithBrokenPlatform() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterTestTypesWithBrokenPlatform);
    return types;
}

}  // namespace testing_support
