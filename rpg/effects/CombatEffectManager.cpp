/*
 * Owns the effects attached to each target and updates the timed ones every frame. A timed effect
 * sits in two places, its target's cache and the flat _updateEffects list, with _effectToIdx
 * giving its slot in the latter. Effect hooks may call back into the manager at almost any point,
 * so caches are looked up again by key after a hook, and effects are held by a shared pointer
 * while their code runs. Destroyed targets are dropped at the start of the frame and whenever one
 * is met.
 */
#include "rpg/effects/CombatEffectManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/TypeName.h"
#include "engine/log/Log.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "services/pools/PoolItemActivation.h"
#include "services/pools/PoolManager.h"

#include <algorithm>
#include <typeinfo>

namespace Corvane::RPG {

namespace {

// The target must not be null, since typeid on a dereferenced null pointer throws.
std::string TargetText(const ICombatEffectTarget* target) {
    if (const auto* object = dynamic_cast<const engine::Object*>(target)) {
        return object->ToString();
    }
    return engine::TypeName(typeid(*target));
}

// Removes in constant time but does not keep the order: taking index 1 from [A, B, C, D] leaves
// [A, D, C].
void SwapRemove(std::vector<CombatEffectManager::EffectPtr>& list, std::size_t index) {
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
    }
    list.pop_back();
}

// The walk's position goes back to "outside" however the walk ends.
struct WalkGuard {
    // At -1 the test in RemoveUpdatEffect cannot succeed, so removals outside a walk trigger no
    // immediate update.
    int& index;
    ~WalkGuard() { index = -1; }
};

} // namespace

// Adding and removing

void CombatEffectManager::AddEffect(ICombatEffectTarget* target, EffectPtr effect) {
    if (effect == nullptr) {
        return;
    }
    if (target == nullptr) {
        // An effect attached elsewhere still uses what it took, so only an unattached one is
        // discarded.
        if (effect->target() == nullptr) {
            effect->OnDiscarded();
        }
        return;
    }
    CombatEffectTargetCache& cache = FindOrCreateCache(*target);
    // An effect already on a target (this one or another) is in use: refuse it and leave it alone.
    if (effect->target() != nullptr) {
        return;
    }
    if (!effect->ValidateTarget(*target)) {
        effect->OnDiscarded();
        return;
    }
    // Every attached effect may veto before stacking is tried, so one refusal wins even if another
    // effect would have absorbed the new one.
    for (std::size_t i = 0; i < cache.effects.size(); ++i) {
        if (!cache.effects[i]->CanTakeEffect(*effect)) {
            effect->OnDiscarded();
            return;
        }
    }
    for (std::size_t i = 0; i < cache.effects.size(); ++i) {
        // The first match absorbs the new effect. The copy keeps it alive should its Stack
        // override lead to its own removal.
        const EffectPtr attached = cache.effects[i];
        if (IsStackable(attached.get(), effect.get())) {
            attached->Stack(*effect);
            effect->OnDiscarded();
            return;
        }
    }
    Attach(cache, effect);
}

void CombatEffectManager::Attach(CombatEffectTargetCache& cache, const EffectPtr& effect) {
    ICombatEffectTarget* target = cache.target;
    // The target is set before the hook, which may already act on it through target().
    effect->SetTarget(target);
    effect->OnAttached();
    // OnAttached may have removed other effects and erased the entry with them, so the cache
    // reference passed in is not used again.
    FindOrCreateCache(*target).effects.push_back(effect);
    // This is asked only once. An effect that answers false, as the base class does for a duration
    // of 0, gets no updates and stays until something removes it.
    if (effect->isUpdateEachFrame()) {
        _effectToIdx[effect.get()] = static_cast<int>(_updateEffects.size());
        _updateEffects.push_back(effect);
    }
}

