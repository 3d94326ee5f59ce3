#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/Event.h"

#include <string_view>

namespace Corvane::GameManagement::detail {

using SpawnAction = engine::Delegate<void()>;

// Loads the object template `name` from resources and instantiates it (its managers' creation hooks
// run inside the call), then names the copy `name`. False, after an error log, when the content has no
// such template.
bool SpawnFromResources(std::string_view name);

// The shared rule of the spawn-completed events: a handler that comes after the spawn is called at
// once, and is kept either way. A null handler is neither called nor kept.
inline void AddSpawnHandler(engine::Event<>& event, const SpawnAction& handler, bool spawned) {
    if (handler && spawned) {
        handler();
    }
    event.Add(handler);
}

// After a spawn-completed event: the template must have carried its manager.
void CheckSpawned(bool spawned, std::string_view name);

} // namespace Corvane::GameManagement::detail
