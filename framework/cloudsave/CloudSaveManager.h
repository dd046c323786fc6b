#pragma once
// The cloud copy of the save: one cloud record per backend account. After each completed
// primary sign-in it downloads the record and takes it over the local save when the cloud copy
// was played more than five seconds longer, or when it is marked to overwrite the local save;
// a taken copy is applied through SaveStateManager, which restarts the game. Upload triggers
// ask for uploads; none is sent before this run's first download finished, and none while two
// accounts are being reconciled.
//
// So that a cloud copy never destroys progress: the local save state is kept in the data folder
// before a cloud copy replaces it (CloudSaveFiles), one upload is in flight at a time (a newer
// request waits and only the latest is sent), and the "overwrite the cloud copy" flag is cleared
// only once an upload succeeded.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/time/TimeSpan.h"
#include "framework/cloudsave/CloudSaveState.h"
#include "framework/save/SaveState.h"
#include "framework/serialization/JsonResult.h"

class SaveToCloudHandler;

namespace Vorn::General {
class SetTimer;
}

namespace Vorn::CloudSave {

class CloudSaveManager {
public:
    CloudSaveManager() = delete;

    // The integer preference behind OverwriteCloudSaveWithLocal.
    static constexpr std::string_view OverwriteCloudSaveWithLocalSaveKey = "EditorDeleteCloudDataAtRuntimeSaveKey";
    static constexpr int RetryDownloadDuration = 5;
    // The cloud copy wins when its play time exceeds the local one by more than this.
    static constexpr double PlayTimeMargin = 5;

    // The next download uploads the local state instead of deciding; set by a reset of local
    // and cloud data, cleared once an upload succeeded.
    static bool OverwriteCloudSaveWithLocal();
    static void SetOverwriteCloudSaveWithLocal(bool overwrite);

    // ---- State
    static ::SaveToCloudHandler* SaveToCloudHandler();
    static bool IsDownloading();
    static bool HasDownloadedThisSession();
    static bool IsSyncing();
    static bool IsDeleting();
    static bool MultipleAccountResolutionBlock();
    // An upload was handed to the adapter and has not answered yet.
    static bool IsUploading();
    static const std::optional<Save::SaveState>& CachedSaveStateToUpload();
    static General::SetTimer* RetryDownloadTimer();
    static double LocalTimePlayed();
    static int TotalPlaySesssions();
    static bool CanDownload();
    static bool CanUpload();
    // After every upload the backend acknowledged.
    static engine::Event<>& UploadCompleteAction();

    // ---- Operations
    // Load initialiser: finds the adapter and waits for the first valid scene.
    static void Initialize();
    static void DownloadSaveState();
    // The upload triggers' request: uploads the current save state.
    static void UploadSaveState();
    // A record of the current save with timePlayed's total seconds as its play time.
    static CloudSaveState ConvertLocalSaveToCloudSave(engine::TimeSpan timePlayed, bool setOverwriteLocalFlag);
    static Serialization::JsonResult<std::string> ConvertLocalSaveToSerialziedCloudSave(engine::TimeSpan timePlayed,
                                                                                        bool setOverwriteLocalFlag);

private:
    static void OnLoadedFirstValidScene();
    static void OnPrimaryAuthenticationComplete();
    static void AttemptDownload();
    static void OnDownloadFailed();
    static void FinishDownload();
    static void ResolveDownloadedState(const CloudSaveState& cloudSaveState);
    static bool ShouldTakeCloudCopy(const CloudSaveState& cloudSaveState);
    static void LoadCloudCopy(const CloudSaveState& cloudSaveState);
    // goesDuringSync: the re-upload of a marked cloud copy, which must not be lost to the load
    // that follows it, even when it has to wait for an upload in flight.
    static void ProcessUploadSaveState(Save::SaveState saveState, bool goesDuringSync = false);
    static bool CanUploadDuringSync(bool goesDuringSync);
    static void SendUpload(const Save::SaveState& saveState);
    static void OnUploadAnswered(bool succeeded, bool carriedOverwriteFlag);
};

}  // namespace Vorn::CloudSave
