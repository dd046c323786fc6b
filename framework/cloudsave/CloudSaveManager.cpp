/*
 * Keeps the local save state and its cloud copy in step. A completed primary sign-in starts a
 * download; the answer decides whether the cloud copy replaces the local state, and upload
 * triggers send the local state the other way. Flags in one runtime-held state object gate both
 * directions, so a sync, a deletion or an account resolution holds them back. A failed download
 * repeats on a timer, while uploads go out one at a time with a single waiting slot behind them.
 * Uploads asked for through UploadSaveState stay closed until a download has finished in this
 * session.
 */
#include "framework/cloudsave/CloudSaveManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/authentication/MultipleAccountsController.h"
#include "framework/cloudsave/CloudSaveFiles.h"
#include "framework/cloudsave/SaveToCloudHandler.h"
#include "framework/cloudsave/UploadTrigger.h"
#include "framework/core/SceneLoader.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/ResetGameDisplayOptions.h"
#include "framework/general/SetTimer.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/playerstats/PlayerStatStartDate.h"
#include "framework/playerstats/PlayerStatTimePlayed.h"
#include "framework/playerstats/PlayerStatTotalSessions.h"
#include "framework/playerstats/PlayerStatsManager.h"
#include "framework/save/SaveStateManager.h"
#include "framework/serialization/JsonNumberFormat.h"
#include "framework/serialization/Serializer.h"

