/*
 * Listens to a notifier component and plays haptics through HapticManager. Enabling subscribes to
 * the begin and stop events and disabling removes them. A begin event either starts a routine that
 * repeats PlayOnce, or plays once if enough time has passed since the last accepted begin. Both
 * ways share PlayOnce, where the update mode picks the kind of haptic.
 */
#include "services/haptics/HapticResponse.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "services/haptics/HapticManager.h"
#include "services/haptics/IHapticNotifier.h"

#include <limits>

IHapticNotifier* HapticResponse::Notifier() const {
    // Null when no component is assigned or when it does not implement the interface; the callers
    // then skip subscribing.
    return dynamic_cast<IHapticNotifier*>(m_HapticNotifierMono.get());
}

void HapticResponse::Start() {
    // Until this has run the pointer is null, and PlayOnce drops what it is asked to play.
    m_HapticService = HapticManager::Instance();
}

void HapticResponse::OnEnable() {
    if (IHapticNotifier* notifier = Notifier()) {
        notifier->onBeginHaptic().Add(this, &HapticResponse::OnBeginHaptic);
        notifier->onStopHaptic().Add(this, &HapticResponse::OnStopHaptic);
    }
}

void HapticResponse::OnDisable() {
    if (IHapticNotifier* notifier = Notifier()) {
        notifier->onBeginHaptic().Remove(this, &HapticResponse::OnBeginHaptic);
        notifier->onStopHaptic().Remove(this, &HapticResponse::OnStopHaptic);
    }
}

void HapticResponse::OnBeginHaptic() {
    if (m_IsContinuousHaptic) {
        // Ends a routine that is still running, so repeated begins restart the haptic instead of
        // stacking routines.
        OnStopHaptic();
        m_ContinuousRoutine = StartRoutine(ContinuousHaptic());
        return;
    }
    const float now = engine::Time::time();
    // With an interval of 0.25 and a last play at 2.0, a begin at 2.1 is dropped and one at 2.25
    // plays. Dropped begins leave the timestamp alone, so a rapid stream of them cannot postpone
    // the next play.
    if (now - m_HapticDiscreteTimestamp >= m_HapticFrequency) {
        m_HapticDiscreteTimestamp = now;
        PlayOnce();
    }
}

void HapticResponse::OnStopHaptic() {
    // Without a running routine there is nothing to end, so a stray stop does not reach the
    // manager and cut off a haptic started elsewhere.
    if (!m_IsContinuousHaptic || !m_ContinuousRoutine) {
        return;
    }
    StopRoutine(m_ContinuousRoutine);
    m_ContinuousRoutine = {};
    if (m_HapticService != nullptr) {
        m_HapticService->StopContinuousHaptic();
    }
}

void HapticResponse::PlayOnce() {
    if (m_HapticService == nullptr) {
        return;
    }
    switch (m_HapticUpdateMode) {
    case HapticUpdateMode::Continuous:
        // The interval doubles as the duration, so each haptic lasts about until the routine plays
        // the next one.
        m_HapticService->PlayContinuousHaptic(m_HapticIntensity, m_HapticSharpness, m_HapticFrequency,
                                              m_HapticTypes);
        break;
    case HapticUpdateMode::Discrete:
        m_HapticService->PlayFlashHaptic(m_HapticTypes);
        break;
    case HapticUpdateMode::Transient:
        m_HapticService->PlayTransientHaptic(m_HapticIntensity, m_HapticSharpness);
        break;
    }
}

engine::Routine HapticResponse::ContinuousHaptic() {
    const float begin = engine::Time::time();
    // The lowest float makes the first pass play at once.
    float lastPlay = std::numeric_limits<float>::lowest();
    while (true) {
        const float now = engine::Time::time();
        // Strictly greater: if a frame lands exactly 0.25 seconds after the last play with an
        // interval of 0.25, the next play waits one more frame.
        if (now - lastPlay > m_HapticFrequency) {
            PlayOnce();
            lastPlay = now;
        }
        // Discrete mode plays presets, which take no intensity or sharpness, so the curves are
        // skipped.
        if (m_IsUpdateIntensityAndSharpness && m_HapticUpdateMode != HapticUpdateMode::Discrete &&
            m_HapticService != nullptr) {
            // Measured from the start of the routine, not from the last play, so the curves run on
            // across repeats and begin again at 0 after a restart.
            const float t = now - begin;
            m_HapticService->UpdateContinuousHaptic(m_IntensityCurve.Evaluate(t),
                                                    m_SharpnessCurve.Evaluate(t));
        }
        co_yield engine::NextFrame{};
    }
}

void HapticResponse::Reflect(engine::TypeBuilder<HapticResponse>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_IsContinuousHaptic", &HapticResponse::m_IsContinuousHaptic).Private();
    t.Field("m_IsUpdateIntensityAndSharpness", &HapticResponse::m_IsUpdateIntensityAndSharpness)
        .Private()
        .Attribute(DrawIfAttribute("DrawUpdateIntensityAndSharpnessProperty"));
    t.Field("m_IntensityCurve", &HapticResponse::m_IntensityCurve)
        .Private()
        .Attribute(DrawIfAttribute("DrawIntensityAndSharpnessCurveProperty"));
    t.Field("m_SharpnessCurve", &HapticResponse::m_SharpnessCurve)
        .Private()
        .Attribute(DrawIfAttribute("DrawIntensityAndSharpnessCurveProperty"));
    t.Field("m_HapticFrequency", &HapticResponse::m_HapticFrequency)
        .Private()
        .Attribute(DrawIfAttribute("DrawFrequencyProperty"));
    t.Field("m_HapticIntensity", &HapticResponse::m_HapticIntensity)
        .Private()
        .Attribute(DrawIfAttribute("DrawIntensityAndSharpnessProperty"));
    t.Field("m_HapticSharpness", &HapticResponse::m_HapticSharpness)
        .Private()
        .Attribute(DrawIfAttribute("DrawIntensityAndSharpnessProperty"));
    t.Field("m_HapticTypes", &HapticResponse::m_HapticTypes).Private();
    t.Field("m_HapticUpdateMode", &HapticResponse::m_HapticUpdateMode).Private();
    t.Field("m_HapticNotifierMono", &HapticResponse::m_HapticNotifierMono).Private();
}
