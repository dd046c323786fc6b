#pragma once
// Sample: a score kept in a save value (and so in the cloud copy), shown in a text at start and
// raised by one on each button press. No scene of the game uses it.

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::Save {
class SaveValueInt;
}

namespace Vorn::CloudSave {

class ExampleCloudSavePlayerScore : public engine::Behaviour {
    VORN_CLASS(ExampleCloudSavePlayerScore, engine::Behaviour)

public:
    void OnButtonPressed();

    // Scene settings.
    engine::Text* scoreText = nullptr;

    // Filled by the save registry ("CloudPlayerScoreSaveKey").
    Save::SaveValueInt* saveValueScore = nullptr;

protected:
    void Start() override;

private:
    void ShowScore() const;
};

}  // namespace Vorn::CloudSave
