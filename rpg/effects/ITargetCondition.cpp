/*
 * Base for target conditions; it registers no fields of its own.
 */
#include "rpg/effects/ITargetCondition.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void ITargetCondition::Reflect(engine::TypeBuilder<ITargetCondition>&) {}

} // namespace Corvane::RPG
