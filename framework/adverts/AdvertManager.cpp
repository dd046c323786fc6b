#include "framework/adverts/AdvertManager.h"

namespace Vorn::Adverts {

bool AdvertManager::HasRemovedAds() { return false; }

bool AdvertManager::IsAdLoaded(AdType /*adType*/) { return false; }

}  // namespace Vorn::Adverts
