#pragma once
// The cloud save's way to the backend: downloads the player's cloud record and uploads a new
// one. A plug-in; the cloud save uses the first concrete one of the program. Each operation
// answers later with exactly one of its callbacks.

#include <functional>

#include "engine/reflection/Reflected.h"
#include "framework/cloudsave/CloudSaveState.h"

class SaveToCloudHandler : public engine::Reflected {
    VORN_CLASS(SaveToCloudHandler, engine::Reflected)

public:
    using RecordCallback = std::function<void(const Vorn::CloudSave::CloudSaveState&)>;
    using Callback = std::function<void()>;

    // noDataOnServerYet: the account holds no readable record.
    virtual void DownloadSaveState(RecordCallback onComplete, Callback noDataOnServerYet, Callback onFail) = 0;
    virtual void UploadSaveState(const Vorn::CloudSave::CloudSaveState& saveState, Callback onComplete,
                                 Callback onFail) = 0;
};
