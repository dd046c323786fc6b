#pragma once
// Uploads when the player himself sends the app to the background, right after the save
// registry wrote every value: whichever of the focus loss and the full save comes second asks
// for the upload, when the save is at most MaximumSaveAge seconds of game time old. A focus
// change the program caused (an advert, a dialog) asks for nothing.

#include <limits>

#include "engine/core/Event.h"
#include "framework/cloudsave/UploadTrigger.h"

namespace Vorn::CloudSave {

class UploadTriggerOnAppFocus : public UploadTrigger {
    VORN_CLASS(UploadTriggerOnAppFocus, UploadTrigger)

public:
    static constexpr float MaximumSaveAge = 0.25f;

protected:
    void OnInitialize() override;

private:
    void OnUserRequestedAppFocus(bool hasFocus);
    void OnSavedAll();
    void CheckForUpload() const;

    bool hasReceivedAppBackgroundEvent = false;
    // Game time of the last full save; none yet.
    float localSaveProcessedEventReceivedTime = -std::numeric_limits<float>::infinity();
    engine::EventHandle focusHandle;
    engine::EventHandle savedAllHandle;
};

}  // namespace Vorn::CloudSave
