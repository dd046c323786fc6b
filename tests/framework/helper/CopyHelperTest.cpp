/*
 * Checks deep copies, the clipboard and the reported build platform. A deep copy goes through the
 * stored text form and back, so it yields an independent object but keeps no more than that form
 * can hold. The program's type registry is installed before each test, and a copy that cannot be
 * read back comes out as a failed result.
 */
#include "framework/helper/CopyHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/core/ProgramTypes.h"
#include "framework/helper/PlatformHelper.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/serialization/SerializableDateTime.h"

namespace {

using Vorn::Helper::CopyHelper;

class CopyHelperTest : public ::testing::Test {
protected:
    // The runtime member is constructed before this body runs, so capture and registry are set on
    // a live runtime.
    CopyHelperTest() {
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(Vorn::Core::BuildProgramTypes(nullptr));
    }
    engine::Runtime runtime;
};

TEST_F(CopyHelperTest, DeepCopyOfAListIsIndependent) {
    std::vector<std::string> source{"a", "b"};
    std::vector<std::string> copy = CopyHelper::DeepCopy(source).Value();
    EXPECT_EQ(copy, source);
    // Changes both the length and an element, so sharing of either would show up in the source.
    copy.push_back("c");
    copy[0] = "z";
    EXPECT_EQ(source, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CopyHelperTest, DeepCopyOfASharedRecordMakesANewObject) {
    auto source = std::make_shared<Vorn::Serialization::SerializableDateTime>(2024, 5, 1, 13, 4, 9);
    auto copy = CopyHelper::DeepCopy(source).Value();
    ASSERT_NE(copy, nullptr);
    // Compares the pointers, then the next line compares the dates they hold.
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->DateTime(), source->DateTime());
    // Null writes as the empty text, which does not read back.
    EXPECT_FALSE(CopyHelper::DeepCopy(std::shared_ptr<Vorn::Serialization::SerializableDateTime>()));
}

TEST_F(CopyHelperTest, DeepCopyKeepsWhatTheStoredFormKeeps) {
    // A float survives exactly, while a double that needs more than 15 digits comes back rounded.
    EXPECT_EQ(CopyHelper::DeepCopy(0.1f).Value(), 0.1f);
    EXPECT_EQ(CopyHelper::DeepCopy(1.0 / 3.0).Value(), 0.333333333333333);  // 15 digits are stored
    Vorn::OrderedMap<int, double> map{{2, 1.5}, {1, 2.5}};
    EXPECT_EQ(CopyHelper::DeepCopy(map).Value(), map);
}

TEST_F(CopyHelperTest, ClipboardAndPlatform) {
    CopyHelper::CopyTextToClipboard("gift code");
    EXPECT_EQ(engine::Device::Clipboard(), "gift code");
    // No platform has been set in this test yet, so this pins the starting value; the second check
    // shows that the answer follows the current platform.
    EXPECT_EQ(Vorn::Helper::PlatformHelper::BuildRuntimePlatform(), engine::RuntimePlatform::Android);
    engine::Platform::SetCurrent(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Vorn::Helper::PlatformHelper::BuildRuntimePlatform(), engine::RuntimePlatform::IPhonePlayer);
}

}  // namespace
