#pragma once
#include "engine/object/Behaviour.h"

namespace Corvane::RPG {

// Drives every spawned entity, so no entity or entity component gets engine updates of its own.
// Each phase walks a snapshot of the active entities in spawn order; one that leaves the list or is
// destroyed during the walk is skipped, one that spawns during it waits for the next phase.
class EntityUpdateSystem : public engine::Behaviour {
public:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace Corvane::RPG
