/*
 * Checks that the SDK level equals the device's API level on Android, and is 0 with one logged
 * error on two other platforms.
 */
#include "framework/helper/AndroidVersionHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"

namespace {

using Vorn::Helper::AndroidVersionHelper;

TEST(AndroidVersionHelperTest, SdkLevelIsTheDevicesOnAndroidElseZeroWithAnError) {
    engine::Runtime runtime;
    // The empty sink swallows the output while capture keeps the lines for the assertions.
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
    engine::Device::SetApiLevel(29);
    engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
    EXPECT_EQ(AndroidVersionHelper::GetSDKLevel(), 29);
    EXPECT_TRUE(engine::Log::Captured().empty());

    for (auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxEditor}) {
        engine::Platform::SetCurrent(platform);
        // Clearing inside the loop makes the count of one belong to the current platform.
        engine::Log::ClearCaptured();
        EXPECT_EQ(AndroidVersionHelper::GetSDKLevel(), 0);
        EXPECT_EQ(engine::Log::CountContaining("Android API level", engine::LogLevel::Error), 1u);
    }
}

}  // namespace
