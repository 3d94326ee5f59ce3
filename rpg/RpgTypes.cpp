/*
 * Registers the framework's content types with the engine. RegisterRpgTypes is the entry: it
 * brings in the item and toolkit types, then runs one helper for each area, from stats to the
 * skill tree. The helpers are local to this code and hold plain lists of registrations, so a new
 * type needs its header included and a line in the helper of its area. There is no run-once guard,
 * so a repeated call is harmless only as long as each registration tolerates being repeated.
 */
#include "rpg/RpgTypes.h"

#include "core/helpers/TestCombatEffectDataSerializing.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "items/ItemsTypes.h"
#include "rpg/ICombatEffectData.h"
#include "rpg/attack/BaseProjectileConfigSO.h"
#include "rpg/attack/DamageAreaType.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/attack/Projectile.h"
#include "rpg/attack/ProjectileAttackStrategy.h"
#include "rpg/attack/ProjectileConfig.h"
#include "rpg/attack/ProjectileConfigSO.h"
#include "rpg/attack/RadarDetector.h"
#include "rpg/attack/StraightProjectile.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/CombatEffectListApplier.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/CombatEffectTag.h"
#include "rpg/effects/DOTEffect.h"
#include "rpg/effects/HealEffect.h"
#include "rpg/effects/ICombatEffectVFX.h"
#include "rpg/effects/ITargetCondition.h"
#include "rpg/effects/MiniStunEffect.h"
#include "rpg/effects/PersistentCombatEffectsData.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"
#include "rpg/effects/ScalableStatModifierEffect.h"
#include "rpg/effects/StatModifierEffect.h"
#include "rpg/effects/StunEffect.h"
#include "rpg/entities/ControlLockType.h"
#include "rpg/entities/EntityComponent.h"
#include "rpg/entities/EntitySO.h"
#include "rpg/entities/Health.h"
#include "rpg/entities/VFXAnchor.h"
#include "rpg/feedback/EffectConfig.h"
#include "rpg/feedback/EntityEffectSystem.h"
#include "rpg/feedback/HealthBar.h"
#include "rpg/feedback/HealthBarConfigSO.h"
#include "rpg/feedback/OffsetType.h"
#include "rpg/feedback/ParticleEffectConfig.h"
#include "rpg/feedback/PopupText.h"
#include "rpg/feedback/PopupTextManager.h"
#include "rpg/feedback/TextPopupEffectConfig.h"
#include "rpg/perks/PerkCardUI.h"
#include "rpg/perks/PerkSO.h"
#include "rpg/perks/PerkSystem.h"
#include "rpg/perks/PerkSystemUI.h"
#include "rpg/perks/SimplePerkCardUI.h"
#include "rpg/perks/SimplePerkSO.h"
#include "rpg/perks/StatModifierPerkSO.h"
#include "rpg/skilltree/SkillTreeBranchBasedSO.h"
#include "rpg/skilltree/SkillTreeEventCode.h"
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeNodeUI.h"
#include "rpg/skilltree/SkillTreeSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSectionUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedUI.h"
#include "rpg/stats/FormulaType.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/InitialStat.h"
#include "rpg/stats/LevelBasedValueCurve.h"
#include "rpg/stats/LevelBasedValueFormula.h"
#include "rpg/stats/LevelBasedValueProvider.h"
#include "rpg/stats/LevelBasedValueTable.h"
#include "rpg/stats/ListStatItemModule.h"
#include "rpg/stats/RarityBasedStatsItemModule.h"
#include "rpg/stats/StatDefinition.h"
#include "rpg/stats/StatItemModule.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatModifierType.h"
#include "rpg/stats/StatType.h"
#include "services/ServicesTypes.h"
#include "ui/UiToolkitTypes.h"

namespace {

// Attacks: targeting, strategies, projectiles and their tuning.
void RegisterAttackTypes() {
    // Their content names colliders, bodies, particles, animators, sounds and the animation relay.
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    RegisterServicesTypes();
    // RegisterRpgTypes has already made this call by the time this helper runs, so even a single
    // pass registers the toolkit types twice. The repeat lets this helper state its own needs
    // without leaning on its caller.
    RegisterUiToolkitTypes();
    using namespace Corvane::RPG;
    engine::Register<DamageAreaType>();
    engine::Register<RadarDetector>();
    // The base of EntityAttackController, registered here with the attack types and not in
    // RegisterEntityTypes. Moving the attack list elsewhere must take this line along or give it a
    // new place.
    engine::Register<EntityComponent>();
    engine::Register<EntityAttackController>();
    engine::Register<EntityAttackStrategy>();
    engine::Register<MeleeAttackStrategy>();
    engine::Register<ProjectileAttackStrategy>();
    engine::Register<ProjectileConfig>();
    engine::Register<BaseProjectileConfigSO>();
    // A template instantiation gets its registered name by hand. This one, with the default
    // argument, goes by the plain name without brackets, while the projectile template below keeps
    // its argument in the name. Renaming the C++ type does not change these strings.
    engine::Register<ProjectileConfigSO<>>("Corvane::RPG::ProjectileConfigSO");
    engine::Register<Projectile>();
    engine::Register<ProjectileOf<BaseProjectileConfigSO>>(
        "Corvane::RPG::Projectile<BaseProjectileConfigSO>");
    engine::Register<StraightProjectile>();
}

} // namespace

