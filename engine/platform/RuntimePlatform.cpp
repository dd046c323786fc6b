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
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    return "Unknown";
}

bool Platform::IsEditor() {
    RuntimePlatform p = Current();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor ||
           p == RuntimePlatform::LinuxEditor;
}

bool Platform::IsPlaying() { return State().playing; }
void Platform::SetPlaying(bool playing) { State().playing = playing; }
bool Platform::IsDevelopmentBuild() { return State().development; }
void Platform::SetDevelopmentBuild(bool development) { State().development = development; }

}  // namespace engine
