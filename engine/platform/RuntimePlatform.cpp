/*
 * Keeps the reported platform, play mode and development flag in the current runtime's state,
 * where the setters overwrite them. Nothing here detects the real system; the platform is Android
 * until SetCurrent changes it.
 */
#include "engine/platform/RuntimePlatform.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct PlatformState {
    RuntimePlatform current = RuntimePlatform::Android;
    bool playing = true;
#ifdef NDEBUG
    bool development = false;
#else
    bool development = true;
#endif
};

PlatformState& State() { return Runtime::Current().State<PlatformState>(); }

}  // namespace

RuntimePlatform Platform::Current() { return State().current; }
void Platform::SetCurrent(RuntimePlatform platform) { State().current = platform; }

std::string_view Platform::Name(RuntimePlatform platform) {
    const auto index = static_cast<std::size_t>(platform);
    // The enum value is the index, so the name table must keep the enumerators' order: LinuxPlayer
    // is 2. Values outside the table give Unknown.
    return index < RuntimePlatformNames.size() ? RuntimePlatformNames[index] : "Unknown";
}

bool Platform::IsEditor() {
    RuntimePlatform p = Current();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

bool Platform::IsPlaying() { return State().playing; }
void Platform::SetPlaying(bool playing) { State().playing = playing; }
bool Platform::IsDevelopmentBuild() { return State().development; }
void Platform::SetDevelopmentBuild(bool development) { State().development = development; }

}  // namespace engine
