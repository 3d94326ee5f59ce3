/*
 * Turns JSON content into scenes that SceneManager can load. Install stores the assets root,
 * applies the build settings, registers the listed scenes without a builder and hands SceneManager
 * a resolver. Each resolve goes through Compile and CompileText, where the text is parsed,
 * checked, compiled into an ObjectTreePlan and built once on trial; the plan is then wrapped in a
 * builder. The root and the build list share one static State, so Compile finds no scene until
 * Install has run.
 */
#include "engine/player/SceneFiles.h"

#include "engine/assets/ContentJson.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Layers.h"
#include "engine/object/Tags.h"
#include "engine/player/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// An empty root means nothing is installed; Compile then reports a scene as missing without
// looking at the disk.
struct State {
    std::filesystem::path root;
    std::vector<std::string> buildList;
};

State& Files() {
    static State state;
    return state;
}

// Only a failed open returns false, and the text is then left untouched; an empty file gives an
// empty string and true.
bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

struct BuildSettings {
    std::vector<std::string> scenes;
    std::vector<std::pair<int, std::string>> layers;
    std::vector<std::string> tags;
};

// Makes a misspelt key an error instead of a silently ignored setting. Callers go on to use the
// value as an object, so they rely on FailType and Fail leaving by exception.
void CheckKeys(const Json& j, std::initializer_list<std::string_view> keys, const char* what,
               ReadContext& ctx) {
    if (!j.is_object()) {
        detail::FailType(j, "an object", ctx);
    }
    for (const auto& [key, value] : j.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            auto scope = ctx.Push(key);
            ctx.Fail("unknown key '" + key + "' of " + what);
        }
    }
}

std::string ReadName(const Json& j, const char* what, ReadContext& ctx) {
    std::string name;
    JsonCodec<std::string>::Read(j, name, ctx);
    if (name.empty()) {
        ctx.Fail(std::string("a ") + what + " name is not empty");
    }
    return name;
}

// Layers: [{"index": 8, "name": "Enemy"}, ...]. The built-in layers keep their names.
void ReadLayers(const Json& list, BuildSettings& settings, ReadContext& ctx) {
    if (!list.is_array()) {
        detail::FailType(list, "an array of layers", ctx);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto scope = ctx.Push(i);
        const Json& entry = list[i];
        CheckKeys(entry, {"index", "name"}, "a layer", ctx);
        if (!entry.contains("index") || !entry.contains("name")) {
            ctx.Fail("a layer has an index and a name");
        }
        int index = 0;
        {
            // The inner block ends the "index" scope before "name" is pushed; otherwise an error
            // in the name would be reported at a path below index.
            auto key = ctx.Push("index");
            JsonCodec<int>::Read(entry.at("index"), index, ctx);
            if (index < 0 || index >= Layers::k_Count) {
                ctx.Fail("a layer index is 0 to 31");
            }
            // Asked only after the range check, so this call sees nothing outside 0 to 31.
            if (Layers::IsBuiltIn(index)) {
                ctx.Fail("layer " + std::to_string(index) + " is built in (\"" + Layers::LayerToName(index) +
                         "\")");
            }
            for (const auto& [other, name] : settings.layers) {
                if (other == index) {
                    ctx.Fail("layer " + std::to_string(index) + " is named twice");
                }
            }
        }
        auto key = ctx.Push("name");
        std::string name = ReadName(entry.at("name"), "layer", ctx);
        // A name already set on a layer that is not built in is no clash here, so the same
        // settings can be installed again. Repeats within the file are caught by the loop below.
        const int builtIn = Layers::NameToLayer(name);
        if (builtIn >= 0 && Layers::IsBuiltIn(builtIn)) {
            ctx.Fail("duplicate layer name '" + name + "' (built-in layer " + std::to_string(builtIn) + ")");
        }
        for (const auto& [other, otherName] : settings.layers) {
            if (otherName == name) {
                ctx.Fail("duplicate layer name '" + name + "' (also layer " + std::to_string(other) + ")");
            }
        }
        settings.layers.emplace_back(index, std::move(name));
    }
}

// Tags: ["Cube", "Hurdle", ...], besides the built-in ones.
void ReadTags(const Json& list, BuildSettings& settings, ReadContext& ctx) {
    if (!list.is_array()) {
        detail::FailType(list, "an array of tags", ctx);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto scope = ctx.Push(i);
        std::string tag = ReadName(list[i], "tag", ctx);
        if (Tags::IsBuiltIn(tag)) {
            ctx.Fail("duplicate tag '" + tag + "' (a built-in tag)");
        }
        if (std::find(settings.tags.begin(), settings.tags.end(), tag) != settings.tags.end()) {
            ctx.Fail("duplicate tag '" + tag + "'");
        }
        settings.tags.push_back(std::move(tag));
    }
}

