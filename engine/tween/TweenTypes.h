#pragma once

namespace engine {

// Registers the tween enums (eases, loop types) so content can name them. Idempotent.
void RegisterTweenTypes();

} // namespace engine
