/*
 * Steers an auto-played run by turning the track into two plain numbers per object: how far along
 * the spline it lies and how far to the side. FingerPixels asks Target for a side position and
 * converts the way there into pixels. Target first has Map sample the spline, then reads the
 * tagged pieces through Find, which places them against those samples, so Map has to come first.
 * Samples and placed pieces are kept between frames and renewed when the phase, the scene or a
 * pose changes.
 */
#include "game/RunnerSteering.h"

#include "levels/phases/SurferPhase.h"
#include "levels/runner/SurferCharacterController.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/spline/SplineContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace AutoPlay {
namespace {

constexpr int k_Samples = 256;

struct Interval {
    float from;
    float to;
};

// A group of tagged pieces under one parent: a cube group, a hurdle row, a pool.
struct Group {
    float nearest = std::numeric_limits<float>::max(); // along the spline, its first edge
    float farthest = std::numeric_limits<float>::lowest();
    std::vector<Interval> sides; // the side extent of each piece
};

// Walks the active part of the tree depth first, noting each tagged piece with its parent. A
// tagged piece is searched too, so tagged children below it form a group of their own.
void Collect(const engine::Transform& node, const char* tag, std::map<const engine::Transform*, int>& order,
             std::vector<std::pair<const engine::Transform*, const engine::Transform*>>& found) {
    for (int i = 0; i < node.childCount(); ++i) {
        const engine::Transform& child = node.GetChild(i);
        if (!child.sceneObject().activeInHierarchy()) continue;
        if (child.sceneObject().CompareTag(tag)) {
            // The size is read before the insertion, so the first parent gets 0, the next 1, and a
            // parent already known keeps its number. The map sorts by address, so the walk's order
            // lives only in these numbers.
            order.emplace(child.parent(), static_cast<int>(order.size()));
            found.emplace_back(child.parent(), &child);
        }
        Collect(child, tag, order, found);
    }
}

// The ends are exclusive: a position exactly on an interval's edge counts as free.
bool Inside(float x, const std::vector<Interval>& blocked) {
    return std::any_of(blocked.begin(), blocked.end(),
                       [x](const Interval& b) { return x > b.from && x < b.to; });
}

// The index is the `kind` that Find and Target use, and also the slot in m_Pieces, so the order
// here must match both: 0 for cubes, 1 and 2 for the hazards.
constexpr const char* k_Tags[] = {"Cube", "Hurdle", "Pool"};

} // namespace

void RunnerSteering::Map(const SurferPhase& phase, const SurferCharacterController& runner) {
    if (m_Phase == &phase && !m_Samples.empty()) return;
    m_Phase = &phase;
    m_Samples.clear();
    // The placements were measured against the old samples, so they are dropped along with them.
    for (Pieces& pieces : m_Pieces)
        pieces.valid = false;
    const engine::SplineContainer* spline = runner.splineContainer.get();
    // The samples stay empty here, so the next call tries again, and Target keeps the body where
    // it is.
    if (spline == nullptr) return;
    const float length = runner.splineLength > 0.0f ? runner.splineLength : spline->CalculateLength();
    m_Samples.reserve(k_Samples + 1);
    for (int i = 0; i <= k_Samples; ++i) {
        const float t = static_cast<float>(i) / k_Samples;
        engine::Vector3 position;
        engine::Vector3 tangent;
        spline->Evaluate(t, position, tangent);
        // The runner looks along the tangent; its right is up × forward, level.
        engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up(), tangent);
        right.y = 0.0f;
        // Unit length makes the dot product in Place a distance in world units, whatever the
        // tangent's length or slope.
        right = right.normalized();
        // With a length of 128, sample 64 has t = 0.25 and lies 32 along; neighbours are 0.5
        // apart.
        m_Samples.push_back({t * length, position.x, position.z, right.x, right.z});
    }
}

