#pragma once
// When the next daily reward may be claimed and how many days in a row were collected.

#include <cstdint>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ZeroInit.h"
#include "engine/time/DateTime.h"
#include "framework/serialization/SerializableDateTime.h"

namespace Vorn::General {

class DailyRewardState : public engine::Reflected {
    VORN_CLASS(DailyRewardState, engine::Reflected)

public:
    // As read from stored text: every field zero.
    explicit DailyRewardState(engine::ZeroInit) : nextClaimDate(engine::ZeroInit{}), collectStreak(0) {}
    DailyRewardState(engine::DateTime nextClaimDate, std::int32_t collectStreak)
        : nextClaimDate(nextClaimDate), collectStreak(collectStreak) {}

    std::int32_t CollectStreak() const { return collectStreak; }
    engine::DateTime NextClaimDate() { return nextClaimDate.DateTime(); }

    Serialization::SerializableDateTime nextClaimDate;
    std::int32_t collectStreak;
};

}  // namespace Vorn::General
