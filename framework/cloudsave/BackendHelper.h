#pragma once
// Finds the cloud record in a player's backend data. An entry that does not read counts as no
// record; its text is first kept in the data folder, so the next upload cannot lose it unseen.

#include <memory>
#include <string>

#include "framework/cloudsave/CloudSaveState.h"
#include "platform/backend/UserDataRecord.h"

namespace Vorn::CloudSave {

class BackendHelper {
public:
    BackendHelper() = delete;

    // The string value of the "SaveState" entry; false (and the text emptied) when absent.
    static bool TryGetSerializedCloudStateFromBackendUserData(const platform::backend::UserData& userData,
                                                              std::string& serializedCloudState);
    // True only when the entry exists and reads as a record.
    static bool TryGetCloudStateFromBackendUserData(const platform::backend::UserData& userData,
                                                    std::unique_ptr<CloudSaveState>& cloudSaveState);
};

}  // namespace Vorn::CloudSave
