#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/effects/CombatEffectTag.h"
#include "rpg/effects/CombatEffectTargetCache.h"
#include "rpg/effects/ICombatEffectVFX.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace Corvane::PoolManagement {
template <class T> class ComponentObjectPool;
}

namespace Corvane::RPG {

class CombatEffect;
class ICombatEffectTarget;

// Attaches combat effects to their targets and runs every timed effect's update once per frame.
// Removal is a swap with the last entry in both the target's list and the update list, so effects can
// end during the walk; an entry moved into a slot the walk has passed is updated at once. Effects of a
// target that has been destroyed are dropped without touching it. Main thread only.
class CombatEffectManager : public Singleton<CombatEffectManager> {
public:
    using EffectPtr = std::shared_ptr<CombatEffect>;
    using StackableCheck = std::function<bool(const CombatEffect* attached, const CombatEffect* added)>;
    using VFXPool = PoolManagement::ComponentObjectPool<engine::Object>;

    // Attaches the effect, lets an attached one of the same kind and owner absorb it, or refuses it.
    void AddEffect(ICombatEffectTarget* target, EffectPtr effect);
    // An effect that is not on the target is logged; a target without effects is ignored.
    void RemoveEffect(ICombatEffectTarget* target, CombatEffect* effect);
    // Removes every effect that has all of `must`, some of `inclusive` and none of `exclusive`.
    void RemoveAllEffect(ICombatEffectTarget* target, CombatEffectTag must, CombatEffectTag inclusive,
                         CombatEffectTag exclusive);
    // Removes every effect of the target, whatever its tags.
    void RemoveAllEffect(ICombatEffectTarget* target);
    // The target's live list, or none.
    bool TryGetEffectsOnTarget(ICombatEffectTarget* target, const std::vector<EffectPtr>*& effects) const;

    // The default visual of the effect's exact kind, when it is a T; a missing one is warned about.
    template <class T> T* GetDefaultVFX(const CombatEffect& effect) {
        return dynamic_cast<T*>(FindDefaultVFX(effect));
    }
    // The pool manager's pool of the visual template: created items idle, returned ones detached and
    // idle. None when the template is missing or its key holds a pool of another kind.
    static std::shared_ptr<VFXPool> GetVFXPool(engine::Object* vfxTemplate, int initialCapacity,
                                               int maxCapacity);

    const StackableCheck& stackableCheck() const noexcept { return _stackableCheck; }
    void stackableCheck(StackableCheck check) { _stackableCheck = std::move(check); }
    // Same owner, exactly the same class, and the attached one stacks.
    static bool DefaultStackableCheck(const CombatEffect* attached, const CombatEffect* added);

    // The effects updated each frame, in walk order.
    const std::vector<EffectPtr>& updateEffects() const noexcept { return _updateEffects; }
    const std::vector<std::shared_ptr<ICombatEffectVFX>>& defaultVFXs() const noexcept {
        return _defaultVFXs;
    }
    void defaultVFXs(std::vector<std::shared_ptr<ICombatEffectVFX>> value) {
        _defaultVFXs = std::move(value);
    }

    static void Reflect(engine::TypeBuilder<CombatEffectManager>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsStackable(const CombatEffect* attached, const CombatEffect* added) const;
    CombatEffectTargetCache* FindCache(ICombatEffectTarget* target);
    CombatEffectTargetCache& FindOrCreateCache(ICombatEffectTarget& target);
    void Attach(CombatEffectTargetCache& cache, const EffectPtr& effect);
    // Takes the effect out of the update list; a moved entry the walk has passed is updated at once.
    void RemoveUpdatEffect(CombatEffect& effect);
    template <class Predicate> void RemoveEffectsWhere(ICombatEffectTarget* target, Predicate matches);
    void EraseCacheIfEmpty(ICombatEffectTarget* target);
    // Updates the entry, or drops every effect of its target when the target is gone.
    void UpdateEntry(const EffectPtr& effect);
    // Detaches every effect of a destroyed target without calling it.
    void DropTarget(ICombatEffectTarget* target);
    void DropDestroyedTargets();
    ICombatEffectVFX* FindDefaultVFX(const CombatEffect& effect);
    void RefreshVFXLookUp();

    std::vector<std::shared_ptr<ICombatEffectVFX>> _defaultVFXs;
    int _updatedIdx = -1;
    StackableCheck _stackableCheck;
    std::vector<EffectPtr> _updateEffects;
    std::unordered_map<const CombatEffect*, int> _effectToIdx;
    std::unordered_map<const ICombatEffectTarget*, CombatEffectTargetCache> _caches;
    std::unordered_map<std::type_index, std::shared_ptr<ICombatEffectVFX>> _vfxLookUp;
    bool _vfxLookUpBuilt = false;
};

} // namespace Corvane::RPG
