/*
 * Keeps preferences as rows of one SQLite table, and sorts failed opens into damage and passing
 * trouble. An open for writing prepares the table and statements, checks the file, loads the rows
 * and only then switches to write-ahead logging; if writing is unavailable, a separate read-only
 * connection may still supply the values. The preparing, loading and writing steps leave their
 * latest SQLite result in lastErrorCode, from which the failure is judged. Commits grow the log,
 * and the page count reported after them decides when CheckpointIfLarge folds it back.
 */
#include "engine/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <limits>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Stored kinds; the numbers are part of the file format.
enum Kind : int { KindString = 0, KindInt = 1, KindFloat = 2 };

// Only these mean the file itself is bad (not a database, damaged, or a database whose table is
// not the store's); every other failure (a full disk, permissions, a read-only folder, a lock)
// is passing, and moving the store aside would lose good data.
bool IsDamage(int errorCode) {
    // The low byte is the primary code, so extended codes are judged by their family: 779 (a
    // corrupt index) gives 11, SQLITE_CORRUPT.
    switch (errorCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        // CREATE TABLE IF NOT EXISTS accepts whatever prefs table is there, so one with other
        // columns shows up as this code when the statements are prepared.
        case SQLITE_ERROR:
        case SQLITE_MISMATCH:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Folded back into the file past this many pages (about 4 MiB), outside urgent saves.
constexpr int kCheckpointPages = 1000;
// Opening runs on the main thread and is tried again at every save, so it hardly waits for a
// lock; a commit runs on the writer thread and may.
constexpr int kOpenWaitMs = 50;
constexpr int kCommitWaitMs = 1000;

// Compares the stored type with the kind before reading, because SQLite's column functions would
// convert a mismatch silently, text "abc" to the integer 0 for example. On false the value is
// untouched and LoadAll counts the row as skipped.
bool ReadValue(sqlite3_stmt* row, int kind, PreferenceValue& value) {
    const int column = 2;
    const int type = sqlite3_column_type(row, column);
    switch (kind) {
        case KindString: {
            if (type != SQLITE_TEXT) return false;
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            value.emplace<std::string>(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
            return true;
        }
        case KindInt: {
            if (type != SQLITE_INTEGER) return false;
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            // SQLite integers have 64 bits: 3000000000 is a valid row but above 2147483647, so it
            // is refused rather than wrapped.
            if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
                return false;
            value.emplace<std::int32_t>(static_cast<std::int32_t>(number));
            return true;
        }
        case KindFloat:
            // SQLite cannot hold NaN and stores it as NULL.
            if (type == SQLITE_NULL) {
                value.emplace<float>(std::numeric_limits<float>::quiet_NaN());
                return true;
            }
            // The value column has no declared type, so a stored 2.0 stays a float and does not
            // come back as an integer.
            if (type != SQLITE_FLOAT) return false;
            value.emplace<float>(static_cast<float>(sqlite3_column_double(row, column)));
            return true;
        default:
            return false;
    }
}

}  // namespace

fs::path PreferenceDatabase::WriteAheadLog(const fs::path& file) { return fs::path(file) += "-wal"; }
fs::path PreferenceDatabase::SharedMemory(const fs::path& file) { return fs::path(file) += "-shm"; }

PreferenceDatabase::OpenResult PreferenceDatabase::Open(const fs::path& file) {
    OpenResult result = OpenForWriting(file);
    // Values that came with Unavailable were loaded through a connection SQLite had opened for
    // reading only, so no second read is needed.
    if (result.failure != OpenFailure::Unavailable || !result.values.empty()) return result;
    // Reading may still work (a read-only folder): the game then plays on what is stored.
    OpenResult read = OpenForReading(file);
    // Only the values are taken over. The failure and the missing database stay, so the caller
    // still knows that it cannot save.
    if (read.failure == OpenFailure::None) result.values = std::move(read.values);
    return result;
}

PreferenceDatabase::OpenResult PreferenceDatabase::OpenForWriting(const fs::path& file) {
    OpenResult result;
    // Owned from the start, so the early returns also close the connection, which SQLite usually
    // hands out even when opening fails.
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase());
    std::string error;
    const int rc =
        sqlite3_open_v2(file.c_str(), &database->connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    if (!ok) {
        database->lastErrorCode = rc;
        // Without a handle there is no connection to ask for a message, so the text comes from the
        // code alone.
        error = database->connection ? sqlite3_errmsg(database->connection) : sqlite3_errstr(rc);
    }
    // The file is read before the switch to the log, so a file that is not ours stays as it was.
    ok = ok && database->Prepare(&error) && database->CheckIntegrity(&error) &&
         database->LoadAll(result.values, result.skippedRows, &error) &&
         database->Execute("PRAGMA journal_mode=WAL", &error) &&
         database->Execute("PRAGMA wal_autocheckpoint=0", &error);
    // SQLite opens a store in a read-only folder for reading only, without failing: its values
    // serve the run, and it is opened for writing again at the next save.
    if (ok && sqlite3_db_readonly(database->connection, "main") == 1) {
        // The loaded values stay in the result while the database is left out; the connection
        // closes on return.
        result.failure = OpenFailure::Unavailable;
        // No step failed here, so lastErrorCode holds no error and the code is given by hand.
        result.errorCode = SQLITE_READONLY;
        result.error = "the store can only be read";
        return result;
    }
    if (ok) {
        // Replaces the short wait set by Prepare, since from here on the connection serves
        // commits.
        sqlite3_busy_timeout(database->connection, kCommitWaitMs);
        sqlite3_wal_hook(
            database->connection,
            [](void* self, sqlite3*, const char*, int pages) {
                static_cast<PreferenceDatabase*>(self)->pagesInLog = pages;
                return SQLITE_OK;
            },
            database.get());
        // Moving the pointer does not move the object, so the address given to the hook stays
        // valid.
        result.database = std::move(database);
        return result;
    }
    // Rows may already be loaded when a later step, such as the switch to the log, fails. Clearing
    // them also lets Open try the read-only way.
    result.values.clear();
    // A full disk can surface as a plain I/O error; the system error tells them apart. This must
    // run before the code is copied into the result.
    if (database->connection && (database->lastErrorCode & 0xff) == SQLITE_IOERR &&
        sqlite3_system_errno(database->connection) == ENOSPC)
        database->lastErrorCode = SQLITE_FULL;
    result.errorCode = database->lastErrorCode;
    result.error = std::move(error);
    result.failure = IsDamage(database->lastErrorCode) ? OpenFailure::Damaged : OpenFailure::Unavailable;
    return result;
}

PreferenceDatabase::OpenResult PreferenceDatabase::OpenForReading(const fs::path& file) {
    OpenResult result;
    std::error_code ec;
    // With no file there is nothing to read, and Open takes over an empty set of values.
    if (!fs::exists(file, ec)) return result;
    // This connection lives only for the call; just the values leave it, and the result carries no
    // database.
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase());
    std::string error;
    // Immutable: nothing beside the file can be made in a read-only folder, and nothing writes it.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &database->connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK || !database->LoadAll(result.values, result.skippedRows, &error)) {
        result.values.clear();
        result.failure = OpenFailure::Unavailable;
    }
    return result;
}

