/*
 * Gives out shader property ids as indexes into a list of names, with a map leading from name back
 * to id; both methods work under one lock.
 */
#include "engine/render/ShaderProperty.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    // The candidate id is the current name count: the first name gets 0, the next 1, and a known
    // name keeps its id.
    auto [it, added] = t.ids.try_emplace(name, static_cast<int>(t.names.size()));
    if (added) t.names.push_back(name);
    return it->second;
}

const std::string& Shader::IdToName(int id) {
    auto& t = table();
    std::lock_guard guard(t.lock);
    if (id < 0 || id >= static_cast<int>(t.names.size())) throw ArgumentOutOfRangeError("Unknown shader property id");
    return t.names[static_cast<size_t>(id)];
}

}  // namespace engine
