#include "engine/assets/AssetDatabase.h"

#include "engine/assets/ContentJson.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTreePlan.h"
#include "engine/assets/TemplateMemory.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Ref.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {

constexpr std::string_view k_AssetSuffix = ".asset.json";
constexpr std::string_view k_TemplateSuffix = ".template.json";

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

// A reference from one file of a load to another: the file referred to and where the reference is.
struct Use {
    std::size_t target;
    std::string where; // JSON path
};

// One file going through the load steps.
struct Pending {
    std::string file;
    std::string path; // without extension
    bool isTemplate = false;
    std::shared_ptr<Json> json;
    Object* object = nullptr;
    const TypeInfo* type = nullptr;
    std::string guid; // once registered
    std::vector<Use> uses;
    std::string error;
    // A template's tree, compiled where its JSON was parsed, or why it did not compile: step 1 takes
    // either, in path order, as if it compiled there.
    std::shared_ptr<const ObjectTreePlan> plan;
    std::exception_ptr compileFailure;
};

// The load that is running, so the reader can tell which files a file refers to.
struct RunningLoad {
    std::vector<Pending>* pending = nullptr;
    std::unordered_map<std::string_view, std::size_t> byPath;
    std::size_t current = 0;
};

RunningLoad*& Running() {
    static RunningLoad* running = nullptr;
    return running;
}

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

// The checks of a template file and its compiled tree. Reads only the file's JSON and the registries
// filled before any load (types, tags, layers), so it runs on any thread.
std::shared_ptr<const ObjectTreePlan> CompileTemplate(const Pending& p) {
    ReadContext ctx(p.file);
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
    return ObjectTreePlan::Compile(p.file, p.json, j["object"], "$.object");
}

void CreateTemplateObject(Pending& p) {
    if (p.compileFailure) {
        std::rethrow_exception(p.compileFailure);
    }
    auto made = std::make_unique<ObjectTemplate>(StemOf(p.path), std::move(p.plan));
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
    p.guid = *guid;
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
    if (!p.guid.empty()) {
        Db().guids.erase(p.guid);
        p.guid.clear();
    }
    if (p.object == nullptr) {
        return;
    }
    Forget(*p.object);
    if (auto* asset = dynamic_cast<DataAsset*>(p.object)) {
        detail::AssetStore::DestroyAsset(*asset);
    } else {
        auto& templates = Db().templates;
        const auto it = std::find_if(templates.begin(), templates.end(),
                                     [&](const auto& t) { return t.get() == p.object; });
        if (it != templates.end()) {
            detail::ObjectAccess::EndLife(**it);
            templates.erase(it);
        }
    }
    p.object = nullptr;
}

