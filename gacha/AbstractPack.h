#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

// The pack model the opening sequence drops, opens and films: the model, its landing effect and shadow,
// the points of its drop path, the camera poses, its light effect and its animator.
class AbstractPack : public engine::Behaviour {
public:
    const engine::Ref<engine::Transform>& packTransform() const noexcept { return packModel; }
    // The model's scene object; none without a model.
    engine::SceneObject* packGameObject() const;

    const engine::Ref<engine::Behaviour>& PackDropOnGroundFX() const noexcept { return packDropOnGroundFX; }
    const engine::Ref<engine::SceneObject>& PackShadow() const noexcept { return packShadow; }
    const engine::Ref<engine::Transform>& StartDropPoint() const noexcept { return startDropPoint; }
    const engine::Ref<engine::Transform>& EndDropPoint() const noexcept { return endDropPoint; }
    const engine::Ref<engine::Transform>& StartCamDropRot() const noexcept { return startCamDropRot; }
    const engine::Ref<engine::Transform>& EndCamDropRot() const noexcept { return endCamDropRot; }
    const engine::Ref<engine::Transform>& PackCenterCamRot() const noexcept { return packCenterCamRot; }
    const engine::Ref<engine::ParticleSystem>& LightFX() const noexcept { return lightFX; }
    const engine::Ref<engine::Animator>& PackAnimator() const noexcept { return packAnimator; }

    static void Reflect(engine::TypeBuilder<AbstractPack>& t);

protected:
    AbstractPack() = default;

    engine::Ref<engine::Transform> packModel;
    engine::Ref<engine::Behaviour> packDropOnGroundFX;
    engine::Ref<engine::SceneObject> packShadow;
    engine::Ref<engine::Transform> startDropPoint;
    engine::Ref<engine::Transform> endDropPoint;
    engine::Ref<engine::Transform> startCamDropRot;
    engine::Ref<engine::Transform> endCamDropRot;
    engine::Ref<engine::Transform> packCenterCamRot;
    engine::Ref<engine::ParticleSystem> lightFX;
    engine::Ref<engine::Animator> packAnimator;
};
