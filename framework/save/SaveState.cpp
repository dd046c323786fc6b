/*
 * Renders a save state as text by converting each boxed value to JSON through its own shape.
 */
#include "framework/save/SaveState.h"

#include "framework/serialization/JsonWrapper.h"

namespace Vorn::Save {

namespace {

std::string TextOf(const Serialization::BoxedValue& value) {
    if (value.IsNull()) return "null";
    Serialization::JsonResult<std::string> text = JsonWrapper::ToJson(*value.Shape(), value.Address());
    // A failed conversion yields its error in angle brackets, so the remaining entries are still
    // listed.
    return text ? text.Value() : "<" + text.Error() + ">";
}

}  // namespace

std::string SaveState::ToString() const {
    std::string lines;
    for (const auto& entry : saveStateEntries) {
        if (!lines.empty()) lines += '\n';
        lines += "[" + entry.key + ", " + TextOf(entry.value) + "]";
    }
    return lines;
}

}  // namespace Vorn::Save
