#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "rpg/entities/Entity.h"
#include "services/audio/SoundID.h"

#include <string>

namespace engine {
class RichText;
class SceneObject;
template <class T> class TypeBuilder;
} // namespace engine

// The game's combatant: the hero's fighting body and every enemy. Teams are physics layers: the hero
// lies on layer 31, enemies on the layer named enemyLayerName.
//
// Damage, in order (a roll is drawn only for a chance above 0 and wins when chance >= roll, through
// engine::Random): a dead target takes nothing; dodge; instant kill and critical hit of the source;
// raw damage (MaxHealth on a kill, multiplier x damage on a crit, else damage); unless a kill,
// DamageReductionPercentage removes its share but at least 1 point, then Defense d scales by
// 100 / (d + 100); the result is rounded half to even (and never below 0). Reflection hits the
// attacking entity with a plain hit that has no source (never reflected back, never life-stealing);
// life steal heals the attacking entity (with the healing sound); health falls and the damage event is
// raised; at 0 the attacker with life steal heals once more from its AttackDamage, and this character
// dies with its sound and a haptic, else it plays "Hurt".
//
// Enemies are made stronger per chapter cycle: every base stat x 3 per difficulty level. An enemy of a
// static-stats asset then gets stats of its own, so the asset's shared stats are never scaled.
class Character : public Corvane::RPG::EntityOf<Corvane::RPG::EntitySO> {
public:
    static constexpr float k_EnemyScalePerDifficulty = 3.0f;

    bool isPlayer = false;
    SoundID dieSound;
    engine::Ref<engine::SceneObject> shieldImg;
    engine::Ref<engine::RichText> defenseText;
    std::string enemyLayerName = "Enemy";

    // Carries the framework's melee strategy (the combat phase sorts enemies by it).
    bool isMelee() const;
    bool IsLocalPlayer() const override;
    void Initialize() override;
    using Entity::Initialize;
    void TakeDamage(const Corvane::RPG::IAttackable& damageSource) override;
    // Walks to the point at the MovementSpeed stat, "MovingSpeed" 1 on the way and 0 on arrival; without
    // a speed above 0 it is placed there at once (callers wait for "MovingSpeed" 0).
    virtual void MoveTo(const engine::Vector3& position);

    // The shield and the Defense value (rounded half to even) while Defense > 0, else no shield.
    void UpdateDefenseUI(float defense);
    void OnDefenseChanged(Tessarine::Events::ValueDataChanged<float> change);

    // Whether this character's stats are its own scaled copy of a static-stats asset's.
    bool ownsScaledStats() const noexcept { return m_OwnsScaledStats; }

    static void Reflect(engine::TypeBuilder<Character>& t);

protected:
    // Content names the asset by reference; it is taken up before the entity wakes.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool Roll(float chance);
    int32_t Difficulty() const;
    void FollowDefense();
    void UnfollowDefense();

    engine::Ref<Corvane::RPG::EntitySO> m_EntitySOAsset;
    bool m_OwnsScaledStats = false;
    std::shared_ptr<Corvane::RPG::RuntimeStat> m_FollowedDefense;
};