template <class Step> void RunStep(Pending& p, Step&& step) {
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

namespace {

// A content file found for a load: its text in memory, or still on the disk (`disk` names it), read
// where it is parsed so reading overlaps parsing.
struct FoundFile {
    ContentFile file;
    std::filesystem::path disk;
};

// Where a prepared file's text comes from; neither: it is not parsed.
struct Source {
    const std::string* text = nullptr;
    const std::filesystem::path* disk = nullptr;
    std::string unlessUnread; // the error of a file on the disk, once it has been read whole
};

// A file's entry before its JSON is parsed; an error here means it is not parsed at all.
Pending Prepare(FoundFile& found, bool isTemplate, Source& source) {
    const ContentFile& file = found.file;
    Pending p;
    p.file = file.path;
    p.isTemplate = isTemplate;
    p.path = file.path.substr(0, file.path.size() - (p.isTemplate ? k_TemplateSuffix : k_AssetSuffix).size());
    if (!file.readError.empty()) {
        p.error = p.file + ": " + file.readError;
        return p;
    }
    if (Db().byPath.count(p.path) != 0) {
        p.error = p.file + ": $: the path '" + p.path + "' is already loaded";
    }
    if (!found.disk.empty()) {
        // A file that cannot be read says so before anything else.
        source.disk = &found.disk;
        source.unlessUnread = std::move(p.error);
        p.error.clear();
    } else if (p.error.empty()) {
        source.text = &file.text;
    }
    return p;
}

// Touches nothing but `p`, so files parse on any thread; a template is compiled there too.
void Parse(Pending& p, const std::string& text) {
    try {
        auto parsed = ParseContentJson(p.file, text);
        if (!parsed.is_object()) {
            ReadContext(p.file).Fail(std::string("expected an object, found ") +
                                     detail::JsonTypeName(parsed));
        }
        p.json = std::make_shared<Json>(std::move(parsed));
    } catch (const ContentError& e) {
        p.error = e.what();
        return;
    }
    if (p.isTemplate) {
        try {
            p.plan = CompileTemplate(p);
        } catch (...) {
            p.compileFailure = std::current_exception();
        }
    }
}

// Reads (from the disk, when it is there) and parses one prepared file.
void ReadAndParse(Pending& p, Source& source, const detail::ContentDisk* disk, std::size_t maxBytes) {
    if (source.disk != nullptr) {
        std::string text;
        const std::string readError = disk->Read(*source.disk, maxBytes, text);
        if (!readError.empty()) {
            p.error = p.file + ": " + readError;
        } else if (!source.unlessUnread.empty()) {
            p.error = std::move(source.unlessUnread);
        } else {
            Parse(p, text);
        }
    } else if (source.text != nullptr) {
        Parse(p, *source.text);
    }
}

// Below this much text a load parses on the calling thread alone: threads would cost more than they save.
constexpr std::size_t k_ParallelParseBytes = 64 * 1024;
// As many files read from the disk spread over threads however small they are: each costs system calls.
constexpr std::size_t k_ParallelReadFiles = 32;
constexpr unsigned k_MaxParseThreads = 4;

// Reads and parses every prepared file (sources[i] is where pending[i]'s text is). Reading and parsing
// are most of a boot's load and each file is read and parsed alone, so a large load spreads them over a
// few threads; each file's outcome is what the same steps on this thread give, and any other failure is
// rethrown here for the first such file in path order.
void ParseAll(std::vector<Pending>& pending, std::vector<Source>& sources, const detail::ContentDisk* disk) {
    std::size_t bytes = 0;
    std::size_t onDisk = 0;
    for (const Source& source : sources) {
        bytes += source.text != nullptr ? source.text->size() : 0;
        onDisk += source.disk != nullptr ? 1 : 0;
    }
    const std::size_t maxBytes = AssetDatabase::maxFileBytes();
    std::vector<std::exception_ptr> failures(pending.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++) {
            try {
                ReadAndParse(pending[i], sources[i], disk, maxBytes);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    if (bytes >= k_ParallelParseBytes || onDisk >= k_ParallelReadFiles) {
        const unsigned spare = std::min(std::thread::hardware_concurrency(), k_MaxParseThreads);
        try {
            for (unsigned n = 1; n < spare; ++n)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked: the ones there are do the rest.
        }
    }
    work();
    for (auto& helper : helpers)
        helper.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

// A file that refers to a failed one fails too, and so on down the chain.
void FailDependents(std::vector<Pending>& pending) {
    for (bool changed = true; changed;) {
        changed = false;
        for (Pending& p : pending) {
            if (!p.error.empty()) {
                continue;
            }
            for (const Use& use : p.uses) {
                const Pending& target = pending[use.target];
                if (!target.error.empty()) {
                    p.error =
                        p.file + ": " + use.where + ": refers to " + target.file + ", which failed to load";
                    changed = true;
                    break;
                }
            }
        }
    }
}

class RunningLoadScope {
public:
    explicit RunningLoadScope(std::vector<Pending>& pending) : m_Outer(Running()) {
        m_Load.pending = &pending;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            m_Load.byPath.emplace(pending[i].path, i);
        }
        Running() = &m_Load;
    }
    RunningLoadScope(const RunningLoadScope&) = delete;
    RunningLoadScope& operator=(const RunningLoadScope&) = delete;
    // A load started by a hook of another load (an after-read callback) hands tracking back when done.
    ~RunningLoadScope() { Running() = m_Outer; }
    void current(std::size_t index) { m_Load.current = index; }

private:
    RunningLoad m_Load;
    RunningLoad* m_Outer;
};

} // namespace

namespace detail {

void NoteAssetReference(std::string_view path, const JsonPathTracker& where) {
    RunningLoad* load = Running();
    if (load == nullptr) {
        return;
    }
    const auto it = load->byPath.find(path);
    if (it != load->byPath.end() && it->second != load->current) {
        (*load->pending)[load->current].uses.push_back({it->second, where.Path()});
    }
}

std::string WhyAssetIsMissing(std::string_view path) {
    const RunningLoad* load = Running();
    if (load == nullptr) {
        return {};
    }
    const auto it = load->byPath.find(path);
    if (it == load->byPath.end() || (*load->pending)[it->second].error.empty()) {
        return {};
    }
    return " (" + (*load->pending)[it->second].file + " failed to load)";
}

} // namespace detail

namespace {

ContentLoadReport LoadFound(std::vector<FoundFile> files, const detail::ContentDisk* disk) {
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.file.path < b.file.path; });
    ContentLoadReport report;
    std::vector<Pending> pending;
    std::vector<Source> sources;
    for (auto& found : files) {
        const ContentFile& file = found.file;
        const bool isTemplate = EndsWith(file.path, k_TemplateSuffix);
        if (isTemplate || EndsWith(file.path, k_AssetSuffix)) {
            sources.emplace_back();
            pending.push_back(Prepare(found, isTemplate, sources.back()));
        } else if (!file.readError.empty()) {
            // A folder the walk could not read: nothing under it is known, so it is named.
            report.errors.push_back(file.path + ": " + file.readError);
            Log::Error("Content folder failed to load: " + report.errors.back());
        }
    }
    ParseAll(pending, sources, disk);
    RunningLoadScope running(pending);
    // Step 1: make every file's objects, so references between files resolve in any order.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Pending& p = pending[i];
        running.current(i);
        RunStep(p, [&] {
            ReadContext ctx(p.file);
            if (Db().byPath.count(p.path) != 0) {
                ctx.Fail("the path '" + p.path + "' is used by two files");
            }
            p.isTemplate ? CreateTemplateObject(p) : CreateAssetObject(p, ctx);
        });
    }
    // Step 2: read fields (after-read callbacks run here) and check templates.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Pending& p = pending[i];
        running.current(i);
        RunStep(p, [&] {
            ReadContext ctx(p.file);
            p.isTemplate ? CheckTemplate(p) : ReadAssetFields(p, ctx);
        });
    }
    FailDependents(pending);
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

} // namespace

