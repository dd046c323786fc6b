/*
 * Loads the shipped privacy assets, without writing any of its own, and checks that they neither
 * delay the sequence nor leave it to a manual call, and that both addresses use https.
 */
#include "framework/privacy/PrivacySettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/core/VornResourcesHelper.h"
#include "framework/privacy/PrivacyConstants.h"
#include "support/EngineTest.h"

namespace {

using Vorn::Privacy::PrivacyConstants;
using Vorn::Privacy::PrivacySettings;
using PrivacySettingsTest = testing_support::EngineTest;

TEST_F(PrivacySettingsTest, TheShippedAssetsStartAtOnceAndHoldBothAddresses) {
    const std::optional<PrivacySettings> settings = Vorn::VornResourcesHelper::LoadObject<PrivacySettings>();
    // Must stop the test when empty, since reading through an empty optional is undefined.
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->manuallyCallPrivacyRequests);
    EXPECT_FALSE(settings->delayPrivacyRequests);
    EXPECT_TRUE(PrivacyConstants::VornPrivacyUrl().starts_with("https://"));
    EXPECT_TRUE(PrivacyConstants::AppleEulaUrl().starts_with("https://"));
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
