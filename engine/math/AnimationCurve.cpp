/*
 * Stores a curve as keys in strictly rising time order and evaluates it by cubic Hermite
 * interpolation between neighbours. The setter, AddKey and MoveKey keep the order and the
 * uniqueness of times, on which the binary searches and the division by a segment's length depend.
 * Evaluate first maps the time into the key range by the wrap modes, then finds the segment around
 * it.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/base/Error.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

bool operator==(const Keyframe& a, const Keyframe& b) {
    return Mathf::ExactlyEqual(a.time, b.time) && Mathf::ExactlyEqual(a.value, b.value) &&
           Mathf::ExactlyEqual(a.inTangent, b.inTangent) && Mathf::ExactlyEqual(a.outTangent, b.outTangent);
}

namespace {

bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

// Valid indices run from 0 to count - 1, so an empty curve rejects every index.
void CheckIndex(int32_t index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw IndexOutOfRangeError("AnimationCurve: key index " + std::to_string(index) + " is out of range");
    }
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    this->keys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key with the start
    // value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The slope in value per unit of time: from (0, 0) to (2, 10) it is 5. With this slope at both
    // inner ends the cubic becomes a straight line.
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Flat tangents leave only the two value terms of the cubic. From 0 to 10, a quarter of the
    // way gives 1.5625 and half way gives 5.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::keys(std::vector<Keyframe> keys) {
    // The sort must be stable: keys of equal time keep the order they were given in, which lets
    // the loop below overwrite the earlier with the later.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Of equal times keep the last one given.
    std::vector<Keyframe> unique;
    unique.reserve(keys.size());
    for (const Keyframe& key : keys) {
        if (!unique.empty() && unique.back().time == key.time) {
            unique.back() = key;
        } else {
            unique.push_back(key);
        }
    }
    m_Keys = std::move(unique);
}

const Keyframe& AnimationCurve::operator[](int32_t index) const {
    CheckIndex(index, m_Keys.size());
    return m_Keys[static_cast<size_t>(index)];
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // A taken time is refused with -1 and the curve is left unchanged, unlike the setter, where
    // the later key wins.
    if (at != m_Keys.end() && at->time == key.time) return -1;
    const auto inserted = m_Keys.insert(at, key);
    return static_cast<int32_t>(inserted - m_Keys.begin());
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
    CheckIndex(index, m_Keys.size());
    // This check must come before the erase: if another key held the time, AddKey would refuse the
    // new key after the old one was gone. In that case nothing changes and the same index is
    // returned.
    for (size_t i = 0; i < m_Keys.size(); ++i) {
        if (static_cast<int32_t>(i) != index && m_Keys[i].time == key.time) return index;
    }
    m_Keys.erase(m_Keys.begin() + index);
    // The key may land elsewhere, so callers must use the returned index. With times 0, 1, 2,
    // moving index 0 to time 1.5 returns 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int32_t index) {
    CheckIndex(index, m_Keys.size());
    m_Keys.erase(m_Keys.begin() + index);
}

// Needs at least one key. A time inside the range takes the Clamp branch and comes back unchanged.
float AnimationCurve::WrapTime(float time) const {
    const float first = m_Keys.front().time;
    const float last = m_Keys.back().time;
    const float span = last - first;
    const WrapMode mode = time < first ? m_PreWrap : (time > last ? m_PostWrap : WrapMode::Clamp);
    if (!Repeats(mode) || span <= 0.0f) return Mathf::Clamp(time, first, last);
    // Wrapping works on the distance from the first key, which is added back afterwards. Keys from
    // 1 to 3 and time 4.5 give offset 3.5 and span 2.
    const float offset = time - first;
    return first + (mode == WrapMode::Loop ? Mathf::Repeat(offset, span) : Mathf::PingPong(offset, span));
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const {
    const float dt = b.time - a.time;
    // A non-finite tangent on either side makes the segment a step that holds the left value; in
    // the formula it would yield infinities or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. For (0,
    // 0) to (2, 10) with tangents 5, time 0.5 gives s = 0.25 and 0 + 1.40625 + 1.5625 - 0.46875 =
    // 2.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (m_Keys.size() == 1) return m_Keys.front().value;
    // True only for NaN, which would fail both range checks below and make upper_bound return the
    // end, which must not be dereferenced.
    if (time != time) return time;
    const float t = WrapTime(time);
    if (t <= m_Keys.front().time) return m_Keys.front().value;
    if (t >= m_Keys.back().time) return m_Keys.back().value;
    // t now lies strictly between the first and last time, so next has a key before it and is
    // never the end. At exactly a key's time the segment starting there is used, so a step changes
    // value at its key.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                                       [](float value, const Keyframe& k) { return value < k.time; });
    return EvaluateSegment(*(next - 1), *next, t);
}

} // namespace engine
