#pragma once
// One SQLite connection: write-ahead log, full sync (every commit is on disk before it is
// acknowledged), foreign keys on, and a busy wait so that writers queue rather than fail.
// Statements are prepared once per connection and reused.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "services/backend/store/SqlConnection.h"

namespace services::backend {

class SqliteConnection final : public SqlConnection {
public:
    // ":memory:" opens a database that lives as long as this connection. Throws StoreError.
    SqliteConnection(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Begin(bool write) override;
    void Commit() override;
    void Rollback() noexcept override;
    void LockSchema() override {}  // a write transaction holds the database's one write lock
    SqlRows Run(const std::string& sql, const std::vector<SqlParam>& params = {}) override;
    bool IsUsable() const override { return true; }

    // The value of a pragma, for checks.
    std::string Pragma(const std::string& name);

private:
    void Exec(const char* sql);
    sqlite3_stmt* Prepared(const std::string& sql);
    [[noreturn]] void Fail(int code, const std::string& doing);

    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

}  // namespace services::backend
