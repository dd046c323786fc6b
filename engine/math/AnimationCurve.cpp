/*
 * Stores keys sorted by time and evaluates the cubic segment around a requested time. Every edit
 * keeps that order, because the binary searches in Evaluate, AddKey and MoveKey depend on it. Keys
 * sharing a time can exist through SetKeys and MoveKey, but AddKey refuses to create them.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Two keys at the same time have no finite slope; 0 is returned instead of dividing by zero.
float Slope(const Keyframe& from, const Keyframe& to) {
    const float dt = to.time - from.time;
    return dt != 0.0f ? (to.value - from.value) / dt : 0.0f;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // An infinite tangent on either side of the segment makes a step: the left value holds until
    // the time of b, where Evaluate already starts from the next segment.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor dt. With
    // flat tangents from (0, 0) to (2, 4), time 1 gives t = 0.5, h01 = 0.5 and the value 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key left makes the curve valueStart
    // everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN fails both comparisons below, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The end checks leave a time strictly between the first and last key, so both neighbours
    // exist and their times differ. Among keys at the same time, the last one starts the segment.
    const auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{time, 0.0f}, EarlierThan);
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    keys = std::move(newKeys);
    // Stable, so keys at equal times stay in the order given, which decides the values on each
    // side of the jump.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!IsValidIndex(index)) {
        Log::Error("AnimationCurve::MoveKey: no key at index " + std::to_string(index));
        return -1;
    }
    RemoveKey(index);
    // Searched after the removal, so the index counts the remaining keys: with times 0, 1, 2,
    // moving key 0 to 1.5 returns 1. A key already at the new time stays, and the moved one goes
    // in front of it.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (!IsValidIndex(index)) {
        Log::Error("AnimationCurve::RemoveKey: no key at index " + std::to_string(index));
        return;
    }
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (!IsValidIndex(index)) {
        Log::Error("AnimationCurve::SmoothTangents: no key at index " + std::to_string(index));
        return;
    }
    Keyframe& key = keys[static_cast<std::size_t>(index)];
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < Length();
    const float fromPrevious = hasPrevious ? Slope(keys[static_cast<std::size_t>(index - 1)], key) : 0.0f;
    const float toNext = hasNext ? Slope(key, keys[static_cast<std::size_t>(index + 1)]) : 0.0f;
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        const float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        // Slopes 2 and 4 with weight 0.5 give 2 * 0.25 + 4 * 0.75 = 3.5.
        tangent = fromPrevious * (1.0f - w) * 0.5f + toNext * (1.0f + w) * 0.5f;
    } else {
        // A lone key has neither neighbour and gets toNext, which is 0.
        tangent = hasPrevious ? fromPrevious : toNext;
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

}  // namespace engine
