/*
 * Checks how StoreAddress::Parse tells SQLite and PostgreSQL addresses apart by their prefix.
 */
#include <gtest/gtest.h>

#include "services/backend/store/StoreAddress.h"

namespace {

using services::backend::StoreAddress;

TEST(StoreAddressTest, NamesTheTwoKindsAndNothingElse) {
    EXPECT_EQ(StoreAddress::Parse("sqlite:/data/b.sqlite")->Location(), "/data/b.sqlite");
    EXPECT_EQ(StoreAddress::Parse("sqlite:b.sqlite")->StoreKind(), StoreAddress::Kind::Sqlite);
    EXPECT_EQ(StoreAddress::Parse("postgresql://u@h:5432/db")->StoreKind(), StoreAddress::Kind::Postgres);
    // A PostgreSQL location keeps the whole address, prefix included, while a SQLite one is only
    // the path.
    EXPECT_EQ(StoreAddress::Parse("postgres://u@h/db")->Location(), "postgres://u@h/db");
    // A bare path, an empty path and an upper-case prefix are all refused.
    for (const char* bad : {"", "sqlite:", "mysql://h/db", "/data/b.sqlite", "SQLITE:b"})
        EXPECT_FALSE(StoreAddress::Parse(bad)) << bad;
}

}  // namespace
