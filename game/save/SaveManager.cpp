#include "game/save/SaveManager.h"

#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveProblem.h"
#include "engine/time/Clock.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/SaveManager.h"
#include "game/core/PathHelper.h"
#include "game/save/PersistentSaveLoad.h"
#include "game/save/SaveBridgeHooks.h"
#include "platform/savefile/SaveFileFormat.h"

namespace {

constexpr float kAutosaveSeconds = 5;
// After the preference store in every hand-off, so the file is never ahead of the store in force.
constexpr int kFileRank = 1;

// A wipe's deletion of the save file, from the wipe until the writer has done it. Kept by the
// runtime, not the bridge: the bridge that asked for it goes with its scene, and the next one
// must neither read the old file meanwhile nor write before it is gone, and a deletion that
// failed is made again at the next save.
struct SaveFileWipe {
    bool pending = false;
    int writerSource = 0;
};

SaveFileWipe& FileWipe() { return engine::Runtime::Current().State<SaveFileWipe>(); }

engine::SaveWriter::Job DeleteJob(const std::filesystem::path& path) {
    engine::SaveWriter::Job job;
    job.work = [path](std::string& failure) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) failure = "Could not delete " + path.string() + ": " + ec.message();
        return !ec;
    };
    // What the bridges held back meanwhile goes next.
    job.done = [](const engine::SaveWriter::Outcome& outcome) {
        if (outcome.ok) {
            FileWipe().pending = false;
            engine::SaveWriter::Request();
        } else if (outcome.attempted) {
            engine::Log::Error("Failed to delete the save file: " + outcome.error);
        }
    };
    return job;
}

// Beside the preference store's write of the wiped values, after it, as every file write.
void RequestFileDeletion(const std::filesystem::path& path) {
    SaveFileWipe& wipe = FileWipe();
    wipe.pending = true;
    if (!wipe.writerSource)
        wipe.writerSource = engine::SaveWriter::AddSource({
            .rank = kFileRank,
            .take = [path]() -> std::optional<engine::SaveWriter::Job> {
                if (FileWipe().pending) return DeleteJob(path);
                return std::nullopt;
            },
            .prepare = {},
        });
    engine::SaveWriter::Request();
}

}  // namespace

// ---- Unmirrored typed calls -------------------------------------------------------------------

namespace {

// Ints and strings may still stand in the legacy preferences; doubles never did.
template <class Plain>
void MigrateLegacy(SaveManager& bridge, std::string_view key) {
    if constexpr (std::is_same_v<Plain, int>)
        bridge.OverridePref(key, SaveManager::PrefType::Int);
    else if constexpr (std::is_same_v<Plain, std::string>)
        bridge.OverridePref(key, SaveManager::PrefType::String);
}

}  // namespace

template <class Plain>
Plain SaveManager::Get(std::string_view key, BridgePassed<Plain> defaultValue) {
    SaveManager* bridge = Instance();
    MigrateLegacy<Plain>(*bridge, key);
    return bridge->GetObj(key, defaultValue);
}

template <class Plain>
void SaveManager::Set(std::string_view key, BridgePassed<Plain> newValue) {
    SaveManager* bridge = Instance();
    if (bridge->heldUntilSceneLoad) return;
    MigrateLegacy<Plain>(*bridge, key);
    bridge->AddChange(key, Plain(newValue));
}

template int SaveManager::Get<int>(std::string_view, int);
template double SaveManager::Get<double>(std::string_view, double);
template std::string SaveManager::Get<std::string>(std::string_view, std::string_view);
template void SaveManager::Set<int>(std::string_view, int);
template void SaveManager::Set<double>(std::string_view, double);
template void SaveManager::Set<std::string>(std::string_view, std::string_view);

int SaveManager::GetInt(std::string_view key, std::string_view alias, int defaultValue) {
    return Instance()->GetObj(key, alias, defaultValue);
}

bool SaveManager::HasKey(std::string_view key) { return Instance()->KeyExists(key); }

void SaveManager::Save() { Instance()->SaveChanges(); }

bool SaveManager::Initialised() { return Instance()->initialised; }

// ---- The store --------------------------------------------------------------------------------

bool SaveManager::SaveChanges() {
    if (lockSaving || heldUntilSceneLoad) return false;
    JoinWriter();
    // The preference store joins the file at the same moment.
    Vorn::Save::SaveManager::SaveAll();
    engine::SaveWriter::Request();
    return !fileDirty;
}

void SaveManager::WaitSave() {
    if (!saveQueued) StartCoroutine(QueueSave());
}

// The legacy keys' deletion and the save values holding their values reach the preference
// store in one transaction, and the file after it.
engine::Routine SaveManager::QueueSave() {
    saveQueued = true;
    co_await engine::NextFrame{};
    SaveChanges();
    saveQueued = false;
}

engine::Routine SaveManager::Autosave(float seconds) {
    for (;;) {
        co_await engine::WaitForSeconds{seconds};
        if (heldUntilSceneLoad) continue;
        BringOwnersUpToDate();
        SaveChanges();
    }
}

