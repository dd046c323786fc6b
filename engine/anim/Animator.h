#pragma once
// An animation controller as a record of its named parameters and the state it plays. There
// is no state graph: Play names the state, and triggers stay set until ResetTrigger (or until
// the front end that animates consumes them). A parameter is made by its first set; reading one
// that was never set gives its type's default, and using a name as another type than it was
// made with is logged and ignored.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // also a trigger's "set"
};

class Animator final : public Behaviour {
    VORN_CLASS(Animator, Behaviour)

public:
    float speed = 1.0f;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    bool HasParameter(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const std::map<std::string, AnimatorParameter, std::less<>>& Parameters() const { return parameters; }

    // Starts a state from a normalised time (0..1).
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    const std::string& CurrentStateName() const { return currentState; }
    float CurrentNormalizedTime() const { return normalizedTime; }
    bool IsInState(std::string_view stateName) const { return currentState == stateName; }
    // Every state played, oldest first.
    const std::vector<std::string>& PlayedStates() const { return played; }

private:
    AnimatorParameter* Writable(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Readable(std::string_view name, AnimatorParameterType type) const;

    std::map<std::string, AnimatorParameter, std::less<>> parameters;
    std::string currentState;
    float normalizedTime = 0.0f;
    std::vector<std::string> played;
};

}  // namespace engine
