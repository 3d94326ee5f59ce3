#pragma once
#include <cstdint>
#include <vector>

class SurferCharacterController;
class SurferPhase;

namespace engine {
class Transform;
}

namespace AutoPlay {

// Where the auto-play's finger steers a run: towards the next group of cubes still lying on the track,
// and away from the hurdle rows and pools in front of the runner (through a gap when the row has one).
//
// It reads the track as a player sees it: the "Cube", "Hurdle" and "Pool" tagged colliders under the
// runner phase, placed along the run's spline (how far along, how far to its side). What it returns is
// a finger move in pixels for the coming frame, which the runner turns back into a side step of the
// body through its own steering factor; the runner's clamps and walls still hold.
class RunnerSteering {
public:
    // The side position (the body's local x) the finger aims for now, with the body at `bodyX`.
    float Target(const SurferPhase& phase, const SurferCharacterController& runner, float bodyX);
    // The finger's horizontal move in pixels for the coming frame, at most k_MaxSpeed units per second
    // of the body's side motion; 0 when the runner cannot be steered (no spline, no steering factor).
    float FingerPixels(const SurferPhase& phase, const SurferCharacterController& runner, float frameDelta);

    // Side speed of the body the finger asks for, in units per second.
    static constexpr float k_MaxSpeed = 6.0f;
    // Room kept between the runner's contact sphere and a hurdle or pool.
    static constexpr float k_Margin = 0.15f;
    // How far ahead (along the spline) a cube group is aimed for.
    static constexpr float k_LookAhead = 12.0f;
    // Hazards this close ahead constrain the aim even past the aimed cube group.
    static constexpr float k_HazardReach = 2.5f;

private:
    struct Sample {
        float along;
        float x, z;           // spline point (horizontal)
        float rightX, rightZ; // the runner's right there
    };
    // Along the spline and to its side, with the half size of the bounds both ways.
    struct Placed {
        float along;
        float side;
        float halfAlong;
        float halfSide;
    };
    // The tagged pieces of one kind under the phase, in the order a walk of the phase finds them,
    // each with the group (its parent) it belongs to. Kept while the scene's arrangement stays the
    // same; a piece is placed again only when its pose moved.
    struct Piece {
        const engine::Transform* transform;
        int group;
        std::uint64_t pose;
        Placed placed;
    };
    struct Pieces {
        std::uint64_t sceneVersion = 0;
        bool valid = false;
        int groupCount = 0;
        std::vector<Piece> pieces;
    };
    void Map(const SurferPhase& phase, const SurferCharacterController& runner);
    Placed Place(const engine::Transform& object) const;
    Pieces& Find(const SurferPhase& phase, int kind);

    const SurferPhase* m_Phase = nullptr;
    std::vector<Sample> m_Samples;
    Pieces m_Pieces[3]; // "Cube", "Hurdle", "Pool"
};

} // namespace AutoPlay
