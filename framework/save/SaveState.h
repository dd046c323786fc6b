#pragma once
// The whole save as one object: save key -> the save value's current value as a plain object.
// Entries are the values themselves, not copies, so a map or list entry follows later changes
// of its save value. Stored as {"saveStateEntries":{key:{...,"$type":name},...}}.

#include <string>

#include "engine/reflection/Reflected.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::Save {

class SaveState : public engine::Reflected {
    VORN_CLASS(SaveState, engine::Reflected)

public:
    using Entries = OrderedMap<std::string, Serialization::BoxedValue>;

    // One "[key, text]" line per entry, for log lines only.
    std::string ToString() const;

    Entries saveStateEntries;
};

}  // namespace Vorn::Save
