/*
 * Holds the stat definition table and its lookups. The table starts from the built-in rows and may
 * be replaced as a whole through the setter; lookups by StatType first turn the value into its id
 * text, then scan the rows. Row pointers handed out point into the table itself, so they last only
 * as long as its rows stay in place. The two duplicate checks only report a clash and leave the
 * table as it is.
 */
#include "rpg/stats/GlobalStatConfigSO.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"
#include "rpg/stats/StatSystemExtensions.h"

#include <cstddef>
#include <unordered_set>

namespace Corvane::RPG {

// The result can be null, so a caller tests it before reading a definition.
GlobalStatConfigSO* GlobalStatConfigSO::Instance() {
    return engine::GlobalConfig<GlobalStatConfigSO>(k_ResourcePath);
}

// Row position matters: a row without an override takes its index as enum value, so FireRate, the
// fourth row, counts as 3. A row inserted in the middle would shift the value of each row after it
// that has no override; new stats go at the end.
std::vector<StatDefinition> GlobalStatConfigSO::DefaultStatDefinitions() {
    return {
        {"MaxHealth", "Max Health", "HP", "The maximum amount of health points."},
        {"MovementSpeed", "Movement Speed", "Move Spd", "How fast the character moves."},
        {"RotationSpeed", "Rotation Speed", "Rot Spd", "How fast the character rotates."},
        {"FireRate", "Fire Rate", "Fire Rate", "How frequently the character can attack."},
        {"AttackDamage", "Attack Damage", "Dmg", "The amount of damage dealt per attack."},
        {"AttackRange", "Attack Range", "Range", "The maximum distance for attacks."},
        {"AttackAngle", "Attack Angle", "Angle", "The angle for attacks."},
        {"AttackSpeed", "Attack Speed", "Atk Spd", "How fast attacks are executed."},
        {"MaxAttackTargets", "Max Attack Targets", "Max Atk Targets",
         "Maximum number of targets that can be attacked per attack."},
        {"CriticalHitChance", "Critical Hit Chance", "Crit %", "Chance to deal critical damage."},
        {"CriticalDamageMultiplier", "Critical Damage Multiplier", "Crit Dmg",
         "Multiplier for critical hit damage."},
        {"ProjectileSpeed", "Projectile Speed", "Proj Spd", "How fast projectiles travel."},
        {"ProjectileCapacity", "Projectile Capacity", "Proj Cap", "Maximum number of projectiles."},
        {"RicochetCapacity", "Ricochet Capacity", "Ricochet", "Number of times projectiles can bounce."},
        {"DodgeChance", "Dodge Chance", "Dodge %", "Chance to avoid incoming attacks."},
        {"KnockbackStrength", "Knockback Strength", "Knockback", "Force applied when hitting targets."},
        {"InstantKillChance", "Instant Kill Chance", "Insta Kill", "Chance to instantly defeat enemies."},
        {"DamageReflectionPercentage", "Damage Reflection Percentage", "Reflect %",
         "Percentage of damage reflected back."},
        {"DamageReflectionChance", "Damage Reflection Chance", "Reflect %", "Chance to reflect damage back."},
        {"DamageReductionPercentage", "Damage Reduction Percentage", "Dmg Red %",
         "Percentage of damage reduced."},
        {"DamageAreaRadius", "Damage Area Radius", "Area Radius", "Size of the damage area effect."},
        {"DamageAreaAngle", "Damage Area Angle", "Area Angle", "Angle of the damage area effect."},
        {"LifeStealPercentage", "Life Steal Percentage", "Life Steal %",
         "Health recovered from dealing damage."},
    };
}

const StatDefinition* GlobalStatConfigSO::GetStatDefinition(StatType statType) const {
    return GetStatDefinition(StatSystemExtensions::ToId(statType));
}

// A linear scan that compares the whole id, case included. With a repeated id the later row can't
// be reached through here.
const StatDefinition* GlobalStatConfigSO::GetStatDefinition(std::string_view statId) const {
    for (const StatDefinition& row : m_StatDefinitions) {
        if (row.id() == statId) return &row;
    }
    return nullptr;
}

// Keeps row order and repeated ids, so position i in the result belongs to row i of the table.
std::vector<std::string> GlobalStatConfigSO::GetAllStatIds() const {
    std::vector<std::string> ids;
    ids.reserve(m_StatDefinitions.size());
    for (const StatDefinition& row : m_StatDefinitions)
        ids.push_back(row.id());
    return ids;
}

// Compares addresses, not contents: a copy of a row gives -1 even when all its texts match. Pass a
// reference obtained from this table.
int32_t GlobalStatConfigSO::GetIndexOf(const StatDefinition& definition) const {
    for (std::size_t i = 0; i < m_StatDefinitions.size(); ++i) {
        if (&m_StatDefinitions[i] == &definition) return static_cast<int32_t>(i);
    }
    return -1;
}

bool GlobalStatConfigSO::IsAnyDuplicateStatId() const {
    std::unordered_set<std::string> seen;
    for (const StatDefinition& row : m_StatDefinitions) {
        // insert reports false in second when the id is already in the set, so the scan stops at
        // the first repeat. An empty table has none.
        if (!seen.insert(row.id()).second) return true;
    }
    return false;
}

bool GlobalStatConfigSO::IsAnyDuplicateEnumValue() const {
    std::unordered_set<int32_t> seen;
    for (std::size_t i = 0; i < m_StatDefinitions.size(); ++i) {
        const StatDefinition& row = m_StatDefinitions[i];
        // Overrides and plain indices share one number range. If row 0 overrides its value to 2
        // and row 2 has no override, both come to 2, and the check returns true at row 2.
        const int32_t value = row.isOverrideEnumValue() ? row.overrideEnumValue() : static_cast<int32_t>(i);
        if (!seen.insert(value).second) return true;
    }
    return false;
}

void GlobalStatConfigSO::Reflect(engine::TypeBuilder<GlobalStatConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Stat", "Assets/Resources"));
    // The field names are plain strings, so renaming a member doesn't rename its registered field.
    t.Field("m_StatTypeEnumSavePath", &GlobalStatConfigSO::m_StatTypeEnumSavePath).Private();
    t.Field("m_StatDefinitions", &GlobalStatConfigSO::m_StatDefinitions).Private();
}

} // namespace Corvane::RPG
