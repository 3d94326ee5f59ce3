/*
 * Finds scene files under an assets root and turns them into plans that SceneManager can build.
 * Install stores the root, registers the scenes of the build list and hands over a resolver that
 * compiles a scene by name when asked. Compiling reads the text, checks its structure, and then
 * tries a build to catch bad field values. Failures to load a scene are logged and come back as a
 * null plan. The root and build list are shared state, so Install has to run before a scene can be
 * found by name.
 */
#include "engine/assets/SceneFiles.h"

#include "engine/assets/ContentJson.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/runtime/SceneManager.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

struct State {
    // Empty until Install runs; Compile then treats each scene as missing.
    std::filesystem::path root;
    std::vector<std::string> buildList;
};

State& Files() {
    static State state;
    return state;
}

// Leaves the text untouched when the file cannot be opened.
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

std::vector<std::string> ReadBuildList(const std::filesystem::path& root) {
    const std::filesystem::path file = root / SceneFiles::k_BuildSettingsPath;
    std::string text;
    // Build settings are optional: a file that cannot be opened gives an empty list without a log
    // line.
    if (!ReadText(file, text)) {
        return {};
    }
    ReadContext ctx(SceneFiles::k_BuildSettingsPath);
    try {
        const Json json = ParseContentJson(SceneFiles::k_BuildSettingsPath, text);
        if (!json.is_object()) {
            detail::FailType(json, "an object", ctx);
        }
        for (const auto& [key, value] : json.items()) {
            if (key != "scenes") {
                // The pushed key becomes part of the error path, so an unknown key "scene" is
                // reported at "$.scene". The scope must stay alive until Fail has built its
                // message.
                auto scope = ctx.Push(key);
                ctx.Fail("unknown key '" + key + "' of the build settings");
            }
        }
        std::vector<std::string> scenes;
        auto scope = ctx.Push("scenes");
        if (const auto it = json.find("scenes"); it != json.end()) {
            JsonCodec<std::vector<std::string>>::Read(*it, scenes, ctx);
        }
        // Content errors end here as a log line and an empty list; other exceptions pass on to the
        // caller of Install.
        return scenes;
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
    // Build expects an open batch from its caller. Discarding it on both paths keeps the trial
    // objects from outliving the check, and the rethrow lets CompileText log the error.
    detail::CreationBatch batch;
    try {
        plan.Build(nullptr);
    } catch (...) {
        batch.Discard();
        throw;
    }
    batch.Discard();
}

} // namespace

// The name "Main" stands for "scenes/Main.scene.json" below the root.
std::shared_ptr<const ObjectTreePlan> SceneFiles::Compile(std::string_view sceneName) {
    const std::string file = "scenes/" + std::string(sceneName) + ".scene.json";
    std::string text;
    if (Files().root.empty() || !ReadText(Files().root / file, text)) {
        std::error_code error;
        // The error_code overload keeps this check, which just picks the log text, from throwing.
        const bool exists = !Files().root.empty() && std::filesystem::exists(Files().root / file, error);
        Log::Error("Scene file " + file + (exists ? " cannot be read" : " is missing"));
        return nullptr;
    }
    return CompileText(file, text);
}

std::shared_ptr<const ObjectTreePlan> SceneFiles::CompileText(const std::string& file,
                                                              std::string_view text) {
    try {
        // Shared, because the plan's fields point at values inside the document and it must live
        // as long as the plan does.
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
    Files().buildList = ReadBuildList(assetsRoot);
    for (std::size_t i = 0; i < Files().buildList.size(); ++i) {
        // The position in the list becomes the scene's index: for ["A", "B"], A is 0 and B is 1.
        // No builder is given here.
        SceneManager::RegisterScene(Files().buildList[i], static_cast<int>(i), nullptr);
    }
    SceneManager::SetSceneResolver([](std::string_view name) -> SceneBuilder {
        auto plan = Compile(name);
        if (!plan) {
            return {};
        }
        // The builder holds the plan by shared pointer, which also keeps its document alive. Each
        // call builds a new set of objects from it, with no parent for the roots.
        return [plan](Scene) { plan->Build(nullptr); };
    });
}

const std::vector<std::string>& SceneFiles::buildList() {
    return Files().buildList;
}

// Clears the root and the list, but not the scenes or the resolver already given to SceneManager.
// Until the next Install, that resolver finds no file.
void SceneFiles::Reset() {
    Files() = State();
}

} // namespace engine
