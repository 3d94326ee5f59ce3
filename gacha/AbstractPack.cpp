/*
 * Finds the scene object behind the pack's model and registers the pack's references with the type
 * builder, base class first, each under the name of its field.
 */
#include "gacha/AbstractPack.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

engine::SceneObject* AbstractPack::packGameObject() const {
    engine::Transform* model = packModel.get();
    // An unset model has to be caught here: sceneObject() is called through the pointer and yields
    // an object whose address is taken, so it has no way to report that there is none.
    return model != nullptr ? &model->sceneObject() : nullptr;
}

void AbstractPack::Reflect(engine::TypeBuilder<AbstractPack>& t) {
    t.Base<engine::Behaviour>();
    t.Field("packModel", &AbstractPack::packModel).Protected();
    t.Field("packDropOnGroundFX", &AbstractPack::packDropOnGroundFX).Protected();
    t.Field("packShadow", &AbstractPack::packShadow).Protected();
    t.Field("startDropPoint", &AbstractPack::startDropPoint).Protected();
    t.Field("endDropPoint", &AbstractPack::endDropPoint).Protected();
    t.Field("startCamDropRot", &AbstractPack::startCamDropRot).Protected();
    t.Field("endCamDropRot", &AbstractPack::endCamDropRot).Protected();
    t.Field("packCenterCamRot", &AbstractPack::packCenterCamRot).Protected();
    t.Field("lightFX", &AbstractPack::lightFX).Protected();
    t.Field("packAnimator", &AbstractPack::packAnimator).Protected();
}
