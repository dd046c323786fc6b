#include "game/save/SaveManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/core/PathHelper.h"
#include "game/save/SaveBridgeHooks.h"

namespace {

constexpr float kAutosaveSeconds = 5;

}  // namespace

// ---- Unmirrored typed calls -------------------------------------------------------------------

int SaveManager::GetInt(std::string_view key, int defaultValue) {
    SaveManager* bridge = Instance();
    bridge->OverridePref(key, PrefType::Int);
    return bridge->GetObj(key, defaultValue);
}

int SaveManager::GetInt(std::string_view key, std::string_view alias, int defaultValue) {
    return Instance()->GetObj(key, alias, defaultValue);
}

double SaveManager::GetDouble(std::string_view key, double defaultValue) {
    return Instance()->GetObj(key, defaultValue);
}

std::string SaveManager::GetString(std::string_view key, std::string_view defaultValue) {
    SaveManager* bridge = Instance();
    bridge->OverridePref(key, PrefType::String);
    return bridge->GetObj(key, defaultValue);
}

void SaveManager::SetInt(std::string_view key, int newValue) {
    SaveManager* bridge = Instance();
    bridge->OverridePref(key, PrefType::Int);
    bridge->AddChange(key, newValue);
}

void SaveManager::SetDouble(std::string_view key, double newValue) { Instance()->AddChange(key, newValue); }

void SaveManager::SetString(std::string_view key, std::string_view newValue) {
    SaveManager* bridge = Instance();
    bridge->OverridePref(key, PrefType::String);
    bridge->AddChange(key, std::string(newValue));
}

bool SaveManager::HasKey(std::string_view key) { return Instance()->KeyExists(key); }

void SaveManager::Save() { Instance()->SaveChanges(); }

bool SaveManager::Initialised() { return Instance()->initialised; }

// ---- The store --------------------------------------------------------------------------------

bool SaveManager::SaveChanges() {
    if (changes.Empty() || lockSaving) return true;
    platform::TaggedSaveFile file = SaveFile(filename);
    for (const auto& [key, value] : changes.Entries()) file.Write(key, value);
    if (platform::SaveFileResult result = file.Commit(); !result.Ok()) {
        engine::Log::Error("Failed to write the save file, keeping the changes for the next save: " + result.error);
        return false;
    }
    changes.Clear();
    return true;
}

void SaveManager::WaitSave() {
    if (!saveQueued) StartCoroutine(QueueSave());
}

engine::Routine SaveManager::QueueSave() {
    saveQueued = true;
    co_await engine::NextFrame{};
    // The legacy keys are deleted for good only once the file holds their values; otherwise a
    // crash would bring the old value back over a newer one at the next start.
    if (SaveChanges()) engine::PlayerPrefs::Save();
    saveQueued = false;
}

engine::Routine SaveManager::Autosave(float seconds) {
    for (;;) {
        co_await engine::WaitForSeconds{seconds};
        SaveChanges();
    }
}

void SaveManager::OverridePref(std::string_view key, PrefType prefType) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    switch (prefType) {
        case PrefType::String: AddChange(key, engine::PlayerPrefs::GetString(key)); break;
        case PrefType::Int: AddChange(key, engine::PlayerPrefs::GetInt(key)); break;
        case PrefType::Float: AddChange(key, static_cast<double>(engine::PlayerPrefs::GetFloat(key))); break;
    }
    engine::PlayerPrefs::DeleteKey(key);
    WaitSave();
}

void SaveManager::AddChange(std::string_view key, platform::SaveTagValue value) {
    changes.Set(std::string(key), value);
    data.Set(std::string(key), std::move(value));
}

bool SaveManager::LoadData(std::string_view file) {
    PathHelper::Instance()->LoadPath();
    // A damaged or foreign file is moved aside by the load: the game goes on as if there were none.
    platform::SaveFileLoad load = SaveFile(file).LoadOrMoveAside();
    if (load.status == platform::SaveFileStatus::Failed)
        engine::Log::Error("Could not read the save file, going on without it: " + load.error);
    // Values set or migrated earlier in this run are newer than the file's.
    for (const auto& [key, value] : load.tags.Entries())
        if (!data.Has(key)) data.Set(key, value);
    if (!dataLoaded) StartCoroutine(Autosave(kAutosaveSeconds));
    dataLoaded = true;
    return load.Ok();
}

void SaveManager::EnsureLoaded() {
    if (!dataLoaded) LoadData(filename);
}

bool SaveManager::KeyExists(std::string_view key) {
    if (engine::PlayerPrefs::HasKey(key)) return true;
    EnsureLoaded();
    return data.Has(key);
}

int SaveManager::GetObj(std::string_view key, int defaultValue) {
    EnsureLoaded();
    return data.GetInt(key, defaultValue);
}

int SaveManager::GetObj(std::string_view key, std::string_view alias, int defaultValue) {
    EnsureLoaded();
    return data.GetInt(data.Has(key) ? key : alias, defaultValue);
}

double SaveManager::GetObj(std::string_view key, double defaultValue) {
    EnsureLoaded();
    return data.GetDouble(key, defaultValue);
}

std::string SaveManager::GetObj(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    return data.GetString(key, defaultValue);
}

// ---- Pause, forced saves and the rest ---------------------------------------------------------

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) SaveChanges();
}

void SaveManager::ForceSave() {
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    if (hooks.saveCurrentCurrency) hooks.saveCurrentCurrency(true);
    if (hooks.saveLevel) hooks.saveLevel(true);
    SaveChanges();
}

void SaveManager::RecordFirstLaunch() {
    if (HasKey("firstLaunch")) return;
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    if (!hooks.saveDateTime) {
        engine::Log::Warning("Cannot record the first launch: the board's date text is not wired");
        return;
    }
    SetString("firstLaunch", hooks.saveDateTime(engine::Clock::ResistantNow()));
}

void SaveManager::AddToData(std::string_view id, platform::SaveTagValue saveData) {
    data.Set(std::string(id), std::move(saveData));
}

platform::SaveFileLoad SaveManager::GetData(std::string_view file) const { return SaveFile(file).Load(); }

platform::SaveFileRaw SaveManager::GetRawSaveData() const { return SaveFile(filename).ReadRawBytes(); }

bool SaveManager::MigrateFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::equivalent(fromPath, toPath, ec) || fromPath == toPath) return false;
    const fs::path source = fromPath / filename;
    if (!fs::is_regular_file(source, ec)) return false;
    const fs::path target = toPath / filename;
    fs::create_directories(target.parent_path(), ec);
    if (!ec) fs::copy_file(source, target, fs::copy_options::none, ec);
    if (ec) {
        engine::Log::Error("Could not move the save file to " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}
