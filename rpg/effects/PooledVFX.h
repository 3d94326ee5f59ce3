#pragma once
#include "engine/object/Ref.h"
#include "rpg/entities/VFXAnchor.h"

#include <memory>

namespace engine {
class Object;
class SceneObject;
} // namespace engine

namespace Corvane::PoolManagement {
template <class T> class ComponentObjectPool;
}

namespace Corvane::RPG {

class ICombatEffectTarget;

// The visual an effect shows while attached: one copy of a template taken from the template's pool,
// held with that pool so it goes back to the same one.
class PooledVFX {
public:
    // Takes a copy under the target's anchor at local position zero and scale one, active or idle.
    // Nothing without a template or a usable pool; a copy already held is returned first.
    void Take(engine::Object* vfxTemplate, ICombatEffectTarget& target, VFXAnchor anchor, bool activate);
    // Gives the copy back (a copy destroyed with its target is dropped by the pool) and forgets it.
    void Return();
    // Deactivates and activates the copy again, so it plays from the start.
    void Restart();

    engine::SceneObject* instance() const noexcept;
    bool isHeld() const noexcept { return m_Instance.wasSet(); }

private:
    std::shared_ptr<PoolManagement::ComponentObjectPool<engine::Object>> m_Pool;
    engine::Ref<engine::Object> m_Instance;
};

} // namespace Corvane::RPG