// Finalizing or closing null does nothing, so a half-opened database can be destroyed too. The
// statements go first because they belong to the connection.
PreferenceDatabase::~PreferenceDatabase() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close_v2(connection);
}

bool PreferenceDatabase::Prepare(std::string* error) {
    sqlite3_busy_timeout(connection, kOpenWaitMs);
    // With the log in use, FULL flushes it at every commit, so a commit that returned success has
    // been flushed to disk.
    if (!Execute("PRAGMA synchronous=FULL", error) ||
        !Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID",
                 error))
        return false;
    // Both statements are compiled once and reused by every commit. The replace swaps the whole
    // row, so a key that changes from integer to string gets its new kind and value together.
    for (auto [statement, sql] : {std::pair{&upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)"},
                                  std::pair{&remove, "DELETE FROM prefs WHERE key = ?"}}) {
        lastErrorCode = sqlite3_prepare_v2(connection, sql, -1, statement, nullptr);
        if (lastErrorCode != SQLITE_OK) {
            if (error) *error = sqlite3_errmsg(connection);
            return false;
        }
    }
    return true;
}

bool PreferenceDatabase::CheckIntegrity(std::string* error) {
    sqlite3_stmt* check = nullptr;
    lastErrorCode = sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &check, nullptr);
    if (lastErrorCode != SQLITE_OK) {
        if (error) *error = sqlite3_errmsg(connection);
        return false;
    }
    std::string problems;
    // The check gives a single "ok" row for a sound file, otherwise rows that describe problems,
    // which are joined into one message.
    while ((lastErrorCode = sqlite3_step(check)) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string line = text ? text : "";
        if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    }
    const bool stepped = lastErrorCode == SQLITE_DONE;
    if (!stepped && error) *error = sqlite3_errmsg(connection);
    sqlite3_finalize(check);
    // A check that could not finish, because of a lock for example, keeps its own code and is not
    // taken for damage by itself.
    if (!stepped) return false;
    if (problems.empty()) return true;
    // Problems arrive as ordinary rows and the statement still ends with success, so the code is
    // set here for IsDamage to see.
    lastErrorCode = SQLITE_CORRUPT;
    if (error) *error = "integrity check failed: " + problems;
    return false;
}

