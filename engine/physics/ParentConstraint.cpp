/*
 * Moves an object to the weighted blend of its sources' poses, mixed with a rest pose by the
 * constraint's own weight. The first constraint to be enabled registers two frame callbacks, and
 * each of them applies all active and enabled constraints. Sources and their two offset lists are
 * parallel vectors that Apply reads with one index, so adding or removing a source must change all
 * three.
 */
#include "engine/physics/ParentConstraint.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Transform.h"
#include "engine/runtime/FrameSystems.h"

#include <string>

namespace engine {
namespace {

void ApplyAll() {
    // Constraints run in the order the search returns them, so one that follows another
    // constrained object reads whatever pose that object has at that moment.
    for (ParentConstraint* constraint : FindObjectsOfType<ParentConstraint>()) {
        if (constraint->isActiveAndEnabled()) constraint->Apply();
    }
}

void EnsureConstraintSystem() {
    // The initialiser of a local static runs once, so enabling many constraints still leaves one
    // pair of callbacks.
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::PhysicsStep, "Parent constraints after physics", ApplyAll, 100);
        FrameSystems::Add(FramePhase::Render, "Parent constraints", ApplyAll, -400);
        return true;
    }();
    (void)installed;
}

} // namespace

void ConstraintSource::Reflect(TypeBuilder<ConstraintSource>& t) {
    t.Name("engine::ConstraintSource");
    t.Field("sourceTransform", &ConstraintSource::sourceTransform);
    t.Field("weight", &ConstraintSource::weight);
}

void ParentConstraint::OnEnable() { EnsureConstraintSystem(); }

void ParentConstraint::CheckIndex(int index) const {
    if (index < 0 || index >= sourceCount()) {
        throw ArgumentOutOfRangeError("Constraint source index " + std::to_string(index) + " is outside the " +
                                      std::to_string(sourceCount()) + " sources");
    }
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    m_Sources.push_back(source);
    m_TranslationOffsets.emplace_back();
    m_RotationOffsets.emplace_back();
    return sourceCount() - 1;
}

// Later sources move down by one, so indices above the removed one change: after removing 1 of
// three sources, the former source 2 is found at 1.
void ParentConstraint::RemoveSource(int index) {
    CheckIndex(index);
    const auto i = static_cast<std::ptrdiff_t>(index);
    m_Sources.erase(m_Sources.begin() + i);
    m_TranslationOffsets.erase(m_TranslationOffsets.begin() + i);
    m_RotationOffsets.erase(m_RotationOffsets.begin() + i);
}

const ConstraintSource& ParentConstraint::GetSource(int index) const {
    CheckIndex(index);
    return m_Sources[static_cast<std::size_t>(index)];
}

// Replaces the transform and weight only; the offsets set for this index stay and apply to the new
// source.
void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    CheckIndex(index);
    m_Sources[static_cast<std::size_t>(index)] = source;
}

void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) {
    CheckIndex(index);
    m_TranslationOffsets[static_cast<std::size_t>(index)] = offset;
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    CheckIndex(index);
    return m_TranslationOffsets[static_cast<std::size_t>(index)];
}

void ParentConstraint::SetRotationOffset(int index, const Vector3& eulerDegrees) {
    CheckIndex(index);
    m_RotationOffsets[static_cast<std::size_t>(index)] = eulerDegrees;
}

Vector3 ParentConstraint::GetRotationOffset(int index) const {
    CheckIndex(index);
    return m_RotationOffsets[static_cast<std::size_t>(index)];
}

void ParentConstraint::Apply() {
    // This flag is separate from the behaviour's enabled state, which is tested by ApplyAll and
    // not here, so a direct call also works on a disabled constraint.
    if (!m_Active) return;
    float total = 0.0f;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    for (std::size_t i = 0; i < m_Sources.size(); ++i) {
        const Transform* source = m_Sources[i].sourceTransform.get();
        const float w = m_Sources[i].weight;
        // A skipped source adds nothing to the total, so the remaining ones share the full
        // influence.
        if (source == nullptr || w <= 0.0f) continue;
        const Vector3 p = source->TransformPoint(m_TranslationOffsets[i]);
        const Quaternion q = source->rotation() * Quaternion::Euler(m_RotationOffsets[i]);
        total += w;
        // A running weighted mean: the first used source has share w / w = 1 and replaces the
        // starting value. With weights 1 and 3 the second has share 3/4, giving a quarter of the
        // first position and three quarters of the second. Rotations use the same shares, but with
        // three or more sources the order of the list can affect the result.
        position += (p - position) * (w / total);
        rotation = Quaternion::Slerp(rotation, q, w / total);
    }
    // Without a usable source the object stays where it is and is not pulled to its rest pose.
    if (total <= 0.0f) return;
    const float blend = m_Weight < 0.0f ? 0.0f : (m_Weight > 1.0f ? 1.0f : m_Weight);
    Transform& t = transform();
    const Transform* parent = t.parent();
    // The rest pose is stored relative to the parent, while the sources' blend is in world space,
    // so it is converted before the two are mixed. An object without a parent uses it as a world
    // pose.
    const Vector3 restPosition = parent != nullptr ? parent->TransformPoint(m_TranslationAtRest) : m_TranslationAtRest;
    const Quaternion restRotation =
        (parent != nullptr ? parent->rotation() : Quaternion::identity()) * Quaternion::Euler(m_RotationAtRest);
    t.SetPositionAndRotation(Vector3::Lerp(restPosition, position, blend), Quaternion::Slerp(restRotation, rotation, blend));
}

void ParentConstraint::Reflect(TypeBuilder<ParentConstraint>& t) {
    t.Name("engine::ParentConstraint");
    t.Base<Behaviour>();
    t.Field("m_Active", &ParentConstraint::m_Active);
    t.Field("m_Weight", &ParentConstraint::m_Weight);
    t.Field("m_TranslationAtRest", &ParentConstraint::m_TranslationAtRest);
    t.Field("m_RotationAtRest", &ParentConstraint::m_RotationAtRest);
    t.Field("m_Sources", &ParentConstraint::m_Sources);
    t.Field("m_TranslationOffsets", &ParentConstraint::m_TranslationOffsets);
    t.Field("m_RotationOffsets", &ParentConstraint::m_RotationOffsets);
}

} // namespace engine
