/*
 * Checks the platform state that is read through static calls. The state goes with the current
 * Runtime, so a Runtime is created before Platform is touched.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"

namespace {

using engine::Platform;
using engine::RuntimePlatform;

TEST(PlatformTest, ReportsAndroidByDefaultAndEditorsAreEditors) {
    engine::Runtime runtime;
    EXPECT_EQ(Platform::Current(), RuntimePlatform::Android);
    EXPECT_FALSE(Platform::IsEditor());
    EXPECT_TRUE(Platform::IsPlaying());
    for (auto editor : {RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor, RuntimePlatform::LinuxEditor}) {
        Platform::SetCurrent(editor);
        EXPECT_TRUE(Platform::IsEditor()) << Platform::Name(editor);
    }
    for (auto player : {RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer}) {
        Platform::SetCurrent(player);
        EXPECT_FALSE(Platform::IsEditor()) << Platform::Name(player);
    }
    // Development and playing are set separately from the platform, which is still LinuxPlayer
    // here.
    Platform::SetDevelopmentBuild(false);
    Platform::SetPlaying(false);
    EXPECT_FALSE(Platform::IsDevelopmentBuild());
    EXPECT_FALSE(Platform::IsPlaying());
}

TEST(PlatformTest, EachRuntimeStartsFromTheDefaults) {
    {
        engine::Runtime first;
        // A value other than the default, so that a leak into the next runtime would show as
        // IPhonePlayer.
        Platform::SetCurrent(RuntimePlatform::IPhonePlayer);
    }
    engine::Runtime second;
    EXPECT_EQ(Platform::Current(), RuntimePlatform::Android);
}

}  // namespace
