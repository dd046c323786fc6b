#pragma once
// At most `capacity` connections, opened when first needed and kept for reuse. Acquire waits
// while all are out; a lease returns its connection when it ends, or drops it when it broke.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "services/backend/store/SqlConnection.h"

namespace services::backend {

class ConnectionPool {
public:
    using Connect = std::function<std::unique_ptr<SqlConnection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
            : pool(&pool), connection(std::move(connection)) {}
        Lease(Lease&& other) noexcept
            : pool(std::exchange(other.pool, nullptr)), connection(std::move(other.connection)) {}
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (pool) pool->Return(std::move(connection));
        }
        SqlConnection& operator*() const { return *connection; }
        SqlConnection* operator->() const { return connection.get(); }

    private:
        ConnectionPool* pool;
        std::unique_ptr<SqlConnection> connection;
    };

    ConnectionPool(Connect connect, std::size_t capacity);

    // Throws StoreError when a new connection cannot be opened.
    Lease Acquire();

private:
    void Return(std::unique_ptr<SqlConnection> connection);

    Connect connect;
    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<SqlConnection>> idle;
    std::size_t out = 0;
};

}  // namespace services::backend
