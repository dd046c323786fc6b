#pragma once
// The cloud copy of the save. So far only the flag that a reset of local and cloud data
// raises: the next download uploads the local state instead of taking the cloud copy.

#include <string_view>

namespace Vorn::CloudSave {

class CloudSaveManager {
public:
    CloudSaveManager() = delete;

    // The integer preference behind OverwriteCloudSaveWithLocal.
    static constexpr std::string_view OverwriteCloudSaveWithLocalSaveKey = "EditorDeleteCloudDataAtRuntimeSaveKey";

    static bool OverwriteCloudSaveWithLocal();
    static void SetOverwriteCloudSaveWithLocal(bool overwrite);
};

}  // namespace Vorn::CloudSave
