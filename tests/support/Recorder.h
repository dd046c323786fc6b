#pragma once
// A behaviour that writes "Name:Callback" into a shared list for every callback, so tests can
// compare call orders as a whole. Hooks let a test act inside a callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace testing_support {

using CallList = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    explicit Recorder(CallList* calls, std::string label = {}) : calls(calls), label(std::move(label)) {}

    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* callback, const std::function<void()>& hook = {}) {
        calls->push_back((label.empty() ? Name() : label) + ":" + callback);
        if (hook) hook();
    }

    CallList* calls;
    std::string label;
};

}  // namespace testing_support
