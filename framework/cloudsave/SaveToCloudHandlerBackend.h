#pragma once
// Keeps the cloud record in the signed-in primary account's backend data, under the key
// "SaveState", through the run's backend client.

#include <string>

#include "framework/cloudsave/SaveToCloudHandler.h"

class SaveToCloudHandlerBackend : public SaveToCloudHandler {
    VORN_CLASS(SaveToCloudHandlerBackend, SaveToCloudHandler)

public:
    // The primary account's combined info is held.
    static bool IsAuthenticated();
    // The backend player id of the signed-in account (the cached one before the first sign-in).
    static std::string CurrentBackendId();

    void DownloadSaveState(RecordCallback onComplete, Callback noDataOnServerYet, Callback onFail) override;
    void UploadSaveState(const Vorn::CloudSave::CloudSaveState& saveState, Callback onComplete,
                         Callback onFail) override;
};
