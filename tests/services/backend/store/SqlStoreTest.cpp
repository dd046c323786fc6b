// The stores' schema and transactions, on both SQLite and PostgreSQL.

#include <gtest/gtest.h>

#include "services/backend/store/SqliteConnection.h"
#include "services/backend/store/StoreAddress.h"
#include "services/backend/store/StoreSchema.h"
#include "support/services/backend/ScratchStore.h"

namespace {

using namespace services::backend;
using testing_support::ScratchStore;
using testing_support::StoreKind;

// Gives each test a scratch database of the kind it is run for, and skips it where that kind is
// not available.
class SqlStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (!scratch.Available()) GTEST_SKIP() << scratch.SkipReason();
    }

    ScratchStore scratch{GetParam()};
};

TEST_P(SqlStoreTest, SchemaIsCreatedOnceAndKeptAcrossRestarts) {
    {
        // The inner block closes the first store before the second is opened, so what the second
        // one finds must come from the database.
        auto store = scratch.Open();
        // SchemaVersionFound() is what was there on opening, 0 for a new database; SchemaVersion()
        // is what the store has after setting itself up.
        EXPECT_EQ(store->SchemaVersionFound(), 0);
        EXPECT_EQ(store->SchemaVersion(), StoreSchema::LatestVersion());
        store->Write([](StoreTransaction& tx) {
            tx.CreateAccount("P1", "Desktop", 1);
            tx.AddLink(LinkKind::Device, "d1", "P1");
        });
    }
    auto reopened = scratch.Open();
    EXPECT_EQ(reopened->SchemaVersionFound(), StoreSchema::LatestVersion());
    std::optional<std::string> owner;
    reopened->Read([&](StoreTransaction& tx) { owner = tx.FindOwner(LinkKind::Device, "d1"); });
    EXPECT_EQ(owner, "P1");
}

TEST_P(SqlStoreTest, AStoreNewerThanTheServerIsRefused) {
    // Creates the schema and closes the store at once, so that the version row exists for the next
    // statement to raise.
    scratch.Open();
    scratch.Execute("UPDATE schema_version SET version = " + std::to_string(StoreSchema::LatestVersion() + 1));
    // A try block is used because the message is checked too. FAIL() returns from the test when
    // nothing is thrown.
    try {
        scratch.Open();
        FAIL() << "a newer schema was opened";
    } catch (const StoreError& refused) {
        EXPECT_NE(std::string(refused.what()).find("newer than this server"), std::string::npos) << refused.what();
    }
}

TEST_P(SqlStoreTest, AFailingTransactionLeavesNothingBehind) {
    auto store = scratch.Open();
    store->Write([](StoreTransaction& tx) { tx.CreateAccount("P1", "", 1); });
    // The work throws after two successful statements, so both the account and its link must be
    // rolled back.
    EXPECT_THROW(store->Write([](StoreTransaction& tx) {
        tx.CreateAccount("P2", "", 1);
        tx.AddLink(LinkKind::Device, "d2", "P2");
        throw StoreError("stopped half way");
    }),
                 StoreError);
    // The same id twice conflicts every time: the store gives up after its retries.
    EXPECT_THROW(store->Write([](StoreTransaction& tx) {
        tx.CreateAccount("P3", "", 1);
        tx.CreateAccount("P1", "", 1);
    }),
                 StoreError);
    // Each flag starts at the opposite of what is expected, so a Read() that never ran its work
    // would fail the test.
    bool found2 = true, found3 = true, found1 = false;
    store->Read([&](StoreTransaction& tx) {
        found1 = tx.AccountExists("P1");
        found2 = tx.AccountExists("P2") || tx.FindOwner(LinkKind::Device, "d2").has_value();
        found3 = tx.AccountExists("P3");
    });
    EXPECT_TRUE(found1);
    EXPECT_FALSE(found2);
    EXPECT_FALSE(found3);
}

TEST_P(SqlStoreTest, ValuesKeepEveryByteThroughBoundParameters) {
    auto store = scratch.Open();
    // Holds characters that mean something in SQL text, both placeholder styles ($1 and ?1) and a
    // multi-byte UTF-8 character. Values pasted into a statement rather than bound would come back
    // changed or break it.
    const std::string awkward = "quote ' double \" back \\ percent % dollar $1 question ?1 \xE2\x82\xAC end";
    const std::string big(300 * 1024, 'z');
    std::vector<UserDataEntry> read;
    store->Write([&](StoreTransaction& tx) {
        tx.CreateAccount("P1", awkward, 1);
        tx.WriteUserData("P1", "awkward", awkward, 2);
        tx.WriteUserData("P1", "big", big, 3);
    });
    store->Read([&](StoreTransaction& tx) { read = tx.ReadUserData("P1"); });
    ASSERT_EQ(read.size(), 2u);
    // The entries are taken by position: "awkward" comes before "big" both by key and by order of
    // writing.
    EXPECT_EQ(read[0].value, awkward);
    EXPECT_EQ(read[1].value, big);
}

INSTANTIATE_TEST_SUITE_P(Stores, SqlStoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return testing_support::StoreKindName(info.param); });

TEST(SqliteStoreTest, EveryConnectionUsesTheLogAndFullSync) {
    testing_support::ScratchStore scratch(StoreKind::Sqlite);
    scratch.Open();
    // A second connection, opened directly on the same file. Write-ahead logging is recorded in
    // the file, but SQLite keeps synchronous and foreign_keys per connection, so each connection
    // has to set them itself.
    SqliteConnection connection(StoreAddress::Parse(scratch.Address())->Location(), std::chrono::milliseconds(100));
    EXPECT_EQ(connection.Pragma("journal_mode"), "wal");
    // SQLite reports the FULL level as the number 2.
    EXPECT_EQ(connection.Pragma("synchronous"), "2");
    EXPECT_EQ(connection.Pragma("foreign_keys"), "1");
}

}  // namespace