// A file with an error is dropped whole: no scene, layer or tag of it is taken.
BuildSettings ReadBuildSettings(const std::filesystem::path& root) {
    const std::filesystem::path file = root / SceneFiles::k_BuildSettingsPath;
    std::string text;
    if (!ReadText(file, text)) {
        return {};
    }
    ReadContext ctx(SceneFiles::k_BuildSettingsPath);
    try {
        const Json json = ParseContentJson(SceneFiles::k_BuildSettingsPath, text);
        CheckKeys(json, {"scenes", "layers", "tags"}, "the build settings", ctx);
        // Filled locally and returned only after the last section has passed, so a half-read file
        // is never applied. An absent section stays empty.
        BuildSettings settings;
        if (const auto it = json.find("scenes"); it != json.end()) {
            auto scope = ctx.Push("scenes");
            JsonCodec<std::vector<std::string>>::Read(*it, settings.scenes, ctx);
        }
        if (const auto it = json.find("layers"); it != json.end()) {
            auto scope = ctx.Push("layers");
            ReadLayers(*it, settings, ctx);
        }
        if (const auto it = json.find("tags"); it != json.end()) {
            auto scope = ctx.Push("tags");
            ReadTags(*it, settings, ctx);
        }
        return settings;
    } catch (const ContentError& e) {
        Log::Error(std::string("Build settings failed to load: ") + e.what());
        return {};
    }
}

// A trial build finds the value errors a plan cannot; inside someone else's creation batch it cannot
// be undone, so then only the plan is checked.
void TryBuild(const ObjectTreePlan& plan) {
    if (detail::CreationBatch::IsOpen()) {
        return;
    }
    detail::CreationBatch batch;
    try {
        plan.Build(nullptr);
    } catch (...) {
        batch.Discard();
        throw;
    }
    // A successful trial is discarded too: the real objects come from the builder that Install's
    // resolver returns.
    batch.Discard();
}

} // namespace

std::shared_ptr<const ObjectTreePlan> SceneFiles::Compile(std::string_view sceneName) {
    const std::string file = "scenes/" + std::string(sceneName) + ".scene.json";
    std::string text;
    if (Files().root.empty() || !ReadText(Files().root / file, text)) {
        std::error_code error;
        const bool exists = !Files().root.empty() && std::filesystem::exists(Files().root / file, error);
        Log::Error("Scene file " + file + (exists ? " cannot be read" : " is missing"));
        return nullptr;
    }
    return CompileText(file, text);
}

std::shared_ptr<const ObjectTreePlan> SceneFiles::CompileText(const std::string& file,
                                                              std::string_view text) {
    try {
        // Shared ownership, because the plan is given the document along with a reference into it
        // and can outlive this call.
        auto document = std::make_shared<Json>(ParseContentJson(file, text));
        ReadContext ctx(file);
        if (!document->is_object()) {
            detail::FailType(*document, "an object", ctx);
        }
        for (const auto& [key, value] : document->items()) {
            if (key != "objects") {
                auto scope = ctx.Push(key);
                ctx.Fail("unknown key '" + key + "' of a scene file");
            }
        }
        // Static so that the plan of a file without objects does not refer to a dead local. Both
        // arms of the choice below are lvalues, so the reference binds without a copy.
        static const Json k_NoObjects = Json::array();
        // A reference into the document: the plan points at its values.
        const Json& objects = document->contains("objects") ? document->at("objects") : k_NoObjects;
        if (!objects.is_array()) {
            auto scope = ctx.Push("objects");
            detail::FailType(objects, "an array of scene objects", ctx);
        }
        auto plan = ObjectTreePlan::Compile(file, document, objects, "$.objects");
        TryBuild(*plan);
        return plan;
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene file failed to load: ") + e.what());
        return nullptr;
    }
}

void SceneFiles::Install(const std::filesystem::path& assetsRoot) {
    Files().root = assetsRoot;
    BuildSettings settings = ReadBuildSettings(assetsRoot);
    for (auto& [index, name] : settings.layers) {
        Layers::SetLayerName(index, std::move(name));
    }
    for (auto& tag : settings.tags) {
        Tags::Add(std::move(tag));
    }
    Files().buildList = std::move(settings.scenes);
    for (std::size_t i = 0; i < Files().buildList.size(); ++i) {
        // The null builder makes SceneManager fall through to the resolver, and the list position
        // becomes the build index: with ["Main", "Level"], Level gets 1.
        SceneManager::RegisterScene(Files().buildList[i], static_cast<int>(i), nullptr);
    }
    // Runs for each request and each CanLoad, reading the file again every time. An empty builder
    // tells SceneManager that the scene cannot be loaded.
    SceneManager::SetSceneResolver([](std::string_view name) -> SceneBuilder {
        auto plan = Compile(name);
        if (!plan) {
            return {};
        }
        // The captured shared_ptr keeps the plan alive while the load waits in the queue. The
        // scene argument goes unused because Perform has already opened a creation batch for that
        // scene.
        return [plan](Scene) { plan->Build(nullptr); };
    });
}

const std::vector<std::string>& SceneFiles::buildList() {
    return Files().buildList;
}

// Clears only the root and the build list. The registrations and the resolver stay in
// SceneManager, and with an empty root that resolver yields no scene.
void SceneFiles::Reset() {
    Files() = State();
}

} // namespace engine
