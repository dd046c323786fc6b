/*
 * Checks how analytics settings are read from JSON, once from text in the test and once from the
 * asset loaded through Resources, using the captured log to tell whether the reader complained.
 */
#include "framework/analytics/AnalyticsSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace {

using Vorn::Analytics::BatchSendCriteria;

class AnalyticsSettingsTest : public ::testing::Test {
protected:
    AnalyticsSettingsTest() {
        // The sink swallows the output while capture keeps the lines, which both tests then
        // inspect.
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
    }

    engine::Runtime runtime;
};

TEST_F(AnalyticsSettingsTest, MissingFieldsKeepDefaultsAndAnUnknownCriteriaDoesNotBatch) {
    const auto settings = nlohmann::json::parse(R"({"batchSettings": {"batchElementInfos": [
        {"eventTypeDropdown": "TestCoinsEvent"},
        {"displayName": "weekly", "eventTypeDropdown": "TestTapEvent", "sendCriteria": "SendWeekly"}]}})")
                              .get<Vorn::Analytics::AnalyticsSettings>();
    const auto& rules = settings.batchSettings.BatchElementInfos();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].TypeName(), "TestCoinsEvent");
    EXPECT_EQ(rules[0].SendCriteria(), BatchSendCriteria::DontBatch);
    EXPECT_EQ(rules[0].BatchLifespan(), 60);
    // The unknown name ends in the same value as the missing one above, so only the log line below
    // tells the two cases apart.
    EXPECT_EQ(rules[1].SendCriteria(), BatchSendCriteria::DontBatch);
    EXPECT_TRUE(engine::Log::AnyContaining("the batch rule \"weekly\" has the unknown sendCriteria \"SendWeekly\""));
}

TEST_F(AnalyticsSettingsTest, TheShippedAssetReadsCleanlyWithoutRules) {
    auto settings = engine::Resources::Load<Vorn::Analytics::AnalyticsSettings>("Vorn/AnalyticsSettings");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->batchSettings.BatchElementInfos().empty());
    // One captured line of any kind fails this, so new logging while the asset loads would break
    // the test.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
