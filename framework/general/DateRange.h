#pragma once
// A closed range of dates. A query equal to a bound is within the range, neither before nor
// after it. Queries default to the device's UTC now.

#include "engine/reflection/Reflected.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace Vorn::General {

class DateRange : public engine::Reflected {
    VORN_CLASS(DateRange, engine::Reflected)
public:
    DateRange(engine::DateTime from, engine::DateTime to) : dateFrom(from), dateTo(to) {}

    // Overridden by forms that keep the bounds elsewhere.
    virtual engine::DateTime From() const { return dateFrom; }
    virtual engine::DateTime To() const { return dateTo; }

    bool IsWithinDateRange(engine::DateTime query = engine::Clock::UtcNow()) const;
    bool IsBeforeDateRange(engine::DateTime query = engine::Clock::UtcNow()) const;
    bool IsAfterDateRange(engine::DateTime query = engine::Clock::UtcNow()) const;

protected:
    engine::DateTime dateFrom;
    engine::DateTime dateTo;
};

}  // namespace Vorn::General
