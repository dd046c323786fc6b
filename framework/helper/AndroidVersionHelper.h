#pragma once
// The Android operating system's API level, as the platform's build information reports it.

namespace Vorn::Helper {

class AndroidVersionHelper {
public:
    AndroidVersionHelper() = delete;

    // The API level on Android; anywhere else the level cannot be read, which is logged, and 0
    // is returned.
    static int GetSDKLevel();
};

}  // namespace Vorn::Helper
