/*
 * Checks the cloud record's JSON and text forms and how a record is fetched from backend user
 * data. A record is built, serialized and read back through the deserializer, while BackendHelper
 * first finds the text in the user data and then tries to parse it.
 */
#include "framework/cloudsave/CloudSaveState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/loop/Application.h"
#include "framework/cloudsave/BackendHelper.h"
#include "framework/cloudsave/CloudSaveStateDeserializer.h"
#include "framework/serialization/Serializer.h"
#include "support/EngineTest.h"

namespace {

using Vorn::CloudSave::BackendHelper;
using Vorn::CloudSave::CloudSaveState;
using Vorn::CloudSave::CloudSaveStateDeserializer;

class CloudSaveStateTest : public testing_support::EngineTest {
protected:
    // The start date has a different value in every field and the flag is true, so swapped or
    // defaulted members show up after reading back.
    static CloudSaveState Record() {
        Vorn::Save::SaveState state;
        state.saveStateEntries[std::string("MergeManagerLastShop")] = Vorn::Serialization::BoxedValue::Of(3);
        return CloudSaveState(std::move(state), 42.5, engine::DateTime(2024, 5, 1, 13, 4, 9), 12, true);
    }
};

TEST_F(CloudSaveStateTest, ReadsBackWhatItWrote) {
    // Set before the record is made, because Record() is given no model and the device supplies
    // it.
    engine::Device::SetModel("Pixel 7");
    const std::string json = Vorn::Serialization::Serializer::Serialize(Record()).Value();
    EXPECT_NE(json.find(R"("startDate":{"year":2024,"month":5,"day":1,"hour":13,"minute":4,"second":9})"),
              std::string::npos)
        << json;
    // The type name is stored beside the boxed value, which lets the entry come back as an int
    // below.
    EXPECT_NE(
        json.find(R"("saveState":{"saveStateEntries":{"MergeManagerLastShop":{"$content":3,"$type":"System.Int32"}}})"),
        std::string::npos)
        << json;

    std::unique_ptr<CloudSaveState> back;
    ASSERT_TRUE(CloudSaveStateDeserializer::TryDeserializeCloudSaveState(json, back));
    EXPECT_EQ(back->PlayTime(), 42.5);
    EXPECT_EQ(back->StartDate(), engine::DateTime(2024, 5, 1, 13, 4, 9));
    EXPECT_EQ(back->TotalSessions(), 12);
    EXPECT_TRUE(back->OverwriteLocal());
    EXPECT_EQ(back->DeviceModel(), "Pixel 7");
    EXPECT_EQ(back->BuildVersion(), engine::Application::Version());
    EXPECT_EQ(*back->SaveState().saveStateEntries.Find("MergeManagerLastShop")->As<int>(), 3);
}

TEST_F(CloudSaveStateTest, TextFormIsThreeKeyValueLines) {
    const std::string text = Record().ToString();
    EXPECT_TRUE(text.starts_with("[Play Time, 42.5]\n[Save Date, ")) << text;
    EXPECT_TRUE(text.ends_with("]\n[Save State, [MergeManagerLastShop, 3]]")) << text;
}

TEST_F(CloudSaveStateTest, UserDataWithoutAReadableRecordGivesNone) {
    struct Case {
        const char* name;
        platform::backend::UserData userData;
        bool hasText;
    };
    // The first case has no text to find; the other two have text that is no record, one cut short
    // and one an array instead of an object.
    const Case cases[] = {
        {"no entry", {{"Other", {"{}", 1, ""}}}, false},
        {"not JSON", {{"SaveState", {"{\"playTime\":", 1, ""}}}, true},
        {"wrong kind", {{"SaveState", {"[1,2]", 1, ""}}}, true},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the test shows the text being cleared when there is no entry.
        std::string text = "left over";
        EXPECT_EQ(BackendHelper::TryGetSerializedCloudStateFromBackendUserData(c.userData, text), c.hasText) << c.name;
        EXPECT_EQ(text.empty(), !c.hasText) << c.name;
        // Starts with a valid record, since a failed read has to reset it to null and not leave an
        // old record behind.
        std::unique_ptr<CloudSaveState> record = std::make_unique<CloudSaveState>(Record());
        EXPECT_FALSE(BackendHelper::TryGetCloudStateFromBackendUserData(c.userData, record)) << c.name;
        EXPECT_EQ(record, nullptr) << c.name;
    }
}

}  // namespace
