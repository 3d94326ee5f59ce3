#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "levels/phases/LevelPhaseBase.h"

#include <cstdint>
#include <string>

namespace engine {
class SplineContainer;
template <class T> class TypeBuilder;
} // namespace engine

class Player;

// A runner phase: one spline the hero follows. Entering switches the hero to runner mode, walks it to
// the spline's start with the controls locked, then shows the runner's hint and unlocks them; the run
// ends at the spline's end (the runner raises OnEndPhase). Leaving turns every cube still carried into
// one Tile, bottom cube first, in a quick paced sequence with a flying icon each.
//
// Positions are reported through the phase's transform, so a mirrored phase (negative x scale) reports
// mirrored ones; the spline container's own x and z offsets count only at the end.
class SurferPhase : public LevelPhaseBase {
public:
    // Seconds over which all carried cubes become Tiles.
    static inline float earnTileDuration = 0.3f;
    static constexpr float k_MinEarnPause = 1.0f / 60.0f;
    static constexpr float k_MaxEarnPause = 1.0f / 30.0f;

    // How the earning is paced for a number of cubes: the pause after each step and the cubes per step.
    struct EarnPace {
        float pause = 0.0f;
        int32_t cubesPerStep = 1;
    };
    static EarnPace PaceFor(int32_t cubes);

    int32_t gravityScaleWhenExit = 5;
    engine::Ref<engine::SplineContainer> splineContainer;
    // The name of the template this phase was made from (the analytics label).
    std::string prefabName;
    engine::Ref<::Player> player;

    // The first knot through the phase's transform (this phase's position without knots).
    engine::Vector3 GetStartPos() const;
    // The last knot plus the container's local x and z offsets, through the phase's transform.
    engine::Vector3 GetEndPos() const;
    // The last knot's rotation times the phase's world rotation.
    engine::Quaternion GetEndRot() const;

    void EnterPhase() override;
    void ExitPhase() override;

    static void Reflect(engine::TypeBuilder<SurferPhase>& t);

protected:
    engine::Routine CR_EarnTile();
};
