/*
 * Runs SQL on one SQLite handle and returns the rows as text. Run takes a cached statement from
 * Prepared, binds the parameters by name, steps it to the end and resets it for the next use.
 * Failures go through Fail, which makes lock and constraint errors a StoreConflict so that
 * SqlStore repeats the transaction.
 */
#include "services/backend/store/SqliteConnection.h"

namespace services::backend {

namespace {

bool IsConflict(int code) {
    // The low byte of an extended code is its primary code: a primary-key violation, 1555 or
    // 0x613, gives 0x13, which is SQLITE_CONSTRAINT.
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CONSTRAINT;
}

void Bind(sqlite3_stmt* statement, int index, const SqlParam& param) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the viewed string need not outlive this
    // call.
    if (const auto* text = std::get_if<std::string_view>(&param))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else
        sqlite3_bind_int64(statement, index, std::get<std::int64_t>(param));
}

// Resets the statement however the run ends, so the connection can commit or roll back.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        // A reset keeps the bound values, so they are cleared separately; otherwise a cached
        // statement could carry them into its next run.
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, std::chrono::milliseconds busyTimeout) {
    // NOMUTEX drops SQLite's own locking of the handle, so two threads must not use this
    // connection at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // it is null only when there was no memory for it.
        const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        db = nullptr;
        throw StoreError("Could not open the SQLite store " + path.string() + ": " + reason);
    }
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = FULL");
    Exec("PRAGMA foreign_keys = ON");
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
}

void SqliteConnection::Fail(int code, const std::string& doing) {
    const std::string message = doing + ": " + sqlite3_errmsg(db);
    if (IsConflict(code)) throw StoreConflict(message);
    throw StoreError(message);
}

void SqliteConnection::Exec(const char* sql) {
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) Fail(result, sql);
}

// IMMEDIATE takes the write lock at the start, where the busy wait applies. A plain BEGIN that
// reads first and writes later can fail at once if another writer got in between.
void SqliteConnection::Begin(bool write) { Exec(write ? "BEGIN IMMEDIATE" : "BEGIN"); }

void SqliteConnection::Commit() { Exec("COMMIT"); }

void SqliteConnection::Rollback() noexcept {
    // SQLite rolls back by itself after some errors and is then in autocommit mode again, with
    // nothing left to roll back.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* SqliteConnection::Prepared(const std::string& sql) {
    if (auto found = statements.find(sql); found != statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &statement, nullptr);
    if (result != SQLITE_OK) Fail(result, "Could not prepare a statement");
    statements.emplace(sql, statement);
    return statement;
}

SqlRows SqliteConnection::Run(const std::string& sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset{statement};
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite treats $1 as a name and numbers parameters by first appearance: in "b = $2 AND a
        // = $1", $2 has index 1. Looking up the name keeps params[0] with $1.
        const std::string name = "$" + std::to_string(i + 1);
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        if (index > 0) Bind(statement, index, params[i]);
    }
    SqlRows rows;
    const int columns = sqlite3_column_count(statement);
    for (int step = sqlite3_step(statement);; step = sqlite3_step(statement)) {
        if (step == SQLITE_DONE) return rows;
        if (step != SQLITE_ROW) Fail(step, "A statement failed");
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Asking for text first converts numbers too, so the byte count below is that of the
            // text. The pointer lasts only until the next step, hence the copy.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (text)
                row.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
            else
                row.emplace_back(std::nullopt);
        }
    }
}

std::string SqliteConnection::Pragma(const std::string& name) {
    SqlRows rows = Run("PRAGMA " + name);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0].value_or("");
}

}  // namespace services::backend