namespace {

using namespace Corvane::RPG;

// StatType is what the attack code passes to GetStatValue to look up its tuning, such as FireRate
// or RotationSpeed.
void RegisterStatTypes() {
    engine::Register<StatType>();
    engine::Register<StatModifierType>();
    engine::Register<FormulaType>();
    engine::Register<StatDefinition>();
    engine::Register<GlobalStatConfigSO>();
    engine::Register<StatModifier>();
    engine::Register<LevelBasedValueProvider>();
    engine::Register<LevelBasedValueCurve>();
    engine::Register<LevelBasedValueFormula>();
    engine::Register<LevelBasedValueTable>();
    engine::Register<InitialStat>();
    engine::Register<StatItemModule>();
    engine::Register<ListStatItemModule>();
    // A nested record has a line of its own beside its outer class. The same holds for the effect,
    // skill-tree and view records further down, so a new nested content type needs its own line
    // too.
    engine::Register<RarityBasedStatsItemModule::Data>();
    engine::Register<RarityBasedStatsItemModule>();
}

// EntityComponent is not in this list; it comes with the attack types, which are registered later.
void RegisterEntityTypes() {
    engine::Register<ControlLockType>();
    engine::Register<VFXAnchor>();
    engine::Register<EntitySO>();
    engine::Register<Health>();
}

// This helper brings in no engine types itself. It runs after RegisterAttackTypes, which has
// registered the render and animation types by then.
void RegisterFeedbackTypes() {
    engine::Register<OffsetType>();
    engine::Register<EffectConfig>();
    engine::Register<ParticleEffectConfig>();
    engine::Register<TextPopupEffectConfig>();
    engine::Register<EntityEffectSystem>();
    engine::Register<PopupText>();
    engine::Register<PopupTextManager>();
    engine::Register<HealthBarConfigSO>();
    engine::Register<HealthBar>();
}

void RegisterEffectTypes() {
    engine::Register<CombatEffectTag>();
    // The three interfaces of effect content, for settings, target conditions and visuals, stand
    // ahead of the concrete records.
    engine::Register<ICombatEffectData>();
    engine::Register<ITargetCondition>();
    engine::Register<ICombatEffectVFX>();
    // Of each effect kind only nested records are registered, not the effect class itself: an
    // effect is an object made at run time through ICombatEffectData::GetEffect, not one read from
    // content.
    engine::Register<DOTEffect::Data>();
    engine::Register<DOTEffect::VFX>();
    engine::Register<HealEffect::Data>();
    engine::Register<HealEffect::VFX>();
    engine::Register<MiniStunEffect::Data>();
    engine::Register<MiniStunEffect::VFX>();
    engine::Register<StunEffect::Data>();
    engine::Register<StunEffect::VFX>();
    // The two stat modifier kinds register settings only, without a VFX record.
    engine::Register<StatModifierEffect::Data>();
    engine::Register<ScalableStatModifierEffect::Data>();
    engine::Register<CombatEffectManager>();
    engine::Register<CombatEffectDataSO>();
    engine::Register<CombatEffectListSO>();
    engine::Register<CombatEffectListApplier>();
    engine::Register<PersistentCombatEffectsData>();
    engine::Register<PersistentCombatEffectsSO>();
}

// The list runs from the perk assets through the system to the screens that show them.
void RegisterPerkTypes() {
    engine::Register<PerkSO>();
    engine::Register<SimplePerkSO>();
    engine::Register<StatModifierPerkSO>();
    engine::Register<PerkSystem>();
    engine::Register<PerkCardUI>();
    engine::Register<SimplePerkCardUI>();
    engine::Register<PerkSystemUI>();
}

void RegisterSkillTreeTypes() {
    // This enum goes through core's call for event codes and not through engine::Register like the
    // lines below, so it should not be folded into them.
    core::RegisterEventCodeEnum<SkillTreeEventCode>();
    engine::Register<SkillTreeSO>();
    // The node reference is registered apart from the branch-based asset it is nested in, as is
    // the section of the section-based asset.
    engine::Register<SkillTreeBranchBasedSO::NodeReference>();
    engine::Register<SkillTreeBranchBasedSO>();
    engine::Register<SkillTreeSectionBasedSO::Section>();
    engine::Register<SkillTreeSectionBasedSO>();
    engine::Register<SkillTreeNodeSO>();
    engine::Register<SkillTreeNodeRewardModule>();
    // The three nested types of the node view come before the view itself; each has to be listed,
    // since the line for SkillTreeNodeUI names only the outer class.
    engine::Register<SkillTreeNodeUI::Status>();
    engine::Register<SkillTreeNodeUI::ViewInfo>();
    engine::Register<SkillTreeNodeUI::ViewInfoReference>();
    engine::Register<SkillTreeNodeUI>();
    engine::Register<SkillTreeNodeClaimPopup>();
    engine::Register<SkillTreeSectionBasedPathUI>();
    engine::Register<SkillTreeSectionBasedSectionUI>();
    engine::Register<SkillTreeSectionBasedUI>();
}

} // namespace

// The direct calls come first and the areas after them. The editor asset is registered before
// ICombatEffectData, the record it holds, so the code already counts on a type being registered
// ahead of one that its content names.
void RegisterRpgTypes() {
    RegisterItemsTypes();
    // The skill-tree and perk screens hold toolkit parts (text adapters, grey-scale effects).
    RegisterUiToolkitTypes();
    // Core's editor asset that holds an effect record.
    engine::Register<TestCombatEffectDataSerializing>();
    RegisterStatTypes();
    RegisterEntityTypes();
    RegisterEffectTypes();
    // Does more than its name says: of the helpers here, only this one brings in the physics,
    // render, animation and services types. Taking it out would also take those away from the
    // other areas, unless the item types happen to bring them.
    RegisterAttackTypes();
    RegisterFeedbackTypes();
    RegisterPerkTypes();
    RegisterSkillTreeTypes();
}
