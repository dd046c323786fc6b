// Servers keep nothing of their own: any of them answers any call over the one store they
// share, as several processes behind a load balancer do.

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <set>

#include <nlohmann/json.hpp>

#include "services/backend/server/BackendServer.h"
#include "support/JsonText.h"
#include "support/services/backend/ScratchStore.h"

namespace {

using nlohmann::json;
using testing_support::ScratchStore;
using testing_support::StoreKind;

// Runs each test on two servers over one store, once for each kind of store.
class SharedStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Each server gets a store object of its own, opened on the same scratch database, so the two
    // can share state only through the database. Skipping leaves SetUp at once, and the test body
    // is then not run.
    void SetUp() override {
        if (!scratch.Available()) GTEST_SKIP() << scratch.SkipReason();
        for (int i = 0; i < 2; ++i) {
            stores.push_back(scratch.Open());
            services::backend::ServerOptions options;
            options.keepAliveSeconds = 1;
            options.log = [](std::string_view) {};
            // The server is handed a reference to the store. The store sits behind a unique_ptr,
            // so it stays in place when the vector grows.
            servers.push_back(std::make_unique<services::backend::BackendServer>(*stores.back(), options));
            ASSERT_TRUE(servers.back()->Start("127.0.0.1", 0));
        }
    }
    // Sends a GET when the body is empty and a JSON POST otherwise, each time over a new
    // connection. When no reply comes the result is a null JSON value.
    json Call(int server, const std::string& path, const std::string& body, const std::string& ticket = "") {
        httplib::Client client(servers[server]->BaseUrl());
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
        const auto reply = body.empty() ? client.Get(path.c_str(), headers)
                                        : client.Post(path.c_str(), headers, body, "application/json");
        return reply ? testing_support::ParseJsonOrDiscarded(reply->body) : json();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // servers go before the stores they use, and the stores before the scratch database.
    ScratchStore scratch{GetParam()};
    std::vector<std::unique_ptr<services::backend::SqlStore>> stores;
    std::vector<std::unique_ptr<services::backend::BackendServer>> servers;
};

// Server 0 issues the ticket, server 1 accepts it and writes, and server 0 then reads that write,
// so neither relies on its own memory.
TEST_P(SharedStoreTest, ATicketFromOneServerWorksOnTheOther) {
    const json signedIn = Call(0, "/v1/sign-in", R"({"kind":"device","id":"d1","createAccount":true})");
    const std::string ticket = signedIn["ticket"], player = signedIn["playerId"];
    const json written = Call(1, "/v1/players/" + player + "/data", R"({"userData":{"SaveState":"s"}})", ticket);
    EXPECT_EQ(written["versions"]["SaveState"], 1) << testing_support::JsonText(written);
    EXPECT_EQ(Call(0, "/v1/players/" + player + "/data", "", ticket)["userData"]["SaveState"]["value"], "s");
}

// Eight threads sign in with the same new device id, four on each server. Whichever creates the
// account first, the others must find it rather than make another.
TEST_P(SharedStoreTest, RacingSignInsOnBothServersMakeOneAccount) {
    std::vector<std::future<std::string>> racers;
    for (int i = 0; i < 8; ++i)
        racers.push_back(std::async(std::launch::async, [this, i] {
            const json reply = Call(i % 2, "/v1/sign-in", R"({"kind":"device","id":"raced","createAccount":true})");
            return reply.value("playerId", std::string());
        }));
    std::set<std::string> players;
    // The set folds equal ids into one. get() also rethrows whatever a racer threw, such as on a
    // null reply.
    for (auto& racer : racers) players.insert(racer.get());
    EXPECT_EQ(players.size(), 1u);
    // Eight empty ids would also fold into one entry, so the single id must hold something.
    EXPECT_FALSE(players.begin()->empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, SharedStoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return testing_support::StoreKindName(info.param); });

}  // namespace
