/*
 * Checks that attack settings arrive in their objects by three routes: asset and template content,
 * built-in defaults, and JSON text. The first test follows an arrow from two in-memory files
 * through the database and Instantiate to the config its projectile uses. The second pins the
 * values of default-constructed objects, and the third reads and writes components through
 * JsonUtility.
 */
#include "tests/support/EntityTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonUtility.h"
#include "engine/assets/ObjectTemplate.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/attack/ProjectileAttackStrategy.h"
#include "rpg/attack/ProjectileConfigSO.h"
#include "rpg/attack/StraightProjectile.h"

#include <gtest/gtest.h>

using namespace EntityTestKit;

namespace {

class AttackContent : public ::testing::Test {
protected:
    // The members are built before this body runs, so the World already exists when the types are
    // registered.
    AttackContent() { RegisterRpgTypes(); }
    engine::testing::World m_World;
};

// The template names the config by its path without the .asset.json ending, and names components
// by the id given within the same object, so an id has to match its $ref. The scalar settings
// differ from the defaults pinned in the next test, so one that was silently skipped would show
// up.
TEST_F(AttackContent, AProjectileTemplateAndItsConfigLoadFromContent) {
    const auto report = engine::AssetDatabase::LoadFiles({
        {"a/Arrow.asset.json", R"({"type": "Corvane::RPG::ProjectileConfigSO", "fields": {"m_Config": {
            "m_IgnoreTriggerCollider": false, "m_LifeTime": 3.5, "m_PreventRicochetToSameTarget": false,
            "m_ApplyRemainingRicochetsToLastTarget": true, "m_IntervalRicochetDamageDelay": 0.25,
            "m_StopIntervalRicochetDamageOnSourceDeath": false, "m_DamageAreaType": "AoE",
            "m_DamageFalloffCurve": {"keys": [[0, 1, 0, 0], [1, 0.5, 0, 0]]},
            "m_HitSound": {"m_EnumType": "GeneralSFX", "m_EnumName": "Confetti"}}}})"},
        {"a/ArrowBolt.template.json", R"({"object": {"name": "Arrow", "active": false, "components": [
            {"type": "engine::Rigidbody", "id": "body"},
            {"type": "engine::SphereCollider", "id": "shape", "fields": {"m_Radius": 0.1}},
            {"type": "Corvane::RPG::StraightProjectile", "fields": {
                "m_ProjectileConfigSO": {"$asset": "a/Arrow"},
                "m_ProjectileRb": {"$ref": "body"}, "m_ProjectileCollider": {"$ref": "shape"}}}]}})"},
    });
    // Fatal, because the next line dereferences the loaded template. The streamed errors.front()
    // is evaluated only on failure, so an empty error list is not touched on success.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto& arrow = engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("a/ArrowBolt"));
    auto* projectile = arrow.GetComponent<StraightProjectile>();
    ASSERT_NE(projectile, nullptr);
    // Compares addresses: the references must lead to the components of this very instance.
    EXPECT_EQ(projectile->projectileRb(), arrow.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(projectile->projectileCollider(), arrow.GetComponent<engine::Collider>());
    const ProjectileConfig& config = projectile->config();
    EXPECT_FALSE(config.ignoreTriggerCollider());
    // 3.5 and 0.25 are exact in binary, so plain equality works for them.
    EXPECT_EQ(config.lifeTime(), 3.5f);
    EXPECT_FALSE(config.preventRicochetToSameTarget());
    EXPECT_TRUE(config.applyRemainingRicochetsToLastTarget());
    EXPECT_EQ(config.intervalRicochetDamageDelay(), 0.25f);
    EXPECT_FALSE(config.stopIntervalRicochetDamageOnSourceDeath());
    EXPECT_EQ(config.damageAreaType(), DamageAreaType::AoE);
    // Time 1 is where the second key sits, so the curve returns that key's value of 0.5.
    EXPECT_FLOAT_EQ(config.damageFalloffCurve().Evaluate(1.0f), 0.5f);
    EXPECT_FALSE(config.hitSound().value().empty());
    // The JSON has no launch sound, so this one keeps its empty default.
    EXPECT_TRUE(config.launchSound().value().empty());
}

TEST_F(AttackContent, DefaultsFollowTheTuningTables) {
    const ProjectileConfig config;
    EXPECT_TRUE(config.ignoreTriggerCollider());
    EXPECT_EQ(config.lifeTime(), 10.0f);
    EXPECT_TRUE(config.preventRicochetToSameTarget());
    EXPECT_FALSE(config.applyRemainingRicochetsToLastTarget());
    EXPECT_EQ(config.intervalRicochetDamageDelay(), 0.1f);
    EXPECT_TRUE(config.stopIntervalRicochetDamageOnSourceDeath());
    EXPECT_EQ(config.damageAreaType(), DamageAreaType::Single);
    // Halfway along the default curve the factor is still 1, so damage is not reduced there.
    EXPECT_EQ(config.damageFalloffCurve().Evaluate(0.5f), 1.0f);

    const RadarDetector detector;
    EXPECT_TRUE(detector.isEnabled());
    EXPECT_EQ(detector.maxRadius(), 5.0f);
    EXPECT_EQ(detector.maxAngle(), 360.0f);
    EXPECT_EQ(detector.includeLayers(), engine::Physics::k_AllLayers);
    EXPECT_EQ(detector.detectWithinAreaColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(detector.notDetectWithinAreaColor(), engine::Color(0, 1, 0, 1));

    const EntityAttackController controller;
    EXPECT_TRUE(controller.isAutoAttack());
    EXPECT_TRUE(controller.faceToAttackTargetWhenAttack());
    EXPECT_TRUE(controller.shouldSetAsDetectorRootTransform());
    EXPECT_EQ(controller.attackCooldown(), 0.0f);
    EXPECT_EQ(ProjectileAttackStrategy().multiShotInterval(), 0.075f);
    EXPECT_EQ(MeleeAttackStrategy().damageAreaType(), DamageAreaType::Single);
}

TEST_F(AttackContent, AttackComponentsReadTheirFieldsAsRecords) {
    // The detector's settings sit in a nested record of the controller. 512 is 1 << 9, a layer
    // mask with a single bit set.
    auto controller = engine::JsonUtility::FromJson<EntityAttackController>(
        R"({"m_IsAutoAttack": false, "m_AttackCooldown": 1.5,
            "m_AttackTargetDetector": {"m_MaxRadius": 7, "m_MaxAngle": 90, "m_IncludeLayers": 512}})");
    EXPECT_FALSE(controller.isAutoAttack());
    EXPECT_EQ(controller.attackCooldown(), 1.5f);
    EXPECT_EQ(controller.attackTargetDetector().maxRadius(), 7.0f);
    EXPECT_EQ(controller.attackTargetDetector().maxAngle(), 90.0f);
    EXPECT_EQ(controller.attackTargetDetector().includeLayers(), 512);
    MeleeAttackStrategy melee;
    // Writes into the existing object, whereas FromJson above returns a new one.
    engine::JsonUtility::FromJsonOverwrite(R"({"m_DamageAreaType": "AoE"})", melee);
    EXPECT_EQ(melee.damageAreaType(), DamageAreaType::AoE);
    // The curve was not in the JSON that was read, yet it is written out: ToJson is not limited to
    // fields that were set from text.
    EXPECT_NE(engine::JsonUtility::ToJson(melee).find("\"m_DamageFalloffCurve\""), std::string::npos);
}

} // namespace
