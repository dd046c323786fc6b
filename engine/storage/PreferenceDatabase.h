#pragma once
// The preference store's file: one SQLite table of typed rows. Every commit is one transaction
// in write-ahead-log mode with full sync, so a kill at any moment leaves the last committed
// state or the one before it.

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
        Damaged,      // the file exists but cannot be read as a preference store
        Unavailable,  // no file can be made here, or another process holds it
    };

    struct OpenResult {
        std::unique_ptr<PreferenceDatabase> database;  // null on failure
        PreferenceMap values;                          // every stored row
        OpenFailure failure = OpenFailure::None;
        std::string error;
        std::size_t skippedRows = 0;  // rows whose stored type did not match their kind
    };

    // Opens or creates the store and reads all of it.
    static OpenResult Open(const std::filesystem::path& file);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    // Writes the changes in one transaction; on failure nothing of them is stored.
    bool Commit(const PreferenceChanges& changes, std::string* error);

    // The files SQLite keeps beside the store; they belong to it when it is moved aside.
    static std::filesystem::path WriteAheadLog(const std::filesystem::path& file);
    static std::filesystem::path SharedMemory(const std::filesystem::path& file);

private:
    PreferenceDatabase() = default;
    bool Prepare(std::string* error);
    bool LoadAll(PreferenceMap& values, std::size_t& skippedRows, std::string* error);
    bool Execute(const char* sql, std::string* error);
    bool Step(sqlite3_stmt* statement, std::string* error);
    bool Write(const std::string& key, const PreferenceValue& value, std::string* error);
    bool Remove(const std::string& key, std::string* error);

    sqlite3* connection = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    int lastErrorCode = 0;
};

}  // namespace engine
