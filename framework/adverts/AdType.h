#pragma once
// The advert kinds; the numbers are stored and reported, the names appear in log lines and in
// the analytics parameter "ad_type".

#include <array>
#include <cstddef>
#include <string_view>

namespace Vorn::Adverts {

enum class AdType { Interstitial = 0, VideoReward = 1, Banner = 2 };

inline constexpr std::array<AdType, 3> AllAdTypes = {AdType::Interstitial, AdType::VideoReward, AdType::Banner};
inline constexpr std::array<std::string_view, 3> AdTypeNames = {"Interstitial", "VideoReward", "Banner"};

// "Unknown" for a value outside the enumeration.
constexpr std::string_view ToString(AdType adType) {
    const auto index = static_cast<std::size_t>(adType);
    return index < AdTypeNames.size() ? AdTypeNames[index] : "Unknown";
}

}  // namespace Vorn::Adverts
