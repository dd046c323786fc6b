#pragma once
// One PostgreSQL connection through libpq. Transactions run at READ COMMITTED; the account
// rules' invariants are unique keys of the tables, so a transaction that meets another one's
// id (unique violation), a serialization failure or a deadlock is a conflict and runs again.
// Statements are prepared once per connection. A connection that broke is not reused.

#include <string>
#include <unordered_map>

#include "services/backend/store/SqlConnection.h"

struct pg_conn;

namespace services::backend {

class PostgresConnection final : public SqlConnection {
public:
    // A libpq connection string or URI. Throws StoreError when the server cannot be reached.
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    void Begin(bool write) override;
    void Commit() override;
    void Rollback() noexcept override;
    void LockSchema() override;
    SqlRows Run(const std::string& sql, const std::vector<SqlParam>& params = {}) override;
    bool IsUsable() const override;

private:
    const std::string& PreparedName(const std::string& sql);

    pg_conn* connection = nullptr;
    std::unordered_map<std::string, std::string> prepared;  // statement text to its name
};

}  // namespace services::backend
