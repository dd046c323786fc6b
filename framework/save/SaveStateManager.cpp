#include "framework/save/SaveStateManager.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/SceneLoader.h"
#include "framework/dialog/Dialog.h"
#include "framework/general/ResetGameHandler.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StoredTextExcerpt.h"
#include "framework/serialization/JsonWrapper.h"
#include "framework/serialization/Serializer.h"

namespace Vorn::Save {

namespace {

using Serialization::BoxedValue;
using Serialization::JsonResult;
using Serialization::Serializer;
using Source = SaveStateInfo::Source;

struct SaveStateManagerState {
    engine::Event<> loadedSaveStateAction;
    // From the block until the first scene of the restart has loaded.
    bool restarting = false;
    // States asked to be applied while another one restarts the game, in order.
    std::deque<SaveStateManager::Action> waiting;
};

SaveStateManagerState& State() { return engine::Runtime::Current().State<SaveStateManagerState>(); }

// ---- Writing one entry

JsonResult<std::string> TextOf(const BoxedValue& value) {
    if (value.IsNull()) return Serialization::MakeJsonError("The entry is null.");
    return JsonWrapper::ToJson(*value.Shape(), value.Address());
}

// Whether the value's load read the text rather than falling back to its default. A kind held
// by reference is null after a failed read (and state entries are never null); it shares its
// object, so two boxes of it are the same object. A plain kind is boxed as a copy, which the
// text must read into.
bool ValueReadText(const SaveValue<>& value, std::string_view text) {
    BoxedValue loaded;
    BoxedValue again;
    if (!value.TryGetValueAsObject(loaded) || !value.TryGetValueAsObject(again)) return false;
    if (loaded.SameObjectAs(again)) return true;
    return static_cast<bool>(JsonWrapper::FromJson(*loaded.Shape(), text, loaded.Address()));
}

// What the value holds now, so that a failed entry leaves it as it was: its current value
// (which may be newer than the store), else the store's text, else no data at all.
struct LocalCopy {
    bool populated;
    std::string text;
};

LocalCopy KeepLocalCopy(const SaveValue<>& value) {
    BoxedValue current;
    if (value.IsPopulated() && value.TryGetValueAsObject(current))
        if (JsonResult<std::string> text = TextOf(current)) return {true, text.Value()};
    return {value.IsPopulated(), value.GetSerializedSavedValue()};
}

void PutBack(SaveValue<>& value, const LocalCopy& local) {
    if (!local.populated) return value.ResetValue();
    value.Save(local.text);
    value.Load();
}

void WriteEntry(SaveValue<>& value, const std::string& key, const BoxedValue& entry) {
    const LocalCopy local = KeepLocalCopy(value);
    const JsonResult<std::string> newText = TextOf(entry);
    if (newText) {
        value.Save(newText.Value());
        value.Load();
        if (ValueReadText(value, newText.Value())) return;
    }
    engine::Log::Warning("Save State recover issue. Failed to deserialize data for save key: " + key +
                         ". Serialized data: " + (newText ? StoredTextExcerpt(newText.Value()) : newText.Error()));
    PutBack(value, local);
}

SaveValue<>* FindValueFor(const std::string& key) {
    if (SaveValue<>* const* managed = SaveManager::ManagedSaveValueInstanceLookup().Find(key)) return *managed;
    SaveValue<>* variant = nullptr;
    if (SaveManager::TryCreatePossibleVariantFromSaveKey(key, variant)) return variant;
    return nullptr;
}

void WriteEntries(const SaveState& saveState) {
    for (const auto& entry : saveState.saveStateEntries) {
        if (SaveValue<>* value = FindValueFor(entry.key))
            WriteEntry(*value, entry.key, entry.value);
        else
            engine::Log::Warning(
                "Save State recover issue. Couldn't find SaveValue field in Assembly matching save key: " + entry.key);
    }
}

// ---- The restart

void FinishRestart(const SaveStateManager::Action& onComplete) {
    SaveStateManagerState& state = State();
    state.restarting = false;
    SaveManager::BlockAllChanges(false);
    if (onComplete) onComplete();
    if (state.restarting || state.waiting.empty()) return;
    SaveStateManager::Action next = std::move(state.waiting.front());
    state.waiting.pop_front();
    next();
}

// The reset completes as soon as the first scene is asked for, while the old scene's objects
// still run and may save; the values stay blocked until the new scene has loaded.
void UnblockOnceTheNextSceneHasLoaded(SaveStateManager::Action onComplete) {
    auto subscription = std::make_shared<engine::EventHandle>();
    *subscription =
        SceneLoader::LoadedSceneAction().Subscribe([subscription, onComplete = std::move(onComplete)](engine::Scene) {
            const SaveStateManager::Action done = onComplete;
            subscription->Reset();
            FinishRestart(done);
        });
}

// ---- Named states

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// Null, logged, for a name that would leave the folder or a source that is not the data folder's.
std::optional<std::filesystem::path> DataFolderPathOf(const SaveStateInfo& stateInfo) {
    if (stateInfo.StateSource == Source::EditorAsset) {
        engine::Log::Error("Save states stored in the project are read and written only in the Editor: " +
                           stateInfo.StateName);
        return std::nullopt;
    }
    if (!IsPlainName(stateInfo.StateName)) {
        engine::Log::Error("Invalid save state name: \"" + stateInfo.StateName + "\"");
        return std::nullopt;
    }
    return std::filesystem::path(SaveStateManager::AbsoluteStreamingAssetsFileDirectory()) /
           (stateInfo.StateName + ".txt");
}

void WriteStateFile(const std::filesystem::path& path, bool asCloudSave) {
    if (asCloudSave) engine::Log::Warning("Save state " + path.string() + " is written as a plain save state");
    JsonResult<std::string> text = SaveStateManager::GetCurrentSaveStateSerialized();
    if (!text) return engine::Log::Error("Could not write save state " + path.string() + ": " + text.Error());
    std::error_code madeFolder;
    std::filesystem::create_directories(path.parent_path(), madeFolder);
    std::string error;
    if (!engine::WriteFileAtomically(path, text.Value(), &error))
        engine::Log::Error("Could not write save state " + path.string() + ": " + error);
}

}  // namespace

std::string SaveStateManager::AbsoluteStreamingAssetsFileDirectory() {
    return engine::DataFolders::Persistent().generic_string() + "/Vorn/SaveStates";
}

engine::Event<>& SaveStateManager::LoadedSaveStateAction() { return State().loadedSaveStateAction; }

// ---- Taking and applying

SaveState SaveStateManager::GetCurrentSaveState() {
    SaveState state;
    for (const auto& entry : SaveManager::ManagedSaveValueInstanceLookup()) {
        BoxedValue object;
        if (entry.value->IsPopulated() && entry.value->TryGetValueAsObject(object))
            state.saveStateEntries.Set(entry.key, std::move(object));
    }
    return state;
}

// A value that cannot be written (a kind the serializer does not know) is left out, logged, so
// that the rest of the save still travels.
JsonResult<std::string> SaveStateManager::GetCurrentSaveStateSerialized() {
    SaveState state = GetCurrentSaveState();
    if (JsonResult<std::string> text = Serializer::Serialize(state)) return text;
    SaveState writable;
    for (const auto& entry : state.saveStateEntries) {
        if (JsonResult<std::string> text = TextOf(entry.value))
            writable.saveStateEntries.Set(entry.key, entry.value);
        else
            engine::Log::Error("Save state leaves out save key: " + entry.key + ". Error: " + text.Error());
    }
    return Serializer::Serialize(writable);
}

void SaveStateManager::LoadSaveState(const SaveState& saveState,
                                     std::optional<General::ResetGameDisplayOptions> resetGameDisplayOptions,
                                     Action onComplete) {
    SaveStateManagerState& state = State();
    if (state.restarting) {
        // While blocked the values take no writes: this state waits for the running restart.
        engine::Log::Warning("Save state applied while another one restarts the game: it follows that restart");
        state.waiting.push_back([saveState, resetGameDisplayOptions, onComplete = std::move(onComplete)] {
            LoadSaveState(saveState, resetGameDisplayOptions, onComplete);
        });
        return;
    }
    WriteEntries(saveState);
    state.loadedSaveStateAction.Invoke();
    if (!engine::Platform::IsPlaying()) return;
    state.restarting = true;
    SaveManager::BlockAllChanges(true);
    General::ResetGameHandler::ResetGame(
        false, std::move(resetGameDisplayOptions),
        [onComplete = std::move(onComplete)] { UnblockOnceTheNextSceneHasLoaded(onComplete); });
}

// ---- Named states

std::vector<SaveStateInfo> SaveStateManager::GetSaveStateInfos() {
    std::vector<SaveStateInfo> infos;
    std::error_code error;
    std::filesystem::directory_iterator files(AbsoluteStreamingAssetsFileDirectory(), error);
    if (error) return infos;
    for (const auto& file : files)
        if (file.is_regular_file(error) && file.path().extension() == ".txt")
            infos.emplace_back(file.path().stem().string(), Source::DuringGameplaySave);
    return infos;
}

void SaveStateManager::SaveCurrentState(const SaveStateInfo& stateInfo) {
    const std::optional<std::filesystem::path> path = DataFolderPathOf(stateInfo);
    if (!path) return;
    std::error_code error;
    if (!std::filesystem::exists(*path, error)) return WriteStateFile(*path, stateInfo.AsCloudSave);
    NativeDialog::Dialog::OpenDialog(
        "File Already Exists", "Do you want to overwrite", "OK",
        [path = *path, asCloudSave = stateInfo.AsCloudSave] { WriteStateFile(path, asCloudSave); }, "Cancel");
}

void SaveStateManager::LoadSaveState(const SaveStateInfo& stateInfo, ResultAction saveResult,
                                     std::optional<General::ResetGameDisplayOptions> resetGameDisplayOptions) {
    const std::optional<std::filesystem::path> path = DataFolderPathOf(stateInfo);
    if (!path) return;
    std::error_code missing;
    if (!std::filesystem::exists(*path, missing)) return;
    std::string readError;
    const std::optional<std::string> text = engine::ReadFileText(*path, &readError);
    JsonResult<SaveState> state =
        text ? Serializer::Deserialize<SaveState>(*text) : JsonResult<SaveState>(Serialization::JsonError{readError});
    if (!state) {
        engine::Log::Error(
            "Could not load state from file. Couldn't deserialize to either save state or cloud save state. " +
            state.Error());
    } else {
        LoadSaveState(state.Value(), std::move(resetGameDisplayOptions), {});
    }
    if (saveResult) saveResult(static_cast<bool>(state));
}

void SaveStateManager::DeleteSaveState(const SaveStateInfo& stateInfo) {
    if (stateInfo.StateSource == Source::EditorAsset)
        return engine::Log::Error(
            "Cannot delete save states stored in project from here. Just delete them in the Editor");
    const std::optional<std::filesystem::path> path = DataFolderPathOf(stateInfo);
    if (!path) return;
    std::error_code error;
    std::filesystem::remove(*path, error);
    if (error) engine::Log::Error("Could not delete save state " + path->string() + ": " + error.message());
}

}  // namespace Vorn::Save
