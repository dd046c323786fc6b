/*
 * Gives one test its own empty database and drops the PostgreSQL one again at the end. The
 * constructor settles a single location string, and opening the store or running a statement
 * connects anew from it, so the two meet only in the database itself. A skipped store keeps an
 * empty location, so callers check availability first.
 */
#include "support/services/backend/ScratchStore.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "services/backend/store/PostgresConnection.h"
#include "services/backend/store/PostgresStore.h"
#include "services/backend/store/SqliteConnection.h"
#include "services/backend/store/SqliteStore.h"

namespace testing_support {

namespace {

// An address with no query gets `?options=...`, while one ending in `?a=b` gets `&options=...`.
// The `=` inside the value is written `%3D` so that it is not read as a second key separator.
std::string WithSearchPath(const std::string& cluster, const std::string& schema) {
    const char joint = cluster.find('?') == std::string::npos ? '?' : '&';
    return cluster + joint + "options=-csearch_path%3D" + schema;
}

// The process id keeps parallel test processes apart, and the atomic counter keeps stores within
// one process apart.
std::string NewSchemaName() {
    static std::atomic<int> counter = 0;
    return "forge_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

}  // namespace

std::string StoreKindName(StoreKind kind) { return kind == StoreKind::Sqlite ? "sqlite" : "postgresql"; }

ScratchStore::ScratchStore(StoreKind kind) : kind(kind) {
    if (kind == StoreKind::Sqlite) {
        location = (folder.Path() / "backend.sqlite").string();
        address = "sqlite:" + location;
        return;
    }
    const char* cluster = std::getenv(ClusterVariable);
    if (!cluster || !*cluster) {
        skipReason = std::string(ClusterVariable) + " is not set: no PostgreSQL cluster to test against";
        return;
    }
    schema = NewSchemaName();
    services::backend::PostgresConnection(cluster).Run("CREATE SCHEMA " + schema);
    address = location = WithSearchPath(cluster, schema);
}

ScratchStore::~ScratchStore() {
    // The name is set only once a cluster address is found, so empty means SQLite or a skipped
    // store.
    if (schema.empty()) return;
    try {
        services::backend::PostgresConnection(std::getenv(ClusterVariable)).Run("DROP SCHEMA " + schema + " CASCADE");
    } catch (const std::exception&) {
        // The cluster may be gone at the end of a run; its folder goes with it.
    }
}

std::unique_ptr<services::backend::SqlStore> ScratchStore::Open() const {
    if (kind == StoreKind::Sqlite) return std::make_unique<services::backend::SqliteStore>(location);
    return std::make_unique<services::backend::PostgresStore>(location);
}

void ScratchStore::Execute(const std::string& sql) const {
    if (kind == StoreKind::Sqlite)
        services::backend::SqliteConnection(location, std::chrono::milliseconds(5000)).Run(sql);
    else
        services::backend::PostgresConnection(location).Run(sql);
}

}  // namespace testing_support
