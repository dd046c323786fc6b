#pragma once
// Where the mediation SDK places a banner on the screen.

namespace platform::adverts {

enum class MediationBannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

}  // namespace platform::adverts
