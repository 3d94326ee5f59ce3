#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

// The tags whose internal loggers print, at resources/Corvane/InternalLoggerSetting.
class InternalLoggerSetting : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/InternalLoggerSetting";

    std::vector<std::string> EnabledTags{"default"};

    // The settings asset, loaded on first use and kept; while it cannot be loaded every call tries
    // again and gives nullptr.
    static InternalLoggerSetting* Instance();

    static void Reflect(engine::TypeBuilder<InternalLoggerSetting>& t);

private:
    static inline engine::Ref<InternalLoggerSetting> instance;
};
