#pragma once
// A save value holding a date-time record.

#include "engine/time/DateTime.h"
#include "framework/save/SaveValueOf.h"
#include "framework/serialization/SerializableDateTime.h"

namespace Vorn::Save {

// Built once, in framework/save/instances.
extern template class SaveValue<Serialization::SerializableDateTime>;

class SaveValueDateTime : public SaveValue<Serialization::SerializableDateTime> {
    VORN_CLASS(SaveValueDateTime, SaveValue<Serialization::SerializableDateTime>)

public:
    // The record's date-time; the default date-time (1 January of year 1) when there is none.
    engine::DateTime DateTime() const { return Value() ? Value()->DateTime() : engine::DateTime(); }
};

}  // namespace Vorn::Save
