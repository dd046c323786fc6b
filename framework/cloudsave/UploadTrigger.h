#pragma once
// A plug-in that decides when the cloud save uploads: the cloud save creates one of every
// concrete trigger at the first valid scene and gives each its upload request.

#include <functional>

#include "engine/reflection/Reflected.h"

namespace Vorn::CloudSave {

class UploadTrigger : public engine::Reflected {
    VORN_CLASS(UploadTrigger, engine::Reflected)

public:
    using RequestCallback = std::function<void()>;

    // Keeps the request, then lets the trigger wire itself.
    void Initialize(RequestCallback onRequestCloudSave);
    // Asks for an upload when a request is kept.
    void RequestCloudSave() const;

protected:
    virtual void OnInitialize() = 0;

    RequestCallback requestCloudSaveCallback;
};

}  // namespace Vorn::CloudSave
