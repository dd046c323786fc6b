#pragma once
// The tables of both stores, as numbered steps. A store at an older version is brought up to
// date at start, step by step in one transaction; a store newer than this server is refused.

#include <string>
#include <vector>

#include "services/backend/store/SqlConnection.h"

namespace services::backend {

class StoreSchema {
public:
    StoreSchema() = delete;

    static int LatestVersion();
    // Inside a write transaction: creates or migrates the tables and returns the version the
    // store had before. Throws StoreError for a store newer than LatestVersion().
    static int Migrate(SqlConnection& connection);
    // The version the store is at now; the version table must exist.
    static int CurrentVersion(SqlConnection& connection);
};

}  // namespace services::backend
