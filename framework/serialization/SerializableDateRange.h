#pragma once
// A date range that stores its ends as date-time records, so that a range read back from
// stored text (where only the records are kept) answers from them.

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ZeroInit.h"
#include "framework/general/DateRange.h"
#include "framework/serialization/SerializableDateTime.h"

namespace Vorn::Serialization {

class SerializableDateRange : public General::DateRange {
    VORN_CLASS(SerializableDateRange, General::DateRange)
public:
    explicit SerializableDateRange(engine::ZeroInit)
        : DateRange(engine::DateTime(), engine::DateTime()), from(engine::ZeroInit{}), to(engine::ZeroInit{}) {}
    SerializableDateRange(engine::DateTime from, engine::DateTime dateTo)
        : DateRange(from, dateTo), from(from), to(dateTo) {}

    engine::DateTime From() const override { return from.DateTime(); }
    engine::DateTime To() const override { return to.DateTime(); }

private:
    friend void RegisterSerializationTypes(engine::TypeRegistry& registry);

    // DateTime() raises the date parts it reads, so the records change on the first read.
    mutable SerializableDateTime from;
    mutable SerializableDateTime to;
};

}  // namespace Vorn::Serialization
