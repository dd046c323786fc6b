#pragma once
// The store for a deployment that outgrows one machine: any number of stateless server
// processes share one PostgreSQL database. Everything a later call needs, session tickets
// included, lives in the database.

#include <string>

#include "services/backend/store/SqlStore.h"

namespace services::backend {

class PostgresStore final : public SqlStore {
public:
    static constexpr std::size_t DefaultConnections = 16;

    // `address` is a libpq URI ("postgresql://user@host:port/database?...") or connection
    // string. Throws StoreError when the database cannot be reached or migrated.
    explicit PostgresStore(const std::string& address, std::size_t maxConnections = DefaultConnections);
};

}  // namespace services::backend
