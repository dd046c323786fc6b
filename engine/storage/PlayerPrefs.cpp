#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/loop/Application.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PreferenceDatabase.h"
#include "engine/storage/SaveProblem.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Written = std::function<void(bool)>;

struct PlayerPrefsState {
    bool opened = false;
    fs::path file;                                 // empty: no data folder, in memory only
    std::shared_ptr<PreferenceDatabase> database;  // null: cannot be written now
    PreferenceMap values;                          // what reads see: stored rows with pending changes applied
    PreferenceChanges pending;
    std::vector<Written> waiting;  // told when the next hand-off is on disk
    bool failing = false;          // the last open or write failed; logged once until one succeeds
    bool writerSource = false;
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

void ReportFailure(PlayerPrefsState& state, const std::string& line) {
    if (!state.failing) Log::Error("PlayerPrefs: " + line);
    state.failing = true;
}

void ReportSuccess(PlayerPrefsState& state) {
    if (state.failing) Log::Info("PlayerPrefs: saving works again");
    state.failing = false;
}

// Values already in memory are this run's and newer; the file adds what memory lacks.
void Adopt(PlayerPrefsState& state, PreferenceDatabase::OpenResult& result) {
    if (result.skippedRows > 0)
        Log::Warning("PlayerPrefs: ignored " + std::to_string(result.skippedRows) + " unreadable rows in " +
                     state.file.string());
    for (auto& [key, value] : result.values)
        if (!state.pending.deleteAll && !state.pending.keyed.contains(key))
            state.values.try_emplace(key, std::move(value));
    state.database = std::move(result.database);
}

std::optional<SaveWriter::Job> TakeCommit(PlayerPrefsState& state);

void OpenFile(PlayerPrefsState& state) {
    auto result = PreferenceDatabase::Open(state.file);
    if (result.failure == PreferenceDatabase::OpenFailure::Damaged && MoveDamagedStoreAside(state.file, result.error))
        result = PreferenceDatabase::Open(state.file);
    Adopt(state, result);
    if (!state.database)
        ReportFailure(state, SaveFailureLine(SaveProblemFromSqlite(result.errorCode),
                                             "cannot open " + state.file.string() + ": " + result.error));
    if (state.writerSource) return;
    state.writerSource = true;
    SaveWriter::AddSource({.rank = 0, .take = [&state] { return TakeCommit(state); }, .prepare = {}});
}

void Open(PlayerPrefsState& state) {
    state.opened = true;
    const fs::path folder = DataFolders::Persistent();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        Log::Error("PlayerPrefs: cannot make the data folder " + folder.string() + " (" + ec.message() +
                   "); preferences are kept in memory only");
        return;
    }
    state.file = folder / "prefs.sqlite";
    OpenFile(state);
}

PlayerPrefsState& State() {
    auto& state = Runtime::Current().State<PlayerPrefsState>();
    if (!state.opened) Open(state);
    return state;
}

// ---- Writing ----------------------------------------------------------------------------

// Changes that did not reach the disk go back under the ones made since.
void KeepUnder(PreferenceChanges& pending, PreferenceChanges&& older) {
    if (pending.deleteAll) return;
    for (auto& [key, value] : older.keyed) pending.keyed.try_emplace(key, std::move(value));
    pending.deleteAll = older.deleteAll;
}

void Tell(std::vector<Written>& waiting, bool written) {
    for (Written& w : std::exchange(waiting, {}))
        if (w) w(written);
}

// The pending changes as one transaction for the writer. Inside a background transition the
// log is not folded back, so an app that may be killed next waits on one flush only.
std::optional<SaveWriter::Job> TakeCommit(PlayerPrefsState& state) {
    if (state.pending.Empty() && state.waiting.empty()) return std::nullopt;
    if (!state.database) {
        // A store that could not be opened fails its turn, so no later store goes ahead of it.
        SaveWriter::Job job;
        job.work = [](std::string& error) {
            error = "the preference store is not open";
            return false;
        };
        return job;
    }
    auto changes = std::make_shared<PreferenceChanges>(std::exchange(state.pending, {}));
    auto waiting = std::make_shared<std::vector<Written>>(std::exchange(state.waiting, {}));
    const bool mayCheckpoint = !Application::IsPaused();
    SaveWriter::Job job;
    // Folded back before the commit, so the log's restart costs its extra flush in this job
    // and not in the next one, which may be a background transition's.
    job.work = [database = state.database, changes, mayCheckpoint](std::string& error) {
        if (mayCheckpoint) database->CheckpointIfLarge();
        if (database->Commit(*changes, &error)) return true;
        error = SaveFailureLine(SaveProblemFromSqlite(database->LastErrorCode()), error);
        return false;
    };
    job.done = [&state, changes, waiting](const SaveWriter::Outcome& outcome) {
        if (outcome.ok) {
            ReportSuccess(state);
        } else {
            KeepUnder(state.pending, std::move(*changes));
            ReportFailure(state, outcome.error);
        }
        Tell(*waiting, outcome.ok);
    };
    return job;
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
    // Reads already see this value, so writing it again would only cost the disk.
    if (auto it = state.values.find(key); it != state.values.end() && it->second == value) return;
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

bool PlayerPrefs::Save(std::function<void(bool written)> written) {
    auto& state = State();
    // A store that could not be written is tried again at every save.
    if (!state.database && !state.file.empty()) OpenFile(state);
    if (!state.database) {
        if (written) written(false);
        return false;
    }
    if (written) state.waiting.push_back(std::move(written));
    SaveWriter::Request();
    return !state.failing;
}

bool PlayerPrefs::IsPersistent() { return State().database != nullptr; }

}  // namespace engine
