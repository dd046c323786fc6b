#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PreferenceDatabase.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PlayerPrefsState {
    bool opened = false;
    std::unique_ptr<PreferenceDatabase> database;  // null: in memory only
    PreferenceMap values;                          // what reads see: stored rows with pending changes applied
    PreferenceChanges pending;
};

// ---- Opening ----------------------------------------------------------------------------

void MoveAsideIfPresent(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec)) MoveAside(file);
}

// The log and index files beside a damaged store belong to it and go with it.
bool MoveDamagedStoreAside(const fs::path& file, const std::string& reason) {
    std::string error;
    auto aside = MoveAside(file, &error);
    if (!aside) {
        Log::Error("PlayerPrefs: the preference store " + file.string() + " is damaged (" + reason +
                   ") and cannot be moved aside: " + error);
        return false;
    }
    MoveAsideIfPresent(PreferenceDatabase::WriteAheadLog(file));
    MoveAsideIfPresent(PreferenceDatabase::SharedMemory(file));
    Log::Error("PlayerPrefs: the preference store " + file.string() + " is damaged (" + reason + "); moved to " +
               aside->string() + ", starting with empty preferences");
    return true;
}

void KeepInMemory(const fs::path& folder, const std::string& reason) {
    Log::Error("PlayerPrefs: cannot open the preference store in " + folder.string() + " (" + reason +
               "); preferences are kept in memory only");
}

void Adopt(PlayerPrefsState& state, PreferenceDatabase::OpenResult& result, const fs::path& file) {
    if (result.skippedRows > 0)
        Log::Warning("PlayerPrefs: ignored " + std::to_string(result.skippedRows) + " unreadable rows in " +
                     file.string());
    state.database = std::move(result.database);
    state.values = std::move(result.values);
}

void Open(PlayerPrefsState& state) {
    state.opened = true;
    const fs::path folder = DataFolders::Persistent();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return KeepInMemory(folder, ec.message());

    const fs::path file = folder / "prefs.sqlite";
    auto result = PreferenceDatabase::Open(file);
    if (result.failure == PreferenceDatabase::OpenFailure::Damaged && MoveDamagedStoreAside(file, result.error))
        result = PreferenceDatabase::Open(file);
    if (result.database) return Adopt(state, result, file);
    KeepInMemory(folder, result.error);
}

PlayerPrefsState& State() {
    auto& state = Runtime::Current().State<PlayerPrefsState>();
    if (!state.opened) Open(state);
    return state;
}

// ---- Reading and changing ---------------------------------------------------------------

template <class T>
const T* Find(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, PreferenceValue value) {
    auto& state = State();
    state.pending.keyed.insert_or_assign(std::string(key), value);
    state.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& state = State();
    auto it = state.values.find(key);
    if (it != state.values.end()) state.values.erase(it);
    state.pending.keyed.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    state.values.clear();
    state.pending.Clear();
    state.pending.deleteAll = true;
}

bool PlayerPrefs::Save() {
    auto& state = State();
    if (!state.database) {
        state.pending.Clear();
        return false;
    }
    std::string error;
    if (!state.database->Commit(state.pending, &error)) {
        Log::Error("PlayerPrefs: saving the preferences failed (" + error + "); the changes stay pending");
        return false;
    }
    state.pending.Clear();
    return true;
}

bool PlayerPrefs::IsPersistent() { return State().database != nullptr; }

}  // namespace engine
