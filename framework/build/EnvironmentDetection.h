#pragma once
// Build-configuration flags. Both read false in the release build.

namespace Vorn::Build {

class EnvironmentDetection {
public:
    EnvironmentDetection() = delete;

    static bool IsDevelopment();
    static bool BuildTargetIsDevelopment();
};

}  // namespace Vorn::Build
