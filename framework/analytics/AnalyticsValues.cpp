/*
 * Turns boxed values into JSON text and compares them through it. Text never fails, while Json
 * passes a writing error on to its caller.
 */
#include "framework/analytics/AnalyticsValues.h"

#include "framework/serialization/JsonWrapper.h"

namespace Vorn::Analytics {

Serialization::JsonResult<std::string> AnalyticsValues::Json(const Serialization::BoxedValue& value) {
    // Answered here, before the shape is dereferenced.
    if (value.IsNull()) return std::string("null");
    return Save::JsonWrapper::ToJson(*value.Shape(), value.Address());
}

std::string AnalyticsValues::Text(const Serialization::BoxedValue& value) {
    // A string skips JSON and so gets no quotes or escapes: abc stays abc, not "abc".
    if (const std::string* text = value.As<std::string>()) return *text;
    Serialization::JsonResult<std::string> json = Json(value);
    return json ? json.Value() : "(not writable: " + json.Error() + ")";
}

bool AnalyticsValues::Equal(const Serialization::BoxedValue& a, const Serialization::BoxedValue& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    // Types are compared first, so the shape of a fits both addresses; an int 3 never equals a
    // string "3".
    return a.Type() == b.Type() && Equal(*a.Shape(), a.Address(), b.Address());
}

bool AnalyticsValues::Equal(const engine::ValueShape& shape, const void* a, const void* b) {
    Serialization::JsonResult<std::string> first = Save::JsonWrapper::ToJson(shape, a);
    Serialization::JsonResult<std::string> second = Save::JsonWrapper::ToJson(shape, b);
    return first && second && first.Value() == second.Value();
}

}  // namespace Vorn::Analytics
