/*
 * Checks the application's settings and the requests made of it, all through static calls that act
 * on the current runtime. Moving to the background adds to a count and opening an address adds to
 * a list, so a test can read back what was asked for. Each test makes its own runtime first and so
 * starts from the defaults.
 */
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

TEST(ApplicationTest, RequestsAreRecordedNotCarriedOut) {
    engine::Runtime runtime;
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 0);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());

    engine::Application::MoveToBackground();
    engine::Application::MoveToBackground();
    engine::Application::OpenURL("https://chat.example/invite");
    engine::Application::OpenURL("market://details?id=com.forge.shops");

    // Repeated requests are not merged: two calls count as two.
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 2);
    // Web and store addresses go into the same list, unchanged and in the order they were asked
    // for.
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{"https://chat.example/invite", "market://details?id=com.forge.shops"}));
}

TEST(ApplicationTest, SettingsHaveDefaultsAndCanBeSet) {
    engine::Runtime runtime;
    // Read before a setter has run, so a value left over from another runtime would show up here.
    EXPECT_EQ(engine::Application::Version(), "1.0.0");
    EXPECT_EQ(engine::Application::Identifier(), "com.forge.shops");
    EXPECT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    engine::Application::SetVersion("2.3.1");
    engine::Application::SetIdentifier("com.forge.shops.beta");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    EXPECT_EQ(engine::Application::Version(), "2.3.1");
    EXPECT_EQ(engine::Application::Identifier(), "com.forge.shops.beta");
    EXPECT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Application::SystemLanguage(), engine::SystemLanguage::German);
}

}  // namespace
