#pragma once
#include "engine/assets/AssetDatabase.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Content the game loads by path at run time: the assets and templates under assets/resources/,
// named by their path below that folder without extension ("GameManager",
// "Corvane/InternalLoggerSetting").
class Resources {
public:
    static constexpr std::string_view k_Folder = "resources/";

    // The asset as T (a template, or for a component type T a template root's component), or
    // nullptr when there is none.
    template <class T> static T* Load(std::string_view path) {
        return AssetDatabase::Load<T>(std::string(k_Folder) + std::string(path));
    }
    static Object* Load(std::string_view path) {
        return AssetDatabase::Find(std::string(k_Folder) + std::string(path));
    }

    // Every T under a folder below resources/ ("" for all), in path order.
    template <class T> static std::vector<T*> LoadAll(std::string_view folder = {}) {
        std::vector<T*> out;
        std::string prefix = std::string(k_Folder) + std::string(folder);
        if (!folder.empty() && prefix.back() != '/') {
            prefix += '/';
        }
        for (const std::string& path : AssetDatabase::PathsUnder(prefix)) {
            if (T* found = AssetDatabase::Load<T>(path)) {
                out.push_back(found);
            }
        }
        return out;
    }
};

// The pattern of global configuration assets: one asset at a fixed path under resources/,
// reached through the type's static instance accessor:
//
//   static GlobalLogConfigSO* Instance() {
//       return engine::GlobalConfig<GlobalLogConfigSO>("Corvane/GlobalLogConfig");
//   }
//
// The asset is looked up once and remembered while it stays loaded; nullptr when there is none.
template <class T> T* GlobalConfig(std::string_view resourcesPath) {
    static std::string cachedPath;
    static Ref<T> cached;
    if (!cached || cachedPath != resourcesPath) {
        cached = Ref<T>(Resources::Load<T>(resourcesPath));
        cachedPath = resourcesPath;
    }
    return cached.get();
}

} // namespace engine
