#include "engine/assets/AssetDatabase.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kTemplateSuffix = ".template.json";

struct State {
    std::filesystem::path root;
    // Refs, not pointers: an asset destroyed at run time must read as gone, never as freed memory.
    std::map<std::string, Ref<Object>, std::less<>> byPath;
    std::unordered_map<const Object*, std::string> pathOf;
    std::vector<std::unique_ptr<ObjectTemplate>> templates;
    std::unordered_map<std::string, std::string> guids; // guid -> file
};

State& Db() {
    static State state;
    return state;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// One file going through the load steps.
struct Pending {
    std::string file;
    std::string path; // without extension
    bool isTemplate = false;
    std::shared_ptr<Json> json;
    Object* object = nullptr;
    const TypeInfo* type = nullptr;
    std::string error;
};

std::string StemOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Index(Pending& p, Object& object) {
    Db().byPath.emplace(p.path, Ref<Object>(&object));
    Db().pathOf.emplace(&object, p.path);
    p.object = &object;
}

void Forget(const Object& object) {
    auto& db = Db();
    if (const auto it = db.pathOf.find(&object); it != db.pathOf.end()) {
        db.byPath.erase(it->second);
        db.pathOf.erase(it);
    }
}

void CreateAssetObject(Pending& p, ReadContext& ctx) {
    const Json& j = *p.json;
    for (const auto& [key, value] : j.items()) {
        if (key != "type" && key != "fields") {
            auto scope = ctx.Push(key);
            ctx.Fail("unknown key '" + key + "' of a data asset file");
        }
    }
    auto scope = ctx.Push("type");
    const auto it = j.find("type");
    if (it == j.end() || !it->is_string()) {
        ctx.Fail("a data asset file needs a type name");
    }
    p.type = TypeRegistry::Instance().Find(it->get_ref<const std::string&>());
    if (p.type == nullptr) {
        ctx.Fail("unknown type '" + it->get<std::string>() + "'");
    }
    auto asset = detail::NewAsset(*p.type);
    if (!asset) {
        ctx.Fail("'" + p.type->name() + "' is not a data asset type content can create");
    }
    asset->name(StemOf(p.path));
    Index(p, detail::AssetStore::Add(std::move(asset), p.path));
}

void CreateTemplateObject(Pending& p, ReadContext& ctx) {
    const Json& j = *p.json;
    for (const auto& [key, value] : j.items()) {
        if (key != "object") {
            auto scope = ctx.Push(key);
            ctx.Fail("unknown key '" + key + "' of a template file");
        }
    }
    if (!j.contains("object")) {
        ctx.Fail("a template file needs an \"object\"");
    }
    auto plan = ObjectTreePlan::Compile(p.file, p.json, j["object"], "$.object");
    auto made = std::make_unique<ObjectTemplate>(StemOf(p.path), std::move(plan));
    Index(p, *made);
    Db().templates.push_back(std::move(made));
}

void CheckGuid(Pending& p, void* self, ReadContext& ctx) {
    const FieldInfo* guidField = p.type->guidField();
    if (guidField == nullptr) {
        return;
    }
    auto fields = ctx.Push("fields");
    auto scope = ctx.Push(guidField->name());
    const auto* guid = guidField->TryGet<std::string>(p.type->CastTo(self, guidField->owner()));
    if (guid == nullptr || guid->empty()) {
        ctx.Fail("the asset has no guid");
    }
    const auto [it, inserted] = Db().guids.emplace(*guid, p.file);
    if (!inserted) {
        ctx.Fail("the guid '" + *guid + "' is already used by " + it->second);
    }
}

void ReadAssetFields(Pending& p, ReadContext& ctx) {
    void* self = p.type->FromObjectPtr(p.object);
    ctx.owner(p.object);
    const Json& j = *p.json;
    if (const auto it = j.find("fields"); it != j.end()) {
        auto scope = ctx.Push("fields");
        Serializer::ReadFields(*p.type, self, *it, ctx);
    } else if (auto* receiver = p.type->AsReceiver(self)) {
        receiver->OnAfterDeserialize();
    }
    CheckGuid(p, self, ctx);
}

void CheckTemplate(Pending& p) {
    // A trial build finds the value errors a plan cannot (wrong JSON type of a field, a missing
    // asset); it runs no hook and leaves nothing behind.
    const auto& made = static_cast<ObjectTemplate&>(*p.object);
    detail::CreationBatch batch;
    try {
        made.plan().Build(nullptr);
    } catch (...) {
        batch.Discard();
        throw;
    }
    batch.Discard();
}

void Drop(Pending& p) {
    if (p.object == nullptr) {
        return;
    }
    Forget(*p.object);
    if (auto* asset = dynamic_cast<DataAsset*>(p.object)) {
        detail::AssetStore::DestroyAsset(*asset);
    } else {
        auto& templates = Db().templates;
        const auto it = std::find_if(templates.begin(), templates.end(), [&](const auto& t) { return t.get() == p.object; });
        if (it != templates.end()) {
            detail::ObjectAccess::EndLife(**it);
            templates.erase(it);
        }
    }
    p.object = nullptr;
}

template <class Step>
void RunStep(Pending& p, Step&& step) {
    if (!p.error.empty()) {
        return;
    }
    try {
        step();
    } catch (const ContentError& e) {
        p.error = e.what();
    } catch (const std::exception& e) {
        p.error = p.file + ": " + e.what();
    }
}

} // namespace