void CombatEffectManager::RemoveEffect(ICombatEffectTarget* target, CombatEffect* effect) {
    CombatEffectTargetCache* cache = FindCache(target);
    if (cache == nullptr || effect == nullptr) {
        return;
    }
    // A destroyed target loses all its effects here, not just the one asked for.
    if (!cache->isTargetAlive()) {
        DropTarget(target);
        return;
    }
    auto& list = cache->effects;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [effect](const EffectPtr& attached) { return attached.get() == effect; });
    if (found == list.end()) {
        engine::Log::Error("Combat effect (" + engine::TypeName(typeid(*effect)) +
                           ") is not existed/attached on target " + TargetText(target));
        return;
    }
    // Keeps the effect alive once both lists have let go of it. It leaves the lists before
    // OnDetached, so a hook that calls back no longer finds it, yet its target stays set during
    // the hook so that locks and the like can be given back.
    const EffectPtr keep = *found;
    SwapRemove(list, static_cast<std::size_t>(found - list.begin()));
    RemoveUpdatEffect(*keep);
    keep->OnDetached();
    keep->SetTarget(nullptr);
    EraseCacheIfEmpty(target);
}

// Removes the matching effects one at a time, with the same detach steps as RemoveEffect. The
// index advances only past effects that stay: when A goes from [A, B, C], C moves into slot 0 and
// is tested next.
template <class Predicate>
void CombatEffectManager::RemoveEffectsWhere(ICombatEffectTarget* target, Predicate matches) {
    const CombatEffectTargetCache* first = FindCache(target);
    if (first == nullptr) {
        return;
    }
    if (!first->isTargetAlive()) {
        DropTarget(target);
        return;
    }
    std::size_t i = 0;
    // The cache is looked up again each time: a detach may add or remove effects anywhere.
    for (CombatEffectTargetCache* cache = FindCache(target); cache != nullptr && i < cache->effects.size();
         cache = FindCache(target)) {
        const EffectPtr effect = cache->effects[i];
        if (!matches(*effect)) {
            ++i;
            continue;
        }
        SwapRemove(cache->effects, i);
        RemoveUpdatEffect(*effect);
        effect->OnDetached();
        effect->SetTarget(nullptr);
    }
    EraseCacheIfEmpty(target);
}

void CombatEffectManager::RemoveAllEffect(ICombatEffectTarget* target, CombatEffectTag must,
                                          CombatEffectTag inclusive, CombatEffectTag exclusive) {
    RemoveEffectsWhere(target, [must, inclusive, exclusive](const CombatEffect& effect) {
        const CombatEffectTag tags = effect.tags();
        // An effect tagged A and B is removed for must A, inclusive B or C, exclusive D; if it
        // also carried D it would stay.
        return !HasAny(tags, exclusive) && HasAll(tags, must) && HasAny(tags, inclusive);
    });
}

void CombatEffectManager::RemoveAllEffect(ICombatEffectTarget* target) {
    RemoveEffectsWhere(target, [](const CombatEffect&) { return true; });
}

// Hands out the manager's own list, not a copy. It changes with later adds and removes, and the
// pointer dangles once the target's entry is erased. The list may be empty even when the result is
// true.
bool CombatEffectManager::TryGetEffectsOnTarget(ICombatEffectTarget* target,
                                                const std::vector<EffectPtr>*& effects) const {
    const auto found = _caches.find(target);
    if (found == _caches.end()) {
        effects = nullptr;
        return false;
    }
    effects = &found->second.effects;
    return true;
}

// Takes an effect out of the update list by moving the last entry into its slot. The caller must
// hold a shared pointer to it, because the list's own reference is released here. Effects that
// were never in the list are ignored.
void CombatEffectManager::RemoveUpdatEffect(CombatEffect& effect) {
    const auto found = _effectToIdx.find(&effect);
    if (found == _effectToIdx.end()) {
        return;
    }
    const int index = found->second;
    const std::size_t slot = static_cast<std::size_t>(index);
    _updateEffects[slot] = _updateEffects.back();
    // The moved entry's index is written before the erase below. If the removed effect is itself
    // the last one, this rewrites its own index and the erase then clears it; the other way round,
    // a stale index would remain.
    _effectToIdx[_updateEffects[slot].get()] = index;
    _updateEffects.pop_back();
    _effectToIdx.erase(&effect);
    // The walk has passed this slot already this frame: the entry moved into it would be skipped.
    if (_updatedIdx >= index && slot < _updateEffects.size()) {
        // With [A, B, C, D] and the walk at slot 2, removing B moves D from slot 3 to slot 1, and
        // the walk would end without reaching it. The copy keeps D alive, as its update may remove
        // it and come back here.
        const EffectPtr moved = _updateEffects[slot];
        UpdateEntry(moved);
    }
}

