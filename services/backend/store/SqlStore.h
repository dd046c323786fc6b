#pragma once
// A store over an SQL database: a pool of connections, each call one transaction that runs
// again, up to MaxAttempts times, when it conflicts with another. The two stores differ only
// in their connections.

#include <cstddef>

#include "services/backend/model/AccountStore.h"
#include "services/backend/store/ConnectionPool.h"

namespace services::backend {

class SqlStore : public AccountStore {
public:
    static constexpr int MaxAttempts = 8;

    // Creates or migrates the schema at once; throws StoreError when it cannot.
    SqlStore(ConnectionPool::Connect connect, std::size_t maxConnections);

    void Read(const Work& work) override { Run(false, work); }
    void Write(const Work& work) override { Run(true, work); }

    int SchemaVersion();
    // The version the store was at before this server opened it.
    int SchemaVersionFound() const { return versionFound; }

private:
    void Run(bool write, const Work& work);

    ConnectionPool pool;
    int versionFound = 0;
};

}  // namespace services::backend
