/*
 * Shows an integer save value in a text and raises it on request, doing nothing while the value is
 * missing.
 */
#include "framework/cloudsave/ExampleCloudSavePlayerScore.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::CloudSave {

void ExampleCloudSavePlayerScore::Start() { ShowScore(); }

void ExampleCloudSavePlayerScore::OnButtonPressed() {
    if (!saveValueScore) return;
    // A stored 4 becomes 5, and ShowScore then reads it back from the save value.
    saveValueScore->SetValue(saveValueScore->Value() + 1);
    ShowScore();
}

void ExampleCloudSavePlayerScore::ShowScore() const {
    if (scoreText && saveValueScore) scoreText->text = std::to_string(saveValueScore->Value());
}

}  // namespace Vorn::CloudSave
