/*
 * Declares the component that links a notifier to the haptic manager, holding its tuning fields
 * next to the running state: the routine handle, the last play time and the manager pointer.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "services/haptics/HapticTypes.h"

#include <limits>

class HapticManager;
class IHapticNotifier;

// Turns a notifier's begin and stop into haptics: a continuous response plays every m_HapticFrequency
// seconds until stopped, a single one at most once per m_HapticFrequency seconds.
class HapticResponse : public engine::Behaviour {
public:
    enum class HapticUpdateMode { Continuous = 0, Discrete = 1, Transient = 2 };

    // Tells whether a repeat routine is held, not whether the device is vibrating.
    bool isPlayingContinuous() const noexcept { return static_cast<bool>(m_ContinuousRoutine); }

    static void Reflect(engine::TypeBuilder<HapticResponse>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    IHapticNotifier* Notifier() const;
    void OnBeginHaptic();
    void OnStopHaptic();
    void PlayOnce();
    engine::Routine ContinuousHaptic();

    bool m_IsContinuousHaptic = true;
    bool m_IsUpdateIntensityAndSharpness = false;
    engine::AnimationCurve m_IntensityCurve;
    engine::AnimationCurve m_SharpnessCurve;
    // An interval in seconds, not a rate: 0.25 means about four plays a second, and a larger value
    // means fewer.
    float m_HapticFrequency = 0.25f;
    float m_HapticIntensity = 0.5f;
    float m_HapticSharpness = 0.5f;
    HapticTypes m_HapticTypes = HapticTypes::MediumImpact;
    HapticUpdateMode m_HapticUpdateMode = HapticUpdateMode::Continuous;
    engine::Ref<engine::Component> m_HapticNotifierMono;
    // Starts at the lowest float so that the first single haptic passes the interval test.
    float m_HapticDiscreteTimestamp = std::numeric_limits<float>::lowest();
    // Empty unless a continuous response is running; OnStopHaptic resets it.
    engine::RoutineHandle m_ContinuousRoutine;
    // Not owned; set in Start and null before that.
    HapticManager* m_HapticService = nullptr;
};
ZR_ENUM(HapticResponse::HapticUpdateMode, "HapticResponse::HapticUpdateMode", Continuous, Discrete, Transient)
