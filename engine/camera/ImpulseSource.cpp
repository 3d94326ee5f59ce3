/*
 * Holds one list of running camera impulses for the whole process and sums them into a single
 * offset. A source scales its amplitude by the given force and adds an entry stamped with the
 * current time. Asking for the offset also removes the entries that have run out.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/runtime/Time.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Impulse {
    float start;
    float intensity;
    float decay;
    float duration;
    float frequency;
    float seed;
};

struct ImpulseState {
    std::vector<Impulse> running;
    int made = 0;
};

ImpulseState& State() {
    static ImpulseState state;
    return state;
}

} // namespace

void CameraImpulses::Add(float intensity, float decay, float duration, float frequency) {
    ImpulseState& state = State();
    // Each impulse reads its own stretch of noise, so two at once do not cancel or double.
    const float seed = 13.37f * static_cast<float>(++state.made);
    state.running.push_back({Time::time(), intensity, decay, duration, frequency, seed});
}

Vector3 CameraImpulses::Offset(float time) {
    ImpulseState& state = State();
    Vector3 sum;
    std::size_t kept = 0;
    for (const Impulse& impulse : state.running) {
        // Kept entries slide forward over expired ones while the loop reads on; the write index
        // never passes the read position, and the resize cuts off the tail.
        const float age = time - impulse.start;
        if (age >= impulse.duration) continue;
        state.running[kept++] = impulse;
        if (age < 0.0f) continue;
        // With intensity 0.5 and decay 4, an age of 0.25 seconds gives 0.5 x exp(-1), about 0.18.
        const float size = impulse.intensity * std::exp(-impulse.decay * age);
        const float x = age * impulse.frequency;
        // Noise around 0 to 1 is recentred to -1 to 1; the seed shifts give each axis its own row.
        sum += Vector3((PerlinNoise(x, impulse.seed) - 0.5f) * 2.0f,
                       (PerlinNoise(x, impulse.seed + 5.1f) - 0.5f) * 2.0f,
                       (PerlinNoise(x, impulse.seed + 9.7f) - 0.5f) * 2.0f) *
               size;
    }
    state.running.resize(kept);
    return sum;
}

// Counts expired entries too, until the next offset call drops them.
int CameraImpulses::activeCount() {
    return static_cast<int>(State().running.size());
}

void CameraImpulses::Clear() {
    State() = ImpulseState{};
}

void ImpulseSource::GenerateImpulse(float force) {
    EnsureCameraSystem();
    CameraImpulses::Add(force * m_Amplitude, m_Decay, m_Duration, m_Frequency);
}

void ImpulseSource::Reflect(TypeBuilder<ImpulseSource>& t) {
    t.Base<Behaviour>();
    t.Field("m_Amplitude", &ImpulseSource::m_Amplitude);
    t.Field("m_Decay", &ImpulseSource::m_Decay);
    t.Field("m_Duration", &ImpulseSource::m_Duration);
    t.Field("m_Frequency", &ImpulseSource::m_Frequency);
}

} // namespace engine
