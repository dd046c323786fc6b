#pragma once
// Analytics platforms and events for the hub's and the batching's tests, and the program's type
// list with them added. A test platform records what it takes, reports ready when the test
// says so, and throws on demand.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/IAnalyticsPlatform.h"

namespace testing_support {

class TestAnalyticsPlatform : public engine::Reflected, public Vorn::Analytics::IAnalyticsPlatform {
    VORN_CLASS(TestAnalyticsPlatform, engine::Reflected)

public:
    void Initialize(std::function<void()> onComplete) override;
    void SendEvent(const Vorn::Analytics::AnalyticsEvent& analyticsEvent) override;
    void SetUserProperties(const std::vector<Vorn::Analytics::UserProperty>& properties) override;

    void ReportReady();

    // "name|key=value,...", with "|x<quantity>" for a batched event; "properties|key=value,...".
    std::vector<std::string> received;
    bool throwOnSend = false;
    bool throwOnProperties = false;

private:
    std::function<void()> onComplete;
};

class FirstTestPlatform : public TestAnalyticsPlatform {
    VORN_CLASS(FirstTestPlatform, TestAnalyticsPlatform)
};

class SecondTestPlatform : public TestAnalyticsPlatform {
    VORN_CLASS(SecondTestPlatform, TestAnalyticsPlatform)
};

// Throws from its start.
class BrokenStartPlatform : public TestAnalyticsPlatform {
    VORN_CLASS(BrokenStartPlatform, TestAnalyticsPlatform)

public:
    void Initialize(std::function<void()> onComplete) override;
};

// Coins of one currency: like events add up their amounts, which are not compared.
class TestCoinsEvent : public Vorn::Analytics::AnalyticsEvent {
    VORN_CLASS(TestCoinsEvent, Vorn::Analytics::AnalyticsEvent)

public:
    TestCoinsEvent() = default;
    TestCoinsEvent(std::string currency, double amount, std::vector<std::string> tags = {})
        : currency(std::move(currency)), amount(amount), tags(std::move(tags)) {}

    std::string EventName() const override { return "test_coins"; }
    Parameters GetFormattedParameters() const override;
    void OnAddToBatch(const AnalyticsEvent& other) override;

    std::string currency;
    double amount = 0;
    std::vector<std::string> tags;
};

// Has a batching rule in the tests' settings, but refuses batching.
class TestTapEvent : public Vorn::Analytics::AnalyticsEvent {
    VORN_CLASS(TestTapEvent, Vorn::Analytics::AnalyticsEvent)

public:
    std::string EventName() const override { return "test_tap"; }
    bool ExcludeFromBatch() const override { return true; }
    Parameters GetFormattedParameters() const override { return {}; }
};

// A small event to send in numbers.
std::shared_ptr<Vorn::Analytics::AnalyticsEvent> NamedEvent(std::string name);

// The program's types with FirstTestPlatform and SecondTestPlatform, or with FirstTestPlatform
// and BrokenStartPlatform, and the test events.
std::shared_ptr<const engine::TypeRegistry> AnalyticsTestTypes();
std::shared_ptr<const engine::TypeRegistry> AnalyticsTestTypesWithBrokenPlatform();

}  // namespace testing_support
