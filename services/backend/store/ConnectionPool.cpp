#include "services/backend/store/ConnectionPool.h"

namespace services::backend {

ConnectionPool::ConnectionPool(Connect connect, std::size_t capacity)
    : connect(std::move(connect)), capacity(capacity == 0 ? 1 : capacity) {}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex);
    returned.wait(lock, [this] { return !idle.empty() || out < capacity; });
    ++out;
    if (!idle.empty()) {
        std::unique_ptr<SqlConnection> connection = std::move(idle.back());
        idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    lock.unlock();
    try {
        return Lease(*this, connect());
    } catch (...) {
        Return(nullptr);
        throw;
    }
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection) {
    {
        std::lock_guard lock(mutex);
        --out;
        if (connection && connection->IsUsable()) idle.push_back(std::move(connection));
    }
    returned.notify_one();
}

}  // namespace services::backend