// Stacking

bool CombatEffectManager::DefaultStackableCheck(const CombatEffect* attached, const CombatEffect* added) {
    // The null tests come first because typeid dereferences both pointers. The types must match
    // exactly, and only the attached effect is asked whether it stacks; effects from different
    // owners stay separate.
    return attached != nullptr && added != nullptr &&
           attached->ownedCombatantID() == added->ownedCombatantID() && typeid(*attached) == typeid(*added) &&
           attached->isStackable();
}

bool CombatEffectManager::IsStackable(const CombatEffect* attached, const CombatEffect* added) const {
    // A custom check replaces the default rules entirely, including their null tests.
    return _stackableCheck ? _stackableCheck(attached, added) : DefaultStackableCheck(attached, added);
}

// Targets

CombatEffectTargetCache* CombatEffectManager::FindCache(ICombatEffectTarget* target) {
    const auto found = _caches.find(target);
    return found == _caches.end() ? nullptr : &found->second;
}

CombatEffectTargetCache& CombatEffectManager::FindOrCreateCache(ICombatEffectTarget& target) {
    if (CombatEffectTargetCache* cache = FindCache(&target)) {
        if (cache->isTargetAlive()) {
            return *cache;
        }
        // A destroyed target's address now belongs to a new object: the old effects go first.
        DropTarget(&target);
    }
    CombatEffectTargetCache cache;
    cache.target = &target;
    // The Ref lets later checks notice that the target was destroyed, which the bare address
    // cannot show.
    if (auto* object = dynamic_cast<engine::Object*>(&target)) {
        cache.targetIsObject = true;
        cache.targetObject = engine::Ref<engine::Object>(object);
    }
    // If a detach hook run by DropTarget has already made a new entry for this address, emplace
    // keeps that one and returns it.
    return _caches.emplace(&target, std::move(cache)).first->second;
}

// Looks the entry up afresh, because the detach hooks run before this may have erased it or added
// new effects.
void CombatEffectManager::EraseCacheIfEmpty(ICombatEffectTarget* target) {
    const auto found = _caches.find(target);
    if (found != _caches.end() && found->second.effects.empty()) {
        _caches.erase(found);
    }
}

void CombatEffectManager::DropTarget(ICombatEffectTarget* target) {
    // Taking the node out first means that hooks find no entry for this address, while the effects
    // stay alive in the node until the function returns.
    auto node = _caches.extract(target);
    if (node.empty()) {
        return;
    }
    std::vector<EffectPtr>& effects = node.mapped().effects;
    // Forget the target first, so no detach and no immediate update reaches it.
    for (const EffectPtr& effect : effects) {
        effect->SetTarget(nullptr);
    }
    for (const EffectPtr& effect : effects) {
        RemoveUpdatEffect(*effect);
        // Unlike in RemoveEffect, target() is already null here, so every OnDetached override must
        // cope with having no target.
        effect->OnDetached();
    }
}

void CombatEffectManager::DropDestroyedTargets() {
    // The targets are collected first, since dropping one changes _caches and its hooks may change
    // it further. One that has gone in the meantime is simply not found by DropTarget.
    std::vector<ICombatEffectTarget*> gone;
    for (const auto& [key, cache] : _caches) {
        if (!cache.isTargetAlive()) {
            gone.push_back(cache.target);
        }
    }
    for (ICombatEffectTarget* target : gone) {
        DropTarget(target);
    }
}

// The frame

void CombatEffectManager::UpdateEntry(const EffectPtr& effect) {
    // This is also false for an effect without a target, which is then skipped. Otherwise the
    // target was destroyed since the start of the frame, perhaps by an earlier effect, and all its
    // effects go.
    if (!effect->isTargetAlive()) {
        if (ICombatEffectTarget* target = effect->target()) {
            DropTarget(target);
        }
        return;
    }
    effect->UpdateEffect();
}

