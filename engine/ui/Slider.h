#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along it.

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
    VORN_CLASS(Slider, Selectable)

public:
    Event<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;

    float Value() const { return value; }
    // Clamped to the range and rounded when wholeNumbers; raises onValueChanged only on a
    // change. A non-finite value is logged and ignored.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0..1 across the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    // Each re-applies the value, which may then change (and notify).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Constrained(float raw) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(const PointerEventData& eventData);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};

}  // namespace engine
