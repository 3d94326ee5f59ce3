#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// Makes its object follow target positions, rotations and scales smoothly: a setter stores the target
// (in both spaces) and, late in each frame, the object covers the fraction frame time / delayTime of
// what remains, with a small floor so it arrives. In Immediately mode setters move the object at once.
class LazyTransform : public engine::Behaviour {
public:
    enum class UpdateMode { Lazy = 0, Immediately = 1 };

    engine::Vector3 lPosition;
    engine::Quaternion lRotation = engine::Quaternion::identity();
    engine::Vector3 lScale = engine::Vector3::one();
    engine::Vector3 wPosition;
    engine::Quaternion wRotation = engine::Quaternion::identity();
    engine::Vector3 wScale = engine::Vector3::one();
    bool keepWPositionTarget = true;
    bool keepWRotationTarget = true;
    bool keepWScaleTarget = true;
    bool positionDirty = false;
    bool rotationDirty = false;
    bool scaleDirty = false;
    float delayTime = 0.5f;
    UpdateMode updateMode = UpdateMode::Lazy;

    // Reading gives the stored target, not where the object is now.
    const engine::Vector3& LocalPosition() const noexcept { return lPosition; }
    void LocalPosition(const engine::Vector3& v);
    const engine::Vector3& Position() const noexcept { return wPosition; }
    void Position(const engine::Vector3& v);
    const engine::Quaternion& LocalRotation() const noexcept { return lRotation; }
    void LocalRotation(const engine::Quaternion& q);
    const engine::Quaternion& Rotation() const noexcept { return wRotation; }
    void Rotation(const engine::Quaternion& q);
    const engine::Vector3& LocalScale() const noexcept { return lScale; }
    void LocalScale(const engine::Vector3& v);
    const engine::Vector3& Scale() const noexcept { return wScale; }
    void Scale(const engine::Vector3& v);

    // Ends the position and rotation motions where the object is now.
    void Stop();

    // The local scale that gives the world scale under the current parent (never negative).
    engine::Vector3 World2LocalScale(const engine::Vector3& worldScale) const;

    static void Reflect(engine::TypeBuilder<LazyTransform>& t);

protected:
    void LateUpdate() override;

private:
    void StepPosition(float dt);
    void StepRotation(float dt);
    void StepScale(float dt);
};
ZR_ENUM(LazyTransform::UpdateMode, "LazyTransform::UpdateMode", Lazy, Immediately)
