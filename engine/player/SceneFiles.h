#pragma once
#include "engine/assets/ObjectTreePlan.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Scenes from content: assets/scenes/<Name>.scene.json ({"objects": [...]}) and the build list,
// assets/settings/BuildSettings.json ({"scenes": ["Main", "Level"]}: the build index of a scene is its
// place in the list). SceneManager loads them by name or build index. A scene file that is missing
// or invalid is reported with the file and JSON path when the load is asked for, and the load does
// not happen, so the current scene stays.
class SceneFiles {
public:
    static constexpr const char* k_BuildSettingsPath = "settings/BuildSettings.json";

    // Reads the build list under `assetsRoot` and lets SceneManager find scene files there.
    static void Install(const std::filesystem::path& assetsRoot);
    // The scene names of the build list, in build-index order.
    static const std::vector<std::string>& buildList();
    // Reads, checks and resolves a scene file; nullptr (after an error log) when it is missing or invalid.
    static std::shared_ptr<const ObjectTreePlan> Compile(std::string_view sceneName);
    // The same for the text of a scene file named `file` ("scenes/Main.scene.json").
    static std::shared_ptr<const ObjectTreePlan> CompileText(const std::string& file, std::string_view text);
    static void Reset();
};

} // namespace engine
