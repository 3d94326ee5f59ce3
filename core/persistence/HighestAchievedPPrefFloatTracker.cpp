/*
 * Follows another float while enabled and raises its own stored value whenever the other goes
 * higher. Enabling catches up once and then subscribes; disabling unsubscribes.
 */
#include "core/persistence/HighestAchievedPPrefFloatTracker.h"

#include "engine/assets/TypeBuilder.h"

void HighestAchievedPPrefFloatTracker::TrackHigherAchieved() {
    const float tracked = toBeTrackedVariable->value();
    // The strict comparison skips equal values, so a stored 10 becomes 12 when 12 is tracked, and
    // a second 12 writes nothing.
    if (value() < tracked) {
        value(tracked);
    }
}

void HighestAchievedPPrefFloatTracker::OnEnable() {
    // An asset authored without a tracked variable has nothing to follow.
    if (!toBeTrackedVariable) {
        return;
    }
    TrackHigherAchieved();
    // Remembered separately so that OnDisable unsubscribes from this same variable even if
    // toBeTrackedVariable has been reassigned meanwhile.
    m_Subscribed = toBeTrackedVariable;
    m_Subscribed->onValueChanged.Add(this, &HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged);
}

void HighestAchievedPPrefFloatTracker::OnDisable() {
    if (m_Subscribed) {
        m_Subscribed->onValueChanged.Remove(this,
                                            &HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged);
    }
    m_Subscribed.reset();
}

// The payload is not needed: the tracked variable stores its new value before its plain write
// runs.
void HighestAchievedPPrefFloatTracker::HandleTrackedVariableChanged(const Changed&) {
    TrackHigherAchieved();
}

void HighestAchievedPPrefFloatTracker::Reflect(engine::TypeBuilder<HighestAchievedPPrefFloatTracker>& t) {
    t.Base<PPrefFloatVariable>();
    t.Field("toBeTrackedVariable", &HighestAchievedPPrefFloatTracker::toBeTrackedVariable).Public();
}