void CombatEffectManager::Update() {
    // Runs before the walk begins, while _updatedIdx is still -1, so these removals cause no
    // immediate updates.
    DropDestroyedTargets();
    WalkGuard guard{_updatedIdx};
    int i = 0;
    for (;;) {
        _updatedIdx = i;
        // The size is read at every step because updates can shrink or grow the list. An effect
        // attached during the walk lands at the end and is updated in the same frame.
        if (static_cast<std::size_t>(i) >= _updateEffects.size()) {
            break;
        }
        // A copy, not a reference: the update may remove this effect and put another in its slot.
        const EffectPtr effect = _updateEffects[static_cast<std::size_t>(i)];
        UpdateEntry(effect);
        i = _updatedIdx + 1;
    }
}

void CombatEffectManager::Start() {
    RefreshVFXLookUp();
}

void CombatEffectManager::OnDestroy() {
    // Every effect gives back what it holds (pooled modifiers, visuals, control locks) while this
    // manager can still be reached.
    std::vector<ICombatEffectTarget*> targets;
    targets.reserve(_caches.size());
    for (const auto& [key, cache] : _caches) {
        // Copied out first because RemoveAllEffect erases entries from _caches as it goes.
        targets.push_back(cache.target);
    }
    for (ICombatEffectTarget* target : targets) {
        RemoveAllEffect(target);
    }
    _caches.clear();
    _updateEffects.clear();
    _effectToIdx.clear();
}

// Visuals

ICombatEffectVFX* CombatEffectManager::FindDefaultVFX(const CombatEffect& effect) {
    // Effects applied in the first frame may come before this manager's own first frame.
    if (!_vfxLookUpBuilt) {
        RefreshVFXLookUp();
    }
    // The lookup goes by the effect's exact class, so a config for a base class does not serve a
    // derived one. A miss returns null, which callers must handle.
    const auto found = _vfxLookUp.find(std::type_index(typeid(effect)));
    if (found == _vfxLookUp.end()) {
        engine::Log::Warning("No default VFX config for " + engine::TypeName(typeid(effect)) +
                             ". Please setup default VFX on " + sceneObject().ToString() + " (" +
                             engine::TypeName<CombatEffectManager>() + ")");
        return nullptr;
    }
    return found->second.get();
}

void CombatEffectManager::RefreshVFXLookUp() {
    _vfxLookUp.clear();
    for (const auto& vfx : _defaultVFXs) {
        if (vfx) {
            // When two configs name the same effect type, the later one in _defaultVFXs wins.
            _vfxLookUp.insert_or_assign(vfx->combatEffectType(), vfx);
        }
    }
    // Set even if no config was found, so an empty table is not rebuilt at each lookup.
    _vfxLookUpBuilt = true;
}

std::shared_ptr<CombatEffectManager::VFXPool>
CombatEffectManager::GetVFXPool(engine::Object* vfxTemplate, int initialCapacity, int maxCapacity) {
    using PoolManagement::PoolItemActivation;
    using PoolManagement::PoolManager;
    // No template means no pool, so callers must be ready for null.
    if (vfxTemplate == nullptr) {
        return nullptr;
    }
    PoolManagement::PoolCallbacks<engine::Object> callbacks;
    using Callback = PoolManagement::PoolCallbacks<engine::Object>::Callback;
    callbacks.onCreatePoolItem = Callback(&PoolItemActivation::Deactivate<engine::Object>);
    callbacks.onReturnPoolItem = Callback(&PoolItemActivation::DetachAndDeactivate<engine::Object>);
    // The key comes from the template, so that requests for the same template share one pool.
    return PoolManager::GetOrCreatePool<engine::Object>(PoolManager::KeyOfId(*vfxTemplate),
                                                        engine::Ref<engine::Object>(vfxTemplate), false,
                                                        initialCapacity, maxCapacity, false, callbacks);
}

void CombatEffectManager::Reflect(engine::TypeBuilder<CombatEffectManager>& t) {
    t.Base<Singleton<CombatEffectManager>>();
    // Only the configured visuals are registered; _vfxLookUp is derived from them by
    // RefreshVFXLookUp.
    t.Field("_defaultVFXs", &CombatEffectManager::_defaultVFXs).Private();
}

} // namespace Corvane::RPG
