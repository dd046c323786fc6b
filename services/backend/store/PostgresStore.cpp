/*
 * Gives the shared SQL store a factory that opens PostgreSQL connections from its own copy of the
 * address.
 */
#include "services/backend/store/PostgresStore.h"

#include "services/backend/store/PostgresConnection.h"

namespace services::backend {

PostgresStore::PostgresStore(const std::string& address, std::size_t maxConnections)
    : SqlStore([address] { return std::make_unique<PostgresConnection>(address); }, maxConnections) {}

}  // namespace services::backend