// Needs at least one sample, which Target checks before it calls Find. Height is ignored, and the
// distance along is that of the nearest sample, not interpolated between two.
RunnerSteering::Placed RunnerSteering::Place(const engine::Transform& object) const {
    engine::Vector3 centre = object.position();
    // An object without a collider is placed as a point at its own position.
    engine::Vector3 extents{0.0f, 0.0f, 0.0f};
    if (const auto* collider = object.sceneObject().GetComponent<engine::Collider>()) {
        centre = collider->bounds().center();
        extents = collider->bounds().extents();
    }
    const Sample* nearest = &m_Samples.front();
    float best = std::numeric_limits<float>::max();
    for (const Sample& sample : m_Samples) {
        const float dx = centre.x - sample.x;
        const float dz = centre.z - sample.z;
        const float distance = dx * dx + dz * dz;
        if (distance < best) {
            best = distance;
            nearest = &sample;
        }
    }
    const float side = (centre.x - nearest->x) * nearest->rightX + (centre.z - nearest->z) * nearest->rightZ;
    // Projects the axis-aligned bounds onto the runner's right and forward. With extents x = 2 and
    // z = 0.5, a right of (1, 0) gives half sizes of 2 to the side and 0.5 along; a right of (0,
    // -1) swaps them.
    const float halfSide = std::abs(nearest->rightX) * extents.x + std::abs(nearest->rightZ) * extents.z;
    const float halfAlong = std::abs(nearest->rightZ) * extents.x + std::abs(nearest->rightX) * extents.z;
    return {nearest->along, side, halfAlong, halfSide};
}

RunnerSteering::Pieces& RunnerSteering::Find(const SurferPhase& phase, int kind) {
    Pieces& cached = m_Pieces[kind];
    const std::uint64_t version = engine::SceneSearchVersion();
    // A changed scene version means the stored transforms and groups may no longer match the tree,
    // so the whole list is collected again; otherwise the loop below only places the pieces that
    // moved.
    if (!cached.valid || cached.sceneVersion != version) {
        std::map<const engine::Transform*, int> order;
        std::vector<std::pair<const engine::Transform*, const engine::Transform*>> found;
        Collect(phase.transform(), k_Tags[kind], order, found);
        cached.pieces.clear();
        for (const auto& [parent, piece] : found)
            cached.pieces.push_back({piece, order.at(parent), piece->poseVersion(), Place(*piece)});
        cached.groupCount = static_cast<int>(order.size());
        cached.sceneVersion = version;
        cached.valid = true;
    }
    for (Piece& piece : cached.pieces) {
        const std::uint64_t pose = piece.transform->poseVersion();
        if (pose != piece.pose) {
            piece.pose = pose;
            piece.placed = Place(*piece.transform);
        }
    }
    return cached;
}

