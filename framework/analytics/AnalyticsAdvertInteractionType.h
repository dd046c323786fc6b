#pragma once
// The steps of an advert's life that the advert service reports.

#include <array>
#include <string_view>

namespace Vorn::Analytics {

enum class AnalyticsAdvertInteractionType {
    Request = 0,
    Loaded = 1,
    FailedToLoad = 2,
    StartedToView = 3,
    Completed = 4,
    FailedToShow = 5,
    CancelledByUser = 6,
};

inline constexpr std::array<std::string_view, 7> AnalyticsAdvertInteractionTypeNames = {
    "Request", "Loaded", "FailedToLoad", "StartedToView", "Completed", "FailedToShow", "CancelledByUser"};

}  // namespace Vorn::Analytics
