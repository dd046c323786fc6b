/*
 * Carries the cloud record between the cloud save and the backend client. Both operations check
 * the sign-in first, then start a client request whose answer handlers own the caller's callbacks,
 * so these outlive the call. Empty callbacks are skipped. When nobody is signed in, or the record
 * cannot be written as JSON, the failure callback runs before the method returns, so a caller
 * should have its own state ready before calling.
 */
#include "framework/cloudsave/SaveToCloudHandlerBackend.h"

#include <map>
#include <memory>
#include <utility>

#include "framework/authentication/AuthenticationController.h"
#include "framework/cloudsave/BackendHelper.h"
#include "framework/cloudsave/CloudSaveConstants.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/serialization/Serializer.h"
#include "platform/backend/GameBackend.h"

namespace {

using platform::backend::BackendError;
using Vorn::Authentication::AuthenticationController;
using Vorn::CloudSave::BackendHelper;
using Vorn::CloudSave::CloudSaveState;
using Vorn::Debugging::CloudSaveLogs;
using Vorn::Debugging::DebugLogger;

const engine::TypeInfo* Origin() { return &engine::TypeOf<SaveToCloudHandlerBackend>(); }

void Log(const std::string& message) { DebugLogger::Log<CloudSaveLogs>(message, Origin()); }

void LogWarning(const std::string& message) { DebugLogger::LogWarning<CloudSaveLogs>(message, Origin()); }

std::string ErrorText(const BackendError& error) { return "Error code: " + error.name + ". Message: " + error.message; }

// Entries a=1 and b=2 give "[a, 1]" and "[b, 2]" on two lines. The break goes before every entry
// but the first, so none trails, and empty data gives an empty text.
std::string EntriesText(const platform::backend::UserData& userData) {
    std::string lines;
    for (const auto& [key, record] : userData) {
        if (!lines.empty()) lines += '\n';
        lines += "[" + key + ", " + record.value + "]";
    }
    return lines;
}

// A failed download is logged as a plain message, whereas a failed upload is logged as a warning.
void FailDownload(const BackendError& error, const SaveToCloudHandler::Callback& onFail) {
    Log("Failed to download save state. " + ErrorText(error));
    if (onFail) onFail();
}

void FailUpload(const BackendError& error, const SaveToCloudHandler::Callback& onFail) {
    LogWarning("Failed to upload save state. " + ErrorText(error));
    if (onFail) onFail();
}

}  // namespace

bool SaveToCloudHandlerBackend::IsAuthenticated() { return AuthenticationController::IsAuthenticated(); }

std::string SaveToCloudHandlerBackend::CurrentBackendId() { return AuthenticationController::PlayerId(); }

void SaveToCloudHandlerBackend::DownloadSaveState(RecordCallback onComplete, Callback noDataOnServerYet,
                                                  Callback onFail) {
    if (!IsAuthenticated()) {
        Log("Is not authenticated. Cannot download save state");
        // No request was made, so there is no backend error to report; a default one fills its
        // place in the log.
        FailDownload(BackendError{}, onFail);
        return;
    }
    Log("Is authenticated. Begin download save data");
    platform::backend::GameBackend::Client().GetUserData(
        CurrentBackendId(),
        [onComplete = std::move(onComplete),
         noData = std::move(noDataOnServerYet)](const platform::backend::UserData& userData) {
            Log("Got user data from cloud. Data:\n" + EntriesText(userData));
            std::unique_ptr<CloudSaveState> record;
            // The request itself succeeded here, so a record that is absent or does not read goes
            // to noData and not to onFail. The record dies when this handler returns: onComplete
            // gets a reference and must copy whatever it wants to keep.
            if (BackendHelper::TryGetCloudStateFromBackendUserData(userData, record)) {
                if (onComplete) onComplete(*record);
            } else if (noData) {
                noData();
            }
        },
        [onFail = std::move(onFail)](const BackendError& error) { FailDownload(error, onFail); });
}

void SaveToCloudHandlerBackend::UploadSaveState(const CloudSaveState& saveState, Callback onComplete, Callback onFail) {
    Log("Uploading cloud save\n" + saveState.ToString());
    if (!IsAuthenticated()) {
        LogWarning("Is not authenticated. Cannot upload save data");
        FailUpload(BackendError{}, onFail);
        return;
    }
    Log("Is authenticated. Begin upload save data");
    Vorn::Serialization::JsonResult<std::string> json = Vorn::Serialization::Serializer::Serialize(saveState);
    // This failure has a serializer message and no BackendError, so it logs its own warning and
    // calls onFail directly instead of going through FailUpload.
    if (!json) {
        LogWarning("Failed to upload save state. The record could not be written: " + json.Error());
        if (onFail) onFail();
        return;
    }
    // The whole record travels as one JSON text under a single key. Its text is moved out of json,
    // which must not be read after this.
    const std::map<std::string, std::string> data{
        {std::string(Vorn::CloudSave::CloudSaveConstants::PrimarySaveKey), std::move(json).Value()}};
    // Unlike the download, this call names no player id.
    platform::backend::GameBackend::Client().UpdateUserData(
        data,
        [onComplete = std::move(onComplete)] {
            Log("Upload complete");
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](const BackendError& error) { FailUpload(error, onFail); });
}
