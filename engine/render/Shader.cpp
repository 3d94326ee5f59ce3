/*
 * Keeps two process-wide tables: property names with their integer ids, and shaders by name. Both
 * are built on first use, so they work whatever the order of static initialisation. An engine
 * reset restores the shader table to the built-in set but leaves the property ids alone, so ids
 * stored earlier keep their meaning.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/runtime/FrameSystems.h"

namespace engine {
namespace {

// An id is the index of its name in `names`, and `ids` is the reverse lookup. Entries are only
// ever appended, and both containers change together under the lock.
struct PropertyTable {
    std::mutex lock;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& properties() {
    static PropertyTable t;
    return t;
}

// The shaders every build knows: the lit default, the legacy vertex-lit shader (whose shadow-caster
// pass writes depth) and the hidden depth-and-normals shader.
std::map<std::string, std::unique_ptr<Shader>> BuiltIns() {
    std::map<std::string, std::unique_ptr<Shader>> table;
    const auto add = [&table](Shader s) {
        // Copied out first, because the next line moves the shader away.
        std::string name = s.name();
        table[name] = std::make_unique<Shader>(std::move(s));
    };
    add(Shader("Standard", {"FORWARD", "ShadowCaster"}));
    add(Shader("Legacy Shaders/VertexLit", {"Vertex", "ShadowCaster"}));
    add(Shader("Hidden/Internal-DepthNormalsTexture", {"DepthNormals"}));
    return table;
}

std::map<std::string, std::unique_ptr<Shader>>& shaders() {
    static std::map<std::string, std::unique_ptr<Shader>> table = [] {
        // Registered once, while the table is first built. The callback replaces the whole table,
        // so pointers obtained from Find before a reset must not be used after it.
        OnEngineReset([] { shaders() = BuiltIns(); });
        return BuiltIns();
    }();
    return table;
}

} // namespace

Shader::Shader(std::string name, std::vector<std::string> passNames, int renderQueue)
    : m_Name(std::move(name)), m_Passes(std::move(passNames)), m_RenderQueue(renderQueue) {}

const std::string& Shader::GetPassName(int index) const {
    if (index < 0 || index >= passCount()) throw ArgumentOutOfRangeError("Pass index out of range");
    return m_Passes[static_cast<size_t>(index)];
}

int Shader::FindPass(const std::string& passName) const {
    const auto it = std::find(m_Passes.begin(), m_Passes.end(), passName);
    // DrawRenderer reads a pass of -1 as every pass, so a caller should test for "not found"
    // before passing the result on.
    return it == m_Passes.end() ? -1 : static_cast<int>(it - m_Passes.begin());
}

const Shader* Shader::Find(const std::string& name) {
    auto& table = shaders();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

void Shader::Add(Shader shader) {
    std::string name = shader.name();
    // A shader of the same name is replaced and destroyed, which ends the life of pointers Find
    // returned for it.
    shaders()[name] = std::make_unique<Shader>(std::move(shader));
}

int Shader::PropertyToID(const std::string& name) {
    auto& t = properties();
    std::lock_guard guard(t.lock);
    // The current size is the next free id: in an empty table "_Color" gets 0 and "_MainTex" gets
    // 1, and asking for "_Color" again returns 0 without adding anything.
    auto [it, added] = t.ids.try_emplace(name, static_cast<int>(t.names.size()));
    if (added) t.names.push_back(name);
    return it->second;
}

const std::string& Shader::IdToName(int id) {
    auto& t = properties();
    std::lock_guard guard(t.lock);
    // Only ids handed out by PropertyToID are valid; a negative one, such as the -1 default of
    // render commands, throws.
    if (id < 0 || id >= static_cast<int>(t.names.size()))
        throw ArgumentOutOfRangeError("Unknown shader property id");
    return t.names[static_cast<size_t>(id)];
}

} // namespace engine
