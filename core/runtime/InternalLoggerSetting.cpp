/*
 * Loads the tag settings on demand and keeps them in one shared reference.
 */
#include "core/runtime/InternalLoggerSetting.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"

InternalLoggerSetting* InternalLoggerSetting::Instance() {
    // Only a successful load ends the retries, so an asset that becomes available later is still
    // picked up.
    if (!instance)
        instance = engine::Ref<InternalLoggerSetting>(
            engine::Resources::Load<InternalLoggerSetting>(k_ResourcePath));
    return instance.get();
}

void InternalLoggerSetting::Reflect(engine::TypeBuilder<InternalLoggerSetting>& t) {
    t.Base<engine::DataAsset>();
    t.Field("EnabledTags", &InternalLoggerSetting::EnabledTags);
}
