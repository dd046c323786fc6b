#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/general/BoundedCurveAttribute.h"
#include "framework/general/DailyRewardState.h"
#include "framework/general/DataGameEntity.h"
#include "framework/general/DropdownVariable.h"
#include "framework/general/ExampleDataUILookupButton.h"
#include "framework/general/FolderReference.h"
#include "framework/general/PlatformIDCollection.h"
#include "framework/general/ReadOnlyAttribute.h"
#include "framework/general/RemoteValueComponent.h"
#include "framework/general/ReplaceRule.h"
#include "framework/serialization/Serializer.h"
#include "support/EngineTest.h"

namespace {

using engine::RuntimePlatform;
using Vorn::General::PlatformIDCollection;

class HelperRecordsTest : public testing_support::EngineTest {};

TEST_F(HelperRecordsTest, PlatformIdsAnswerTheFirstEntryOfAPlatformOrNothing) {
    PlatformIDCollection ids;
    EXPECT_EQ(ids.GetPlatformId(RuntimePlatform::Android), nullptr);
    EXPECT_EQ(ids.IdForCurrentPlatform(), std::nullopt);

    ids.platformSpecificIds = {{RuntimePlatform::IPhonePlayer, "ios-app"},
                               {RuntimePlatform::Android, "first"},
                               {RuntimePlatform::Android, "second"}};
    ASSERT_NE(ids.GetPlatformId(RuntimePlatform::Android), nullptr);
    EXPECT_EQ(ids.GetPlatformId(RuntimePlatform::Android)->AppId(), "first");
    EXPECT_EQ(ids.GetPlatformId(RuntimePlatform::LinuxEditor), nullptr);

    engine::Platform::SetCurrent(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ids.GetCurrentPlatformId()->Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ids.IdForCurrentPlatform(), "ios-app");
    engine::Platform::SetCurrent(RuntimePlatform::LinuxEditor);
    EXPECT_EQ(ids.IdForCurrentPlatform(), std::nullopt);
}

TEST_F(HelperRecordsTest, SettingAPlatformIdChangesTheFirstEntryOrAppendsOne) {
    PlatformIDCollection ids;
    ids.platformSpecificIds = {{RuntimePlatform::Android, "first"}, {RuntimePlatform::Android, "second"}};
    ids.SetPlatformId(RuntimePlatform::Android, "changed");
    ids.SetPlatformId(RuntimePlatform::IPhonePlayer, "ios-app");
    ASSERT_EQ(ids.platformSpecificIds.size(), 3u);
    EXPECT_EQ(ids.platformSpecificIds[0].AppId(), "changed");
    EXPECT_EQ(ids.platformSpecificIds[1].AppId(), "second");
    EXPECT_EQ(ids.platformSpecificIds[2].Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ids.platformSpecificIds[2].AppId(), "ios-app");
}

TEST_F(HelperRecordsTest, PlatformIdsStoreThePlatformByName) {
    using Vorn::Serialization::Serializer;
    PlatformIDCollection ids;
    ids.platformSpecificIds = {{RuntimePlatform::IPhonePlayer, "ios-app"}, {RuntimePlatform::Android, "app"}};
    const auto text = Serializer::Serialize(ids);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(),
              "{\"platformSpecificIds\":[{\"platform\":\"IPhonePlayer\",\"appId\":\"ios-app\"},"
              "{\"platform\":\"Android\",\"appId\":\"app\"}]}");

    auto read = Serializer::Deserialize<PlatformIDCollection>(text.Value());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().GetPlatformId(RuntimePlatform::Android)->AppId(), "app");
    EXPECT_EQ(read.Value().GetPlatformId(RuntimePlatform::IPhonePlayer)->AppId(), "ios-app");
}

TEST_F(HelperRecordsTest, SmallRecordsKeepTheirValues) {
    const Vorn::General::DropdownVariable eventType("SessionStart");
    const std::string& text = eventType;
    EXPECT_EQ(text, "SessionStart");
    EXPECT_EQ(eventType.Value(), "SessionStart");

    const Vorn::General::ReplaceRule rule("{name}", "Smith");
    EXPECT_EQ(rule.replace, "{name}");
    EXPECT_EQ(rule.replaceWith, "Smith");
}