bool PreferenceDatabase::LoadAll(PreferenceMap& values, std::size_t& skippedRows, std::string* error) {
    sqlite3_stmt* row = nullptr;
    lastErrorCode = sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM prefs", -1, &row, nullptr);
    if (lastErrorCode != SQLITE_OK) {
        if (error) *error = sqlite3_errmsg(connection);
        return false;
    }
    while ((lastErrorCode = sqlite3_step(row)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        PreferenceValue value;
        // An unreadable row costs only its own key; the load goes on and still succeeds.
        if (ReadValue(row, sqlite3_column_int(row, 1), value))
            values.insert_or_assign(std::move(key), std::move(value));
        else
            ++skippedRows;
    }
    const bool ok = lastErrorCode == SQLITE_DONE;
    // The message is fetched before the statement is finalized, as later calls on the connection
    // may replace it.
    if (!ok && error) *error = sqlite3_errmsg(connection);
    sqlite3_finalize(row);
    return ok;
}

bool PreferenceDatabase::Execute(const char* sql, std::string* error) {
    lastErrorCode = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (lastErrorCode == SQLITE_OK) return true;
    if (error) *error = sqlite3_errmsg(connection);
    return false;
}

bool PreferenceDatabase::Step(sqlite3_stmt* statement, std::string* error) {
    lastErrorCode = sqlite3_step(statement);
    // Reset on failure as well, so the next change can bind again. The bindings are cleared
    // because they point into the caller's strings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (lastErrorCode == SQLITE_DONE) return true;
    if (error) *error = sqlite3_errmsg(connection);
    return false;
}

bool PreferenceDatabase::Write(const std::string& key, const PreferenceValue& value, std::string* error) {
    // SQLITE_STATIC makes no copy: the key and text must live until Step has run, which it does
    // before this method returns.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(upsert, 2, KindString);
        sqlite3_bind_text(upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (auto number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert, 2, KindInt);
        sqlite3_bind_int(upsert, 3, *number);
    } else {
        sqlite3_bind_int(upsert, 2, KindFloat);
        // Widening a float to double is exact, so the narrowing in ReadValue restores the same
        // number. NaN becomes NULL and is read back as NaN.
        sqlite3_bind_double(upsert, 3, std::get<float>(value));
    }
    return Step(upsert, error);
}

bool PreferenceDatabase::Remove(const std::string& key, std::string* error) {
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(remove, error);
}

bool PreferenceDatabase::Commit(const PreferenceChanges& changes, std::string* error) {
    if (changes.Empty()) return true;
    // Takes the write lock at once, so waiting for another writer happens here, before any change
    // is made.
    if (!Execute("BEGIN IMMEDIATE", error)) return false;
    // The wipe comes before the keyed changes, which were made after it: deleteAll with "a" set to
    // 1 leaves just "a".
    bool ok = !changes.deleteAll || Execute("DELETE FROM prefs", error);
    for (auto it = changes.keyed.begin(); ok && it != changes.keyed.end(); ++it)
        ok = it->second ? Write(it->first, *it->second, error) : Remove(it->first, error);
    ok = ok && Execute("COMMIT", error);
    // After some errors SQLite has already rolled back, and autocommit is on again. The plain
    // call, not Execute, keeps the first failure's code and message for the caller.
    if (!ok && !sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

// Works from the count the hook stored at the last commit: 999 pages are left alone, 1000 are
// folded back. If the checkpoint fails the count stays, so the next call tries again; after
// success the next commit reports the true size.
void PreferenceDatabase::CheckpointIfLarge() {
    if (pagesInLog < kCheckpointPages) return;
    // Passive: a reader elsewhere only delays it to a later save.
    if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
        pagesInLog = 0;
}

}  // namespace engine
