/*
 * Turns the assets of a list into fresh effects and hands them to the effect manager one by one.
 * The target is found through a component on the referenced scene object, both when applying and
 * when validating.
 */
#include "rpg/effects/CombatEffectListApplier.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"

namespace Corvane::RPG {

ICombatEffectTarget* CombatEffectListApplier::FindTarget() const {
    engine::SceneObject* object = _target.get();
    return object != nullptr ? object->GetComponent<ICombatEffectTarget>() : nullptr;
}

void CombatEffectListApplier::ApplyAll() {
    const CombatEffectListSO* list = _list.get();
    // An empty list is not an error, so it returns before the target and manager are looked up and
    // nothing is logged.
    if (list == nullptr || list->count() == 0) {
        return;
    }
    ICombatEffectTarget* target = FindTarget();
    CombatEffectManager* manager = CombatEffectManager::Instance();
    if (target == nullptr || manager == nullptr) {
        engine::Log::Error("CombatEffectListApplier on \"" + name() + "\": " +
                           (target == nullptr ? "no combat effect target" : "no combat effect manager") +
                           "; no effect was applied");
        return;
    }
    for (const engine::Ref<CombatEffectDataSO>& asset : *list) {
        // An unset asset or one without a record is skipped, and the rest of the list is still
        // applied.
        if (!asset || !asset->Data()) {
            continue;
        }
        // AddEffect ignores a null effect, so the result of GetEffect needs no check here.
        manager->AddEffect(target, asset->Data()->GetEffect(CombatEffectTag::By_System, -1, nullptr));
    }
}

void CombatEffectListApplier::OnValidate() {
    // An unset target is left as it is; only an object lacking the component is reset.
    if (_target && FindTarget() == nullptr) {
        _target.reset();
    }
}

void CombatEffectListApplier::Reflect(engine::TypeBuilder<CombatEffectListApplier>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_list", &CombatEffectListApplier::_list).Private();
    t.Field("_target", &CombatEffectListApplier::_target).Private();
    t.Method("ApplyAll", &CombatEffectListApplier::ApplyAll);
}

} // namespace Corvane::RPG
