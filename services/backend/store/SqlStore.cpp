/*
 * Runs units of work as transactions on pooled connections. The constructor migrates the schema
 * before the store can be used; after that Run leases a connection, begins, hands the work a
 * SqlTransaction and commits. A conflict rolls back and repeats the whole work, so the work must
 * tolerate running more than once.
 */
#include "services/backend/store/SqlStore.h"

#include <chrono>
#include <random>
#include <thread>

#include "services/backend/store/SqlTransaction.h"
#include "services/backend/store/StoreSchema.h"

namespace services::backend {

namespace {

// A short random pause, longer with each attempt, so that two transactions that keep meeting
// drift apart.
void BackOff(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    // The first conflict waits 0 to 500 microseconds, the seventh 0 to 3500.
    std::uniform_int_distribution<int> microseconds(0, 500 * attempt);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
}

}  // namespace

SqlStore::SqlStore(ConnectionPool::Connect connect, std::size_t maxConnections)
    : pool(std::move(connect), maxConnections) {
    ConnectionPool::Lease connection = pool.Acquire();
    connection->Begin(true);
    try {
        versionFound = StoreSchema::Migrate(*connection);
        connection->Commit();
    } catch (...) {
        connection->Rollback();
        throw;
    }
}

int SqlStore::SchemaVersion() {
    ConnectionPool::Lease connection = pool.Acquire();
    connection->Begin(false);
    const int version = StoreSchema::CurrentVersion(*connection);
    connection->Commit();
    return version;
}

void SqlStore::Run(bool write, const Work& work) {
    for (int attempt = 1;; ++attempt) {
        ConnectionPool::Lease connection = pool.Acquire();
        try {
            // Begin is inside the try because taking the write lock can itself conflict.
            connection->Begin(write);
            SqlTransaction transaction(*connection);
            work(transaction);
            connection->Commit();
            return;
        } catch (const StoreConflict&) {
            connection->Rollback();
            // The eighth conflict ends the loop without another pause, as a StoreError that
            // callers see instead of StoreConflict.
            if (attempt == MaxAttempts) throw StoreError("The store stayed busy; gave up after 8 attempts");
            BackOff(attempt);
        } catch (...) {
            connection->Rollback();
            throw;
        }
    }
}

}  // namespace services::backend