ContentLoadReport AssetDatabase::LoadFiles(std::vector<ContentFile> files) {
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    std::vector<Pending> pending;
    for (auto& file : files) {
        Pending p;
        p.file = file.path;
        p.isTemplate = EndsWith(file.path, kTemplateSuffix);
        if (!p.isTemplate && !EndsWith(file.path, kAssetSuffix)) {
            continue;
        }
        p.path = file.path.substr(0, file.path.size() - (p.isTemplate ? kTemplateSuffix : kAssetSuffix).size());
        auto parsed = Json::parse(file.text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            p.error = p.file + ": $: not a JSON object (malformed or empty file)";
        } else if (Db().byPath.count(p.path) != 0) {
            p.error = p.file + ": $: the path '" + p.path + "' is already loaded";
        }
        p.json = std::make_shared<Json>(std::move(parsed));
        pending.push_back(std::move(p));
    }
    // Step 1: make every file's objects, so references between files resolve in any order.
    for (auto& p : pending) {
        RunStep(p, [&] {
            ReadContext ctx(p.file);
            if (Db().byPath.count(p.path) != 0) {
                ctx.Fail("the path '" + p.path + "' is used by two files");
            }
            p.isTemplate ? CreateTemplateObject(p, ctx) : CreateAssetObject(p, ctx);
        });
    }
    // Step 2: read fields (after-read callbacks run here) and check templates.
    for (auto& p : pending) {
        RunStep(p, [&] {
            ReadContext ctx(p.file);
            p.isTemplate ? CheckTemplate(p) : ReadAssetFields(p, ctx);
        });
    }
    ContentLoadReport report;
    for (auto& p : pending) {
        if (!p.error.empty()) {
            Log::Error("Content file failed to load: " + p.error);
            report.errors.push_back(p.error);
            Drop(p);
        }
    }
    // Step 3: enable the data assets that loaded, in path order.
    for (auto& p : pending) {
        if (p.error.empty()) {
            ++report.loaded;
            if (auto* asset = dynamic_cast<DataAsset*>(p.object)) {
                detail::AssetStore::Enable(*asset);
            }
        }
    }
    return report;
}

ContentLoadReport AssetDatabase::LoadAll(const std::filesystem::path& root) {
    Db().root = root;
    std::vector<ContentFile> files;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return {};
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
        if (!EndsWith(relative, kAssetSuffix) && !EndsWith(relative, kTemplateSuffix)) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({relative, text.str()});
    }
    return LoadFiles(std::move(files));
}

const std::filesystem::path& AssetDatabase::root() { return Db().root; }

Object* AssetDatabase::Find(std::string_view path) {
    const auto& byPath = Db().byPath;
    const auto it = byPath.find(path);
    return it == byPath.end() ? nullptr : it->second.get();
}

const std::string* AssetDatabase::PathOf(const Object& object) {
    const auto& pathOf = Db().pathOf;
    const auto it = pathOf.find(&object);
    // A new object may sit where an ended asset was: the path counts only while it still names it.
    return it == pathOf.end() || Find(it->second) != &object ? nullptr : &it->second;
}

std::vector<std::string> AssetDatabase::PathsUnder(std::string_view folder) {
    std::vector<std::string> out;
    for (auto it = Db().byPath.lower_bound(folder); it != Db().byPath.end(); ++it) {
        if (it->first.compare(0, folder.size(), folder) != 0) {
            break;
        }
        out.push_back(it->first);
    }
    return out;
}

void AssetDatabase::UnloadAll() {
    auto& db = Db();
    std::vector<DataAsset*> assets;
    for (const auto& [path, object] : db.byPath) {
        if (auto* asset = dynamic_cast<DataAsset*>(object.get())) {
            assets.push_back(asset);
        }
    }
    db.byPath.clear();
    db.pathOf.clear();
    db.guids.clear();
    for (DataAsset* asset : assets) {
        detail::AssetStore::DestroyAsset(*asset);
    }
    for (auto& made : db.templates) {
        detail::ObjectAccess::EndLife(*made);
    }
    db.templates.clear();
}

} // namespace engine

namespace engine {

void AssetDatabase::Reset() {
    auto& db = Db();
    for (auto& made : db.templates) {
        detail::ObjectAccess::EndLife(*made);
    }
    db = State();
}

} // namespace engine