ContentLoadReport AssetDatabase::LoadFiles(std::vector<ContentFile> files) {
    std::vector<FoundFile> found;
    found.reserve(files.size());
    for (auto& file : files)
        found.push_back({std::move(file), {}});
    return LoadFound(std::move(found), nullptr);
}

namespace {

bool IsContentFile(std::string_view relative) {
    return EndsWith(relative, k_AssetSuffix) || EndsWith(relative, k_TemplateSuffix);
}

// Walks one folder: content files are listed to be read, sub-folders walked; a folder that cannot be
// listed is named with its reason, and the walk goes on with the rest.
void Walk(const detail::ContentDisk& disk, const std::filesystem::path& root,
          const std::filesystem::path& folder, std::vector<FoundFile>& files) {
    const auto relativeOf = [&](const std::filesystem::path& path) {
        // Lexically: a linked file keeps the name it has in the folder.
        return path.lexically_relative(root).generic_string();
    };
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> found;
    if (const std::error_code error = disk.List(folder, folders, found)) {
        files.push_back({{relativeOf(folder) + "/", {}, "cannot read the folder: " + error.message()}, {}});
    }
    for (auto& file : found) {
        std::string relative = relativeOf(file);
        if (!IsContentFile(relative)) {
            continue;
        }
        files.push_back({{std::move(relative), {}}, std::move(file)});
    }
    for (const auto& sub : folders) {
        // A folder named like a content file is surely a mistake: say so, and still look inside.
        if (std::string relative = relativeOf(sub); IsContentFile(relative)) {
            files.push_back({{std::move(relative), {}, "is a folder, not a content file"}, {}});
        }
        Walk(disk, root, sub, files);
    }
}

} // namespace

