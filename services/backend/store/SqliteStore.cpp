/*
 * Supplies the shared store with a factory for SQLite connections and creates the file's folder
 * before the first one opens.
 */
#include "services/backend/store/SqliteStore.h"

#include <system_error>

#include "services/backend/store/SqliteConnection.h"

namespace services::backend {

namespace {

bool InMemory(const std::filesystem::path& path) { return path == ":memory:"; }

ConnectionPool::Connect Connector(const std::filesystem::path& path) {
    if (!InMemory(path) && path.has_parent_path()) {
        // An error here is dropped because opening the file then fails and reports it.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    return [path] { return std::make_unique<SqliteConnection>(path, SqliteStore::DefaultBusyTimeout); };
}

}  // namespace

// Each connection to ":memory:" would get a separate database, so the pool is held to one.
SqliteStore::SqliteStore(const std::filesystem::path& path, std::size_t maxConnections)
    : SqlStore(Connector(path), InMemory(path) ? 1 : maxConnections) {}

}  // namespace services::backend
