#include "core/runtime/InternalLoggerSetting.h"

#include "engine/assets/Resources.h"

InternalLoggerSetting* InternalLoggerSetting::Instance() {
    if (!instance)
        instance =
            engine::Ref<InternalLoggerSetting>(engine::Resources::Load<InternalLoggerSetting>(kResourcePath));
    return instance.get();
}
