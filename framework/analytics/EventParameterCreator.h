#pragma once
// A reusable maker of one event parameter whose value is sent as its JSON text.

#include <string>

#include "engine/reflection/Reflected.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/serialization/BoxedValue.h"

namespace Vorn::Analytics {

class EventParameterCreator : public engine::Reflected {
    VORN_CLASS(EventParameterCreator, engine::Reflected)

public:
    virtual std::string ParameterKey() const = 0;
    virtual Serialization::BoxedValue GetValue() const = 0;
    // (ParameterKey, the JSON text of GetValue()); a value that cannot be written is logged and
    // sent as the empty text.
    virtual AnalyticsEvent::Parameter GetFormattedValue() const;
};

}  // namespace Vorn::Analytics
