#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes arriving at it and leaving it.
// An infinite tangent makes the segment it belongs to a step (the earlier key's value holds).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend bool operator==(const Keyframe& a, const Keyframe& b);
};

// How a curve reads outside its keys.
enum class WrapMode : int32_t {
    Default = 0, // same as Clamp
    Once = 1,    // same as Clamp
    Clamp = 1,
    Loop = 2,         // repeats the key span
    PingPong = 4,     // repeats it forward and backward
    ClampForever = 8, // same as Clamp
};

// Value over time from keys joined by cubic Hermite segments. Keys are kept sorted by time, with
// at most one key per time. An empty curve reads 0 and a single key reads its value everywhere.
// Outside the keys the pre-wrap (before the first) and post-wrap (after the last) modes apply;
// both default to Clamp, which holds the end key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line; a single key when the two times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (zero tangents); a single key when the two times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    // Sorted by time; of keys with equal times the last one given stays.
    void keys(std::vector<Keyframe> keys);
    int32_t length() const { return static_cast<int32_t>(m_Keys.size()); }
    // Throws IndexOutOfRangeError for an index outside the keys.
    const Keyframe& operator[](int32_t index) const;

    // Inserts in time order and returns the new key's index; -1 (and no change) when a key with
    // the same time exists. The (time, value) form adds a key with zero tangents.
    int32_t AddKey(const Keyframe& key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key index by key, kept in time order; returns its new index, or index itself
    // unchanged when another key has that time. Throws IndexOutOfRangeError for a bad index.
    int32_t MoveKey(int32_t index, const Keyframe& key);
    // Throws IndexOutOfRangeError for a bad index.
    void RemoveKey(int32_t index);
    void ClearKeys() { m_Keys.clear(); }

    WrapMode preWrapMode() const { return m_PreWrap; }
    void preWrapMode(WrapMode mode) { m_PreWrap = mode; }
    WrapMode postWrapMode() const { return m_PostWrap; }
    void postWrapMode(WrapMode mode) { m_PostWrap = mode; }

    // Equal keys (exact, NaN equal to NaN) and equal wrap modes.
    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float WrapTime(float time) const;
    float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const;

    std::vector<Keyframe> m_Keys;
    WrapMode m_PreWrap = WrapMode::Clamp;
    WrapMode m_PostWrap = WrapMode::Clamp;
};

} // namespace engine
