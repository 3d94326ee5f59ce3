/*
 * Passes the tween enums to the type registry, one Register call each.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterTweenTypes() {
    Register<Ease>();
    Register<LoopType>();
}

} // namespace engine
