/*
 * Drives each constrained object's world pose from a weighted average of its sources. Every
 * constructed constraint enters a shared list, and the first one also installs a frame callback
 * that evaluates the list's active, enabled members. Sources and their two offset lists are
 * parallel by index, but an offset list may be shorter or longer than the source list, so the
 * editing methods realign them and reads go through a bounds-tolerant helper.
 */
#include "engine/anim/ParentConstraint.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/object/Transform.h"
#include "engine/pool/ListPool.h"
#include "engine/runtime/FrameSystems.h"

namespace engine {

namespace {

// Content may list fewer offsets than sources; a missing one is zero.
Vector3 OffsetAt(const std::vector<Vector3>& offsets, size_t i) {
    return i < offsets.size() ? offsets[i] : Vector3::zero();
}

void SetAt(std::vector<Vector3>& offsets, size_t i, const Vector3& v) {
    // Growing fills the gap with zeros: setting index 2 of an empty list gives three entries, the
    // first two zero.
    if (offsets.size() <= i) offsets.resize(i + 1, Vector3::zero());
    offsets[i] = v;
}

} // namespace

void EnsureConstraintSystem() {
    static const bool installed = [] {
        // After the animators (order 100 in the same phase): a constraint sees animated sources too.
        FrameSystems::Add(
            FramePhase::Tween, "Constraints",
            [] {
                auto constraints = ListPool<ParentConstraint*>::ScopedCopy(ParentConstraint::all());
                for (ParentConstraint* c : *constraints)
                    if (c->isActiveAndEnabled()) c->Evaluate();
            },
            200);
        return true;
    }();
    (void)installed;
}

ParentConstraint::ParentConstraint() {
    s_All.push_back(this);
    EnsureConstraintSystem();
}

ParentConstraint::~ParentConstraint() {
    std::erase(s_All, this);
}

void ParentConstraint::weight(float w) {
    m_Weight = std::clamp(w, 0.0f, 1.0f);
}

size_t ParentConstraint::Checked(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With no
    // sources every index throws.
    if (index < 0 || index >= sourceCount())
        throw ArgumentOutOfRangeError("Constraint source index out of range");
    return static_cast<size_t>(index);
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    m_Sources.push_back(source);
    // Overwrites rather than appends: a list longer than the sources may already hold a value at
    // this index, and the new source must start from zero.
    SetAt(m_TranslationOffsets, m_Sources.size() - 1, Vector3::zero());
    SetAt(m_RotationOffsets, m_Sources.size() - 1, Vector3::zero());
    return sourceCount() - 1;
}

void ParentConstraint::RemoveSource(int index) {
    // Checked throws before anything is erased, so a bad index leaves all three lists as they
    // were.
    const auto i = static_cast<std::ptrdiff_t>(Checked(index));
    m_Sources.erase(m_Sources.begin() + i);
    // A short list has no entry to erase at this index. Where there is one, erasing it keeps later
    // offsets with their sources.
    if (m_TranslationOffsets.size() > static_cast<size_t>(i))
        m_TranslationOffsets.erase(m_TranslationOffsets.begin() + i);
    if (m_RotationOffsets.size() > static_cast<size_t>(i))
        m_RotationOffsets.erase(m_RotationOffsets.begin() + i);
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    return m_Sources[Checked(index)];
}
void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    m_Sources[Checked(index)] = source;
}

void ParentConstraint::SetSources(const std::vector<ConstraintSource>& sources) {
    m_Sources = sources;
    // Offsets at indices that remain are kept, even though the sources there may be different
    // ones.
    m_TranslationOffsets.resize(sources.size(), Vector3::zero());
    m_RotationOffsets.resize(sources.size(), Vector3::zero());
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    return OffsetAt(m_TranslationOffsets, Checked(index));
}
void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) {
    SetAt(m_TranslationOffsets, Checked(index), offset);
}
Vector3 ParentConstraint::GetRotationOffset(int index) const {
    return OffsetAt(m_RotationOffsets, Checked(index));
}
void ParentConstraint::SetRotationOffset(int index, const Vector3& euler) {
    SetAt(m_RotationOffsets, Checked(index), euler);
}

void ParentConstraint::Evaluate() {
    // Leaves the pose untouched, unlike a zero weight, which writes the rest pose below.
    if (!constraintActive) return;
    Transform& self = transform();
    const Transform* parent = self.parent();
    // Recomputed in world space on each evaluation, so the rest pose follows a moving parent.
    const Vector3 restPosition = parent ? parent->TransformPoint(translationAtRest) : translationAtRest;
    const Quaternion restRotation =
        parent ? parent->rotation() * Quaternion::Euler(rotationAtRest) : Quaternion::Euler(rotationAtRest);

    float total = 0.0f;
    Vector3 position = Vector3::zero();
    Quaternion sum{0, 0, 0, 0};
    for (size_t i = 0; i < m_Sources.size(); ++i) {
        const Transform* source = m_Sources[i].sourceTransform.get();
        const float w = m_Sources[i].weight;
        // A skipped source adds nothing to total, so the remaining ones share the full result.
        if (source == nullptr || w <= 0.0f) continue;
        const Quaternion r = source->rotation();
        position += (source->position() + r * OffsetAt(m_TranslationOffsets, i)) * w;
        // q and -q are the same rotation, so flipping the sign changes only how it adds up. The
        // first counted source has no sum to compare with.
        Quaternion q = r * Quaternion::Euler(OffsetAt(m_RotationOffsets, i));
        // Keep every rotation on the same side as the first so the average does not cancel out.
        if (total > 0.0f && Quaternion::Dot(sum, q) < 0.0f) q = Quaternion{-q.x, -q.y, -q.z, -q.w};
        sum = Quaternion{sum.x + q.x * w, sum.y + q.y * w, sum.z + q.z * w, sum.w + q.w * w};
        total += w;
    }
    // Also guards the division by total below.
    if (total <= 0.0f || m_Weight <= 0.0f) {
        self.position(restPosition);
        self.rotation(restRotation);
        return;
    }
    // With weights 1 and 3 at x = 0 and x = 4, the sum 12 over total 4 gives x = 3. The quaternion
    // sum needs no division, since normalizing removes its scale.
    position = position / total;
    const Quaternion rotation = Quaternion::Normalize(sum);
    if (m_Weight >= 1.0f) {
        self.position(position);
        self.rotation(rotation);
        return;
    }
    self.position(Vector3::Lerp(restPosition, position, m_Weight));
    self.rotation(Quaternion::Slerp(restRotation, rotation, m_Weight));
}

} // namespace engine
