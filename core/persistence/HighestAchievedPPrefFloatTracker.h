#pragma once
#include "core/persistence/PPrefFloatVariable.h"
#include "engine/object/Ref.h"

// Keeps, under its own key, the highest value another preference-backed float has reached. Tracking
// never lowers it; Clear or a direct write can.
class HighestAchievedPPrefFloatTracker : public PPrefFloatVariable {
public:
    void TrackHigherAchieved();

    engine::Ref<PPrefFloatVariable> toBeTrackedVariable;

    static void Reflect(engine::TypeBuilder<HighestAchievedPPrefFloatTracker>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleTrackedVariableChanged(const Changed& data);
    engine::Ref<PPrefFloatVariable> m_Subscribed;
};
