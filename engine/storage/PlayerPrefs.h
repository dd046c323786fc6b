#pragma once
// The engine's preference store: strings, integers and floats by key, kept in
// "prefs.sqlite" in the persistent data folder.
//
// Sets and deletes live in memory until Save(), which hands all of them to the save writer as
// one transaction (engine/storage/SaveWriter.h): a crash loses at most what was not yet saved.
// Reads are served from memory and see every change made since the last save. The store opens
// on first use in each Runtime. Only a damaged file (not a database, or failing its integrity
// check) is moved aside for a fresh store. A store that cannot be written now (a full disk,
// permissions, a read-only folder, a lock) keeps its changes in memory, logs once, and is tried
// again at every save; without a usable data folder the store works in memory only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // A read of a missing key, or of a key that holds another type, gives the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // A set replaces the key's value whatever its type was.
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Hands the pending changes over for writing; `written` is told, on the main thread, whether
    // they (and everything saved before) reached the disk. False when there is no store to
    // write to, or the last write failed; the changes then stay pending for the next save.
    static bool Save(std::function<void(bool written)> written = {});

    // False when the store could not open its file and keeps everything in memory.
    static bool IsPersistent();
};

}  // namespace engine
