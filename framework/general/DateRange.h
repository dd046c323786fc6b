#pragma once
// A span of calendar time from one date-time to another.

#include "engine/time/DateTime.h"

namespace Vorn::General {

class DateRange {
public:
    DateRange(engine::DateTime from, engine::DateTime to) : from(from), to(to) {}
    virtual ~DateRange() = default;

    virtual engine::DateTime From() const { return from; }
    virtual engine::DateTime To() const { return to; }

private:
    engine::DateTime from;
    engine::DateTime to;
};

}  // namespace Vorn::General
