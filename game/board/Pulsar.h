#pragma once
// The board's gold per second on screen: it shows the amount and pulses its scale from 1 toward
// scaleTo and back, once every 2 / speedMult seconds of game time.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class Pulsar : public engine::Behaviour {
    VORN_CLASS(Pulsar, engine::Behaviour)

public:
    // Shows `text` followed by the localised "per second", activating the display.
    void Display(const std::string& text);
    // The pulse's share (0 to 1) at game time `time`: a triangle wave of period 2 / speedMult.
    static float PulseAt(double time, float speedMult);

    engine::Text* displayText = nullptr;
    engine::Vector3 scaleTo{1.1f, 1.1f, 1.1f};
    float speedMult = 1;

protected:
    void Update() override;

private:
    float currentLerp = 0;
};
