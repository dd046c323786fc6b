#pragma once
// Takes the whole save as one SaveState and applies one. Applying writes each entry into its
// save value, then restarts the game at its first scene with every value blocked, so nothing of
// the running game overwrites what was applied; the values are unblocked once the first scene
// of the restart has loaded.
//
//   SaveStateManager::LoadSaveState(state, ResetGameDisplayOptions(3, "Syncing Save..."), onDone);
//
// Named states are text files under the data folder's "Vorn/SaveStates"; they are a developer
// aid that nothing in the game calls.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/general/ResetGameDisplayOptions.h"
#include "framework/save/SaveState.h"
#include "framework/save/SaveStateInfo.h"
#include "framework/serialization/JsonResult.h"

namespace Vorn::Save {

class SaveStateManager {
public:
    SaveStateManager() = delete;

    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool)>;

    static constexpr std::string_view RelativeResourcesSaveFileDirectory = "Assets/Resources/Vorn/SaveStates/";
    // The data folder + "/Vorn/SaveStates".
    static std::string AbsoluteStreamingAssetsFileDirectory();

    // After the entries of an applied state were written into their values.
    static engine::Event<>& LoadedSaveStateAction();

    // Every populated managed value that holds a non-null value, in the registry's order.
    static SaveState GetCurrentSaveState();
    // The stored JSON of GetCurrentSaveState(); an error when a value cannot be written, so a
    // caller never mistakes a failure for an empty save.
    static Serialization::JsonResult<std::string> GetCurrentSaveStateSerialized();

    // Writes every entry into its value (an unknown key is warned and skipped; an entry that
    // cannot be stored or read keeps the value's old text), then, when running as the game,
    // blocks all values and restarts; onComplete (may be empty) runs after the unblock.
    static void LoadSaveState(const SaveState& saveState,
                              std::optional<General::ResetGameDisplayOptions> resetGameDisplayOptions,
                              Action onComplete = {});

    // ---- Named states (developer aid)
    static std::vector<SaveStateInfo> GetSaveStateInfos();
    static void SaveCurrentState(const SaveStateInfo& stateInfo);
    static void LoadSaveState(const SaveStateInfo& stateInfo, ResultAction saveResult,
                              std::optional<General::ResetGameDisplayOptions> resetGameDisplayOptions);
    static void DeleteSaveState(const SaveStateInfo& stateInfo);
};

}  // namespace Vorn::Save
