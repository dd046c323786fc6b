/*
 * Holds a number in a range and lets the pointer set it. Every change of the value passes through
 * Set, which constrains it, drops it if nothing changed, stores it and then notifies. A press or
 * drag becomes a fraction of the rectangle, then a value by interpolation, and the range setters
 * send the current value through the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrained(float raw) const {
    // The bounds may be reversed: with minValue 10 and maxValue 0 the value is clamped to 0..10.
    float v = minValue <= maxValue ? Mathf::Clamp(raw, minValue, maxValue) : Mathf::Clamp(raw, maxValue, minValue);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float newValue, bool notify) {
    if (!std::isfinite(newValue)) {
        Log::Warning("Slider " + Name() + ": value " + std::to_string(newValue) + " ignored");
        return;
    }
    const float next = Constrained(newValue);
    // Compared after constraining, so dragging past the end of the range, or within one whole
    // number, raises no repeated events.
    if (next == value) return;
    value = next;
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::SetMinValue(float min) {
    minValue = min;
    SetValue(value);
}

void Slider::SetMaxValue(float max) {
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    // The null test must come before the conversion, which fills local.
    if (eventData.button != PointerButton::Left || !IsInteractable() || !rect ||
        !rect->ScreenPointToLocalPoint(eventData.position, local))
        return;
    const Rect box = rect->Rect();
    const bool horizontalAxis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float fraction = horizontalAxis ? Mathf::InverseLerp(box.XMin(), box.XMax(), local.x)
                                    : Mathf::InverseLerp(box.YMin(), box.YMax(), local.y);
    // These directions start at the maximum edge, so a press at 0.25 of the width counts as 0.75.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        fraction = 1.0f - fraction;
    SetNormalizedValue(fraction);
}

}  // namespace engine
