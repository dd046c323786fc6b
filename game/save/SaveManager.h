#pragma once
// The game's save bridge (not the framework registry Vorn::Save::SaveManager). The game's
// classes read and write every value through its static typed calls, each naming the value's
// key in the older stores, a default and the framework save value that mirrors the key:
//
//   int shop = SaveManager::GetInt("lastShop", 0, saveLastShop);
//   SaveManager::SetInt("lastShop", 2, saveLastShop);
//
// A read answers from the save value once it is populated; otherwise from the older stores
// (a legacy preference is moved into the save file first), and fills the save value. A write
// goes to the save file's change list, then into the save value. The save file
// "Dravo1/saveData.txt" in the persistent data folder is a parallel copy of every change,
// written one frame after a migration, every five seconds, on pause and on request.
//
// Every save of the file is a save of both stores at one moment: the registry's full save
// runs with it, the preference store is written first and the file only once that succeeded,
// so after a kill the store in force is never older than the file. The five-second autosave
// first has the wallet, the board and the play time write what they hold, so a kill loses at
// most that interval. Writing happens on the save writer (engine/storage/SaveWriter.h).
//
// When the framework wipes the local data (a game reset with the wipe), the bridge deletes the
// save file and forgets what it holds, and takes no writes until the next scene has loaded: what
// the old scene's objects still hold is the wiped progress, and must not come back.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/storage/SaveWriter.h"
#include "framework/general/Singleton.h"
#include "platform/savefile/SaveFileResult.h"
#include "platform/savefile/SaveTags.h"
#include "platform/savefile/TaggedSaveFile.h"

namespace Vorn::Save {
class SaveValueInt;
class SaveValueDouble;
class SaveValueString;
}  // namespace Vorn::Save
class SaveValueIntDictionary;
class SaveValueDoubleDictionary;
class SaveValueStringDictionary;

// The save values that may mirror a key of each plain kind: one per key, or a dictionary whose
// entry under the key holds it.
template <class Plain>
struct BridgeMirrors;
template <>
struct BridgeMirrors<int> {
    using Single = Vorn::Save::SaveValueInt;
    using Dictionary = SaveValueIntDictionary;
    using Passed = int;
};
template <>
struct BridgeMirrors<double> {
    using Single = Vorn::Save::SaveValueDouble;
    using Dictionary = SaveValueDoubleDictionary;
    using Passed = double;
};
template <>
struct BridgeMirrors<std::string> {
    using Single = Vorn::Save::SaveValueString;
    using Dictionary = SaveValueStringDictionary;
    using Passed = std::string_view;
};
template <class Mirror, class Plain>
concept MirrorOf = std::same_as<Mirror, typename BridgeMirrors<Plain>::Single> ||
    std::same_as<Mirror, typename BridgeMirrors<Plain>::Dictionary>;
template <class Plain>
using BridgePassed = typename BridgeMirrors<Plain>::Passed;

class SaveManager : public Singleton<SaveManager> {
    VORN_CLASS(SaveManager, Singleton<SaveManager>)

public:
    // The kind of a legacy preference to migrate.
    enum class PrefType { String = 0, Int = 1, Float = 2 };

    // Paths relative to the persistent data folder.
    static constexpr std::string_view filename = "Dravo1/saveData.txt";
    static constexpr std::string_view backup = "Dravo1/Backup/backup{0}Data.txt";

    // ---- Typed calls: Plain is int, double or std::string. Without a save value they are the
    // steps the mirrored forms are built from.
    template <class Plain>
    static Plain Get(std::string_view key, BridgePassed<Plain> defaultValue);
    template <class Plain, MirrorOf<Plain> Mirror>
    static Plain Get(std::string_view key, BridgePassed<Plain> defaultValue, Mirror* saveValue);
    template <class Plain>
    static void Set(std::string_view key, BridgePassed<Plain> newValue);
    template <class Plain, MirrorOf<Plain> Mirror>
    static void Set(std::string_view key, BridgePassed<Plain> newValue, Mirror* saveValue);

