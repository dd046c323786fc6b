#pragma once
// The advert kinds; the numbers are stored and reported.

namespace Vorn::Adverts {

enum class AdType { Interstitial = 0, VideoReward = 1, Banner = 2 };

}  // namespace Vorn::Adverts
