#pragma once
#include "engine/object/Ref.h"
#include "rpg/effects/CombatEffectTag.h"
#include "rpg/entities/ControlLockType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::RPG {

class CombatEffectManager;
class ICombatEffectTarget;

// A timed, stackable effect on one target. The effect manager attaches it, runs its update each frame
// while its duration is above 0 and detaches it; the period restarts whenever it runs out, taking
// stackPerUse stacks, and the effect ends when no stack is left. Effects are shared objects: the
// manager holds the attached ones.
class CombatEffect : public std::enable_shared_from_this<CombatEffect> {
public:
    static constexpr std::array<ControlLockType, 4> STUN_CONTROL_LOCKS{
        ControlLockType::Move, ControlLockType::Attack, ControlLockType::CastSkill, ControlLockType::UseItem};

    virtual ~CombatEffect() = default;
    CombatEffect(const CombatEffect&) = delete;
    CombatEffect& operator=(const CombatEffect&) = delete;

    CombatEffectTag tags() const noexcept { return _tags; }
    int32_t stackCount() const noexcept { return _stackCount; }
    int32_t stackLimit() const noexcept { return _stackLimit; }
    int32_t ownedCombatantID() const noexcept { return _ownedCombatantID; }
    float duration() const noexcept { return _duration; }
    // The time left in the current period.
    float time() const noexcept { return _time; }
    // None while detached.
    ICombatEffectTarget* target() const noexcept { return _target; }
    // False once an engine object the effect sits on has been destroyed; targets that are not engine
    // objects are always alive.
    bool isTargetAlive() const noexcept { return _target != nullptr && (!_targetIsObject || _targetObject); }

    virtual bool isUpdateEachFrame() const { return _duration > 0.0f; }
    virtual bool isStackable() const { return false; }
    virtual int32_t stackPerUse() const { return 1; }
    // Absorbs another application: stacks add up to the limit and the period restarts.
    virtual void Stack(CombatEffect& other);
    virtual bool ValidateTarget(ICombatEffectTarget& target) const;
    virtual bool CanTakeEffect(const CombatEffect& other) const;
    virtual void UpdateEffect() {}
    virtual void OnAttached() {}
    virtual void OnDetached() {}
    // The manager will not keep this effect (refused, or absorbed by another): give back what it took.
    virtual void OnDiscarded() {}

    // The manager does the same steps itself; nothing else calls these two.
    void Attach(ICombatEffectTarget& target);
    void Detach();

    // Control locks, damage and healing through the effect's target; nothing when it lacks the ability.
    static void UpdateControl(CombatEffect& effect, std::span<const ControlLockType> types, int count);
    static void UpdateControl(CombatEffect& effect, ControlLockType type, int count);
    static void DamageTarget(CombatEffect& effect, float flat, float percent);
    static void HealTarget(CombatEffect& effect, float flat, float percent);

protected:
    CombatEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);

    // Counts the period down by the frame's scaled time; when it runs out it restarts and takes
    // stackPerUse stacks, and without stacks left the effect asks the manager to remove it.
    void DurationUpdate();

    int32_t _ownedCombatantID = -1;
    int32_t _stackCount = 1;
    int32_t _stackLimit = 1;
    float _duration = 0.0f;
    float _time = 0.0f;
    CombatEffectTag _tags = CombatEffectTag::None;
    ICombatEffectTarget* _target = nullptr;

private:
    friend class CombatEffectManager;

    void SetTarget(ICombatEffectTarget* target);

    // The engine object behind the target, to tell a destroyed one.
    engine::Ref<engine::Object> _targetObject;
    bool _targetIsObject = false;
};

} // namespace Corvane::RPG
