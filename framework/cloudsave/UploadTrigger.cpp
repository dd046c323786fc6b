/*
 * Keeps the upload request before calling OnInitialize, so a trigger can already ask for an upload
 * while it wires itself.
 */
#include "framework/cloudsave/UploadTrigger.h"

#include <utility>

namespace Vorn::CloudSave {

void UploadTrigger::Initialize(RequestCallback onRequestCloudSave) {
    requestCloudSaveCallback = std::move(onRequestCloudSave);
    OnInitialize();
}

void UploadTrigger::RequestCloudSave() const {
    if (requestCloudSaveCallback) requestCloudSaveCallback();
}

}  // namespace Vorn::CloudSave
