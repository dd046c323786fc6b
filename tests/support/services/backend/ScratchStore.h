#pragma once
// A fresh, empty store of either kind for one test: a SQLite file in a temporary folder, or a
// schema of its own in the test PostgreSQL cluster named by FORGE_TEST_POSTGRES (dropped at
// the end). tools/test.sh always starts that cluster; without it the PostgreSQL cases skip.

#include <memory>
#include <string>

#include "services/backend/store/SqlStore.h"
#include "support/TemporaryFolder.h"

namespace testing_support {

enum class StoreKind { Sqlite, Postgres };

// "sqlite" and "postgresql", for test names.
std::string StoreKindName(StoreKind kind);

class ScratchStore {
public:
    static constexpr const char* ClusterVariable = "FORGE_TEST_POSTGRES";

    explicit ScratchStore(StoreKind kind);
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    // False (with the reason) when the kind cannot be had here.
    bool Available() const { return skipReason.empty(); }
    const std::string& SkipReason() const { return skipReason; }
    // The store's command-line address ("sqlite:..." or a PostgreSQL URI).
    const std::string& Address() const { return address; }
    // Opens the store anew each time, as a restarted server would.
    std::unique_ptr<services::backend::SqlStore> Open() const;
    // Runs one SQL statement on the store outside the server (to damage or inspect it).
    void Execute(const std::string& sql) const;

private:
    StoreKind kind;
    TemporaryFolder folder;
    std::string address;
    std::string location;  // the SQLite file or the PostgreSQL URI
    std::string schema;
    std::string skipReason;
};

}  // namespace testing_support
