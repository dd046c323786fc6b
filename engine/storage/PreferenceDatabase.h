#pragma once
// The preference store's file: one SQLite table of typed rows. Every commit is one transaction
// in write-ahead-log mode with full sync, so a kill at any moment leaves the last committed
// state or the one before it. The log is folded back into the file only when asked
// (Checkpoint), so a commit costs one flush. After Open, the connection belongs to whichever
// single thread commits.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceDatabase {
public:
    enum class OpenFailure {
        None,
        Damaged,      // not a database, or it fails its integrity check: only this is moved aside
        Unavailable,  // cannot be opened for writing now (full disk, permissions, read-only, locked)
    };

    struct OpenResult {
        std::unique_ptr<PreferenceDatabase> database;  // null on failure
        PreferenceMap values;                          // every stored row; also when the store could only be read
        OpenFailure failure = OpenFailure::None;
        int errorCode = 0;  // SQLite's
        std::string error;
        std::size_t skippedRows = 0;  // rows whose stored type did not match their kind
    };

    // Opens or creates the store and reads all of it. A store that cannot be written is still
    // read when it can be (Unavailable, with its values).
    static OpenResult Open(const std::filesystem::path& file);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    // Writes the changes in one transaction; on failure nothing of them is stored.
    bool Commit(const PreferenceChanges& changes, std::string* error);
    int LastErrorCode() const { return lastErrorCode; }
    // Folds the log back into the file once it has grown past a bound; two flushes when it does.
    void CheckpointIfLarge();

    // The files SQLite keeps beside the store; they belong to it when it is moved aside.
    static std::filesystem::path WriteAheadLog(const std::filesystem::path& file);
    static std::filesystem::path SharedMemory(const std::filesystem::path& file);

private:
    PreferenceDatabase() = default;
    static OpenResult OpenForWriting(const std::filesystem::path& file);
    static OpenResult OpenForReading(const std::filesystem::path& file);
    bool Prepare(std::string* error);
    bool CheckIntegrity(std::string* error);
    bool LoadAll(PreferenceMap& values, std::size_t& skippedRows, std::string* error);
    bool Execute(const char* sql, std::string* error);
    bool Step(sqlite3_stmt* statement, std::string* error);
    bool Write(const std::string& key, const PreferenceValue& value, std::string* error);
    bool Remove(const std::string& key, std::string* error);

    sqlite3* connection = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    int lastErrorCode = 0;
    int pagesInLog = 0;  // written by SQLite's log hook after each commit
};

}  // namespace engine
