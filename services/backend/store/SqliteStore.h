#pragma once
// The embedded default store: one SQLite file (write-ahead log, full sync), one writer at a
// time and readers beside it. ":memory:" keeps a database in memory on one connection, for
// the tests' in-process fake.

#include <chrono>
#include <filesystem>

#include "services/backend/store/SqlStore.h"

namespace services::backend {

class SqliteStore final : public SqlStore {
public:
    static constexpr std::size_t DefaultConnections = 8;
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{10'000};

    // Creates the file and its folder when missing; throws StoreError when it cannot be used.
    explicit SqliteStore(const std::filesystem::path& path, std::size_t maxConnections = DefaultConnections);
};

}  // namespace services::backend
