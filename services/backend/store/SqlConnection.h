#pragma once
// One connection to an SQL database, used by one thread at a time. Statements are single SQL
// statements with $1, $2, ... parameters, always bound, never pasted into the text. Failures
// throw StoreConflict when running the transaction again may succeed, StoreError otherwise.

#include <string>
#include <vector>

#include "services/backend/model/StoreError.h"
#include "services/backend/store/SqlParam.h"
#include "services/backend/store/SqlRows.h"

namespace services::backend {

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    // A write transaction takes the database's write lock at once where the database has one.
    virtual void Begin(bool write) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    // Inside a write transaction: holds off every other server's schema change until the end.
    virtual void LockSchema() = 0;
    virtual SqlRows Run(const std::string& sql, const std::vector<SqlParam>& params = {}) = 0;
    // False once the connection broke; the pool then drops it.
    virtual bool IsUsable() const = 0;
};

}  // namespace services::backend
