/*
 * Registers the spawner's base type; it adds no fields of its own.
 */
#include "arena/PvPStageSpawner.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::PvP {

void PvPStageSpawner::Reflect(engine::TypeBuilder<PvPStageSpawner>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::PvP
