#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/phases/LevelPhaseBase.h"
#include "levels/phases/RPGPhase.h"

void LevelPhaseBase::Reflect(engine::TypeBuilder<LevelPhaseBase>& t) {
    t.Base<engine::Behaviour>();
}

engine::Vector3 RPGPhase::GetEndPos() const {
    const engine::Transform* end = m_EndPoint.get();
    return end != nullptr ? end->position() : transform().position();
}

void RPGPhase::SetupEnemy(engine::SceneObject& enemy, const EnemyData& data) {
    const engine::Transform* pivot = m_SpawnPivot.get();
    const engine::Transform& origin = pivot != nullptr ? *pivot : transform();
    const engine::Vector3 offset(static_cast<float>(data.gridPosition.x) * m_CellSize, 0.0f,
                                 static_cast<float>(data.gridPosition.y) * m_CellSize);
    enemy.transform().SetPositionAndRotation(origin.position() + origin.rotation() * offset,
                                             origin.rotation() *
                                                 engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

int32_t RPGPhase::CountSubWave() const {
    int32_t count = 1;
    // A chain is laid out once and never loops; the bound guards an authoring slip all the same.
    for (const RPGPhase* phase = nextRPGPhase.get(); phase != nullptr && phase != this && count < 1024;
         phase = phase->nextRPGPhase.get()) {
        ++count;
    }
    return count;
}

RPGPhase& RPGPhase::FindLastRPGPhase() {
    RPGPhase* last = this;
    for (int32_t step = 1; step < CountSubWave(); ++step)
        last = last->nextRPGPhase.get();
    return *last;
}

void RPGPhase::Reflect(engine::TypeBuilder<RPGPhase>& t) {
    t.Base<LevelPhaseBase>();
    t.Field("nextRPGPhase", &RPGPhase::nextRPGPhase);
    t.Field("shouldPickPerk", &RPGPhase::shouldPickPerk);
    t.Field("m_EndPoint", &RPGPhase::m_EndPoint).Protected();
    t.Field("m_SpawnPivot", &RPGPhase::m_SpawnPivot).Protected();
    t.Field("m_CellSize", &RPGPhase::m_CellSize).Protected();
}
