#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

namespace Corvane::EditorUtil {

// Settings of an editor capture tool; it does nothing while the game runs.
class ScreenShotHelper : public engine::Behaviour {
public:
    struct ScreenShotConfiguration {
        int32_t width = 0;
        int32_t height = 0;
        std::string destinationFolder;
        static void Reflect(engine::TypeBuilder<ScreenShotConfiguration>& t);
    };

    std::vector<ScreenShotConfiguration> screenShotConfigurations;
    // The capture key's name; kept as text because the game's key set has no backslash key and only
    // the editor tool reads it.
    std::string captureKeyCode = "Backslash";
    engine::Vector3 overcanvasPositionOffset{9999.0f, 9999.0f, 9999.0f};

    static void Reflect(engine::TypeBuilder<ScreenShotHelper>& t);
};

} // namespace Corvane::EditorUtil