// Picks the cube nearest the body in the next group, then shifts that aim to the closest free spot
// if a hazard covers it.
float RunnerSteering::Target(const SurferPhase& phase, const SurferCharacterController& runner, float bodyX) {
    Map(phase, runner);
    if (m_Samples.empty()) return bodyX;
    const float at = runner.distanceTravelled;
    // Stays just inside the runner's limits: -3 to 3 becomes -2.95 to 2.95.
    const float low = runner.min_X + 0.05f;
    const float high = runner.max_X - 0.05f;
    const float reach = runner.radius;

    // Lengthens each piece by the runner's radius both ways along the track, and by `widen` to
    // each side. A hurdle centred 1 to the side with half size 1, widened by 0.65, blocks -0.65 to
    // 2.65.
    auto groups = [&](int kind, float widen) {
        const Pieces& pieces = Find(phase, kind);
        std::vector<Group> result(static_cast<size_t>(pieces.groupCount));
        for (const Piece& piece : pieces.pieces) {
            const Placed& placed = piece.placed;
            Group& group = result[static_cast<size_t>(piece.group)];
            group.nearest = std::min(group.nearest, placed.along - placed.halfAlong - reach);
            group.farthest = std::max(group.farthest, placed.along + placed.halfAlong + reach);
            group.sides.push_back(
                {placed.side - placed.halfSide - widen, placed.side + placed.halfSide + widen});
        }
        return result;
    };

    // The nearest cube group still ahead, and the side of its cube closest to the body.
    float aim = bodyX;
    // With no cube group in range the aim stays at the body, and hazards count over the whole
    // look-ahead.
    float aimAlong = at + k_LookAhead;
    // Has to stay a named local, since `cubes` points into it.
    const std::vector<Group> cubeGroups = groups(0, 0.0f);
    const Group* cubes = nullptr;
    for (const Group& group : cubeGroups) {
        if (group.farthest < at || group.nearest > at + k_LookAhead) continue;
        if (cubes == nullptr || group.nearest < cubes->nearest) cubes = &group;
    }
    if (cubes != nullptr) {
        float closest = std::numeric_limits<float>::max();
        for (const Interval& piece : cubes->sides) {
            const float middle = engine::Mathf::Clamp((piece.from + piece.to) * 0.5f, low, high);
            if (std::abs(middle - bodyX) < closest) {
                closest = std::abs(middle - bodyX);
                aim = middle;
            }
        }
        aimAlong = cubes->nearest;
    }

    // Every hurdle and pool between here and the aimed group (and those right ahead) is kept clear of.
    std::vector<Interval> blocked;
    for (int kind : {1, 2}) {
        for (const Group& group : groups(kind, reach + k_Margin)) {
            // At 50 along with the cubes' near edge at 58, hazards starting up to 58 count; with
            // it at 51, the limit is 52.5.
            if (group.farthest < at || group.nearest > std::max(aimAlong, at + k_HazardReach)) continue;
            blocked.insert(blocked.end(), group.sides.begin(), group.sides.end());
        }
    }
    if (!Inside(aim, blocked)) return aim;
    // The free side nearest the aim: the aim itself is blocked, so it lies on an interval's edge.
    float best = aim;
    float bestDistance = std::numeric_limits<float>::max();
    // The nearest free spot can only be a track limit or just outside some interval. For aim 0 and
    // one block from -0.65 to 2.65, the candidates -0.66 and 2.66 are free and -0.66 wins. A
    // candidate must clear the intervals of all rows at once.
    std::vector<float> candidates = {low, high};
    for (const Interval& b : blocked) {
        candidates.push_back(b.from - 0.01f);
        candidates.push_back(b.to + 0.01f);
    }
    for (float candidate : candidates) {
        if (candidate < low || candidate > high || Inside(candidate, blocked)) continue;
        if (std::abs(candidate - aim) < bestDistance) {
            bestDistance = std::abs(candidate - aim);
            best = candidate;
        }
    }
    // A row with no gap is met wherever the body is: it keeps the aim then.
    return best;
}

float RunnerSteering::FingerPixels(const SurferPhase& phase, const SurferCharacterController& runner,
                                   float frameDelta) {
    const engine::Transform* body = runner.bodyTransform();
    const float factor = runner.horizontalSpeedMobile;
    const float step = engine::Time::fixedDeltaTime();
    // Both values are divisors below, so zero has to leave here. A missing spline needs no check,
    // as Target then returns x and the move is 0.
    if (body == nullptr || factor <= 0.0f || step <= 0.0f) return 0.0f;
    const float x = body->localPosition().x;
    // At 1/60 s per frame the limit is 0.1, so a target 1.5 away is approached over several
    // frames.
    const float limit = k_MaxSpeed * frameDelta;
    const float move = engine::Mathf::Clamp(Target(phase, runner, x) - x, -limit, limit);
    if (std::abs(move) < 0.01f) return 0.0f;
    // The runner moves its body by step × factor × (pixels / screen width) in each physics step.
    return move * static_cast<float>(engine::Screen::width()) / (step * factor);
}

} // namespace AutoPlay