namespace detail {

std::error_code ContentDisk::List(const std::filesystem::path& folder,
                                  std::vector<std::filesystem::path>& folders,
                                  std::vector<std::filesystem::path>& files) const {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        // Folder links are not followed, so a link cannot make the walk go round. Everything else is
        // a file to the walk; reading it tells a regular file from the rest.
        if (it->is_directory(kind) && !it->is_symlink(kind)) {
            folders.push_back(it->path());
        } else {
            files.push_back(it->path());
        }
    }
    return error;
}

std::string ContentDisk::Read(const std::filesystem::path& file, std::size_t maxBytes,
                              std::string& text) const {
    // Plain POSIX reads: a stream would take a failing read for the end of the file. O_NONBLOCK: a FIFO
    // must not hold the boot waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        std::error_code ignored;
        if (error == ENOENT && std::filesystem::is_symlink(file, ignored)) {
            return "is a symbolic link to nothing";
        }
        return "cannot read the file: " + std::string(std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? "is a folder, not a content file" : "is not a regular file";
    }
    const auto tooLarge = [&](std::uintmax_t size) {
        return "is " + std::to_string(size) + " bytes, over the limit of " + std::to_string(maxBytes) +
               " bytes for a content file";
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge(static_cast<std::uintmax_t>(info.st_size));
    }
    std::string error;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // A file that grows while it is read still stops at the limit.
            if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
                error = tooLarge(text.size() + static_cast<std::size_t>(got));
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = "cannot read the file: " + std::string(std::strerror(errno));
            break;
        }
    }
    ::close(fd);
    return error;
}

ContentLoadReport LoadAllFrom(const std::filesystem::path& root, const ContentDisk& disk) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return {};
    }
    std::vector<FoundFile> files;
    Walk(disk, root, root, files);
    return LoadFound(std::move(files), &disk);
}

} // namespace detail

ContentLoadReport AssetDatabase::LoadAll(const std::filesystem::path& root) {
    Db().root = root;
    return detail::LoadAllFrom(root, detail::ContentDisk());
}

namespace {
std::size_t s_MaxFileBytes = AssetDatabase::k_DefaultMaxFileBytes;
bool s_KeepTemplateMemory = false;

// Ended templates whose memory the process's end takes back; never destroyed.
std::vector<std::unique_ptr<ObjectTemplate>>& KeptTemplates() {
    static auto& kept = *new std::vector<std::unique_ptr<ObjectTemplate>>;
    return kept;
}
} // namespace

void KeepTemplateMemoryAtUnload(bool keep) noexcept {
    s_KeepTemplateMemory = keep;
}

std::size_t AssetDatabase::maxFileBytes() noexcept {
    return s_MaxFileBytes;
}

void AssetDatabase::maxFileBytes(std::size_t bytes) noexcept {
    s_MaxFileBytes = bytes;
}

const std::filesystem::path& AssetDatabase::root() {
    return Db().root;
}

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
    if (s_KeepTemplateMemory) {
        auto& kept = KeptTemplates();
        for (auto& made : db.templates)
            kept.push_back(std::move(made));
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
    s_MaxFileBytes = k_DefaultMaxFileBytes;
    s_KeepTemplateMemory = false;
}

} // namespace engine
