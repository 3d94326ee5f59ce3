/*
 * Turns a template name into a live, named object for the start-up hooks, and logs when the
 * template or its expected component is missing.
 */
#include "services/gamemanagement/ManagerSpawn.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

#include <string>

namespace Corvane::GameManagement::detail {

bool SpawnFromResources(std::string_view name) {
    const auto* original = engine::Resources::Load<engine::ObjectTemplate>(name);
    if (original == nullptr) {
        engine::Log::Error("There is no template \"" + std::string(name) +
                           "\" under resources/; it is not spawned");
        return false;
    }
    engine::SceneObject& spawned = engine::Instantiate(*original);
    if (spawned.IsAlive()) { // a duplicate singleton ends its own object at creation
        spawned.name(std::string(name));
    }
    // True means the template was found and instantiated, even if the copy was a duplicate that
    // ended itself. The callers therefore still announce the spawn, and CheckSpawned then looks
    // for a living instance.
    return true;
}

void CheckSpawned(bool spawned, std::string_view name) {
    if (!spawned) {
        engine::Log::Error("The template \"" + std::string(name) + "\" carries no " + std::string(name) +
                           " component");
    }
}

} // namespace Corvane::GameManagement::detail
