#pragma once
// One analytics event: a name and ordered key/value parameters, with the batching and sending
// marks the hub and the batching module keep on it. Subclasses give the name and their own
// parameters; other modules add parameters after creation (the hub's pre-send hook).
//
//   event.AddAdditionalParameters({AnalyticsEvent::MakeParameter("placement", "shop")});

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflection/Reflected.h"
#include "framework/serialization/BoxedValue.h"

namespace Vorn::Analytics {

class AnalyticsEvent : public engine::Reflected {
    VORN_CLASS(AnalyticsEvent, engine::Reflected)

public:
    using Parameter = std::pair<std::string, Serialization::BoxedValue>;
    using Parameters = std::vector<Parameter>;

    // A parameter holding a copy of `value`; text literals are held as std::string.
    template <class T>
    static Parameter MakeParameter(std::string key, T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return {std::move(key), Serialization::BoxedValue::Of(std::string(std::string_view(value)))};
        else
            return {std::move(key), Serialization::BoxedValue::Of(std::move(value))};
    }

    // ---- Virtual steps, in slot order
    virtual std::string EventName() const = 0;
    virtual bool ExcludeFromBatch() const { return false; }
    // The event's own parameters, in its fixed order.
    virtual Parameters GetFormattedParameters() const = 0;
    // On the held event, when a like event is merged into it.
    virtual void OnAddToBatch(const AnalyticsEvent& other);
    virtual bool GetExcludedFromSending() const { return false; }

    // A new list: the own parameters, then the additional ones in the order added.
    Parameters FormattedParameters() const;
    bool ExcludeFromSending() const { return forceExcludeFromSending || GetExcludedFromSending(); }
    void ForceExcludeFromSending(bool exclude) { forceExcludeFromSending = exclude; }
    void AddAdditionalParameters(const Parameters& parameters);
    // Counts a like event into this one.
    void AddToBatch(const AnalyticsEvent& other);

    bool BatchEnabled() const { return batchEnabled; }
    void SetBatchEnabled(bool enabled) { batchEnabled = enabled; }
    // How many like events this one stands for.
    int BatchedQuantity() const { return batchedQuantity; }

protected:
    Parameters additionalParameters;
    bool forceExcludeFromSending = false;

private:
    bool batchEnabled = false;
    int batchedQuantity = 1;
};

}  // namespace Vorn::Analytics
