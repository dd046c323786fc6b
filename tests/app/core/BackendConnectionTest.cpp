/*
 * Checks which backend a player talks to after it boots. Without a given address it must start the
 * embedded one and publish its loopback address through BackendAddress; with one it must use that
 * address or refuse to boot. The tests build a player over a temporary folder, boot it, and then
 * look at the shared base address and at whether the embedded store's file exists.
 */
#include "app/core/BackendConnection.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/Player.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "platform/backend/BackendAddress.h"
#include "services/backend/server/EmbeddedBackend.h"
#include "support/JsonText.h"
#include "support/TemporaryFolder.h"

namespace {

using platform::backend::BackendAddress;

// Despite the name, this only builds the player; each test calls Boot itself to check the outcome.
// The log sink discards the lines.
std::unique_ptr<app::Player> Booted(const std::filesystem::path& folder, std::optional<std::string> backendUrl) {
    app::PlayerOptions options;
    options.dataDir = folder;
    options.backendUrl = std::move(backendUrl);
    auto player = std::make_unique<app::Player>(options);
    engine::Log::SetSink([](const engine::LogLine&) {});
    return player;
}

// The player runs its own backend beside the data folder, so that wiping the data folder is a
// reinstall that the accounts and the cloud copy survive.
TEST(BackendConnectionTest, ThePlayerRunsTheBackendInsideItselfBesideTheDataFolder) {
    testing_support::TemporaryFolder folder;
    auto player = Booted(folder.Path(), std::nullopt);
    ASSERT_TRUE(player->Boot()) << player->BootError();

    const std::string base = BackendAddress::BaseUrl();
    // rfind from position 0 is a starts-with test, which leaves the port open.
    ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;
    EXPECT_TRUE(
        std::filesystem::exists(engine::DataFolders::Device() / services::backend::EmbeddedBackend::StoreFileName));
    // The store must not lie in the data folder, or wiping that folder would take the accounts
    // with it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / services::backend::EmbeddedBackend::StoreFileName));

    httplib::Client client(base);
    const auto reply = client.Get("/api/ip/");
    // Stops here when the request failed, since the reply is dereferenced next.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(testing_support::ParseJson(reply->body).value("country", ""), "Local");
    EXPECT_EQ(BackendAddress::Resolve("{backend}/forms/feedback"), base + "/forms/feedback");
}

TEST(BackendConnectionTest, AGivenBackendIsUsedWhenItIsHttpsOrOnThisMachine) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // Plain http passes only for the loopback host, and the ftp case shows that being local does
    // not excuse another scheme.
    for (const Case& c : {Case{"https://backend.example.com", true}, Case{"http://127.0.0.1:8080", true},
                          Case{"http://backend.example.com", false}, Case{"ftp://127.0.0.1", false}}) {
        SCOPED_TRACE(c.url);
        testing_support::TemporaryFolder folder;
        auto player = Booted(folder.Path(), std::string(c.url));
        EXPECT_EQ(player->Boot(), c.accepted);
        // A refused address must leave the base empty, not set to the rejected URL or to that of
        // the case before.
        EXPECT_EQ(BackendAddress::BaseUrl(), c.accepted ? c.url : "");
        if (!c.accepted) {
            EXPECT_NE(player->BootError().find("--backend needs an https address"), std::string::npos);
        }
        // Holds for refused addresses too: the player must not fall back to its embedded backend.
        EXPECT_FALSE(
            std::filesystem::exists(engine::DataFolders::Device() / services::backend::EmbeddedBackend::StoreFileName));
    }
}

}  // namespace