    // The calls by kind, each with at most one save value.
    template <MirrorOf<int>... Mirror>
    static int GetInt(std::string_view key, int defaultValue, Mirror*... saveValue) {
        return Get<int>(key, defaultValue, saveValue...);
    }
    template <MirrorOf<double>... Mirror>
    static double GetDouble(std::string_view key, double defaultValue, Mirror*... saveValue) {
        return Get<double>(key, defaultValue, saveValue...);
    }
    template <MirrorOf<std::string>... Mirror>
    static std::string GetString(std::string_view key, std::string_view defaultValue, Mirror*... saveValue) {
        return Get<std::string>(key, defaultValue, saveValue...);
    }
    template <MirrorOf<int>... Mirror>
    static void SetInt(std::string_view key, int newValue, Mirror*... saveValue) {
        Set<int>(key, newValue, saveValue...);
    }
    template <MirrorOf<double>... Mirror>
    static void SetDouble(std::string_view key, double newValue, Mirror*... saveValue) {
        Set<double>(key, newValue, saveValue...);
    }
    template <MirrorOf<std::string>... Mirror>
    static void SetString(std::string_view key, std::string_view newValue, Mirror*... saveValue) {
        Set<std::string>(key, newValue, saveValue...);
    }
    // No migration: `alias` is an older key of the same value.
    static int GetInt(std::string_view key, std::string_view alias, int defaultValue);
    static int GetInt(std::string_view key, std::string_view alias, int defaultValue,
                      SaveValueIntDictionary* saveValue);

    // A legacy preference not yet migrated, or a key of the save file; save values are not asked.
    static bool HasKey(std::string_view key);
    // Writes the changes now.
    static void Save();
    // The instance has started; until then mirrored writes reach only the save file.
    static bool Initialised();

    // ---- The store
    // Saves both stores, the changed keys of the file among them, at the end of the frame or
    // transition. False while saving is locked, or when the last write of the file failed
    // (what it held is written again with the next save).
    bool SaveChanges();
    // A save in the next frame, unless one is pending.
    void WaitSave();
    // Moves a legacy preference into the save file and deletes it.
    void OverridePref(std::string_view key, PrefType prefType);
    void AddChange(std::string_view key, platform::SaveTagValue value);
    // Opens the store; true when a save file was read.
    bool LoadData(std::string_view file);
    bool KeyExists(std::string_view key);
    // Lookups in the open store; a value of another kind logs and gives the default.
    int GetObj(std::string_view key, int defaultValue);
    int GetObj(std::string_view key, std::string_view alias, int defaultValue);
    double GetObj(std::string_view key, double defaultValue);
    std::string GetObj(std::string_view key, std::string_view defaultValue);

    // The wallet and the board write everything, then the file is written at once.
    void ForceSave();
    void RecordFirstLaunch();
    void LockSaving(bool value) { lockSaving = value; }
    // Sets the value in memory without recording a change.
    void AddToData(std::string_view id, platform::SaveTagValue saveData);
    platform::SaveFileLoad GetData(std::string_view file) const;
    platform::SaveFileRaw GetRawSaveData() const;
    // Copies the save file from one base folder to another; an existing target is an error.
    static bool MigrateFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);

    // ---- Read by the backups and tests
    const platform::SaveTags& Data() const { return data; }
    const platform::SaveTags& Changes() const { return changes; }
    bool IsDataLoaded() const { return dataLoaded; }
    bool IsSavingLocked() const { return lockSaving; }
    bool IsSaveQueued() const { return saveQueued; }
    bool IsHeldUntilSceneLoad() const { return heldUntilSceneLoad; }

    // Scene settings of the backups.
    float backupInterval = 5;  // minutes between backups
    int backupCount = 3;       // backups to keep

protected:
    void Awake() override;
    void Start() override { initialised = true; }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The wallet, the board and the play time write what they hold into the stores.
    static void BringOwnersUpToDate();
    void JoinWriter();
    std::optional<engine::SaveWriter::Job> TakeFileJob();
    void FileWritten(const engine::SaveWriter::Outcome& outcome);
    static platform::TaggedSaveFile SaveFile(std::string_view file) {
        return platform::TaggedSaveFile::InDataFolder(std::filesystem::path(file));
    }
    void EnsureLoaded();
    void OnLocalDataWiped();
    engine::Routine QueueSave();
    engine::Routine Autosave(float seconds);

    platform::SaveTags data;       // the save file's tags and everything set or migrated in this run
    platform::SaveTags changes;    // set since the file was last handed to the writer
    platform::SaveTags fileImage;  // what the file holds once the handed-over writes are done
    bool dataLoaded = false;
    bool lockSaving = false;
    bool initialised = false;
    bool saveQueued = false;
    bool fileDirty = false;  // the last write of the file failed
    // From a wipe of the local data until the next scene has loaded.
    bool heldUntilSceneLoad = false;
    engine::EventHandle wipedSubscription;
    engine::EventHandle sceneLoadedSubscription;
    int writerSource = 0;
    // The writer reports after the frame; a bridge destroyed by then is not told.
    std::shared_ptr<SaveManager*> self = std::make_shared<SaveManager*>(this);
};