namespace Vorn::CloudSave {

namespace {

using Authentication::AuthenticationController;
using Authentication::MultipleAccountsController;
using Debugging::CloudSaveLogs;
using Debugging::DebugLogger;

constexpr float SyncLoadingDuration = 3;
constexpr const char* SyncLoadingMessage = "Syncing Save...";

struct CloudSaveManagerState {
    std::unique_ptr<::SaveToCloudHandler> saveToCloudHandler;
    std::vector<std::unique_ptr<UploadTrigger>> uploadTriggers;
    // Stays true over the whole download, including the wait between a failed attempt and its
    // retry.
    bool isDownloading = false;
    // Also set when the server answered that it holds no record; a failed attempt does not set it.
    bool hasDownloadedThisSession = false;
    bool isSyncing = false;
    bool isDeleting = false;
    bool multipleAccountResolutionBlock = false;
    // The last state UploadSaveState captured, stored even when that call then stops because no
    // download has finished yet.
    std::optional<Save::SaveState> cachedSaveStateToUpload;
    engine::WeakRef<General::SetTimer> retryDownloadTimer;
    // Active while a failed download waits for its timer; CreateRetryTimer reads it to decide
    // whether the old timer may be destroyed.
    engine::EventHandle retryHandle;
    bool isUploading = false;
    // The newest state asked for while an upload was in flight.
    std::optional<Save::SaveState> waitingUpload;
    bool waitingUploadGoesDuringSync = false;
    engine::Event<> uploadCompleteAction;
};

CloudSaveManagerState& State() { return engine::Runtime::Current().State<CloudSaveManagerState>(); }

const engine::TypeInfo* Origin() { return &engine::TypeOf<CloudSaveManager>(); }

void Log(const std::string& message) { DebugLogger::Log<CloudSaveLogs>(message, Origin()); }

void LogError(const std::string& message) { DebugLogger::LogError<CloudSaveLogs>(message, Origin()); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string NumberText(double value) {
    std::string text;
    Serialization::AppendShortestDouble(text, value);
    return text;
}

// A fresh persistent retry timer; the one of an earlier sign-in goes, unless a retry still
// waits on it (the download it retries would never end).
General::SetTimer& CreateRetryTimer() {
    CloudSaveManagerState& state = State();
    General::SetTimer* old = state.retryDownloadTimer.Get();
    if (old && state.retryHandle.IsActive()) return *old;
    if (old) engine::Destroy(old->GetGameObject());
    General::SetTimer* timer = General::SetTimer::CreateTimerInScene("SaveCloudDownloadRetryTimer", true, true);
    timer->SetTimerDuration(static_cast<float>(CloudSaveManager::RetryDownloadDuration));
    state.retryDownloadTimer = timer;
    return *timer;
}

}  // namespace

bool CloudSaveManager::OverwriteCloudSaveWithLocal() {
    return engine::PlayerPrefs::GetInt(OverwriteCloudSaveWithLocalSaveKey) != 0;
}

void CloudSaveManager::SetOverwriteCloudSaveWithLocal(bool overwrite) {
    engine::PlayerPrefs::SetInt(OverwriteCloudSaveWithLocalSaveKey, overwrite ? 1 : 0);
}

::SaveToCloudHandler* CloudSaveManager::SaveToCloudHandler() { return State().saveToCloudHandler.get(); }

bool CloudSaveManager::IsDownloading() { return State().isDownloading; }

bool CloudSaveManager::HasDownloadedThisSession() { return State().hasDownloadedThisSession; }

bool CloudSaveManager::IsSyncing() { return State().isSyncing; }

bool CloudSaveManager::IsDeleting() { return State().isDeleting; }

bool CloudSaveManager::MultipleAccountResolutionBlock() { return State().multipleAccountResolutionBlock; }

bool CloudSaveManager::IsUploading() { return State().isUploading; }

const std::optional<Save::SaveState>& CloudSaveManager::CachedSaveStateToUpload() {
    return State().cachedSaveStateToUpload;
}

General::SetTimer* CloudSaveManager::RetryDownloadTimer() { return State().retryDownloadTimer.Get(); }

double CloudSaveManager::LocalTimePlayed() { return PlayerStats::PlayerStatTimePlayed::TotalSecondsPlayed(); }

int CloudSaveManager::TotalPlaySesssions() {
    return PlayerStats::PlayerStatsManager::GetPlayerStat<PlayerStats::PlayerStatTotalSessions>().TotalSessions();
}

// Leaves out isDownloading on purpose: AttemptDownload asks this while that flag is already true,
// so DownloadSaveState checks it separately.
bool CloudSaveManager::CanDownload() {
    const CloudSaveManagerState& state = State();
    return !state.multipleAccountResolutionBlock && !state.isSyncing && !state.isDeleting;
}

bool CloudSaveManager::CanUpload() { return CanDownload() && AuthenticationController::IsAuthenticated(); }

// Lifts the sync block alone; account resolution, deletion and a missing sign-in still refuse the
// upload. Needed when a cloud copy must be sent back but an earlier upload is in flight: its turn
// can come while LoadCloudCopy is still syncing.
bool CloudSaveManager::CanUploadDuringSync(bool goesDuringSync) {
    if (!goesDuringSync || !IsSyncing()) return CanUpload();
    const CloudSaveManagerState& state = State();
    return !state.multipleAccountResolutionBlock && !state.isDeleting && AuthenticationController::IsAuthenticated();
}

engine::Event<>& CloudSaveManager::UploadCompleteAction() { return State().uploadCompleteAction; }

// Takes the first handler found and drops any others. Without one the manager still runs, but
// AttemptDownload and SendUpload return without doing anything.
void CloudSaveManager::Initialize() {
    auto handlers = Helper::AssemblyHelper::CreateInstancesOf<::SaveToCloudHandler>();
    if (handlers.empty())
        LogError("No SaveToCloudHandler found. The cloud save cannot reach a backend");
    else
        State().saveToCloudHandler = std::move(handlers.front());
    SceneLoader::LoadedFirstValidSceneAction().Add(OnLoadedFirstValidScene);
}

void CloudSaveManager::OnLoadedFirstValidScene() {
    AuthenticationController::PrimaryAuthenticationCompleteAction().Add(OnPrimaryAuthenticationComplete);
    MultipleAccountsController::ResolutionStartedAction().Add([] { State().multipleAccountResolutionBlock = true; });
    MultipleAccountsController::ResolutionEndedAction().Add([] { State().multipleAccountResolutionBlock = false; });
    CloudSaveManagerState& state = State();
    state.uploadTriggers = Helper::AssemblyHelper::CreateInstancesOf<UploadTrigger>();
    // Triggers receive UploadSaveState and not the inner upload methods, so whatever they start
    // passes the download and sign-in checks.
    for (auto& trigger : state.uploadTriggers) trigger->Initialize(UploadSaveState);
}

// Runs at each primary sign-in, not just the first; a download still under way makes the second
// request end in DownloadSaveState.
void CloudSaveManager::OnPrimaryAuthenticationComplete() {
    CreateRetryTimer();
    Log("Authentication has completed. Will now attempt download and setup repeat uploads by interval");
    DownloadSaveState();
}

// Marks the download as running before the first attempt, so that a second request, even one made
// between two retries, is turned away instead of starting a parallel one.
void CloudSaveManager::DownloadSaveState() {
    if (!CanDownload() || IsDownloading()) {
        Log(std::string("Download Save State blocked. CanDownload:") + TrueFalse(CanDownload()) +
            ". IsDownloading: " + TrueFalse(IsDownloading()));
        return;
    }
    State().isDownloading = true;
    AttemptDownload();
}

void CloudSaveManager::AttemptDownload() {
    ::SaveToCloudHandler* handler = SaveToCloudHandler();
    // Checked again because a retry runs later, when a sync, deletion or account resolution may
    // have begun. Giving up clears the flag and schedules no further retry, which leaves the way
    // open for a new DownloadSaveState.
    if (!CanDownload() || !handler) {
        State().isDownloading = false;
        return;
    }
    Log("Calling SaveToCloudHandler.DownloadSaveState");
    handler->DownloadSaveState(
        [](const CloudSaveState& cloudSaveState) {
            Log("Download cloud save state successful. Now calling ResolveDownloadState");
            // Resolving comes before FinishDownload, so while the copies are compared the session
            // does not yet count as downloaded unless an earlier download finished.
            ResolveDownloadedState(cloudSaveState);
            FinishDownload();
        },
        [] {
            Log("No save data found on server from download");
            // An empty server still finishes the download; otherwise a new player's uploads would
            // stay blocked for the session.
            FinishDownload();
        },
        OnDownloadFailed);
}

// Schedules another AttemptDownload and leaves isDownloading true, since the download as a whole
// has not ended.
void CloudSaveManager::OnDownloadFailed() {
    Log("Failed to download cloud save from server");
    CloudSaveManagerState& state = State();
    General::SetTimer* timer = state.retryDownloadTimer.Get();
    // The reference is weak, so the timer may have been destroyed since sign-in; a new one is made
    // then.
    if (!timer) timer = &CreateRetryTimer();
    state.retryHandle = timer->TimerCompleteAction.Subscribe([] {
        // Dropped before the attempt, because that attempt may fail and subscribe anew; resetting
        // afterwards would cancel the new retry.
        State().retryHandle.Reset();
        AttemptDownload();
    });
    timer->ActivateTimer(true);
}

void CloudSaveManager::FinishDownload() {
    CloudSaveManagerState& state = State();
    state.hasDownloadedThisSession = true;
    state.isDownloading = false;
}

// Settles which copy wins. A raised OverwriteCloudSaveWithLocal flag comes first and ends the
// matter, even if the cloud record asks to overwrite the local state. Otherwise
// ShouldTakeCloudCopy decides, and the local state is replaced only after a copy of it is on disk.
void CloudSaveManager::ResolveDownloadedState(const CloudSaveState& cloudSaveState) {
    Log("Begin Resolve download cloud save data");
    if (OverwriteCloudSaveWithLocal()) {
        // The flag stays until an upload succeeded: this one declines on a run's first download.
        Log("OverwriteCloudSaveWithLocal is set to true. Upload the local state to the server, overwriting the save "
            "on there");
        UploadSaveState();
        return;
    }
    Log(std::string("Cloud save data is set to overwrite local save: ") + TrueFalse(cloudSaveState.OverwriteLocal()));
    const bool takeCloudCopy = ShouldTakeCloudCopy(cloudSaveState);
    Log(std::string("Checked cloud save state. Overwrite local data: ") + TrueFalse(takeCloudCopy));
    if (!takeCloudCopy) {
        Log("Preserve local save state");
        return;
    }
    Serialization::JsonResult<std::string> localState = Save::SaveStateManager::GetCurrentSaveStateSerialized();
    // Either failure, serialising or writing, keeps the local state. The file writer logs its own
    // cause, so only a serialising error is appended here.
    if (!localState || !CloudSaveFiles::KeepReplacedLocalState(localState.Value())) {
        LogError(
            "The local save state could not be kept before the cloud copy replaces it. Preserve local save "
            "state" +
            (localState ? std::string() : ": " + localState.Error()));
        return;
    }
    if (cloudSaveState.OverwriteLocal()) {
        Log("The cloud save state has overwrite local set to true. We'll overwrite local and now send this state up "
            "with the flag set to false");
        // Sent before loading so that the record on the server stops asking for an overwrite;
        // SendUpload writes that flag as false. The second argument lets the upload go out during
        // the sync if it has to wait behind another one.
        ProcessUploadSaveState(cloudSaveState.SaveState(), true);
    }
    LoadCloudCopy(cloudSaveState);
}

// The record's own flag wins outright; otherwise the longer play time does, with PlayTimeMargin
// added to the local side. The comparison is strict: for a margin m, 600 local seconds against 600
// + m in the cloud keep the local state.
bool CloudSaveManager::ShouldTakeCloudCopy(const CloudSaveState& cloudSaveState) {
    if (cloudSaveState.OverwriteLocal()) return true;
    const double localPlayTime = LocalTimePlayed() + PlayTimeMargin;
    const bool takeCloudCopy = localPlayTime < cloudSaveState.PlayTime();
    // The local play time in this line already includes the margin.
    Log("Cloud save play time: " + NumberText(cloudSaveState.PlayTime()) +
        ". Local save play time: " + NumberText(localPlayTime) + ". Sync save with cloud: " + TrueFalse(takeCloudCopy));
    return takeCloudCopy;
}

void CloudSaveManager::LoadCloudCopy(const CloudSaveState& cloudSaveState) {
    // Raised before the load starts, since it closes ordinary uploads and downloads until the
    // callback lowers it. Raising it after the call could leave it stuck if the callback ran
    // during the call.
    State().isSyncing = true;
    Log("Calling SaveStateManager.LoadSaveState");
    Save::SaveStateManager::LoadSaveState(
        cloudSaveState.SaveState(), General::ResetGameDisplayOptions(SyncLoadingDuration, SyncLoadingMessage), [] {
            Log("Load and reset is complete. IsSyncing set to false");
            State().isSyncing = false;
        });
}

// Entry point for the triggers and for the overwrite flag. It refuses to send before a download
// has finished, so that a cloud copy nobody has compared yet is not overwritten.
void CloudSaveManager::UploadSaveState() {
    if (!CanUpload()) {
        Log("UploadSaveState() called but CanUpload is false. Exiting process");
        return;
    }
    CloudSaveManagerState& state = State();
    state.cachedSaveStateToUpload = Save::SaveStateManager::GetCurrentSaveState();
    if (!state.hasDownloadedThisSession) {
        Log("UploadSaveState() called but has not downloaded yet this session. Exiting process");
        return;
    }
    ProcessUploadSaveState(*state.cachedSaveStateToUpload);
}

// Sends at once or parks the state in the single waiting slot. With A in flight, asking for B and
// then C sends A and C; B is dropped. A state refused by the first check is dropped as well,
// without a log line.
void CloudSaveManager::ProcessUploadSaveState(Save::SaveState saveState, bool goesDuringSync) {
    if (!CanUploadDuringSync(goesDuringSync)) return;
    CloudSaveManagerState& state = State();
    if (state.isUploading) {
        Log("An upload is in flight. This save state waits for its answer, in place of any older one waiting");
        state.waitingUpload = std::move(saveState);
        state.waitingUploadGoesDuringSync = goesDuringSync;
        return;
    }
    SendUpload(saveState);
}

void CloudSaveManager::SendUpload(const Save::SaveState& saveState) {
    ::SaveToCloudHandler* handler = SaveToCloudHandler();
    if (!handler) return;
    Log("Will now try and upload save state to cloud");
    // Set before the handler is called: an answer arriving during the call clears it, and setting
    // it later would block all further uploads.
    State().isUploading = true;
    // Only an upload sent after the flag was raised carries the state the flag asks for.
    const bool carriesOverwriteFlag = OverwriteCloudSaveWithLocal();
    // Play time, start date and session count are read at the moment of sending, so a state that
    // waited goes out with the current figures. The final false is the overwrite-local flag.
    const CloudSaveState record(saveState, LocalTimePlayed(), PlayerStats::PlayerStatStartDate::DateStart(),
                                TotalPlaySesssions(), false);
    handler->UploadSaveState(
        record, [carriesOverwriteFlag] { OnUploadAnswered(true, carriesOverwriteFlag); },
        [carriesOverwriteFlag] { OnUploadAnswered(false, carriesOverwriteFlag); });
}

// Ends one upload whether it succeeded or not, then lets the waiting state have its turn. A failed
// state is not sent again from here.
void CloudSaveManager::OnUploadAnswered(bool succeeded, bool carriedOverwriteFlag) {
    CloudSaveManagerState& state = State();
    // Cleared first, so that a listener of the event below, or the waiting state, can start the
    // next upload.
    state.isUploading = false;
    // An upload sent before the flag was raised does not lower it, even if it succeeds afterwards:
    // its captured value is false, and the flag waits for a later upload.
    if (succeeded && carriedOverwriteFlag && OverwriteCloudSaveWithLocal()) {
        Log("The local save state is on the server. OverwriteCloudSaveWithLocal set to false");
        SetOverwriteCloudSaveWithLocal(false);
    }
    if (succeeded) state.uploadCompleteAction.Invoke();
    if (!state.waitingUpload) return;
    Save::SaveState next = std::move(*state.waitingUpload);
    // Emptied before the call, because ProcessUploadSaveState may park the state here again if a
    // listener has just started another upload; a reset afterwards would lose it.
    state.waitingUpload.reset();
    ProcessUploadSaveState(std::move(next), state.waitingUploadGoesDuringSync);
}

// Builds a record from the current local state without sending it. Unlike SendUpload, it takes the
// play time and the overwrite-local flag from the caller; the time is stored in seconds, so a span
// of two minutes becomes 120.
CloudSaveState CloudSaveManager::ConvertLocalSaveToCloudSave(engine::TimeSpan timePlayed, bool setOverwriteLocalFlag) {
    return CloudSaveState(Save::SaveStateManager::GetCurrentSaveState(), timePlayed.TotalSeconds(),
                          PlayerStats::PlayerStatStartDate::DateStart(), TotalPlaySesssions(), setOverwriteLocalFlag);
}

// The same record as JSON text; a serialising failure comes back in the result for the caller to
// check.
Serialization::JsonResult<std::string> CloudSaveManager::ConvertLocalSaveToSerialziedCloudSave(
    engine::TimeSpan timePlayed, bool setOverwriteLocalFlag) {
    return Serialization::Serializer::Serialize(ConvertLocalSaveToCloudSave(timePlayed, setOverwriteLocalFlag));
}

}  // namespace Vorn::CloudSave
