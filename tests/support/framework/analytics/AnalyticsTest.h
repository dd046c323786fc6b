#pragma once
// Fixture for the analytics hub: the framework's start-up over the analytics test types, a
// first scene "Main", the analytics log on, and the switches a test needs: terms accepted now or in an earlier run,
// the test platforms by class, all of them reporting ready.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/privacy/GDPRManager.h"
#include "support/framework/analytics/AnalyticsTestTypes.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

class AnalyticsTest : public FrameworkTest {
protected:
    explicit AnalyticsTest(std::shared_ptr<const engine::TypeRegistry> types = AnalyticsTestTypes()) {
        engine::UseTypeRegistry(std::move(types));
        Vorn::Debugging::DebugLogger::LoggerSettings().CategorySettings = {
            Vorn::Debugging::LogCategorySetting("AnalyticsLogs", true)};
        AddScene("Main");
    }

    // Before Start: the stored consent of an earlier run.
    static void AcceptedTermsEarlier() { engine::PlayerPrefs::SetString("GDPRHasGivenConsentSaveKey", "true"); }
    static void AcceptTerms() { Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true); }
    // Loads the first valid scene: the platforms are found there.
    void Start() { LoadNow("Main"); }

    template <class P>
    static P& Platform() {
        for (auto* platform : Vorn::Analytics::AnalyticsManager::AnalyticsPlatforms())
            if (auto* wanted = dynamic_cast<P*>(platform)) return *wanted;
        throw std::logic_error("no such analytics platform");
    }
    static void ReportAllReady() {
        for (auto* platform : Vorn::Analytics::AnalyticsManager::AnalyticsPlatforms())
            dynamic_cast<TestAnalyticsPlatform&>(*platform).ReportReady();
    }
};

}  // namespace testing_support
