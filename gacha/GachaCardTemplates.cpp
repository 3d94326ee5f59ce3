/*
 * Registers the template list, whose order matters because Generate takes the first matching kind.
 */
#include "gacha/GachaCardTemplates.h"

#include "engine/assets/TypeBuilder.h"

namespace GachaSystem::Core {

void GachaCardTemplates::Reflect(engine::TypeBuilder<GachaCardTemplates>& t) {
    t.Base<engine::DataAsset>();
    t.Field("templates", &GachaCardTemplates::templates).Private();
}

} // namespace GachaSystem::Core
