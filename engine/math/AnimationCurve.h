#pragma once
// Curve through keys in time order, cubic Hermite between neighbours, held at the first and
// last value outside them.

#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow out, slow in.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for an empty curve.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    void SetKeys(std::vector<Keyframe> newKeys);
    int Length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const { return keys[static_cast<std::size_t>(index)]; }

    // Inserts in time order and returns the index; -1 (and no change) when a key already sits
    // at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Replaces key `index`; returns its index after re-sorting, or -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    // Sets both tangents of key `index` to a blend of the slopes to its neighbours: weight 0 is
    // their mean, −1 the slope from the previous key, 1 the slope to the next. An end key takes
    // the one slope it has.
    void SmoothTangents(int index, float weight);

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < Length(); }
    std::vector<Keyframe> keys;
};

}  // namespace engine