TEST_F(HelperRecordsTest, BoundedCurveConstructorsFillTheMissingCornersFromTheUnitBox) {
    using Vorn::General::BoundedCurveAttribute;
    const std::vector<std::pair<BoundedCurveAttribute, engine::Rect>> cases = {
        {BoundedCurveAttribute(), engine::Rect(0, 0, 1, 1)},
        {BoundedCurveAttribute(3), engine::Rect(0, 0, 1, 1)},
        {BoundedCurveAttribute(2.0f, 5.0f), engine::Rect(0, 0, 2, 5)},
        {BoundedCurveAttribute(-1.0f, -2.0f, 3.0f, 4.0f, 2), engine::Rect(-1, -2, 4, 6)},
    };
    for (const auto& [attribute, bounds] : cases) EXPECT_EQ(attribute.bounds, bounds);
    EXPECT_EQ(BoundedCurveAttribute().height, 1);
    EXPECT_EQ(BoundedCurveAttribute(3).height, 3);
    EXPECT_EQ(BoundedCurveAttribute(2.0f, 5.0f, 4).height, 4);
}

TEST_F(HelperRecordsTest, LookupButtonShowsItsTitleAndReportsItsId) {
    auto* button = engine::GameObject::Create("Button")->AddComponent<Vorn::Data::Example::ExampleDataUILookupButton>();
    std::vector<std::string> titles;
    button->titleSetEvent.Add([&](const std::string& title) { titles.push_back(title); });
    button->OnButtonPressed();  // nothing to call yet

    std::vector<int> pressed;
    button->buttonPressedAction = [&](int id) { pressed.push_back(id); };
    button->Setup(42, "Iron Sword");
    button->OnButtonPressed();
    EXPECT_EQ(button->Id(), 42);
    EXPECT_EQ(titles, std::vector<std::string>{"Iron Sword"});
    EXPECT_EQ(pressed, std::vector<int>{42});
}

TEST_F(HelperRecordsTest, DailyRewardStateStoresItsDateAsARecordAndItsStreak) {
    using Vorn::General::DailyRewardState;
    using Vorn::Serialization::Serializer;
    DailyRewardState state(engine::DateTime(2024, 5, 1, 13, 4, 9), 3);
    EXPECT_EQ(state.CollectStreak(), 3);
    EXPECT_EQ(state.NextClaimDate(), engine::DateTime(2024, 5, 1, 13, 4, 9));
    const auto text = Serializer::Serialize(state);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(),
              "{\"nextClaimDate\":{\"year\":2024,\"month\":5,\"day\":1,\"hour\":13,\"minute\":4,\"second\":9},"
              "\"collectStreak\":3}");

    auto empty = Serializer::Deserialize<DailyRewardState>("{}");
    ASSERT_TRUE(empty) << empty.Error();
    DailyRewardState read = std::move(empty).Value();
    EXPECT_EQ(read.CollectStreak(), 0);
    EXPECT_EQ(read.NextClaimDate(), engine::DateTime(1, 1, 1, 0, 0, 0));
}

// The records are written by type name and field, so their registration is part of the data.
TEST_F(HelperRecordsTest, RecordsAreRegisteredWithTheirNamesAndFields) {
    const engine::TypeRegistry& registry = *engine::CurrentTypeRegistry();
    const std::vector<std::pair<std::string, std::vector<std::string>>> records = {
        {"Vorn.General.PlatformIDCollection", {"platformSpecificIds"}},
        {"Vorn.General.PlatformIDCollection+PlatformSpecificID", {"platform", "appId"}},
        {"Vorn.General.DropdownVariable", {"value"}},
        {"Vorn.General.FolderReference", {"GUID"}},
        {"Vorn.General.ReplaceRule", {"replace", "replaceWith"}},
        {"Vorn.General.BoundedCurveAttribute", {"bounds", "height"}},
        {"Vorn.General.ReadOnlyAttribute", {}},
        {"Vorn.General.DailyRewardState", {"nextClaimDate", "collectStreak"}},
    };
    for (const auto& [name, fields] : records) {
        const engine::TypeInfo* type = registry.FindByFullName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
        std::vector<std::string> names;
        for (const engine::MemberInfo& member : type->Members()) names.push_back(member.Name());
        EXPECT_EQ(names, fields) << name;
    }
    EXPECT_TRUE(Vorn::General::DataGameEntity::StaticType().IsAbstract());
    const engine::TypeInfo& remote = Vorn::RemoteConfig::RemoteValueComponent::StaticType();
    EXPECT_EQ(remote.FullName(), "Vorn.RemoteConfig.RemoteValueComponent");
    EXPECT_TRUE(remote.IsAbstract());
    EXPECT_TRUE(remote.IsComponent());
    EXPECT_EQ(Vorn::Data::Example::ExampleDataUILookupButton::StaticType().FullName(),
              "Vorn.Data.Example.ExampleDataUILookupButton");
}

}  // namespace