void SaveManager::BringOwnersUpToDate() {
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    if (hooks.saveCurrentCurrency) hooks.saveCurrentCurrency(false);
    if (hooks.saveLevel) hooks.saveLevel(false);
    if (auto* playTime = engine::FindObjectOfType<PersistentSaveLoad>()) playTime->CountPlayTime();
}

// ---- Handing over to the writer ----------------------------------------------------------------

// The writer may ask after this bridge is gone; it then has nothing to give.
void SaveManager::JoinWriter() {
    if (writerSource) return;
    std::weak_ptr<SaveManager*> weak = self;
    writerSource = engine::SaveWriter::AddSource({
        .rank = kFileRank,
        .take = [weak]() -> std::optional<engine::SaveWriter::Job> {
            if (auto bridge = weak.lock()) return (*bridge)->TakeFileJob();
            return std::nullopt;
        },
        .prepare = {},
    });
}

void SaveManager::OnDestroy() { engine::SaveWriter::RemoveSource(writerSource); }

std::optional<engine::SaveWriter::Job> SaveManager::TakeFileJob() {
    if (lockSaving || heldUntilSceneLoad || FileWipe().pending || (changes.Empty() && !fileDirty)) return std::nullopt;
    // The file's other tags are kept: they are read once, before the first write.
    EnsureLoaded();
    fileImage.Merge(changes);
    changes.Clear();
    std::string error;
    std::optional<engine::Bytes> bytes = platform::SaveFileFormat::Encode(fileImage, &error);
    if (!bytes) {
        fileDirty = true;
        engine::Log::Error("Failed to write the save file, keeping the changes for the next save: " + error);
        return std::nullopt;
    }
    engine::SaveWriter::Job job;
    job.work = [path = SaveFile(filename).Path(), bytes = std::move(*bytes)](std::string& failure) {
        int errorNumber = 0;
        if (engine::WriteFileAtomically(path, bytes, &failure, &errorNumber)) return true;
        failure = engine::SaveFailureLine(engine::SaveProblemFromErrno(errorNumber), failure);
        return false;
    };
    job.done = [self = std::weak_ptr<SaveManager*>(self)](const engine::SaveWriter::Outcome& outcome) {
        if (auto bridge = self.lock()) (*bridge)->FileWritten(outcome);
    };
    return job;
}

// A write that failed, or waited on a store that failed, is made again from the image.
void SaveManager::FileWritten(const engine::SaveWriter::Outcome& outcome) {
    if (outcome.ok) {
        if (fileDirty) engine::Log::Info("The save file is written again");
        fileDirty = false;
        return;
    }
    if (outcome.attempted && !fileDirty) engine::Log::Error("Failed to write the save file: " + outcome.error);
    fileDirty = true;
}

void SaveManager::OverridePref(std::string_view key, PrefType prefType) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    switch (prefType) {
        case PrefType::String:
            AddChange(key, engine::PlayerPrefs::GetString(key));
            break;
        case PrefType::Int:
            AddChange(key, engine::PlayerPrefs::GetInt(key));
            break;
        case PrefType::Float:
            AddChange(key, static_cast<double>(engine::PlayerPrefs::GetFloat(key)));
            break;
    }
    engine::PlayerPrefs::DeleteKey(key);
    WaitSave();
}

void SaveManager::AddChange(std::string_view key, platform::SaveTagValue value) {
    // The file gets it anyway; recording it again would only rewrite the file.
    if (const platform::SaveTagValue* held = data.Find(key); held && *held == value && dataLoaded) return;
    changes.Set(std::string(key), value);
    data.Set(std::string(key), std::move(value));
}

bool SaveManager::LoadData(std::string_view file) {
    PathHelper::Instance()->LoadPath();
    // A damaged or foreign file is moved aside by the load: the game goes on as if there were none.
    // A file that a wipe is deleting is not there any more.
    platform::SaveFileLoad load = FileWipe().pending
                                      ? platform::SaveFileLoad{{platform::SaveFileStatus::Missing, {}}, {}}
                                      : SaveFile(file).LoadOrMoveAside();
    if (load.status == platform::SaveFileStatus::Failed)
        engine::Log::Error("Could not read the save file, going on without it: " + load.error);
    // Values set or migrated earlier in this run are newer than the file's.
    for (const auto& [key, value] : load.tags.Entries())
        if (!data.Has(key)) data.Set(key, value);
    fileImage = std::move(load.tags);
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

// ---- Wiped local data --------------------------------------------------------------------------

void SaveManager::Awake() {
    wipedSubscription = Vorn::Save::SaveManager::LocalDataWipedAction().Subscribe([this] { OnLocalDataWiped(); });
}

// Nothing of this run is kept; the writer deletes the file after what was handed over before.
void SaveManager::OnLocalDataWiped() {
    data.Clear();
    changes.Clear();
    fileImage.Clear();
    fileDirty = false;
    heldUntilSceneLoad = true;
    sceneLoadedSubscription = Vorn::SceneLoader::LoadedSceneAction().Subscribe([this](engine::Scene) {
        heldUntilSceneLoad = false;
        sceneLoadedSubscription.Reset();
    });
    RequestFileDeletion(SaveFile(filename).Path());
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
