#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Object;

// Finds the objects that references in a JSON document name.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;
    // {"$asset": path}: an asset by its path under assets/ without extension; nullptr when none.
    virtual Object* ResolveAsset(std::string_view path) = 0;
    // {"$ref": id}: an object or component of the same document; nullptr when none.
    virtual Object* ResolveRef(std::string_view id) = 0;
};

// A JSON path worked out only when an error needs it (deep trees would otherwise keep a full path
// text per object).
class IJsonPathSource {
public:
    virtual std::string JsonPath() const = 0;

protected:
    ~IJsonPathSource() = default;
};

// Tracks where in a document the reader is, so errors name the file and the JSON path
// ("$.fields.m_Items[2].name").
class JsonPathTracker {
public:
    explicit JsonPathTracker(std::string file = {}) : m_File(std::move(file)) {}

    class Scope {
    public:
        explicit Scope(JsonPathTracker& tracker) : m_Tracker(&tracker) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_Tracker->m_Path.pop_back(); }

    private:
        JsonPathTracker* m_Tracker;
    };

    [[nodiscard]] Scope Push(std::string_view key) {
        m_Path.emplace_back(key);
        return Scope(*this);
    }
    [[nodiscard]] Scope Push(std::size_t index) {
        m_Path.emplace_back(index);
        return Scope(*this);
    }

    const std::string& file() const { return m_File; }
    // A path the tracked segments continue ("$.objects[0].components[1]"); "$" by default.
    // The text must outlive the tracker's use of it.
    void prefix(std::string_view value) {
        m_Prefix = value;
        m_PrefixSource = nullptr;
    }
    // The same, from a source asked only when a path is needed; it must outlive its use.
    void prefix(const IJsonPathSource* source) { m_PrefixSource = source; }
    std::string Path() const;
    // "<file>: <path>: <message>"
    std::string Describe(std::string_view message) const;
    // Throws ContentError with the file, the path and the message.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::string m_File;
    std::string_view m_Prefix;
    const IJsonPathSource* m_PrefixSource = nullptr;
    std::vector<std::variant<std::string_view, std::size_t>> m_Path;
};

struct ReadOptions {
    // Content rejects fields it does not know; save files skip them so older versions read newer
    // files and the other way round.
    bool ignoreUnknownFields = false;
    // Content refuses numbers that are not finite in their field's type (a price of 1e308 in a float,
    // "NaN"); JSON records and save files, which write NaN and the infinities as texts, read them back.
    bool allowNonFinite = false;
};

class ReadContext : public JsonPathTracker {
public:
    explicit ReadContext(std::string file = {}, ReadOptions options = {}, IObjectResolver* resolver = nullptr)
        : JsonPathTracker(std::move(file)), m_Options(options), m_Resolver(resolver) {}

    const ReadOptions& options() const { return m_Options; }
    IObjectResolver* resolver() const { return m_Resolver; }
    void resolver(IObjectResolver* r) { m_Resolver = r; }
    // The engine object whose fields are being read (a component, a data asset), when there is one.
    Object* owner() const { return m_Owner; }
    void owner(Object* o) { m_Owner = o; }

private:
    ReadOptions m_Options;
    IObjectResolver* m_Resolver;
    Object* m_Owner = nullptr;
};

// Names objects that a document refers to: assets by path, objects of the same document by id.
class IObjectNamer {
public:
    virtual ~IObjectNamer() = default;
    // The id of an object written in the same document, or empty when it is not one.
    virtual std::string RefId(const Object& object) = 0;
};

class WriteContext : public JsonPathTracker {
public:
    explicit WriteContext(std::string file = {}, IObjectNamer* namer = nullptr)
        : JsonPathTracker(std::move(file)), m_Namer(namer) {}
    IObjectNamer* namer() const { return m_Namer; }

private:
    IObjectNamer* m_Namer;
};

// The state of one copy (Instantiate): originals mapped to their copies, so references inside
// the copied set point at the copies and references outside it stay.
class CopyContext {
public:
    void Map(const Object* original, Object* copy) { m_Map[original] = copy; }
    Object* Find(const Object* original) const {
        const auto it = m_Map.find(original);
        return it == m_Map.end() ? nullptr : it->second;
    }
    void Reserve(std::size_t n) { m_Map.reserve(n); }
    // The engine object whose fields are being written by the copy, when there is one.
    Object* owner() const { return m_Owner; }
    void owner(Object* o) { m_Owner = o; }

private:
    std::unordered_map<const Object*, Object*> m_Map;
    Object* m_Owner = nullptr;
};

} // namespace engine
