#pragma once
// What the program runs on. The player reports Android, the product's main road; tests switch
// to the other platforms to reach their branches.

#include <array>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor, OSXEditor, LinuxEditor };

inline constexpr std::array<std::string_view, 6> RuntimePlatformNames = {
    "Android", "IPhonePlayer", "LinuxPlayer", "WindowsEditor", "OSXEditor", "LinuxEditor"};

class Platform {
public:
    static RuntimePlatform Current();
    static void SetCurrent(RuntimePlatform platform);
    static std::string_view Name(RuntimePlatform platform);

    // True on the editor platforms.
    static bool IsEditor();
    // False only for editor tooling that runs outside play mode.
    static bool IsPlaying();
    static void SetPlaying(bool playing);
    // Debug builds are development builds by default; release builds are not.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
};

}  // namespace engine
