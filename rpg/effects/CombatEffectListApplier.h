#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Corvane::RPG {

class CombatEffectListSO;
class ICombatEffectTarget;

// Applies every effect of a list to a target: one new system effect per asset, in list order, through
// the effect manager (so refusals and stacking apply).
class CombatEffectListApplier : public engine::Behaviour {
public:
    virtual void ApplyAll();

    const engine::Ref<CombatEffectListSO>& list() const noexcept { return _list; }
    void list(engine::Ref<CombatEffectListSO> value) { _list = std::move(value); }
    const engine::Ref<engine::SceneObject>& target() const noexcept { return _target; }
    void target(engine::Ref<engine::SceneObject> value) { _target = std::move(value); }

    static void Reflect(engine::TypeBuilder<CombatEffectListApplier>& t);

protected:
    // A target object that is no effect target is cleared.
    void OnValidate() override;

private:
    ICombatEffectTarget* FindTarget() const;

    engine::Ref<CombatEffectListSO> _list;
    engine::Ref<engine::SceneObject> _target;
};

} // namespace Corvane::RPG
