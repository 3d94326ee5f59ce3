#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <cstdint>
#include <string_view>

namespace Corvane::GameManagement {

// The one global game configuration asset, at resources/Corvane/GlobalGameConfig.
class GlobalGameConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalGameConfig";

    // The asset, or nullptr when the content has none.
    static GlobalGameConfigSO* Instance();

    // Development mode: logging in device builds, the log file, no analytics design events.
    bool isDevModeEnabled() const noexcept { return m_IsDevModeEnabled; }
    int32_t targetFPS() const noexcept { return m_TargetFPS; }
    void targetFPS(int32_t value) noexcept { m_TargetFPS = value; }

    static void Reflect(engine::TypeBuilder<GlobalGameConfigSO>& t);

private:
    bool m_IsDevModeEnabled = false;
    int32_t m_TargetFPS = 60;
};

} // namespace Corvane::GameManagement
