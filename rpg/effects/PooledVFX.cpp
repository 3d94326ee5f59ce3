/*
 * Lends one pooled visual to an effect: Take fetches a copy and hangs it on the target, Return
 * hands it back. Pool and copy are stored together only once the copy has proved usable, so a
 * failed Take leaves nothing held.
 */
#include "rpg/effects/PooledVFX.h"

#include "engine/object/SceneObject.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "services/pools/ComponentObjectPool.h"

namespace Corvane::RPG {

namespace {
constexpr int k_InitialCapacity = 3;
constexpr int k_MaxCapacity = 100;
} // namespace

void PooledVFX::Take(engine::Object* vfxTemplate, ICombatEffectTarget& target, VFXAnchor anchor,
                     bool activate) {
    Return();
    auto pool = CombatEffectManager::GetVFXPool(vfxTemplate, k_InitialCapacity, k_MaxCapacity);
    if (!pool || !pool->isInitialized()) {
        return;
    }
    engine::Ref<engine::Object> item = pool->Get();
    auto* object = dynamic_cast<engine::SceneObject*>(item.get());
    // Without a scene object there is no transform to place, so the item goes straight back to the
    // pool.
    if (object == nullptr) {
        pool->Release(item);
        return;
    }
    m_Pool = std::move(pool);
    m_Instance = item;
    engine::Transform& transform = object->transform();
    // Parented first, because the local position and scale that follow are relative to the anchor.
    transform.SetParent(target.GetVFXAnchor(anchor));
    transform.localPosition(engine::Vector3::zero());
    transform.localScale(engine::Vector3::one());
    object->SetActive(activate);
}

void PooledVFX::Return() {
    // Tests wasSet rather than instance(), so a copy destroyed with its target still reaches the
    // pool.
    if (m_Pool && m_Instance.wasSet() && m_Pool->isInitialized()) {
        m_Pool->Release(m_Instance);
    }
    m_Pool.reset();
    m_Instance.reset();
}

void PooledVFX::Restart() {
    if (engine::SceneObject* object = instance()) {
        object->SetActive(false);
        object->SetActive(true);
    }
}

engine::SceneObject* PooledVFX::instance() const noexcept {
    return dynamic_cast<engine::SceneObject*>(m_Instance.get());
}

} // namespace Corvane::RPG
