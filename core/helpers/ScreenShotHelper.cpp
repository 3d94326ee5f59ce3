/*
 * Binds the capture settings to field names for the type builder. The nested configuration
 * describes its own size and folder, and the helper adds its configuration list, key name and
 * position offset on top of the behaviour base.
 */
#include "core/helpers/ScreenShotHelper.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::EditorUtil {

void ScreenShotHelper::ScreenShotConfiguration::Reflect(engine::TypeBuilder<ScreenShotConfiguration>& t) {
    t.Field("width", &ScreenShotConfiguration::width);
    t.Field("height", &ScreenShotConfiguration::height);
    t.Field("destinationFolder", &ScreenShotConfiguration::destinationFolder);
}

void ScreenShotHelper::Reflect(engine::TypeBuilder<ScreenShotHelper>& t) {
    t.Base<engine::Behaviour>();
    t.Field("screenShotConfigurations", &ScreenShotHelper::screenShotConfigurations);
    t.Field("captureKeyCode", &ScreenShotHelper::captureKeyCode);
    t.Field("overcanvasPositionOffset", &ScreenShotHelper::overcanvasPositionOffset);
}

} // namespace Corvane::EditorUtil
