/*
 * Looks up the save entry in the user data and turns its text into a cloud state, the second
 * method building on the first.
 */
#include "framework/cloudsave/BackendHelper.h"

#include "framework/cloudsave/CloudSaveConstants.h"
#include "framework/cloudsave/CloudSaveFiles.h"
#include "framework/cloudsave/CloudSaveStateDeserializer.h"

namespace Vorn::CloudSave {

bool BackendHelper::TryGetSerializedCloudStateFromBackendUserData(const platform::backend::UserData& userData,
                                                                  std::string& serializedCloudState) {
    const auto entry = userData.find(std::string(CloudSaveConstants::PrimarySaveKey));
    if (entry == userData.end()) {
        serializedCloudState.clear();
        return false;
    }
    serializedCloudState = entry->second.value;
    return true;
}

bool BackendHelper::TryGetCloudStateFromBackendUserData(const platform::backend::UserData& userData,
                                                        std::unique_ptr<CloudSaveState>& cloudSaveState) {
    // Emptied first, so a missing entry cannot leave the caller with the state of an earlier call.
    cloudSaveState.reset();
    std::string serialized;
    if (!TryGetSerializedCloudStateFromBackendUserData(userData, serialized)) return false;
    if (CloudSaveStateDeserializer::TryDeserializeCloudSaveState(serialized, cloudSaveState)) return true;
    // Reached only when the entry exists but does not parse; a missing entry has already returned
    // false without writing a file.
    CloudSaveFiles::KeepUnreadableRecord(serialized);
    return false;
}

}  // namespace Vorn::CloudSave
