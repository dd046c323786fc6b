#pragma once
// The engine's preference store: strings, integers and floats by key, kept in
// "prefs.sqlite" in the persistent data folder.
//
// Sets and deletes live in memory until Save(), which commits all of them in one transaction;
// a crash loses at most what was not yet saved. Reads are served from memory and see every
// change made since the last save. The store opens on first use in each Runtime. A damaged
// file is moved aside and a fresh store starts; without a usable data folder the store still
// works, in memory only.

#include <cstdint>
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

    // Commits the pending changes. False when they could not be written (they stay pending
    // for the next save) or when the store is in memory only.
    static bool Save();

    // False when the store could not open its file and keeps everything in memory.
    static bool IsPersistent();
};

}  // namespace engine
