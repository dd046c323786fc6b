/*
 * Checks the log categories in the program's type registry: each type derived from the abstract
 * LogCategory base must be creatable, lie directly under Vorn.Debugging and appear in a fixed list
 * of names. Adding or removing a category therefore needs the same change in that list.
 */
#include "framework/debugging/DebuggingTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/core/ProgramTypes.h"
#include "framework/debugging/LogCategory.h"

namespace {

TEST(DebuggingTypesTest, EveryLogCategoryIsAConcreteTypeUnderItsSimpleName) {
    engine::Runtime runtime;
    auto types = Vorn::Core::BuildProgramTypes(nullptr);
    const engine::TypeInfo* base = types->Find<Vorn::Debugging::LogCategory>();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->IsAbstract());

    std::set<std::string> categories;
    for (const engine::TypeInfo* type : types->Types()) {
        // The base counts as assignable from itself, so it is skipped by identity; it is abstract
        // and not among the expected names.
        if (type == base || !base->IsAssignableFrom(*type)) continue;
        EXPECT_EQ(type->FullName(), "Vorn.Debugging." + type->Name());
        EXPECT_TRUE(type->CanCreate()) << type->Name();
        categories.insert(type->Name());
    }
    const std::set<std::string> expected = {
        "AdvertLogs",           "AnalyticsLogs",      "AuthenticationLogs", "CloudSaveLogs",
        "PrivacyLogs",          "AttributionSdkLogs", "CrashReportsLogs",   "SocialLogs",
        "CloudServicesLogs",    "DataLogs",           "IdleTimeLogs",       "NotificationsLogs",
        "PushNotificationLogs", "RemoteConfigLogs",   "SaveLogs",           "SurveyLogs"};
    EXPECT_EQ(categories, expected);
}

}  // namespace
