/*
 * Stores typed parameters by name and remembers which state was last played. Setters go through
 * Writable, which creates a missing parameter or refuses one of another type; the typed getters go
 * through Readable, which never creates one. Nothing here advances with time: the normalised time
 * stays where Play put it.
 */
#include "engine/anim/Animator.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Null means the name already belongs to another type, and the setters then change nothing. After
// SetFloat("Speed", 2), SetInteger("Speed", 3) logs a warning and the float stays 2.
AnimatorParameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
    auto found = parameters.find(name);
    if (found == parameters.end()) {
        AnimatorParameter made;
        made.type = type;
        // Map nodes do not move, so this pointer stays good when other parameters are added.
        return &parameters.emplace(std::string(name), made).first->second;
    }
    if (found->second.type == type) return &found->second;
    Log::Warning("Animator " + Name() + ": parameter '" + std::string(name) + "' is a " + TypeName(found->second.type) +
                 ", not a " + TypeName(type));
    return nullptr;
}

// A missing name and a wrong type both give null, without a warning, so getters answer false or
// zero.
const AnimatorParameter* Animator::Readable(std::string_view name, AnimatorParameterType type) const {
    const auto found = parameters.find(name);
    return found != parameters.end() && found->second.type == type ? &found->second : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Writable(name, AnimatorParameterType::Bool)) p->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Readable(name, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Writable(name, AnimatorParameterType::Int)) p->intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = Readable(name, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Writable(name, AnimatorParameterType::Float)) p->floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = Readable(name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger)) p->boolValue = true;
}

// Resetting a trigger that was never set still creates it, unset, so HasParameter is true
// afterwards.
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Writable(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = Readable(name, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

bool Animator::HasParameter(std::string_view name) const { return parameters.find(name) != parameters.end(); }

const AnimatorParameter* Animator::FindParameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? &found->second : nullptr;
}

// Any name is accepted. A start time of 1.5 is stored as 1, and replaying the current state adds
// another entry to the history.
void Animator::Play(std::string_view stateName, float time) {
    currentState = std::string(stateName);
    normalizedTime = Mathf::Clamp01(time);
    played.push_back(currentState);
}

}  // namespace engine
